#pragma once
// The painters of the walled fields (content/BackgroundWalls.cpp); layer is an index into
// kBackgroundLayers.
#include "content/BackgroundArt.h"

namespace tf::bg {

void PaintArena(const Art& a, int layer, int variant, const Scatter& rnd);
void PaintPrison(const Art& a, int layer, int variant, const Scatter& rnd);

}  // namespace tf::bg
