#pragma once
#include "engine/Math.h"

namespace tf {

struct Camera;
struct Screen;

// How the camera shows the world: world point -> display-list pixels (y down).
struct WorldView {
    Vec2 cameraAt{};
    float pixelsPerUnit = 72;
    float width = 1280, height = 720;
    Vec2 ToScreen(Vec3 world) const {
        return {(world.x - cameraAt.x) * pixelsPerUnit + width * 0.5f,
                height - ((world.y - cameraAt.y) * pixelsPerUnit + height * 0.5f)};
    }
};
WorldView MakeWorldView(const Camera& camera, const Screen& screen);

}  // namespace tf
