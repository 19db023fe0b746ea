#pragma once
#include "engine/DisplayList.h"
#include "engine/Painters.h"

namespace tf {

class World;

// Turns the shown scene into this frame's display list, back to front:
//  0. world-space canvases with a negative sorting order (the field behind everything);
//  1. world things through world.mainCamera: sprite rigs and sprite renderers, by sorting
//     order, then larger z first (smaller z is nearer the camera), then creation order;
//     figures and named sprites through `painters`;
//  2. world-space canvases, over the units, in the same order;
//  3. screen-space canvases by sortingOrder, ties by creation order.
// Each canvas draws its widgets in tree order (an object's Picture, then Slider, Label,
// InputField, then its children). Still canvases drawn first make the list's still items.
// Hidden objects and disabled components are skipped, and
// so is everything scaled to nothing. Reuses the list's memory: a steady scene allocates
// nothing per frame.
void BuildDisplayList(World& world, DisplayList& out, const Painters& painters = {});

}  // namespace tf
