#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#define TF_GROUND_PAIRS 1
#include <emmintrin.h>
#endif

#include "engine/Math.h"

namespace tf {

// Measures many gaps on the ground plane from one point: SquaresTo(q) is GroundGap(p, q).squares.
// Where the processor works on pairs, the two differences and the two squares are each one
// step: the same float differences (up to their sign), the same exact double squares and the
// same one rounding of their sum (adding is the same in either order), for every input.
// Target choice measures every candidate with it.
class GroundFrom {
public:
    explicit GroundFrom(const Vec3& p) : from(Pair(p)) {}

#if defined(TF_GROUND_PAIRS)
    double SquaresTo(const Vec3& q) const {
        // q - p is exactly the negation of p - q, so its squares are the same.
        const __m128d wide = _mm_cvtps_pd(_mm_sub_ps(Pair(q), from));
        const __m128d squares = _mm_mul_pd(wide, wide);
        const __m128d high = _mm_castsi128_pd(_mm_shuffle_epi32(_mm_castpd_si128(squares), 0xee));
        return _mm_cvtsd_f64(_mm_add_sd(squares, high));
    }

private:
    // x and y are the first 8 bytes of a Vec3: one read.
    static __m128 Pair(const Vec3& p) {
        static_assert(offsetof(Vec3, x) == 0 && offsetof(Vec3, y) == 4);
        int64_t xy;
        std::memcpy(&xy, &p, sizeof xy);
        return _mm_castsi128_ps(_mm_cvtsi64_si128(xy));
    }
    __m128 from;
#else
    double SquaresTo(const Vec3& q) const { return SquaresOf(from.x - q.x, from.y - q.y); }

private:
    static Vec3 Pair(const Vec3& p) { return p; }
    Vec3 from;
#endif
};

}  // namespace tf
