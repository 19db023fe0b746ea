#pragma once

namespace tf {

class World;

// A page of every look the game draws, for looking at them side by side (`--gallery N`):
// 0 figures (bodies, factions, rarities, animation states), 1 the conditions figures
// show, 2 the ability effects, 3 on the fields of every mode and variant.
void BuildLooksGallery(World& world, int page);
int LooksGalleryPages();

}  // namespace tf
