/*
 * Maps one JSON value to the variant a unit field is set from, trying booleans, whole numbers,
 * fractions, texts and lists in turn. A value that fits no case gives an empty result, and
 * reporting that is left to the caller.
 */
#include "content/FieldJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "units/HeroFields.h"

namespace tf {

std::optional<FieldValue> JsonToFieldValue(const Json& v, const FieldInfo* field) {
    if (v.is_boolean()) return FieldValue{v.get<bool>()};
    // Must come before the signed read below: 18446744073709551615 read as int64_t would turn into
    // -1 and pass the range test.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return FieldValue{static_cast<int>(n)};
    }
    // Within float range, so that the conversion is exact enough and never undefined.
    auto fits = [](const Json& n) {
        return n.is_number() && std::fabs(n.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (v.is_number_float()) {
        if (!fits(v)) return std::nullopt;
        return FieldValue{static_cast<float>(v.get<double>())};
    }
    if (v.is_string()) {
        // Text that does not parse as a colour falls through and is returned as plain text.
        if (field && field->kind == FieldKind::colour)
            if (auto c = ParseHexColor(v.get<std::string>())) return FieldValue{*c};
        return FieldValue{v.get<std::string>()};
    }
    if (!v.is_array()) return std::nullopt;
    // An empty list counts as a list of texts, not as numbers.
    bool allText = true, allNumbers = !v.empty();
    for (const Json& e : v) {
        allText = allText && e.is_string();
        allNumbers = allNumbers && fits(e);
    }
    if (allText) return FieldValue{v.get<std::vector<std::string>>()};
    if (allNumbers && (v.size() == 3 || v.size() == 4))
        return FieldValue{Color{static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>()),
                                static_cast<float>(v[2].get<double>()),
                                v.size() == 4 ? static_cast<float>(v[3].get<double>()) : 1.f}};
    return std::nullopt;
}

}  // namespace tf
