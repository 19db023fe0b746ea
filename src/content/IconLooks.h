#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// Pictures of the interface painted procedurally, by sprite name: the card's type icons
// "Icons/Bow", "Icons/Sword", "Icons/Staff" and stars "Icons/StarFull", "Icons/StarEmpty";
// every item picture by its kind's folder ("Items/Helmets/...", "Items/Armor/...",
// "Items/Boots/...", "Items/Weapons/...", "Items/Gloves/...", "Items/Ring/..."); every hero
// portrait ("StaticSprites/1_Common/...", "2_Rare", "3_Epic": a bust framed in its
// rarity's colour). `center` and `size` in display-list pixels. False for other names.
bool DrawIconPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
