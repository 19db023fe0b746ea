#pragma once
#include <cstring>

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
    // Whether p maps into the screen, edges included: the same answer as comparing
    // WorldToScreenPoint(p, s) with 0 and the screen's size (false for a NaN coordinate), from
    // bounds in world units worked out once while the view and the screen stay as they are.
    bool OnScreen(Vec3 p, const Screen& s) const {
        const Vec3 c = gameObject().transform.position();
        if (!view.Fits(c, orthographicSize, minAspect, s)) RefreshView(c, s);
        if (!view.exact) return OnScreenByMapping(p, s);
        return p.x >= view.left && p.x <= view.right && p.y >= view.bottom && p.y <= view.top;
    }
    bool OnScreenByMapping(Vec3 p, const Screen& s) const {
        const Vec3 q = WorldToScreenPoint(p, s);
        return q.x >= 0 && q.x <= static_cast<float>(s.width) && q.y >= 0 && q.y <= static_cast<float>(s.height);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    // The screen's edges in world units for one camera position, size and screen. The mapping
    // to pixels only rounds monotonic steps, so the points that map inside form one range per
    // axis; its ends are found by halving over the floats (exact is false when the view maps
    // nothing sensibly: a position or scale that is not finite).
    struct View {
        // What the bounds were worked out for, compared bit for bit.
        struct Key {
            float x, y, size, minAspect;
            int width, height;
        } key{0, 0, 0, 0, -1, -1};
        bool exact = false;
        float left = 0, right = 0, bottom = 0, top = 0;
        bool Fits(Vec3 c, float sz, float aspect, const Screen& s) const {
            const Key now{c.x, c.y, sz, aspect, s.width, s.height};
            return std::memcmp(&now, &key, sizeof now) == 0;
        }
    };
    void RefreshView(Vec3 c, const Screen& s) const;
    mutable View view;
};

}  // namespace tf
