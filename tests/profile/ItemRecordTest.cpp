/*
 * Checks how stored item records move between the counted inventory and a hero's worn slots, and
 * the values computed from them. A record's fields are separate keys, and what makes the record
 * count is kept apart from it: CountItems for the inventory, a flag per slot for worn items. The
 * tests therefore look at the record and at its count or flag separately.
 */
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

using namespace SaveKeys;

// Fields vary with the index so that a mixed-up copy is noticed: Item(3) is "Pic3", rarity 3,
// level 4, 30 life, 15 damage. Rarity is i % 5 to stay within 0 to 4.
ItemRecord Item(int i, int body = 3) {
    return {"Pic" + std::to_string(i), i % 5, body, i + 1, 10 * i, 5 * i, 0.1f * i, i, 2 * i};
}

struct ItemRecords : ::testing::Test {
    MemoryPreferenceStore prefs;
    // Item(i) lands at index i only if the inventory starts empty. A fatal assertion leaves this
    // helper, not the calling test.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(AppendInventoryItem(prefs, Item(i)), i);
    }
};

TEST_F(ItemRecords, FieldsLiveUnderPrefixFieldAndIndex) {
    WriteItemRecord(prefs, WornRecord("Avenger", 4), Item(3, 4));
    EXPECT_EQ(prefs.GetString("AvengerSprite_4"), "Pic3");
    EXPECT_EQ(prefs.GetInt("AvengerBody_4"), 4);
    EXPECT_FLOAT_EQ(prefs.GetFloat("AvengerAbility_4"), 0.3f);
    Fill(1);
    EXPECT_EQ(prefs.GetString("ItemSprite_0"), "Pic0");
    EXPECT_EQ(prefs.GetInt("CountItems"), 1);
}

TEST_F(ItemRecords, RemovingKeepsOrderAndLeavesTheOldLastRecordBehind) {
    Fill(3);
    EXPECT_TRUE(RemoveInventoryItem(prefs, 0));
    EXPECT_EQ(InventoryCount(prefs), 2);
    EXPECT_EQ(ReadInventoryItem(prefs, 0), Item(1));
    EXPECT_EQ(ReadInventoryItem(prefs, 1), Item(2));
    EXPECT_EQ(ReadInventoryItem(prefs, 2), Item(2));  // a leftover beyond CountItems
    EXPECT_TRUE(RemoveInventoryItem(prefs, 1));       // the last: nothing moves
    EXPECT_EQ(InventoryCount(prefs), 1);
    EXPECT_EQ(ReadInventoryItem(prefs, 0), Item(1));
    // Index 1 still holds a readable leftover, but it equals the count, so it is no longer an item
    // and the removal is refused.
    EXPECT_FALSE(RemoveInventoryItem(prefs, 1));
    EXPECT_FALSE(RemoveInventoryItem(prefs, -1));
    EXPECT_EQ(InventoryCount(prefs), 1);
}

TEST_F(ItemRecords, PutOnAndTakeOffMoveOneRecordBetweenThePlaces) {
    Fill(1);
    EXPECT_TRUE(PutOnFromInventory(prefs, "Avenger", 0));
    EXPECT_EQ(InventoryCount(prefs), 0);
    EXPECT_TRUE(IsWorn(prefs, "Avenger", 3));
    EXPECT_EQ(ReadWornItem(prefs, "Avenger", 3), Item(0));

    AppendInventoryItem(prefs, Item(7, 3));
    EXPECT_FALSE(PutOnFromInventory(prefs, "Avenger", 0));  // slot 3 is taken
    EXPECT_FALSE(PutOnFromInventory(prefs, "", 0));
    EXPECT_EQ(InventoryCount(prefs), 1);

    EXPECT_EQ(TakeOffToInventory(prefs, "Avenger", 3), 1);  // appended at the end
    EXPECT_FALSE(IsWorn(prefs, "Avenger", 3));
    EXPECT_EQ(ReadInventoryItem(prefs, 1), Item(0));
    EXPECT_EQ(TakeOffToInventory(prefs, "Avenger", 3), -1);  // nothing worn any more
    EXPECT_EQ(InventoryCount(prefs), 2);
}

