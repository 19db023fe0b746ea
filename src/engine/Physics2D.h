#pragma once
#include "engine/Math.h"

namespace tf {

class World;
class SceneObject;

// 2D queries over collider components (filled in by the physics module).
class Physics2D {
public:
    explicit Physics2D(World& world) : world(world) {}
    void Step() {}

private:
    [[maybe_unused]] World& world;
};

}  // namespace tf
