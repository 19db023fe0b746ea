#pragma once
#include <cstdint>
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
    bool OnScreen(const Vec3& p, const Screen& s) const {
        const SceneObject& o = gameObject();
        if (o.parent() || !view.exact || !view.key.Fits(o.transform.localPosition, *this, s)) return OnScreenAnew(p, s);
        return InView(p);
    }
    // True only when the bounds kept from the last OnScreen fit this view and hold p; false
    // when p is off them or they do not fit (then ask OnScreen). Calls nothing: a caller's
    // fast path stays free of calls.
    bool SurelyOnScreen(const Vec3& p, const Screen& s) const {
        const SceneObject& o = gameObject();
        return !o.parent() && view.exact && view.key.Fits(o.transform.localPosition, *this, s) && InView(p);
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
        // What the bounds were worked out for, as bits: the camera's position, size and narrowest
        // view, and the screen.
        struct Key {
            uint64_t place = 0;
            uint32_t size = 0, minAspect = 0;
            uint64_t screen = ~uint64_t{0};
            static uint64_t Bits(const void* eightBytes) {
                uint64_t b;
                std::memcpy(&b, eightBytes, sizeof b);
                return b;
            }
            static uint32_t Bits(float f) {
                uint32_t b;
                std::memcpy(&b, &f, sizeof b);
                return b;
            }
            Key() = default;
            Key(Vec3 c, const Camera& cam, const Screen& s)
                : place(Bits(&c)), size(Bits(cam.orthographicSize)), minAspect(Bits(cam.minAspect)), screen(Bits(&s)) {}
            bool Fits(const Vec3& c, const Camera& cam, const Screen& s) const {
                return Bits(&c) == place && Bits(cam.orthographicSize) == size && Bits(cam.minAspect) == minAspect &&
                       Bits(&s) == screen;
            }
        } key;
        bool exact = false;
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    static_assert(sizeof(Screen) == 8 && sizeof(Vec3) == 12);
    bool InView(const Vec3& p) const {
        return p.x >= view.left && p.x <= view.right && p.y >= view.bottom && p.y <= view.top;
    }
    bool OnScreenAnew(Vec3 p, const Screen& s) const;
    void RefreshView(Vec3 c, const Screen& s) const;
    mutable View view;
};

}  // namespace tf
