#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// Item pictures and hero portraits, painted procedurally: no picture files.
//  - "Items/<Folder>/<Name>" (folders as kItemFolders): the item's shape by its kind
//    (helmet, armour, boots, weapon, gloves, ring), refined by words of the name (a "Bow",
//    a "Hat", a "Crown"), its colours by the material the name starts with ("Iron",
//    "Ember", "Bone", "Dawn", "Ruby" ...; any other name gets colours of its own).
//  - "StaticSprites/<1_Common|2_Rare|3_Epic>/<Hero>": a bust on a frame of the rarity's
//    colour, coloured after the name.
// `center` and `size` are the picture's rect in display-list pixels (y down); `color`
// tints it. False when the sprite is neither.
bool DrawItemPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out);

}  // namespace tf
