#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/DisplayList.h"

namespace tf {

inline constexpr float kIconPi = 3.14159265f;

// Paints a procedural icon into a square box: x, y in -0.5..0.5, y up, every colour
// multiplied by the picture's tint.
struct IconPen {
    DisplayList& out;
    Vec2 c;
    float s;  // pixels per box unit
    Color tint;

    Vec2 P(Vec2 q) const { return {c.x + q.x * s, c.y - q.y * s}; }
    Color T(Color k) const { return {k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a}; }
    void Poly(Color k, std::initializer_list<Vec2> pts) const {
        out.BeginPolygon(T(k));
        for (Vec2 q : pts) out.AddPoint(P(q));
    }
    void Disc(Color k, Vec2 at, float r) const { out.AddCircle(P(at), r * s, T(k)); }
    void Ring(Color k, Vec2 at, float r, float w) const {
        DrawItem& it = out.AddCircle(P(at), r * s, T(k));
        it.lineWidth = std::max(1.f, w * s);
    }
    void Box(Color k, Vec2 at, Vec2 size, float radius = 0) const { out.AddRect(P(at), size * s, T(k), 0, radius * s); }
    void Frame(Color k, Vec2 at, Vec2 size, float w, float radius = 0) const {
        DrawItem& it = out.AddRect(P(at), size * s, T(k), 0, radius * s);
        it.lineWidth = std::max(1.f, w * s);
    }
    // A straight stroke of width `w` from a to b.
    void Bar(Color k, Vec2 a, Vec2 b, float w) const {
        const Vec2 d = b - a;
        const float l = std::hypot(d.x, d.y);
        if (l <= 0) return;
        const Vec2 n{-d.y / l * w * 0.5f, d.x / l * w * 0.5f};
        Poly(k, {a + n, b + n, b - n, a - n});
    }
};

}  // namespace tf
