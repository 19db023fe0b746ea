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
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return FieldValue{static_cast<int>(n)};
    }
    if (v.is_number_float()) {
        if (!std::isfinite(v.get<double>())) return std::nullopt;
        return FieldValue{v.get<float>()};
    }
    if (v.is_string()) {
        if (field && field->kind == FieldKind::colour)
            if (auto c = ParseHexColor(v.get<std::string>())) return FieldValue{*c};
        return FieldValue{v.get<std::string>()};
    }
    if (!v.is_array()) return std::nullopt;
    bool allText = true, allNumbers = !v.empty();
    for (const Json& e : v) {
        allText = allText && e.is_string();
        allNumbers = allNumbers && e.is_number();
    }
    if (allText) return FieldValue{v.get<std::vector<std::string>>()};
    if (allNumbers && (v.size() == 3 || v.size() == 4))
        return FieldValue{Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                v.size() == 4 ? v[3].get<float>() : 1.f}};
    return std::nullopt;
}

}  // namespace tf
