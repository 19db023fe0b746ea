/*
 * Pins the text of the saved keys and what Read and Add give for different kinds of value. The key
 * texts are the save format, so a changed spelling would make values stored under the old one read
 * as absent.
 */
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

TEST(SaveKeys, ComposedKeysCarryNoLeadingZerosOrExtraSeparators) {
    using namespace SaveKeys;
    // Squad-slot keys put the number first, item and mission keys put it last, and worn-item keys
    // glue the hero's name to the field. Two-number keys join both digits without a separator:
    // IsItem(0, 3) is isItem_03.
    const struct {
        std::string actual, expected;
    } cases[] = {
        {HeroName(3).name, "3_HeroName"},
        {SlotHeroLvl(0).name, "0_HeroLvl"},
        {HeroFaction(9).name, "9_HeroFaction"},
        {HeroRarity(1).name, "1_HeroRarity"},
        {HeroType(2).name, "2_HeroType"},
        {HeroPositionX(7).name, "7_HeroPositionX"},
        {HeroPositionY(7).name, "7_HeroPositionY"},
        {HeroLvl("Avenger").name, "Avenger_lvl"},
        {ItemLvl(0).name, "ItemLvl_0"},
        {ItemSprite(12).name, "ItemSprite_12"},
        {ItemAbility(105).name, "ItemAbility_105"},
        {WornItem("Avenger", 4).name, "AvengerItem_4"},
        {WornSprite("Assassin", 0).name, "AssassinSprite_0"},
        {WornAbility("Assassin", 5).name, "AssassinAbility_5"},
        {InventoryRecord(3).Mag.name, "ItemMag_3"},
        {WornRecord("Avenger", 2).Damage.name, "AvengerDamage_2"},
        {IsItem(0, 3).name, "isItem_03"},
        {TempRarityItem(9, 5).name, "tempRarityItem_95"},
        {TempEnemyCount(4, 0).name, "tempEnemyCount_40"},
        {Mission(8).name, "Mission_8"},
        {MissionStatus(0).name, "MissionStatus_0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(SaveKeys, KindsAndAbsentValues) {
    MemoryPreferenceStore prefs;
    // The key's kind picks the return type, so an empty store gives 0, 0.f or empty text.
    EXPECT_EQ(Read(prefs, SaveKeys::AllGold), 0);
    EXPECT_EQ(Read(prefs, SaveKeys::Music), 0.f);
    EXPECT_EQ(Read(prefs, SaveKeys::PlayerName), "");
    // End times are the one absent value that is not empty.
    EXPECT_EQ(Read(prefs, SaveKeys::AdsArena), "0");
    EXPECT_EQ(Read(prefs, SaveKeys::AdsArenaStart), "");

    // A key stored under another kind reads as absent for this one.
    prefs.SetString(SaveKeys::Level.name, "7");
    EXPECT_EQ(Read(prefs, SaveKeys::Level), 0);

    // Add starts an absent value from 0 and returns the new sum: 0 + 2 = 2, then 2 + 1 = 3.
    EXPECT_EQ(Add(prefs, SaveKeys::Mission(7), 2), 2);
    EXPECT_EQ(Add(prefs, SaveKeys::Mission(7), 1), 3);
}

}  // namespace
}  // namespace tf
