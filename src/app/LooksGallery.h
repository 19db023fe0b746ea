#pragma once
#include <string>

namespace tf {

class World;

// A page of every look the game draws, for looking at them side by side (`--gallery N`):
// 0 figures (bodies, factions, rarities, animation states), 1 the conditions figures
// show, 2 the ability effects, 3 the creatures, then the fields of every mode and variant
// (LooksGalleryContents lists them).
void BuildLooksGallery(World& world, int page);
int LooksGalleryPages();
// What the pages show, for --help: "0 figures, 1 conditions, ...".
std::string LooksGalleryContents();

}  // namespace tf
