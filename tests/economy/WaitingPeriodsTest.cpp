/*
 * Runs waiting periods on a world whose clock follows its frames, so RunFor is what makes time
 * pass. A period keeps its end time in memory and in the preferences, next to a marker that says
 * it was started. A panel countdown lives only while its panel is shown; if it is hidden, the
 * reset waits until IsRunning is asked. A repeating period needs no panel and starts its next
 * round itself. Each test adds its periods first, since the other calls work on those.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/Timestamp.h"
#include "economy/WaitingPeriods.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

// Has no behaviour; it only gives Attach a component to hold on to.
struct Host : ComponentOf<Host> {};

// A world whose timer clock follows the frames, with two periods as the game has them: a
// video period behind a panel with a counter, and a repeating one.
struct WaitingPeriodsTest : ::testing::Test {
    WaitingPeriodsTest() {
        sv.clock.Follow(&world.time);
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        periods.Attach(world.Create("menu").AddComponent<Host>(), [this] { return &sv.services; });
        panel = &world.Create("freeCrystalButton");
        panel->SetActive(false);
        label = &panel->AddComponent<Label>();
    }
    WaitingPeriod& Crystal() {
        return periods.Add({.name = "Crystal", .endKey = SaveKeys::AdsCrystal, .startMarker = SaveKeys::AdsCrystalStart,
                            .length = &crystalSeconds, .countdown = Countdown::panel, .panels = {&panel},
                            .labels = {&label}, .counter = &SaveKeys::AddCrystal, .limit = 30});
    }
    // No panel and no counter: the two callbacks count whether a set was begun anew or continued.
    WaitingPeriod& Mission() {
        return periods.Add({.name = "Mission", .endKey = SaveKeys::AdsMission, .startMarker = SaveKeys::AdsMissionStart,
                            .length = &missionSeconds, .countdown = Countdown::repeating, .labels = {&label},
                            .onNewPeriod = [this] { ++newSets; }, .onSamePeriod = [this] { ++oldSets; }});
    }
    std::string Stored(const TextKey& k) { return Read(sv.prefs, k); }
    // The default is far from the ends the tests expect, so a missing key cannot pass for a stored
    // one.
    DateTime StoredEnd(const TextKey& k) { return ReadTimestamp(sv.prefs, k, DateTime()); }
    bool Logged(const std::string& part) {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    TestServices sv;
    World world;
    WaitingPeriods periods;
    SceneObject* panel = nullptr;
    Label* label = nullptr;
    int crystalSeconds = 100;
    int missionSeconds = 60;
    int newSets = 0, oldSets = 0;
    std::vector<std::string> lines;
};

TEST_F(WaitingPeriodsTest, StartStoresTheEndOnceAndAStartedPeriodKeepsIt) {
    WaitingPeriod& p = Crystal();
    // No frame runs between this reading and Start, so the stored end can be compared exactly.
    const DateTime t0 = periods.Now();
    periods.Start(p);
    EXPECT_EQ(StoredEnd(SaveKeys::AdsCrystal), t0.AddSeconds(100));
    EXPECT_EQ(Stored(SaveKeys::AdsCrystalStart), sv.clock.DeviceNow().ToString());
    // Without the marker check the second Start would move the end to t0 + 110 s.
    world.RunFor(10);
    periods.Start(p);  // marker set: the stored end stays
    EXPECT_EQ(p.endTime, t0.AddSeconds(100));
    EXPECT_TRUE(periods.IsRunning(p));
}

TEST_F(WaitingPeriodsTest, PanelCountdownWritesTheLabelAndResetsAtTheEnd) {
    WaitingPeriod& p = Crystal();
    Write(sv.prefs, SaveKeys::AddCrystal, 30);
    periods.Start(p);
    periods.RefreshPanel(p);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "0:01:40");
    world.RunFor(50);
    EXPECT_EQ(label->text, "0:00:50");
    // Together 100.1 s, just past the end, so the countdown itself does the reset before IsRunning
    // is asked.
    world.RunFor(50.1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Stored(SaveKeys::AdsCrystalStart), "");
    EXPECT_EQ(Read(sv.prefs, SaveKeys::AddCrystal), 0);
    EXPECT_FALSE(periods.IsRunning(p));
}

TEST_F(WaitingPeriodsTest, HiddenPanelEndsTheCountdownAndThePeriodSettlesWhenAsked) {
    WaitingPeriod& p = Crystal();
    Write(sv.prefs, SaveKeys::AddCrystal, 30);
    periods.Start(p);  // the window is not open: the countdown ends at once
    EXPECT_FALSE(p.countdownHandle.IsRunning());
    world.RunFor(101);
    EXPECT_EQ(Read(sv.prefs, SaveKeys::AddCrystal), 30);  // nobody looked yet
    // IsRunning is more than a query: finding the end passed, it resets the counter and the
    // marker, so the order of these checks matters.
    EXPECT_FALSE(periods.IsRunning(p));
    EXPECT_EQ(Read(sv.prefs, SaveKeys::AddCrystal), 0);
    EXPECT_EQ(Stored(SaveKeys::AdsCrystalStart), "");
}

TEST_F(WaitingPeriodsTest, RestartCancelsTheRecordedCountdown) {
    WaitingPeriod& p = Crystal();
    periods.Start(p);
    // The panel must be shown first, or each countdown would end at once and the cancelling could
    // not be seen.
    panel->SetActive(true);
    periods.RestartCountdown(p);
    // A copy, because the next restart puts a new handle into the period.
    const RoutineHandle first = p.countdownHandle;
    periods.RestartCountdown(p);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(p.countdownHandle.IsRunning());
}

TEST_F(WaitingPeriodsTest, RepeatingPeriodBeginsContinuesAndFollowsOnWithoutAGap) {
    WaitingPeriod& p = Mission();
    // Nothing is started yet, so this begins a period and calls onNewPeriod; the second call finds
    // it running and calls onSamePeriod, leaving the end alone.
    periods.BeginOrContinueAll();
    EXPECT_EQ(newSets, 1);
    const DateTime firstEnd = p.endTime;
    periods.BeginOrContinueAll();  // a return from the background: the same set
    EXPECT_EQ(oldSets, 1);
    EXPECT_EQ(p.endTime, firstEnd);
    // Passes the 60 s end once and stays well short of the next, so exactly one new set is due.
    world.RunFor(60.6);
    EXPECT_EQ(newSets, 2);
    EXPECT_GT(p.endTime, firstEnd);
    EXPECT_EQ(StoredEnd(SaveKeys::AdsMission), p.endTime);
    EXPECT_TRUE(p.countdownHandle.IsRunning());
    world.RunFor(61);
    EXPECT_EQ(newSets, 3);
}

TEST_F(WaitingPeriodsTest, LoadWritesAMissingEndAtOnceAndCapsOneTooFarAhead) {
    // Both references are used after the second Add, so adding a period must not move the earlier
    // ones.
    WaitingPeriod& crystal = Crystal();
    WaitingPeriod& mission = Mission();
    const DateTime now = periods.Now();
    // An end can lie at most one length ahead. Thirty days against a length of 60 s is therefore
    // cut to now + 60 s, and the cut is logged and stored.
    WriteTimestamp(sv.prefs, SaveKeys::AdsMission, now.AddDays(30));
    periods.LoadAll();
    EXPECT_EQ(StoredEnd(SaveKeys::AdsCrystal), now.AddSeconds(100));
    EXPECT_EQ(crystal.endTime, now.AddSeconds(100));
    EXPECT_EQ(mission.endTime, now.AddSeconds(60));
    EXPECT_EQ(StoredEnd(SaveKeys::AdsMission), now.AddSeconds(60));
    EXPECT_TRUE(Logged("Waiting period Mission"));
}

TEST_F(WaitingPeriodsTest, DeviceClockChangesMoveOnlyTheMarkers) {
    WaitingPeriod& p = Crystal();
    periods.Start(p);
    const DateTime end = p.endTime;
    // No world time passes inside the loop, so only the device clock could change the outcome, and
    // end times are not measured by it.
    for (double skew : {30.0 * 86400, -30.0 * 86400}) {
        sv.clock.SetDeviceSkew(skew);
        periods.LoadAll();
        EXPECT_EQ(p.endTime, end);
        EXPECT_TRUE(periods.IsRunning(p));
    }
    world.RunFor(101);
    EXPECT_FALSE(periods.IsRunning(p));
}

TEST_F(WaitingPeriodsTest, BackgroundStoresEveryEndTimeInMemory) {
    WaitingPeriod& p = Crystal();
    // Set in memory only, without Start, so the stored value can come only from StoreAll.
    p.endTime = periods.Now().AddSeconds(5);
    periods.StoreAll();
    EXPECT_EQ(StoredEnd(SaveKeys::AdsCrystal), p.endTime);
}

}  // namespace
}  // namespace tf
