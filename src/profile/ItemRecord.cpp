/*
 * Keeps item records in the preference store, moves them between the inventory and the heroes'
 * body slots, and derives effective stats and level-up prices from them. Moving an item copies its
 * nine fields. What counts as present is decided by CountItems for the inventory and by the worn
 * flag for a slot, so leftover fields beyond either are ignored.
 */
#include "profile/ItemRecord.h"

#include <algorithm>
#include <limits>

namespace tf {

namespace {

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string_view ItemRarityName(int rarity) {
    return IsItemRarity(rarity) ? kItemRarityNames[static_cast<std::size_t>(rarity)] : std::string_view{};
}

std::string ItemPicturePath(int kind, std::string_view sprite) {
    if (!IsItemKind(kind) || sprite.empty()) return {};
    std::string path(kItemKindFolders[static_cast<std::size_t>(kind)]);
    path += sprite;
    return path;
}

int32_t EffectiveValue(int32_t v, int32_t lvl) {
    // 64-bit so a damaged stat cannot overflow; the truncating divisions are the rule.
    const int64_t base = v;
    // The division comes before the times five, so small stats gain nothing: 30 at level 3 gives
    // 90 / 100 = 0 and stays 30, while 50 gives 150 / 100 = 1 and becomes 55.
    return Clamp32(base + (base * lvl / 100) * 5);
}

float EffectiveValue(float a, int32_t lvl) { return a + a * static_cast<float>(lvl) / 100.f * 5.f; }

ItemRecord ReadItemRecord(const PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& k) {
    ItemRecord r;
    r.Sprite = Read(prefs, k.Sprite);
    r.Rarity = Read(prefs, k.Rarity);
    r.Body = Read(prefs, k.Body);
    r.Lvl = Read(prefs, k.Lvl);
    r.Hp = Read(prefs, k.Hp);
    r.Damage = Read(prefs, k.Damage);
    r.Ability = Read(prefs, k.Ability);
    r.Phys = Read(prefs, k.Phys);
    r.Mag = Read(prefs, k.Mag);
    return r;
}

void WriteItemRecord(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& k, const ItemRecord& r) {
    Write(prefs, k.Sprite, r.Sprite);
    Write(prefs, k.Rarity, r.Rarity);
    Write(prefs, k.Body, r.Body);
    Write(prefs, k.Lvl, r.Lvl);
    Write(prefs, k.Hp, r.Hp);
    Write(prefs, k.Damage, r.Damage);
    Write(prefs, k.Ability, r.Ability);
    Write(prefs, k.Phys, r.Phys);
    Write(prefs, k.Mag, r.Mag);
}

void CopyItemRecord(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& from,
                    const SaveKeys::ItemRecordKeys& to) {
    WriteItemRecord(prefs, to, ReadItemRecord(prefs, from));
}

bool IsWorn(const PreferenceStore& prefs, std::string_view hero, int slot) {
    // The slot is tested before a key is composed from it. The key's range is 0..1, so a stored 7
    // also reads as worn.
    return !hero.empty() && IsItemKind(slot) && Read(prefs, SaveKeys::WornItem(hero, slot)) == 1;
}

int InventoryCount(const PreferenceStore& prefs) { return std::max(0, Read(prefs, SaveKeys::CountItems)); }

int AppendInventoryItem(PreferenceStore& prefs, const ItemRecord& item) {
    const int n = InventoryCount(prefs);
    WriteItemRecord(prefs, SaveKeys::InventoryRecord(n), item);
    Write(prefs, SaveKeys::CountItems, n + 1);
    return n;
}

bool RemoveInventoryItem(PreferenceStore& prefs, int i) {
    const int count = InventoryCount(prefs);
    if (i < 0 || i >= count) return false;
    // Must run upwards, since each copy overwrites a record that has already been moved. With four
    // items and i = 1, record 2 goes to 1 and 3 to 2.
    for (int k = i; k + 1 < count; ++k)
        CopyItemRecord(prefs, SaveKeys::InventoryRecord(k + 1), SaveKeys::InventoryRecord(k));
    Write(prefs, SaveKeys::CountItems, count - 1);
    return true;
}

bool PutOnFromInventory(PreferenceStore& prefs, std::string_view hero, int i) {
    if (hero.empty() || i < 0 || i >= InventoryCount(prefs)) return false;
    // Held as a local copy, because the removal below overwrites index i with its successor.
    const ItemRecord item = ReadInventoryItem(prefs, i);
    if (!IsSoundItem(item) || IsWorn(prefs, hero, item.Body)) return false;
    WriteItemRecord(prefs, SaveKeys::WornRecord(hero, item.Body), item);
    Write(prefs, SaveKeys::WornItem(hero, item.Body), 1);
    return RemoveInventoryItem(prefs, i);
}

int TakeOffToInventory(PreferenceStore& prefs, std::string_view hero, int slot) {
    if (!IsWorn(prefs, hero, slot)) return -1;
    ItemRecord item = ReadWornItem(prefs, hero, slot);
    // The slot number wins over the stored kind, so the item can later go back only into the slot
    // it came from.
    item.Body = slot;
    Write(prefs, SaveKeys::WornItem(hero, slot), 0);
    return AppendInventoryItem(prefs, item);
}

WornTotals SumWornItems(const PreferenceStore& prefs, std::string_view hero) {
    WornTotals t;
    for (int s = 0; s < kItemKindCount; ++s) {
        if (!IsWorn(prefs, hero, s)) continue;
        const ItemRecord item = ReadWornItem(prefs, hero, s);
        // Each step is summed in 64 bits and clamped, so the running total stays within int32_t.
        t.Hp = Clamp32(int64_t{t.Hp} + EffectiveValue(item.Hp, item.Lvl));
        t.Damage = Clamp32(int64_t{t.Damage} + EffectiveValue(item.Damage, item.Lvl));
        t.Ability += EffectiveValue(item.Ability, item.Lvl);
    }
    return t;
}

int64_t ItemLevelUpPrice(int32_t lvl, int32_t crystalForUpdateItem) {
    if (lvl >= kItemMaxLvl) return -1;
    // Levels 1..9 shift by 0..8, so the price doubles with each level: level 4 at 10 crystals
    // costs 8 * 10 = 80.
    const int32_t l = std::max(lvl, 1);
    return (int64_t{1} << (l - 1)) * crystalForUpdateItem;
}

}  // namespace tf
