#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// The heroes window's pictures, painted procedurally by sprite name: rarity backgrounds
// and level badges, faction emblems and their backgrounds, the free-slot and no-bonus
// pictures, the greyed currencies of the disabled level-up button. Indices are the hero
// card's enumeration values (faction Human, Demon, Undead, Neutral; rarity Common, Rare,
// Epic; type Archer, Warrior, Wizard).
namespace HeroBadgeSprite {
std::string RarityBack(int rarity);   // "Heroes/Back/Common"
std::string RarityBadge(int rarity);  // "Heroes/Badge/Common"
std::string Faction(int faction);     // "Heroes/Faction/Human"
std::string FactionBack(int faction); // "Heroes/FactionBack/Human"
std::string Type(int type);           // the unit card's "Icons/Bow", "Icons/Sword", "Icons/Staff"
inline constexpr const char* emptySlot = "Heroes/Back/Empty";
inline constexpr const char* noBonus = "Heroes/NoBonus";
inline constexpr const char* greyGold = "Heroes/GoldOff";
inline constexpr const char* greyCrystal = "Heroes/CrystalOff";
}  // namespace HeroBadgeSprite

// `center` and `size` in display-list pixels. False for other names.
bool DrawHeroBadge(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
