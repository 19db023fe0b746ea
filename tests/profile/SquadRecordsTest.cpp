/*
 * Checks how heroes join and leave the ten squad slots kept in the preference store. Heroes fill
 * the slots from 0 without gaps and CountSquad tells how many are in use; leaving moves the later
 * heroes down one slot. The saved X and Y positions belong to the slot number, not to the hero, so
 * they stay put.
 */
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"

namespace tf {
namespace {

using namespace SaveKeys;

SquadSlot Hero(int i) { return {"Hero" + std::to_string(i), i + 1, "Human", "Rare", "Archer"}; }

struct SquadRecords : ::testing::Test {
    MemoryPreferenceStore prefs;
    void Fill(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(JoinSquad(prefs, Hero(i)));
        // Every slot gets its own position, occupied or not, so a shift would show. Small whole
        // floats are exact, which lets the tests compare with EXPECT_EQ.
        for (int n = 0; n < kSquadSlots; ++n) {
            Write(prefs, HeroPositionX(n), 1.f + n);
            Write(prefs, HeroPositionY(n), -1.f - n);
        }
    }
};

TEST_F(SquadRecords, LeavingClosesTheGapAndKeepsPositionsWithTheirSlots) {
    Fill(4);
    EXPECT_TRUE(LeaveSquad(prefs, 2));
    EXPECT_EQ(Read(prefs, CountSquad), 3);
    EXPECT_EQ(ReadSquadSlot(prefs, 0), Hero(0));
    EXPECT_EQ(ReadSquadSlot(prefs, 1), Hero(1));
    EXPECT_EQ(ReadSquadSlot(prefs, 2), Hero(3));
    // Hero(3) moved to slot 2 and the vacated slot is blanked, unlike the leftover that an
    // inventory removal keeps.
    EXPECT_EQ(ReadSquadSlot(prefs, 3), SquadSlot{});
    for (int n = 0; n < kSquadSlots; ++n) {
        EXPECT_EQ(Read(prefs, HeroPositionX(n)), 1.f + n);
        EXPECT_EQ(Read(prefs, HeroPositionY(n)), -1.f - n);
    }
    EXPECT_TRUE(LeaveSquad(prefs, 2));  // the last slot: nothing moves
    EXPECT_EQ(Read(prefs, CountSquad), 2);
    EXPECT_EQ(ReadSquadSlot(prefs, 2), SquadSlot{});
    EXPECT_EQ(ReadSquadSlot(prefs, 1), Hero(1));
}

TEST_F(SquadRecords, JoiningTakesTheNextSlotUntilTheSquadIsFull) {
    Fill(9);
    EXPECT_TRUE(JoinSquad(prefs, Hero(9)));
    EXPECT_EQ(ReadSquadSlot(prefs, 9), Hero(9));
    EXPECT_EQ(Read(prefs, CountSquad), 10);
    EXPECT_FALSE(JoinSquad(prefs, Hero(10)));
    EXPECT_EQ(Read(prefs, CountSquad), 10);
    // The refused hero leaves no trace beyond the last slot either.
    EXPECT_EQ(Read(prefs, HeroName(10)), "");
}

TEST_F(SquadRecords, DamagedCountOrFreeSlotChangesNothingUnexpected) {
    Fill(2);
    EXPECT_FALSE(LeaveSquad(prefs, 2));  // free slot
    EXPECT_FALSE(LeaveSquad(prefs, -1));
    EXPECT_EQ(Read(prefs, CountSquad), 2);

    Write(prefs, CountSquad, 57);  // a damaged store
    EXPECT_EQ(SquadCount(prefs), 10);
    EXPECT_FALSE(JoinSquad(prefs, Hero(5)));
    Write(prefs, CountSquad, -3);
    EXPECT_EQ(SquadCount(prefs), 0);
    EXPECT_TRUE(JoinSquad(prefs, Hero(7)));
    // A count below 0 is taken as 0, so the new hero overwrites slot 0 and the count becomes 1,
    // not -2.
    EXPECT_EQ(ReadSquadSlot(prefs, 0), Hero(7));
    EXPECT_EQ(Read(prefs, CountSquad), 1);
}

}  // namespace
}  // namespace tf
