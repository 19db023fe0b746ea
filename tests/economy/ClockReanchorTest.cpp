#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyFixture.h"
#include "economy/Timestamp.h"

namespace tf {
namespace {

// A network date sets the timer clock anew while the menu runs: every end time already in
// memory is checked at once, not only at the next SetupTimer.
struct ClockReanchorTest : EconomyFixture, ::testing::Test {
    ClockReanchorTest() {
        Begin();
        Frames(2);
        // The mission set and the prison run since SetupTimer; the others start now.
        for (const char* name : {"Chest", "Crystal", "Roulet", "DoubleReward", "Pig", "Daily", "Arena"})
            timers->periods.Start(*timers->periods.Find(name));
        Frames(1);
    }
    DateTime Stored(const TextKey& k) const { return ReadTimestamp(sv.prefs, k, DateTime()); }
};

TEST_F(ClockReanchorTest, ANetworkDateBackCapsEveryRunningPeriodAtOnceAndWritesItBack) {
    ASSERT_EQ(timers->periods.All().size(), 9u);  // the menu's seven, the arena and the prison
    sv.clock.Reanchor(sv.clock.Now().AddDays(-30));
    lines.clear();
    Frames(1);
    const DateTime now = timers->periods.Now();
    for (const WaitingPeriod& p : timers->periods.All()) {
        SCOPED_TRACE(p.name);
        EXPECT_LE(p.endTime, now.AddSeconds(p.Length()));
        EXPECT_GT(p.endTime, now.AddSeconds(p.Length() - 1));
        EXPECT_EQ(Stored(p.endKey), p.endTime);
        EXPECT_TRUE(Logged("Waiting period " + p.name + ": the end time"));
    }
    // Seen once: the next frames leave them to their countdowns.
    lines.clear();
    Frames(2);
    EXPECT_FALSE(Logged("the end time"));
}

TEST_F(ClockReanchorTest, ANetworkDateForwardCapsNothingAndTheEndedPeriodsSettleAtTheirNextTick) {
    const DateTime missionEnd = timers->mission.endTime;
    sv.clock.Reanchor(sv.clock.Now().AddDays(2));
    lines.clear();
    Frames(1);
    EXPECT_FALSE(Logged("the end time"));
    Seconds(1);
    // The mission set's period ended two days ago: the next one has begun.
    EXPECT_GT(timers->mission.endTime, missionEnd.AddDays(1));
    EXPECT_TRUE(Logged("Waiting period Mission ended; the next one has begun"));
    EXPECT_FALSE(timers->periods.IsRunning(timers->crystal));
}

}  // namespace
}  // namespace tf
