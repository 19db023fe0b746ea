/*
 * Checks how a profile is brought to its starting state. FirstRunReset wipes and refills the store
 * unless the tutorial is finished, and WriteDefaultPlacementIfUnset copies cell positions into the
 * hero slots unless slot 0 already has one. Both report by their result whether they wrote.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "profile/FirstRun.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

using namespace SaveKeys;

void ExpectInitialProfile(const MemoryPreferenceStore& prefs) {
    EXPECT_EQ(Read(prefs, AllSpins), 3);
    EXPECT_EQ(Read(prefs, Music), 1.0f);
    EXPECT_EQ(Read(prefs, Sound), 1.0f);
    EXPECT_EQ(Read(prefs, IsPush), 1);
    EXPECT_EQ(Read(prefs, CountSquad), 1);
    EXPECT_EQ(Read(prefs, HeroLvl("Avenger")), 1);
    EXPECT_EQ(Read(prefs, HeroName(0)), "Avenger");
    EXPECT_EQ(Read(prefs, SlotHeroLvl(0)), 1);
    EXPECT_EQ(Read(prefs, HeroFaction(0)), "Human");
    EXPECT_EQ(Read(prefs, HeroRarity(0)), "Common");
    EXPECT_EQ(Read(prefs, HeroType(0)), "Warrior");
    EXPECT_EQ(Read(prefs, AllGold), 0);
    EXPECT_EQ(Read(prefs, AllCrystal), 102);
    EXPECT_EQ(Read(prefs, HeroLvl("Assassin")), 0);
    // An absent key reads as 0, so the zero checks above cannot tell unset from written. The count
    // catches leftovers such as the position stored by the unfinished profile.
    EXPECT_EQ(prefs.All().size(), 13u);  // nothing but the initial values
}

TEST(FirstRunReset, FreshAndUnfinishedProfilesStartOverFromTheSameValues) {
    MemoryPreferenceStore fresh;
    EXPECT_TRUE(FirstRunReset(fresh));
    ExpectInitialProfile(fresh);

    MemoryPreferenceStore unfinished;
    Write(unfinished, Level, 4);
    Write(unfinished, AllGold, 900);
    Write(unfinished, HeroLvl("Assassin"), 3);
    Write(unfinished, HeroPositionX(0), 2.5f);
    EXPECT_TRUE(FirstRunReset(unfinished));
    ExpectInitialProfile(unfinished);
}

TEST(FirstRunReset, FinishedTutorialIsNeverReset) {
    MemoryPreferenceStore prefs;
    Write(prefs, isTutorEnd, 1);
    EXPECT_FALSE(FirstRunReset(prefs));
    EXPECT_EQ(Read(prefs, AllGold), 0);
    EXPECT_EQ(Read(prefs, AllCrystal), 0);
    EXPECT_EQ(Read(prefs, AllSpins), 0);
    EXPECT_EQ(Read(prefs, CountSquad), 0);
    EXPECT_EQ(Read(prefs, HeroLvl("Avenger")), 0);
    EXPECT_EQ(prefs.All().size(), 1u);
}

TEST(DefaultPlacement, WrittenFromCellIPlus4OnlyWhileSlot0IsUnset) {
    World world;
    std::vector<SceneObject*> cells;
    // Ten slots start at cell 4, so 14 cells are the fewest that serve them: slot 0 takes cell 4
    // at (14, -5) and slot 9 takes cell 13 at (23, -14).
    for (int i = 0; i < 14; ++i) {
        SceneObject& c = world.Create("Cell" + std::to_string(i));
        c.transform.localPosition = {10.f + i, -1.f - i, 0};
        cells.push_back(&c);
    }
    MemoryPreferenceStore prefs;
    EXPECT_TRUE(WriteDefaultPlacementIfUnset(prefs, cells));
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(Read(prefs, HeroPositionX(n)), 14.f + n);
        EXPECT_EQ(Read(prefs, HeroPositionY(n)), -5.f - n);
    }
    Write(prefs, HeroPositionX(3), 99.f);  // a placement the player made
    // Slot 0 was filled by the first call, so this one writes nothing and the changed slot 3 keeps
    // its value.
    EXPECT_FALSE(WriteDefaultPlacementIfUnset(prefs, cells));
    EXPECT_EQ(Read(prefs, HeroPositionX(3)), 99.f);
}

}  // namespace
}  // namespace tf
