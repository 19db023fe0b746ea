#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace tf {

// Orthographic camera: `orthographicSize` is half the visible height in world units.
// Screen pixels have their origin at the bottom left, y up.
struct Camera : ComponentOf<Camera> {
    float orthographicSize = 5.f;
    // The narrowest view kept, as width / height (0: none). On a screen narrower than
    // this the view fits that width instead of the height and shows more above and below,
    // so a field made for landscape is never cut at the sides on a portrait phone.
    float minAspect = 0.f;
    Color background{0.1f, 0.1f, 0.12f, 1};

    float PixelsPerUnit(const Screen& s) const {
        if (orthographicSize <= 0 || s.height <= 0) return 1.f;
        const float byHeight = s.height / (2.f * orthographicSize);
        if (minAspect > 0 && s.width < minAspect * s.height) return s.width / (2.f * orthographicSize * minAspect);
        return byHeight;
    }

    // On the world's screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // On a given screen; inline for callers that map a point every frame (the units' clamp).
    Vec3 WorldToScreenPoint(Vec3 p, const Screen& s) const {
        const Vec3 c = gameObject().transform.position();
        const float pixelsPerUnit = PixelsPerUnit(s);
        return {(p.x - c.x) * pixelsPerUnit + s.width * 0.5f, (p.y - c.y) * pixelsPerUnit + s.height * 0.5f, p.z - c.z};
    }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tf
