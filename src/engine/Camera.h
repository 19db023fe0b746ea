#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// Orthographic camera: `orthographicSize` is half the visible height in world units.
// Screen pixels have their origin at the bottom left, y up.
struct Camera : ComponentOf<Camera> {
    float orthographicSize = 5.f;
    Color background{0.1f, 0.1f, 0.12f, 1};

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tf
