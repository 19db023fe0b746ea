#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

// One item: its picture name inside its kind folder, rarity 0..4, kind 0..5 (the body
// slot it fits), level 1..10 and its five stat bonuses as stored (the base values).
struct ItemRecord {
    std::string Sprite;
    int32_t Rarity = 0;
    int32_t Body = 0;
    int32_t Lvl = 0;
    int32_t Hp = 0;
    int32_t Damage = 0;
    float Ability = 0.f;
    int32_t Phys = 0;
    int32_t Mag = 0;
    bool operator==(const ItemRecord&) const = default;
};

inline constexpr int kItemRarityCount = 5;
inline constexpr int kItemKindCount = 6;
inline constexpr int kItemMaxLvl = 10;

// Names used in texts and usage events, by rarity 0..4.
inline constexpr std::array<std::string_view, kItemRarityCount> kItemRarityNames{"Common", "Magic", "Rare", "Epic",
                                                                              "Legendary"};
// Picture folders by kind 0..5: helmet, armour, boots, weapon, gloves, ring.
inline constexpr std::array<std::string_view, kItemKindCount> kItemKindFolders{
    "Items/Helmets/", "Items/Armor/", "Items/Boots/", "Items/Weapons/", "Items/Gloves/", "Items/Ring/"};
// The border picture and the background colour of each rarity as the menu names them.
inline constexpr std::array<std::string_view, kItemRarityCount> kItemBorderNames{
    "borderCommon", "borderMagic", "borderRare", "borderEpic", "borderLegendary"};
inline constexpr std::array<std::string_view, kItemRarityCount> kItemColourNames{
    "itemCommon", "itemMagic", "itemRare", "itemEpic", "itemLegendary"};
// The background colours the menu starts with (a scene may set its own).
inline constexpr std::array<Color, kItemRarityCount> kItemDefaultColours{{
    {0.46f, 0.48f, 0.52f, 1.f},  // Common: slate grey
    {0.24f, 0.62f, 0.34f, 1.f},  // Magic: green
    {0.22f, 0.45f, 0.86f, 1.f},  // Rare: blue
    {0.58f, 0.30f, 0.82f, 1.f},  // Epic: violet
    {0.93f, 0.58f, 0.16f, 1.f},  // Legendary: amber
}};

inline bool IsItemRarity(int r) { return r >= 0 && r < kItemRarityCount; }
inline bool IsItemKind(int k) { return k >= 0 && k < kItemKindCount; }
// A damaged record (rarity or kind out of range) is shown with the Common look, without
// a picture, and offers neither equip nor upgrade.
inline bool IsSoundItem(const ItemRecord& r) { return IsItemRarity(r.Rarity) && IsItemKind(r.Body); }
// The rarity whose border and colour the record is shown with.
inline int ItemLookRarity(int rarity) { return IsItemRarity(rarity) ? rarity : 0; }
std::string_view ItemRarityName(int rarity);  // "" outside 0..4
// Folder of the kind followed by the picture name; empty (no picture) for a kind
// outside 0..5 or an empty name.
std::string ItemPicturePath(int kind, std::string_view sprite);

// The value a stat gives at item level `lvl`: v + (v * lvl / 100) * 5 with truncating
// integer divisions, and a + a * lvl / 100 * 5 for the ability seconds. Every display and
// the unit stats use these two.
int32_t EffectiveValue(int32_t v, int32_t lvl);
float EffectiveValue(float a, int32_t lvl);

// Reading and writing the nine fields under one prefix and index.
ItemRecord ReadItemRecord(const PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& keys);
void WriteItemRecord(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& keys, const ItemRecord& item);
void CopyItemRecord(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& from, const SaveKeys::ItemRecordKeys& to);

inline ItemRecord ReadInventoryItem(const PreferenceStore& prefs, int i) {
    return ReadItemRecord(prefs, SaveKeys::InventoryRecord(i));
}
inline ItemRecord ReadWornItem(const PreferenceStore& prefs, std::string_view hero, int slot) {
    return ReadItemRecord(prefs, SaveKeys::WornRecord(hero, slot));
}
// Whether hero `hero` wears an item in `slot` (its flag is 1).
bool IsWorn(const PreferenceStore& prefs, std::string_view hero, int slot);

// CountItems as stored, never below 0.
int InventoryCount(const PreferenceStore& prefs);
// Writes the item at index CountItems and raises CountItems; returns its index.
int AppendInventoryItem(PreferenceStore& prefs, const ItemRecord& item);
// Removes inventory item i keeping the order: every later record moves down by one and
// CountItems falls by one. The old last record stays in the store beyond CountItems.
// An index outside 0..CountItems-1 changes nothing.
bool RemoveInventoryItem(PreferenceStore& prefs, int i);

// Puts inventory item i on hero `hero` in the slot of its kind and removes it from the
// inventory. Refused (nothing changes) for an index outside the inventory, a damaged
// record, an empty hero name or a slot already worn.
bool PutOnFromInventory(PreferenceStore& prefs, std::string_view hero, int i);
// Takes the item off hero `hero`'s slot and appends it at the end of the inventory; the
// appended record's kind is the slot number. The slot's fields stay behind, ignored while
// the flag is 0. Returns the new inventory index, or -1 when nothing is worn there.
int TakeOffToInventory(PreferenceStore& prefs, std::string_view hero, int slot);

// The sums of the effective values over the worn slots of a hero.
struct WornTotals {
    int32_t Hp = 0;
    int32_t Damage = 0;
    float Ability = 0.f;
};
WornTotals SumWornItems(const PreferenceStore& prefs, std::string_view hero);

// Price of the next level-up of an item at `lvl` (levels below 1 are priced as 1), or -1
// when it is at level 10 or above.
int64_t ItemLevelUpPrice(int32_t lvl, int32_t crystalForUpdateItem);

}  // namespace tf