TEST_F(ItemRecords, TakenOffRecordCarriesTheSlotAsItsKind) {
    ItemRecord odd = Item(2, 5);
    WriteItemRecord(prefs, WornRecord("Avenger", 1), odd);
    // Writing the record alone leaves the slot empty; this flag makes it worn.
    Write(prefs, WornItem("Avenger", 1), 1);
    ASSERT_EQ(TakeOffToInventory(prefs, "Avenger", 1), 0);
    EXPECT_EQ(ReadInventoryItem(prefs, 0).Body, 1);
}

TEST_F(ItemRecords, DamagedRecordIsNeitherWornNorShownWithAPicture) {
    // Rarity 7 with a good slot, then slot 9 with a good rarity: either bad field is enough for a
    // refusal, and both records stay in the inventory.
    AppendInventoryItem(prefs, {"Helm", 7, 0, 1, 5, 0, 0.f, 0, 0});
    AppendInventoryItem(prefs, {"Helm", 1, 9, 1, 5, 0, 0.f, 0, 0});
    EXPECT_FALSE(PutOnFromInventory(prefs, "Avenger", 0));
    EXPECT_FALSE(PutOnFromInventory(prefs, "Avenger", 1));
    EXPECT_EQ(InventoryCount(prefs), 2);
    EXPECT_EQ(ItemLookRarity(7), 0);
    EXPECT_EQ(ItemPicturePath(9, "Helm"), "");
    EXPECT_EQ(ItemPicturePath(0, "Helm"), "Items/Helmets/Helm");
    EXPECT_EQ(ItemPicturePath(5, "Band"), "Items/Ring/Band");
    EXPECT_EQ(ItemRarityName(4), "Legendary");
    EXPECT_EQ(ItemRarityName(5), "");
}

TEST(ItemValues, EffectiveValueTruncatesEachDivision) {
    // The integer cases fit v + 5 * (v * lvl / 100) with the inner division truncated: 30 at level
    // 4 gives 120 / 100 = 1, so 35, while 19 at level 5 gives 95 / 100 = 0 and stays 19.
    struct Case { int v, lvl, want; };
    for (const Case c : {Case{30, 4, 35}, Case{12, 4, 12}, Case{30, 10, 45}, Case{0, 10, 0}, Case{19, 5, 19},
                         Case{20, 5, 25}, Case{200, 1, 210}}) {
        EXPECT_EQ(EffectiveValue(c.v, c.lvl), c.want) << c.v << " at " << c.lvl;
    }
    EXPECT_FLOAT_EQ(EffectiveValue(0.2f, 10), 0.3f);
    EXPECT_FLOAT_EQ(EffectiveValue(0.1f, 1), 0.105f);
    EXPECT_EQ(EffectiveValue(2'000'000'000, 10), 2'147'483'647);  // damaged: clamped, no overflow
}

TEST(ItemValues, WornTotalsCountOnlyFlaggedSlots) {
    MemoryPreferenceStore prefs;
    WriteItemRecord(prefs, WornRecord("Avenger", 0), {"A", 0, 0, 4, 30, 12, 0.1f, 5, 5});
    Write(prefs, WornItem("Avenger", 0), 1);
    WriteItemRecord(prefs, WornRecord("Avenger", 2), {"B", 0, 2, 1, 999, 999, 1.f, 0, 0});  // flag 0
    const WornTotals t = SumWornItems(prefs, "Avenger");
    // 30 life at level 4 becomes 35 and 0.1 ability becomes 0.12; the 999 values would show at
    // once if slot 2 were summed without its flag.
    EXPECT_EQ(t.Hp, 35);
    EXPECT_EQ(t.Damage, 12);
    EXPECT_FLOAT_EQ(t.Ability, 0.12f);
}

TEST(ItemValues, LevelUpPriceDoublesAndStopsAtTen) {
    int64_t total = 0;
    // Starting at 1 and doubling, nine steps cost 1 + 2 + 4 and so on up to 256, 511 in all. Level
    // 10 has no next step, which -1 reports.
    for (int lvl = 1; lvl <= 9; ++lvl) total += ItemLevelUpPrice(lvl, 1);
    EXPECT_EQ(total, 511);
    EXPECT_EQ(ItemLevelUpPrice(10, 1), -1);
    EXPECT_EQ(ItemLevelUpPrice(0, 3), 3);  // below 1 is priced as level 1
    EXPECT_EQ(ItemLevelUpPrice(-5, 1), 1);
}

}  // namespace
}  // namespace tf
