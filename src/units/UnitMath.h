#pragma once
#include <cmath>

#include "engine/Saturating.h"

namespace tf {

// To the nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4); beyond
// the int range the nearest end.
inline int RoundHalfEven(float x) {
    const float r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5f) return SaturatingCast(2.f * std::round(x / 2.f));
    return SaturatingCast(r);
}

// To one decimal place, halves to even (2.25 -> 2.2, 2.35 -> 2.4).
inline float RoundTenthHalfEven(float x) {
    const double scaled = static_cast<double>(x) * 10.0;
    const double whole = std::floor(scaled);
    const double frac = scaled - whole;
    double r;
    if (frac > 0.5) r = whole + 1;
    else if (frac < 0.5) r = whole;
    else r = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    return static_cast<float>(r / 10.0);
}

}  // namespace tf
