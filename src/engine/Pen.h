#pragma once
// The pen every painter draws with: local points (a figure, a sprite's unit box) mapped
// through an object's world matrix and the camera to display-list pixels.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/DisplayList.h"
#include "engine/WorldView.h"

namespace tf::draw {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg = kPi / 180.f;

inline Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline float Smooth(float u) {
    u = std::clamp(u, 0.f, 1.f);
    return u * u * (3 - 2 * u);
}
// A direction `degrees` from straight down, positive swinging toward +x.
inline Vec2 Dir(float degrees) { return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)}; }
inline Vec2 Rotate(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
// std::hypot(v.x, v.y) to the bit, without the library call (a figure's outline asks this for
// every corner).
inline float Length(Vec2 v) { return Hypot(v.x, v.y); }

// Maps local points (posed, mirrored) to the screen, with colour effects and an optional
// dark outline under every shape.
struct Pen {
    const Mat4& toWorld;
    const WorldView& view;
    DisplayList& out;
    float flip = 1;          // -1 mirrors the figure
    float lean = 0;          // radians, about the feet, counter-clockwise
    Vec2 shift{};            // after the lean
    Color tint{1, 1, 1, 0};  // the material's "_Color": blended last
    Color wash{1, 1, 1, 0};  // a condition's colour, blended first
    float alpha = 1;         // see-through figures
    float pixelsPerUnit = 1; // along the figure's x axis
    float ink = 0;           // outline width in figure units; 0 draws none
    Color inkColor{0.09f, 0.07f, 0.1f, 1};

    // The lean's cosine and sine, kept for the lean they were made for.
    mutable float leanCos = 1, leanSin = 0, leanOf = 0;

    Vec2 Map(Vec2 q) const {
        if (lean != 0) {
            if (lean != leanOf) {
                leanCos = std::cos(lean);
                leanSin = std::sin(lean);
                leanOf = lean;
            }
            q = {q.x * leanCos - q.y * leanSin, q.x * leanSin + q.y * leanCos};  // Rotate(q, lean)
        }
        q = q + shift;
        q.x *= flip;
        // toWorld.TransformPoint({q.x, q.y, 0}) without the depth, which the screen ignores.
        const float* m = toWorld.m;
        const float z = 0;
        return view.ToScreen({m[0] * q.x + m[4] * q.y + m[8] * z + m[12], m[1] * q.x + m[5] * q.y + m[9] * z + m[13], 0});
    }
    Color C(Color c) const {
        if (wash.a > 0) {
            const float a = std::clamp(wash.a, 0.f, 1.f);
            c = {Lerp(c.r, wash.r, a), Lerp(c.g, wash.g, a), Lerp(c.b, wash.b, a), c.a};
        }
        const float a = std::clamp(tint.a, 0.f, 1.f);
        return {Lerp(c.r, tint.r, a), Lerp(c.g, tint.g, a), Lerp(c.b, tint.b, a), c.a * alpha};
    }
    Color Ink() const { return {inkColor.r, inkColor.g, inkColor.b, inkColor.a * alpha}; }

    // A polygon (convex or star-shaped around its average), outlined when ink > 0.
    template <std::size_t N>
    void Poly(Color c, const Vec2 (&pts)[N], bool outline = true) const {
        PolyN(c, pts, static_cast<int>(N), outline);
    }
    void Poly(Color c, std::initializer_list<Vec2> pts, bool outline = true) const {
        PolyN(c, pts.begin(), static_cast<int>(pts.size()), outline);
    }
    void PolyN(Color c, const Vec2* pts, int n, bool outline = true) const {
        if (n < 3) return;
        if (outline && ink > 0) {
            Vec2 grown[48];
            const int m = std::min(n, 48);
            Inflate(pts, m, ink, grown);
            out.BeginPolygon(Ink());
            for (int i = 0; i < m; ++i) out.AddPoint(Map(grown[i]));
        }
        out.BeginPolygon(C(c));
        for (int i = 0; i < n; ++i) out.AddPoint(Map(pts[i]));
    }
    // Light shapes drawn without ink (highlights, glows).
    void Flat(Color c, std::initializer_list<Vec2> pts) const { PolyN(c, pts.begin(), static_cast<int>(pts.size()), false); }

    void Disc(Color c, Vec2 at, float r, bool outline = true) const {
        if (outline && ink > 0) out.AddCircle(Map(at), (r + ink) * pixelsPerUnit, Ink());
        out.AddCircle(Map(at), r * pixelsPerUnit, C(c));
    }
    void Ellipse(Color c, Vec2 at, Vec2 radii, bool outline = true, int segments = 16, float turn = 0) const {
        Vec2 pts[32];
        segments = std::clamp(segments, 6, 32);
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * kPi * i / segments;
            pts[i] = at + Rotate({radii.x * std::cos(a), radii.y * std::sin(a)}, turn);
        }
        PolyN(c, pts, segments, outline);
    }
    // A ring drawn as an outline `width` wide (figure units).
    void Ring(Color c, Vec2 at, Vec2 radii, float width, int segments = 24) const {
        DrawItem& it = out.BeginPolygon(C(c));
        it.lineWidth = std::max(1.f, width * pixelsPerUnit);
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * kPi * i / segments;
            out.AddPoint(Map(at + Vec2{radii.x * std::cos(a), radii.y * std::sin(a)}));
        }
    }
    // A tapered segment from a to b.
    void Segment(Color c, Vec2 a, Vec2 b, float w0, float w1, bool outline = true) const {
        const Vec2 d = b - a;
        const float len = Length(d);
        if (len <= 1e-5f) return;
        const Vec2 side{-d.y / len, d.x / len};
        const Vec2 pts[4] = {a + side * (w0 * 0.5f), b + side * (w1 * 0.5f), b - side * (w1 * 0.5f),
                             a - side * (w0 * 0.5f)};
        PolyN(c, pts, 4, outline);
    }
    // A tapered limb from `joint`, `degrees` from straight down; returns its end.
    Vec2 Limb(Color c, Vec2 joint, float degrees, float length, float w0, float w1, bool outline = true) const {
        const Vec2 end = joint + Dir(degrees) * length;
        Segment(c, joint, end, w0, w1, outline);
        return end;
    }

    // Offsets a polygon (at most 48 corners) outward by d along its edge normals (mitred, capped).
    static void Inflate(const Vec2* p, int n, float d, Vec2* outPts) {
        n = std::min(n, 48);
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const Vec2 a = p[i], b = p[i + 1 == n ? 0 : i + 1];
            area += a.x * b.y - b.x * a.y;
        }
        const float sign = area >= 0 ? 1.f : -1.f;  // counter-clockwise: outward is to the right of travel
        Vec2 normals[48];                           // of the edge from each corner to the next
        for (int i = 0; i < n; ++i) {
            const Vec2 e = p[i + 1 == n ? 0 : i + 1] - p[i];
            const float l = Length(e);
            normals[i] = l > 1e-6f ? Vec2{e.y / l * sign, -e.x / l * sign} : Vec2{};
        }
        for (int i = 0; i < n; ++i) {
            const Vec2 cur = p[i], n1 = normals[i == 0 ? n - 1 : i - 1], n2 = normals[i];
            Vec2 m = n1 + n2;
            const float ml = Length(m);
            if (ml < 1e-5f) {
                outPts[i] = cur + n1 * d;
                continue;
            }
            m = m * (1.f / ml);
            const float cosHalf = std::max(0.35f, m.x * n1.x + m.y * n1.y);
            outPts[i] = cur + m * (d / cosHalf);
        }
    }
};

}  // namespace tf::draw
