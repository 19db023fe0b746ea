#pragma once
#include <concepts>
#include <cstdint>
#include <limits>

namespace tf {

// Whole-number arithmetic that stops at the ends of int instead of wrapping. Each number a
// unit is made of is checked against its own range where it enters (content, profile, lab),
// but their products (a life by a level by a percent) can still pass what an int holds.

inline constexpr int SaturateInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
inline constexpr int SatAdd(int a, int b) { return SaturateInt(int64_t{a} + b); }
inline constexpr int SatSub(int a, int b) { return SaturateInt(int64_t{a} - b); }
inline constexpr int SatMul(int a, int b) { return SaturateInt(int64_t{a} * b); }

// A fraction to an int as static_cast makes it (towards zero); beyond the range the nearest
// end, and not a number 0.
template <std::floating_point F>
constexpr int SaturatingCast(F v) {
    if (v != v) return 0;
    if (v >= static_cast<F>(2147483648.0)) return std::numeric_limits<int>::max();
    if (v <= static_cast<F>(-2147483648.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace tf
