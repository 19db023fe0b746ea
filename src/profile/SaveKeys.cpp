/*
 * Composes the names of the numbered and per-hero keys and attaches the value read when a key is
 * absent and, for numbers, the allowed range. Nothing is read or stored here: the ranges take
 * effect when Read clamps a value. The names are the save format, so changing one cuts existing
 * profiles off from their data.
 */
#include "profile/SaveKeys.h"

namespace tf::SaveKeys {
namespace {

std::string Slot(int n, std::string_view field) {
    std::string k = std::to_string(n);
    k += '_';
    k += field;
    return k;
}

// prefix + field + "_" + index: the item record form.
std::string Record(std::string_view prefix, std::string_view field, int index) {
    // Prefix "Avenger", field "Hp" and index 2 give "AvengerHp_2".
    std::string k(prefix);
    k += field;
    k += '_';
    k += std::to_string(index);
    return k;
}

// No separator stands between the two numbers, so both must be single digits: 1 with 23 and 12
// with 3 would both end in "123".
std::string Pair(std::string_view prefix, int n, int s) {
    std::string k(prefix);
    k += std::to_string(n);
    k += std::to_string(s);
    return k;
}

}  // namespace

TextKey HeroName(int n) { return {Slot(n, "HeroName")}; }
// The braces hold the name, the absent value, the minimum and the maximum.
IntKey SlotHeroLvl(int n) { return {Slot(n, "HeroLvl"), 0, 0, kMaxHeroLevel}; }
TextKey HeroFaction(int n) { return {Slot(n, "HeroFaction")}; }
TextKey HeroRarity(int n) { return {Slot(n, "HeroRarity")}; }
TextKey HeroType(int n) { return {Slot(n, "HeroType")}; }
FloatKey HeroPositionX(int n) { return {Slot(n, "HeroPositionX"), 0.f, -kMaxPosition, kMaxPosition}; }
FloatKey HeroPositionY(int n) { return {Slot(n, "HeroPositionY"), 0.f, -kMaxPosition, kMaxPosition}; }

IntKey HeroLvl(std::string_view heroName) {
    std::string k(heroName);
    k += "_lvl";
    return {std::move(k), 0, 0, kMaxHeroLevel};
}

// The inventory uses the same layout as a hero's slots, with "Item" in place of the hero name,
// which lets one record type serve both.
ItemRecordKeys InventoryRecord(int i) { return WornRecord("Item", i); }

ItemRecordKeys WornRecord(std::string_view p, int s) {
    // The entries follow the member order of ItemRecordKeys. Seven neighbours are all IntKey, so
    // two swapped rows would still compile and mix up the stats.
    return {{Record(p, "Sprite", s)},
            {Record(p, "Rarity", s)},  // rarity and body slot are judged by the item records
            {Record(p, "Body", s)},
            {Record(p, "Lvl", s), 0, 0, kMaxHeroLevel},
            {Record(p, "Hp", s), 0, 0, kMaxItemStat},
            {Record(p, "Damage", s), 0, 0, kMaxItemStat},
            {Record(p, "Phys", s), 0, 0, kMaxItemStat},
            {Record(p, "Mag", s), 0, 0, kMaxItemStat},
            {Record(p, "Ability", s), 0.f, 0.f, kMaxItemAbility}};
}

// These single-field keys address the same values as InventoryRecord, so names and ranges must
// stay equal in both places.
TextKey ItemSprite(int i) { return {Record("Item", "Sprite", i)}; }
// Left without a range on purpose of the soundness test: clamped to 0..4, a damaged 9 would read
// as 4 and pass as Legendary.
IntKey ItemRarity(int i) { return {Record("Item", "Rarity", i)}; }
IntKey ItemBody(int i) { return {Record("Item", "Body", i)}; }
IntKey ItemLvl(int i) { return {Record("Item", "Lvl", i), 0, 0, kMaxHeroLevel}; }
IntKey ItemHp(int i) { return {Record("Item", "Hp", i), 0, 0, kMaxItemStat}; }
IntKey ItemDamage(int i) { return {Record("Item", "Damage", i), 0, 0, kMaxItemStat}; }
IntKey ItemPhys(int i) { return {Record("Item", "Phys", i), 0, 0, kMaxItemStat}; }
IntKey ItemMag(int i) { return {Record("Item", "Mag", i), 0, 0, kMaxItemStat}; }
FloatKey ItemAbility(int i) { return {Record("Item", "Ability", i), 0.f, 0.f, kMaxItemAbility}; }

IntKey WornItem(std::string_view h, int s) { return {Record(h, "Item", s), 0, 0, 1}; }
TextKey WornSprite(std::string_view h, int s) { return {Record(h, "Sprite", s)}; }
IntKey WornRarity(std::string_view h, int s) { return {Record(h, "Rarity", s)}; }
IntKey WornLvl(std::string_view h, int s) { return {Record(h, "Lvl", s), 0, 0, kMaxHeroLevel}; }
IntKey WornHp(std::string_view h, int s) { return {Record(h, "Hp", s), 0, 0, kMaxItemStat}; }
IntKey WornDamage(std::string_view h, int s) { return {Record(h, "Damage", s), 0, 0, kMaxItemStat}; }
IntKey WornPhys(std::string_view h, int s) { return {Record(h, "Phys", s), 0, 0, kMaxItemStat}; }
IntKey WornMag(std::string_view h, int s) { return {Record(h, "Mag", s), 0, 0, kMaxItemStat}; }
FloatKey WornAbility(std::string_view h, int s) { return {Record(h, "Ability", s), 0.f, 0.f, kMaxItemAbility}; }

IntKey IsItem(int n, int s) { return {Pair("isItem_", n, s), 0, 0, 1}; }
IntKey TempRarityItem(int n, int s) { return {Pair("tempRarityItem_", n, s)}; }  // worn down below 0 by losses
// The range reaches below zero, unlike that of the other counts, so a negative count is read back
// unchanged.
IntKey TempEnemyCount(int n, int s) { return {Pair("tempEnemyCount_", n, s), 0, -kMaxHeroLevel, kMaxHeroLevel}; }

IntKey Mission(int k) { return {"Mission_" + std::to_string(k), 0, 0, INT32_MAX}; }
// No range is given, so any stored int32_t reads back as it is.
IntKey MissionStatus(int k) { return {"MissionStatus_" + std::to_string(k)}; }

}  // namespace tf::SaveKeys
