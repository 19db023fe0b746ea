/*
 * Follows a mission set from the first count to the set's chest, checking stored keys and widgets
 * side by side. A kind's status goes from 1 (in the set) through 2 (target reached) to 3 (reward
 * taken). NewValueMissions only adds to the counter; SetupOldMissions compares it with the target,
 * so it has to run before TakePartMission can succeed.
 */
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "engine/Widgets.h"

namespace tf {
namespace {

struct MissionsTest : EconomyFixture, ::testing::Test {
    MissionsTest() { Begin(); }
    int Status(int k) { return Get(SaveKeys::MissionStatus(k)); }
    // The set of kinds 0..4: the first index each draw (kinds are taken out as drawn).
    void DrawFirstFive() {
        scene.menu->nextRandom.Script({0, 0, 0, 0, 0});
        missions->SetupNewMissions();
    }
};

TEST_F(MissionsTest, CountersGrowForKnownKindsOnly) {
    missions->NewValueMissions(7, 2);
    scene.menu->NewValueMissions(7, 1);  // the battle's way in
    EXPECT_EQ(Get(SaveKeys::Mission(7)), 3);
    // Kinds run from 0 to 8, so these are the nearest values outside on either side. HasKey shows
    // that no key was created, which a value read through Get could not.
    for (int bad : {9, -1}) {
        missions->NewValueMissions(bad, 5);
        EXPECT_FALSE(sv.prefs.HasKey(SaveKeys::Mission(bad).name));
    }
    EXPECT_TRUE(Logged("NewValueMissions(9)"));
}

TEST_F(MissionsTest, ASetIsFiveDistinctKindsFromZeroedCounters) {
    // Kind 2 is also in the set drawn below, so its 40 must be gone afterwards.
    missions->NewValueMissions(2, 40);
    // Each number is an index into the kinds still left: 8 takes kind 8, 0 takes kind 0, then 6 in
    // the remaining 1..7 takes kind 7.
    scene.menu->nextRandom.Script({8, 0, 6, 0, 0});  // kinds 8, 0, 7, 1, 2
    missions->SetupNewMissions();
    int active = 0;
    for (int k = 0; k < 9; ++k) {
        active += Status(k) == 1;
        EXPECT_EQ(Get(SaveKeys::Mission(k)), 0);
        EXPECT_EQ(missions->allMissions[k]->activeSelf(), Status(k) == 1);
    }
    EXPECT_EQ(active, 5);
    for (int k : {8, 0, 7, 1, 2}) EXPECT_EQ(Status(k), 1) << k;
    EXPECT_EQ(missions->allMissionsText[0]->text, "0 / 2000");
}

TEST_F(MissionsTest, ReachedOnlyWhenShownAndKeptWhenTheTargetRises) {
    DrawFirstFive();
    // 2250 is over the first target of 2000 but short of the 7000 used later, so a status worked
    // out afresh would fall back to 1.
    missions->NewValueMissions(0, 2250);
    EXPECT_EQ(Status(0), 1);  // not before the set is shown again
    missions->SetupOldMissions();
    EXPECT_EQ(Status(0), 2);
    EXPECT_TRUE(missions->allMissionsCompletedButton[0]->activeSelf());
    Write(sv.prefs, SaveKeys::Level, 10);  // target 7000
    missions->SetupOldMissions();
    EXPECT_EQ(Status(0), 2);
    EXPECT_EQ(missions->allMissionsText[0]->text, "2250 / 7000");
    EXPECT_FLOAT_EQ(missions->allMissionsSlider[0]->value, 2250);
    missions->NewValueMissions(1, 54);
    missions->SetupOldMissions();
    EXPECT_EQ(missions->allMissionsText[1]->text, "54 / 20");
    EXPECT_FLOAT_EQ(missions->allMissionsSlider[1]->value, 20);  // the bar stays full
}

TEST_F(MissionsTest, TheFifthTakeGivesOneChestAndTheNextSetCanTakeTheSameKind) {
    DrawFirstFive();
    missions->TakePartMission(0);  // active, not reached: refused
    EXPECT_EQ(Status(0), 1);
    // Far over each target, so one SetupOldMissions marks all five as reached.
    for (int k = 0; k < 5; ++k) missions->NewValueMissions(k, 100000);
    missions->SetupOldMissions();
    int levels = 0;
    for (int k = 0; k < 5; ++k) missions->TakePartMission(k);
    missions->TakePartMission(4);  // taken already: refused
    // The sum does not depend on which heroes got the cards, and a second set chest would lift it
    // above 4.
    for (const auto& n : scene.menu->allCommonHeroes) levels += Get(SaveKeys::HeroLvl(n));
    EXPECT_EQ(levels, 4);  // the set chest, kind 3: four common cards
    EXPECT_EQ(Get(SaveKeys::MissionReward), 1);
    EXPECT_TRUE(missions->checkMissionReward->activeSelf());
    EXPECT_EQ(sv.stats.Count("DailyCompleted"), 1);
    EXPECT_EQ(sv.stats.Count("MissionCompleted"), 5);

    // The same five kinds again: the 3 left by the first set must give way to 1, or the take below
    // would be refused.
    DrawFirstFive();
    missions->NewValueMissions(0, 100000);
    missions->SetupOldMissions();
    EXPECT_TRUE(missions->allMissionsCompletedButton[0]->activeSelf());
    missions->TakePartMission(0);
    EXPECT_EQ(Status(0), 3);
}

}  // namespace
}  // namespace tf
