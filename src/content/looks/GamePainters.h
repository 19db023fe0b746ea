#pragma once
#include "engine/Painters.h"

namespace tf {

// Everything the game paints, for every frontend: the heroes' figures (colours, faction,
// rarity trim and conditions from the unit), the creatures, the world sprites and the
// procedural interface pictures.
Painters GamePainters();

}  // namespace tf
