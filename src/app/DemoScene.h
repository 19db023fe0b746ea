#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace tf {

class World;
struct Label;
struct Picture;
struct Animator;

// Shown until the game's scenes exist: every drawing primitive on one screen (rects,
// rounded rects, fill bars, circles, polygons, a picture placeholder, text in three
// languages, rich text, a slider, a button), procedural figures in each animation state and
// a routine that counts every 0.1 s of game time.
void BuildDemoScene(World& world);

// Counts on its label every 0.1 s, sweeps the bars and moves the walking figure along.
struct DemoTicker : ComponentOf<DemoTicker> {
    Ref<Label> counter;
    Ref<Picture> sweep;
    Ref<Picture> pie;
    Ref<Animator> cycling;
    ObjectRef walker;
    int ticks = 0;

    void Start() override;
    Routine Tick();
};

}  // namespace tf
