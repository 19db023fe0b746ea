#pragma once
#include <string>
#include <string_view>

#include "units/FieldValue.h"

namespace tf {

// The largest number any unit field takes from a file: far beyond every shipped value, and
// small enough that the level, item and squad scaling of a unit cannot leave int range.
inline constexpr double kMaxFieldNumber = 1'000'000;

// Empty when the value is one the named field can carry; otherwise what it must be
// ("must be from 1 to 10000000, found 0"). Fields with no rule of their own take any
// number within +-kMaxFieldNumber.
std::string FieldRangeError(std::string_view field, const FieldValue& value);

}  // namespace tf
