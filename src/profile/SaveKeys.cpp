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
    std::string k(prefix);
    k += field;
    k += '_';
    k += std::to_string(index);
    return k;
}

std::string Pair(std::string_view prefix, int n, int s) {
    std::string k(prefix);
    k += std::to_string(n);
    k += std::to_string(s);
    return k;
}

}  // namespace

TextKey HeroName(int n) { return {Slot(n, "HeroName")}; }
IntKey SlotHeroLvl(int n) { return {Slot(n, "HeroLvl")}; }
TextKey HeroFaction(int n) { return {Slot(n, "HeroFaction")}; }
TextKey HeroRarity(int n) { return {Slot(n, "HeroRarity")}; }
TextKey HeroType(int n) { return {Slot(n, "HeroType")}; }
FloatKey HeroPositionX(int n) { return {Slot(n, "HeroPositionX")}; }
FloatKey HeroPositionY(int n) { return {Slot(n, "HeroPositionY")}; }

IntKey HeroLvl(std::string_view heroName) {
    std::string k(heroName);
    k += "_lvl";
    return {std::move(k)};
}

ItemRecordKeys InventoryRecord(int i) { return WornRecord("Item", i); }

ItemRecordKeys WornRecord(std::string_view p, int s) {
    return {{Record(p, "Sprite", s)}, {Record(p, "Rarity", s)}, {Record(p, "Body", s)},
            {Record(p, "Lvl", s)},    {Record(p, "Hp", s)},     {Record(p, "Damage", s)},
            {Record(p, "Phys", s)},   {Record(p, "Mag", s)},    {Record(p, "Ability", s)}};
}

TextKey ItemSprite(int i) { return {Record("Item", "Sprite", i)}; }
IntKey ItemRarity(int i) { return {Record("Item", "Rarity", i)}; }
IntKey ItemBody(int i) { return {Record("Item", "Body", i)}; }
IntKey ItemLvl(int i) { return {Record("Item", "Lvl", i)}; }
IntKey ItemHp(int i) { return {Record("Item", "Hp", i)}; }
IntKey ItemDamage(int i) { return {Record("Item", "Damage", i)}; }
IntKey ItemPhys(int i) { return {Record("Item", "Phys", i)}; }
IntKey ItemMag(int i) { return {Record("Item", "Mag", i)}; }
FloatKey ItemAbility(int i) { return {Record("Item", "Ability", i)}; }

IntKey WornItem(std::string_view h, int s) { return {Record(h, "Item", s)}; }
TextKey WornSprite(std::string_view h, int s) { return {Record(h, "Sprite", s)}; }
IntKey WornRarity(std::string_view h, int s) { return {Record(h, "Rarity", s)}; }
IntKey WornLvl(std::string_view h, int s) { return {Record(h, "Lvl", s)}; }
IntKey WornHp(std::string_view h, int s) { return {Record(h, "Hp", s)}; }
IntKey WornDamage(std::string_view h, int s) { return {Record(h, "Damage", s)}; }
IntKey WornPhys(std::string_view h, int s) { return {Record(h, "Phys", s)}; }
IntKey WornMag(std::string_view h, int s) { return {Record(h, "Mag", s)}; }
FloatKey WornAbility(std::string_view h, int s) { return {Record(h, "Ability", s)}; }

IntKey IsItem(int n, int s) { return {Pair("isItem_", n, s)}; }
IntKey TempRarityItem(int n, int s) { return {Pair("tempRarityItem_", n, s)}; }
IntKey TempEnemyCount(int n, int s) { return {Pair("tempEnemyCount_", n, s)}; }

IntKey Mission(int k) { return {"Mission_" + std::to_string(k)}; }
IntKey MissionStatus(int k) { return {"MissionStatus_" + std::to_string(k)}; }

}  // namespace tf::SaveKeys
