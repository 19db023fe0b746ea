/*
 * Looks up the limits of a unit field by name and words the error for a number outside them. The
 * limits are inclusive, and a field without a row in the table gets the general symmetric limit.
 */
#include "content/FieldRanges.h"

#include <cmath>
#include <cstdio>

namespace tf {
namespace {

struct Range {
    const char* field;
    double min, max;
};

// Life is positive, delays give the unit time to act (an attack delay of 0 would strike
// every tick), damage and distances are not negative.
constexpr Range kRanges[] = {
    {"allLife", 1, 10'000'000},         {"curLife", 0, 10'000'000},
    {"attackDelay", 0.05, 1000},        {"abilityDelay", 0.05, 1000},
    {"attackDamageMax", 0, 1'000'000},  {"abilityDamage", 0, 1'000'000},
    {"speed", 0, 1000},                 {"attackDistance", 0, 1000},
    {"abilityDistance", 0, 1000},       {"attackTime", 0, 1000},
    {"abilityTime", 0, 1000},           {"hurtTime", 0, 1000},
    {"countHero", 0, 9},
};

// Ten significant digits print 10000000 in full, where plain %g would give 1e+07.
std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

}  // namespace

FieldBounds FieldRange(std::string_view field) {
    for (const Range& r : kRanges)
        if (field == r.field) return {r.min, r.max};
    return {-kMaxFieldNumber, kMaxFieldNumber};
}

// Values that are neither int nor float have no range and pass. An attackDelay of 0 gives "must be
// from 0.05 to 1000, found 0".
std::string FieldRangeError(std::string_view field, const FieldValue& value) {
    double v = 0;
    if (auto* i = std::get_if<int>(&value)) v = *i;
    else if (auto* f = std::get_if<float>(&value)) v = *f;
    else return "";
    const auto [min, max] = FieldRange(field);
    if (std::isfinite(v) && v >= min && v <= max) return "";
    return "must be from " + Number(min) + " to " + Number(max) + ", found " + Number(v);
}

}  // namespace tf
