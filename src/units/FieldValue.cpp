/*
 * Names the kinds of field value and turns a value into readable text for messages.
 */
#include "units/FieldValue.h"

#include <cstdio>

namespace tf {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::boolean: return "bool";
        case FieldKind::integer: return "int";
        case FieldKind::number: return "float";
        case FieldKind::text: return "text";
        case FieldKind::textList: return "list of texts";
        case FieldKind::colour: return "colour";
    }
    // Reached only by a number cast to FieldKind that matches no enumerator.
    return "?";
}

// Works only while FieldKind and the variant list their types in the same order: a float has index
// 2, which is FieldKind::number.
FieldKind KindOf(const FieldValue& value) { return static_cast<FieldKind>(value.index()); }

namespace {
std::string Number(float f) {
    char buf[32];
    // Keeps six significant digits and drops trailing zeros: 1.50 gives 1.5, 1234567 gives
    // 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}
}  // namespace

std::string DescribeValue(const FieldValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Number(f); }
        // Quotes inside the text are not escaped.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::string>& l) const {
            std::string out = "[";
            // The comma goes before every item but the first; an empty list gives [].
            for (std::size_t i = 0; i < l.size(); ++i) out += (i ? ", \"" : "\"") + l[i] + "\"";
            return out + "]";
        }
        std::string operator()(const Color& c) const {
            return "(" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " + Number(c.a) + ")";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace tf
