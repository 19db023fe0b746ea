#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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

}  // namespace
}  // namespace tf
