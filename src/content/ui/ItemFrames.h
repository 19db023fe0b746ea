#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// Item borders by rarity ("Frames/ItemCommon" .. "Frames/ItemLegendary") and the selection
// frame ("Frames/Select"), painted as edged rims: the rarer the item, the wider and brighter
// the rim, with corner studs from Rare up. False for any other sprite.
bool DrawItemFrame(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
