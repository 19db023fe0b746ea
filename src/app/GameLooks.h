#pragma once
#include "engine/DisplayListBuilder.h"

namespace tf {

// Drawing options every frontend uses for the game: figures take their colours (faction,
// rarity trim, weapon) from the unit's looks on the body.
DrawOptions GameDrawOptions();

}  // namespace tf
