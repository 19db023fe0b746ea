#pragma once
#include <functional>
#include <string_view>

#include "engine/DisplayList.h"
#include "engine/RigDrawing.h"

namespace tf {

class World;
class SceneObject;

struct DrawOptions {
    // The colours of the figure on a rig object; unset or false: DefaultRigColors(rig.look).
    // The frontend wires the game's looks in here, so the engine needs no unit types.
    std::function<bool(const SceneObject& rigObject, RigColors& out)> rigColors;
    // Draws a picture whose sprite is neither a shape nor meant as a file (procedural
    // scenery): centre and size in display-list pixels, the game time in seconds for
    // anything that moves; false leaves it to be an image.
    std::function<bool(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out)>
        picture;
    // Draws a figure itself (a creature the game paints in content); false leaves it to
    // DrawRig. Gets what DrawRig gets, colours already filled in.
    std::function<bool(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
                       const WorldView& view, DisplayList& out)>
        figure;
};

// Turns the shown scene into this frame's display list, back to front:
//  0. world-space canvases with a negative sorting order (the field behind everything);
//  1. world things through world.mainCamera: sprite rigs and sprite renderers, by sorting
//     order, then larger z first (smaller z is nearer the camera), then creation order;
//  2. world-space canvases, over the units, in the same order;
//  3. screen-space canvases by sortingOrder, ties by creation order.
// Each canvas draws its widgets in tree order (an object's Picture, then Slider, Label,
// InputField, then its children). Still canvases drawn first make the list's still items.
// Hidden objects and disabled components are skipped, and
// so is everything scaled to nothing. Reuses the list's memory: a steady scene allocates
// nothing per frame.
void BuildDisplayList(World& world, DisplayList& out, const DrawOptions& options = {});

}  // namespace tf
