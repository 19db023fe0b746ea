/*
 * Advances a 64-bit state and scrambles it into 32-bit outputs, which the two ranges scale to
 * their bounds. Both ranges count the draw, then take a waiting scripted value before touching the
 * generator.
 */
#include "engine/Random.h"

namespace tf {

void Random::Seed(uint64_t seed) {
    state = 0;
    // The increment must be odd for the generator to reach its full period.
    inc = (seed << 1u) | 1u;
    NextU32();
    state += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
    draws = 0;
}

uint32_t Random::NextU32() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    ++draws;
    if (!scripted.empty()) {
        const double v = scripted.front();
        scripted.pop_front();
        return static_cast<int>(v);
    }
    // An empty range is counted but leaves the generator unmoved.
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The top half of a 64-bit product scales without division: span 6 and output 0x80000000 give
    // 3, so Range(1, 7) returns 4.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

float Random::Range(float minInclusive, float maxInclusive) {
    ++draws;
    if (!scripted.empty()) {
        const double v = scripted.front();
        scripted.pop_front();
        return static_cast<float>(v);
    }
    // 24 random bits over 2^24-1 steps reach both ends exactly.
    const float u = static_cast<float>(NextU32() >> 8) / 16777215.f;
    return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace tf
