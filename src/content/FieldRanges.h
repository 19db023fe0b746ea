#pragma once
#include <string>
#include <string_view>

#include "units/FieldValue.h"

namespace tf {

// The largest number any unit field takes from a file: far beyond every shipped value. The
// level, item and squad scaling of a unit can still pass the int range; the unit's
// arithmetic saturates there (engine/Saturating.h).
inline constexpr double kMaxFieldNumber = 1'000'000;

struct FieldBounds {
    double min, max;
};
// The numbers the named field can carry.
FieldBounds FieldRange(std::string_view field);

// Empty when the value is one the named field can carry; otherwise what it must be
// ("must be from 1 to 10000000, found 0"). Fields with no rule of their own take any
// number within +-kMaxFieldNumber.
std::string FieldRangeError(std::string_view field, const FieldValue& value);

}  // namespace tf
