#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/World.h"

namespace tf {
namespace {

TEST(GameTimeTest, FramesAddUpExactlyUnderEachTimeScale) {
    struct Case {
        float scale;
        int frames;
        int64_t gameMicros;
    };
    const Case cases[] = {
        {1.f, 6, 100'000},          // six frames of 1/60 s are exactly 0.1 s
        {1.f, 60 * 3600, 3'600'000'000},  // an hour does not drift
        {2.f, 6, 200'000},
        {0.5f, 60, 500'000},
        {0.f, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GameTime time;
        time.SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) time.Step(1.0 / 60);
        EXPECT_EQ(time.NowMicros(), c.gameMicros);
        EXPECT_EQ(time.RealNowMicros(), static_cast<int64_t>(c.frames) * 1'000'000 / 60);
        EXPECT_EQ(time.frameCount(), c.frames);
    }
}

TEST(GameTimeTest, DeltaFollowsTheScaleAndRealTimeIgnoresIt) {
    World world;
    world.RunFrames(3);
    EXPECT_EQ(world.time.frameCount(), 3);
    EXPECT_NEAR(world.time.deltaTime(), 1.f / 60, 1e-6f);

    world.time.SetTimeScale(0);
    world.Frame(0.25);
    EXPECT_EQ(world.time.deltaTime(), 0.f);
    EXPECT_EQ(world.time.unscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(world.time.time(), 0.05);
    EXPECT_DOUBLE_EQ(world.time.realtimeSinceStartup(), 0.30);
    EXPECT_EQ(world.time.frameCount(), 4);

    world.time.SetTimeScale(-3);  // a negative scale reads as a pause
    EXPECT_EQ(world.time.timeScale(), 0.f);
}

TEST(GameTimeTest, TheClocksRoundingIsLlroundsForEveryDouble) {
    std::vector<double> xs = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 0.49999999999999994, -0.49999999999999994,
                              16666.5, 16666.499999999996, 4503599627370495.5, 4503599627370497.0,
                              9007199254740993.0, -9007199254740993.0, 1e18, -1e18, 9.3e18, -9.3e18};
    std::mt19937_64 bits(7);
    std::uniform_real_distribution<double> frame(0, 1e5), exponent(-3, 18);
    for (int i = 0; i < 200'000; ++i) {
        const double k = std::floor(frame(bits));
        xs.push_back(frame(bits));                                        // a frame's microseconds and carry
        xs.push_back(std::nextafter(k + 0.5, -1.0));                      // just under a half
        xs.push_back(std::nextafter(k + 0.5, 1e300));                     // just over one
        xs.push_back(-(k + 0.5));
        xs.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(bits)));  // any size
    }
    for (double x : xs) ASSERT_EQ(RoundHalfAway(x), static_cast<int64_t>(std::llround(x))) << x;
}

// A wait's length in microseconds is the plainly written rule: halves away from zero, not a
// number as 0, anything beyond kNever either way as kNever. Every wait and tween lands on the
// frame this gives, so the rounding must match the rule to the last microsecond for any input.
TEST(GameTimeTest, ToMicrosRoundsHalvesAwayFromZeroForAnyLength) {
    auto rule = [](double seconds) -> int64_t {
        const double m = seconds * GameTime::kMicros;
        if (m != m) return 0;
        if (m >= static_cast<double>(GameTime::kNever)) return GameTime::kNever;
        if (m <= -static_cast<double>(GameTime::kNever)) return -GameTime::kNever;
        return static_cast<int64_t>(m < 0 ? m - 0.5 : m + 0.5);
    };
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> lengths = {0.0, -0.0, 0.1, -0.1, 0.5e-6, -0.5e-6, 1.5e-6, -2.5e-6,
                                   0.49999999999999994e-6, std::nextafter(0.5e-6, 0.0), 1e-300, -1e-300,
                                   2.305843009213694e12, -2.305843009213694e12,
                                   std::nextafter(2.305843009213694e12, 0.0), 1e300, -1e300, inf, -inf,
                                   std::numeric_limits<double>::quiet_NaN()};
    Random pick;
    pick.Seed(3);
    for (int i = 0; i < 200000; ++i) {
        // Lengths of every size, whole and half microseconds among them.
        const double mantissa = pick.Range(0.f, 1.f) + static_cast<double>(pick.Range(0, 1 << 20)) / (1 << 20);
        const double length = std::ldexp(mantissa, pick.Range(-40, 45)) * (i % 2 ? -1 : 1);
        lengths.push_back(length);
        lengths.push_back((std::round(length * 1e6) + 0.5) / 1e6);
    }
    for (double s : lengths) {
        ASSERT_EQ(GameTime::ToMicros(s), rule(s)) << std::hexfloat << s;
        ASSERT_EQ(WaitMicros(s), rule(s)) << std::hexfloat << s;  // what Wait() converts with
    }
    EXPECT_EQ(GameTime::ToMicros(0.1), 100000);
    EXPECT_EQ(GameTime::ToMicros(-2.5e-6), -3);
    EXPECT_EQ(GameTime::ToMicros(inf), GameTime::kNever);
}

}  // namespace
}  // namespace tf
