#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/GroundSquares.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace tf {
namespace {

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Battle logs hold distances, so the ground distance must give the very float the library's
// hypot gives: on the field's scale, on any bit pattern, and at the edges.
TEST(MathTest, GroundDistanceIsTheLibrarysHypotToTheBit) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float edges[] = {0.f, -0.f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, -3.4028235e38f, inf, -inf, nan, 1.f, 3.f};
    for (float ax : edges)
        for (float by : edges) {
            const float want = std::hypot(ax - 0.f, 0.f - by);
            const float got = Distance2D({ax, 0, 0}, {0, by, 0});
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << ax << ' ' << by;
            } else {
                EXPECT_EQ(Bits(want), Bits(got)) << ax << ' ' << by;
            }
        }

    Random random(7);
    for (int i = 0; i < 200000; ++i) {
        const Vec3 a{random.Range(-60.f, 60.f), random.Range(-20.f, 20.f), 0};
        const Vec3 b{random.Range(-60.f, 60.f), random.Range(-20.f, 20.f), 0};
        ASSERT_EQ(Bits(std::hypot(a.x - b.x, a.y - b.y)), Bits(Distance2D(a, b))) << a.x << ' ' << a.y;
        uint32_t ua = random.NextU32(), ub = random.NextU32();
        float x, y;
        std::memcpy(&x, &ua, sizeof x);
        std::memcpy(&y, &ub, sizeof y);
        const float want = std::hypot(x, y), got = Distance2D({x, y, 0}, {0, 0, 0});
        if (!std::isnan(want)) {
            ASSERT_EQ(Bits(want), Bits(got)) << x << ' ' << y;
        }
    }
}


// Target choice skips the root for gaps whose squares already put them beyond the limit; that
// must never turn away a gap whose length is within it, however close to the limit.
TEST(MathTest, GroundLimitTurnsAwayOnlyGapsLongerThanTheLimit) {
    Random random(11);
    int turnedAway = 0;
    for (int i = 0; i < 200000; ++i) {
        const float scale = i % 3 == 0 ? 1e-30f : i % 3 == 1 ? 1.f : 1e5f;
        const GroundGap gap({random.Range(-60.f, 60.f) * scale, random.Range(-20.f, 20.f) * scale, 0},
                            {random.Range(-60.f, 60.f) * scale, random.Range(-20.f, 20.f) * scale, 0});
        const float length = gap.Length();
        float limit = length;
        for (int k = 0; k < 3; ++k) limit = std::nextafter(limit, 0.f);  // from 3 floats under to 3 over
        for (int k = -3; k <= 3; ++k, limit = std::nextafter(limit, HUGE_VALF)) {
            const GroundLimit reach(limit);
            if (reach.SurelyBeyond(gap)) {
                ASSERT_GT(length, limit) << gap.dx << ' ' << gap.dy << ' ' << k;
                ++turnedAway;
            }
        }
        ASSERT_TRUE(GroundLimit(length * 0.5f).SurelyBeyond(gap) || length == 0.f);
        ASSERT_FALSE(GroundLimit(length).SurelyBeyond(gap));
    }
    EXPECT_GT(turnedAway, 200000);  // most gaps a few floats over the limit are settled by the squares
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(GroundLimit(1.f).SurelyBeyond(GroundGap({nan, 0, 0}, {0, 0, 0})));
    EXPECT_TRUE(GroundLimit(1.f).SurelyBeyond(GroundGap({inf, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(GroundLimit(inf).SurelyBeyond(GroundGap({3e38f, 3e38f, 0}, {0, 0, 0})));
    EXPECT_FALSE(GroundLimit(0.f).SurelyBeyond(GroundGap({0, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(GroundLimit(0.f).SurelyBeyond(GroundGap({1e-45f, 0, 0}, {0, 0, 0})));  // the next float: the root decides
    EXPECT_TRUE(GroundLimit(0.f).SurelyBeyond(GroundGap({3e-45f, 0, 0}, {0, 0, 0})));
}

// Target choice measures its candidates in pairs where the processor has them; the squares must
// be the very double of the one-at-a-time sum, bit for bit, whatever the points.
TEST(MathTest, GroundSquaresInPairsAreTheSumOneAtATime) {
    auto sameBits = [](double a, double b) {
        uint64_t x, y;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        return x == y || (a != a && b != b);
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float odd[] = {0.f, -0.f, 1e-45f, -1e-45f, 1.17549435e-38f, 3.4028235e38f, -3.4028235e38f, inf, -inf, nan};
    for (float a : odd)
        for (float b : odd) {
            const Vec3 p{a, b, 7}, q{b, -a, -7};
            ASSERT_TRUE(sameBits(GroundFrom(p).SquaresTo(q), GroundGap(p, q).squares)) << a << ' ' << b;
        }
    Random random(23);
    for (int i = 0; i < 300000; ++i) {
        const float scale = std::ldexp(1.f, random.Range(-140, 120));
        const Vec3 p{random.Range(-1.f, 1.f) * scale, random.Range(-1.f, 1.f) * scale, 0};
        const Vec3 q{random.Range(-1.f, 1.f) * scale, random.Range(-1.f, 1.f) * scale, random.Range(-1.f, 1.f)};
        ASSERT_TRUE(sameBits(GroundFrom(p).SquaresTo(q), GroundGap(p, q).squares)) << p.x << ' ' << p.y << ' ' << q.x;
    }
}

}  // namespace
}  // namespace tf
