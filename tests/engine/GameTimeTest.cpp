#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tf
