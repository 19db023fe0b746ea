#include "engine/Camera.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/World.h"

namespace tf {

void Camera::Awake() {
    if (!world().mainCamera) world().mainCamera = this;
}

void Camera::OnDestroy() {
    if (world().mainCamera == this) world().mainCamera = nullptr;
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const { return WorldToScreenPoint(p, gameObject().world().screen); }

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    const Screen& s = gameObject().world().screen;
    const Vec3 c = gameObject().transform.position();
    const float unitsPerPixel = 1.f / PixelsPerUnit(s);
    return {(p.x - s.width * 0.5f) * unitsPerPixel + c.x, (p.y - s.height * 0.5f) * unitsPerPixel + c.y, p.z + c.z};
}

namespace {

// Floats in their order as unsigned keys (-0 just below +0; NaNs are never asked for).
uint32_t OrderKey(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return (b & 0x80000000u) ? ~b : (b | 0x80000000u);
}

float FromOrderKey(uint32_t k) {
    const uint32_t b = (k & 0x80000000u) ? (k & 0x7fffffffu) : ~k;
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Where `holds` turns false over the floats from lo to hi: the last float it holds for and the
// next one. It must hold at lo, not at hi, and hold for a float only if it holds for every smaller one.
struct Turn {
    float lastHolding, firstFailing;
};
template <class Holds>
Turn TurnOf(float lo, float hi, Holds holds) {
    uint32_t a = OrderKey(lo), b = OrderKey(hi);
    while (b - a > 1) {
        const uint32_t m = a + (b - a) / 2;
        if (holds(FromOrderKey(m))) a = m;
        else b = m;
    }
    return {FromOrderKey(a), FromOrderKey(b)};
}

}  // namespace

bool Camera::OnScreenAnew(Vec3 p, const Screen& s) const {
    const Vec3 c = gameObject().transform.position();
    if (!view.key.Fits(c, *this, s)) RefreshView(c, s);
    if (!view.exact) return OnScreenByMapping(p, s);
    return InView(p);
}

void Camera::RefreshView(Vec3 c, const Screen& s) const {
    view = View{};
    view.key = View::Key(c, *this, s);
    const float ppu = PixelsPerUnit(s);
    view.exact = std::isfinite(ppu) && ppu > 0 && std::isfinite(c.x) && std::isfinite(c.y);
    if (!view.exact) return;
    // The same steps as WorldToScreenPoint, one axis at a time.
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    auto sx = [&](float x) { return (x - c.x) * ppu + s.width * 0.5f; };
    auto sy = [&](float y) { return (y - c.y) * ppu + s.height * 0.5f; };
    const float inf = HUGE_VALF;
    view.right = TurnOf(-inf, inf, [&](float x) { return !(sx(x) > w); }).lastHolding;
    view.left = TurnOf(-inf, inf, [&](float x) { return sx(x) < 0; }).firstFailing;
    view.top = TurnOf(-inf, inf, [&](float y) { return !(sy(y) > h); }).lastHolding;
    view.bottom = TurnOf(-inf, inf, [&](float y) { return sy(y) < 0; }).firstFailing;
}

}  // namespace tf
