/*
 * Turns JSON text into checked C++ values and reports each misfit as a message. The field readers
 * share one path: Find looks the key up, an absent key returns false silently, a wrong shape goes
 * through Problem into the shared ContentMessages, and `out` is written only just before returning
 * true. A caller can therefore fill its defaults first and read over them. An entry keeps
 * references to the object and the messages and a view of the file name, so all three must outlive
 * it.
 */
#include "content/JsonEntry.h"

#include "platform/JsonText.h"

#include <cmath>

namespace tf {
namespace {

std::string Describe(std::string_view expected, const Json& got) {
    std::string s = "expected ";
    s += expected;
    s += ", found ";
    s += JsonKindName(got);
    return s;
}

// Gives -1 for anything but a hex digit; ParseHexColor tells bad text by that negative value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Json> ParseJsonFile(std::string_view file, std::string_view text, ContentMessages& msgs) {
    JsonTextResult parsed = ParseJsonText(text);
    // The move is needed: a member of a local is not moved implicitly on return, so the whole tree
    // would be copied.
    if (parsed.value) return std::move(parsed.value);
    msgs.Add(file, "", "", "not readable as JSON (" + parsed.error + "); the built-in values are used");
    return std::nullopt;
}

// The views point at string literals, so they stay valid after the value is gone.
std::string_view JsonKindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "text";
        case Json::value_t::boolean: return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a fraction";
        default: return "something else";
    }
}

std::optional<tf::Color> ParseHexColor(std::string_view t) {
    // The length is tested first, so t[0] is not read from an empty text.
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the six-digit form comes out opaque.
    float c[4] = {1, 1, 1, 1};
    // Each step reads the digits at i + 1 and i + 2 into channel i / 2. "#FF8000" gives 255, 128
    // and 0, so 1, about 0.502 and 0; at i = 6 the loop ends and alpha stays 1.
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        const int hi = HexDigit(t[i + 1]), lo = i + 2 < t.size() ? HexDigit(t[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return tf::Color{c[0], c[1], c[2], c[3]};
}

JsonEntry::JsonEntry(const Json& object, std::string_view file, std::string entry, ContentMessages& msgs)
    : object(object), file(file), entry(std::move(entry)), msgs(msgs) {}

// A value that is no object acts as one without fields. A field written as null is found, so the
// readers report it as a wrong shape rather than treat it as absent. The pointer leads into the
// object itself.
const Json* JsonEntry::Find(const char* key) const {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool JsonEntry::Has(const char* key) const { return Find(key) != nullptr; }

bool JsonEntry::Int(const char* key, int& out, int min, int max) {
    const Json* v = Find(key);
    if (!v) return false;
    // Signed and unsigned whole numbers both pass; 3.0 is stored as a fraction and is refused.
    if (!v->is_number_integer()) {
        Problem(key, Describe("a whole number", *v));
        return false;
    }
    const auto n = v->get<int64_t>();
    // Above INT64_MAX the signed read wraps: 18446744073709551615 would become -1 and could pass a
    // range that includes -1.
    const bool huge = v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
    if (huge || n < min || n > max) {
        Problem(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", found " + BriefJson(*v));
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

bool JsonEntry::Float(const char* key, float& out, float min, float max) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_number()) {
        Problem(key, Describe("a number", *v));
        return false;
    }
    const double d = v->get<double>();
    // NaN fails both comparisons and would slip through without the isfinite test.
    if (!std::isfinite(d) || d < min || d > max) {
        Problem(key, "expected a number from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                         BriefJson(*v));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonEntry::Bool(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Problem(key, Describe("true or false", *v));
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool JsonEntry::Text(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_string()) {
        Problem(key, Describe("text", *v));
        return false;
    }
    out = v->get_ref<const std::string&>();
    return true;
}

bool JsonEntry::TextList(const char* key, std::vector<std::string>& out) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) {
        Problem(key, Describe("a list of texts", *v));
        return false;
    }
    // Bad elements are reported by their zero-based index and left out. A list with no good
    // element still succeeds and leaves `out` empty.
    std::vector<std::string> list;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& e = (*v)[i];
        if (e.is_string())
            list.push_back(e.get_ref<const std::string&>());
        else
            Problem(std::string(key) + "[" + std::to_string(i) + "]", Describe("text", e) + "; skipped");
    }
    out = std::move(list);
    return true;
}

bool JsonEntry::Color(const char* key, tf::Color& out) {
    const Json* v = Find(key);
    if (!v) return false;
    std::optional<tf::Color> c;
    // A value that is not text leaves `c` empty, so it shares the message for badly written
    // colours.
    if (v->is_string()) c = ParseHexColor(v->get_ref<const std::string&>());
    if (!c) {
        Problem(key, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found " + BriefJson(*v));
        return false;
    }
    out = *c;
    return true;
}

namespace {
// The size is tested before the elements, so p[0] and p[1] exist when they are read.
bool IsPoint(const Json& p) { return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(); }
}  // namespace

bool JsonEntry::Point(const char* key, Vec2& out) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!IsPoint(*v)) {
        Problem(key, "expected [x, y] numbers, found " + BriefJson(*v));
        return false;
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool JsonEntry::Points(const char* key, std::vector<Vec2>& out, std::size_t minCount) {
    const Json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) {
        Problem(key, Describe("a list of [x, y] positions", *v));
        return false;
    }
    std::vector<Vec2> list;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& p = (*v)[i];
        if (IsPoint(p))
            list.push_back({p[0].get<float>(), p[1].get<float>()});
        else
            Problem(std::string(key) + "[" + std::to_string(i) + "]",
                    "expected [x, y] numbers, found " + BriefJson(p) + "; skipped");
    }
    // Only good pairs count: four entries with one broken fail a minCount of 4, and `out` stays
    // untouched.
    if (list.size() < minCount) {
        Problem(key, "needs at least " + std::to_string(minCount) + " positions, has " +
                         std::to_string(list.size()) + "; the built-in positions are used");
        return false;
    }
    out = std::move(list);
    return true;
}

// Names must match exactly, case included, so a newly read field has to be added to the caller's
// list too.
void JsonEntry::RejectUnknown(const std::vector<std::string_view>& known) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == it.key();
        if (!ok) Problem(it.key(), "unknown field; ignored");
    }
}

}  // namespace tf
