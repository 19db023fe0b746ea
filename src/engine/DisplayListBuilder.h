#pragma once
#include <functional>

#include "engine/DisplayList.h"
#include "engine/RigDrawing.h"

namespace tf {

class World;
class SceneObject;

struct DrawOptions {
    // The colours of the figure on a rig object; unset or false: DefaultRigColors(rig.look).
    // The frontend wires the game's looks in here, so the engine needs no unit types.
    std::function<bool(const SceneObject& rigObject, RigColors& out)> rigColors;
};

// Turns the shown scene into this frame's display list, back to front:
//  1. world things through world.mainCamera: sprite rigs and sprite renderers, by sorting
//     order, then larger z first (smaller z is nearer the camera), then creation order;
//  2. world-space canvases, over the units, in the same order;
//  3. screen-space canvases by sortingOrder, ties by creation order.
// Each canvas draws its widgets in tree order (an object's Picture, then Slider, Label,
// InputField, then its children). Hidden objects and disabled components are skipped, and
// so is everything scaled to nothing. Reuses the list's memory: a steady scene allocates
// nothing per frame.
void BuildDisplayList(World& world, DisplayList& out, const DrawOptions& options = {});

}  // namespace tf
