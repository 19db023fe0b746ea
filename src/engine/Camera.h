#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

struct Screen;

// Orthographic camera: `orthographicSize` is half the visible height in world units.
// Screen pixels have their origin at the bottom left, y up.
struct Camera : ComponentOf<Camera> {
    float orthographicSize = 5.f;
    // The narrowest view kept, as width / height (0: none). On a screen narrower than
    // this the view fits that width instead of the height and shows more above and below,
    // so a field made for landscape is never cut at the sides on a portrait phone.
    float minAspect = 0.f;
    Color background{0.1f, 0.1f, 0.12f, 1};

    float PixelsPerUnit(const Screen& screen) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tf
