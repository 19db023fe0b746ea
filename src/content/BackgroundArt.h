#pragma once
// The painting helpers of the field backgrounds (content/Backgrounds*.cpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/DisplayList.h"

namespace tf::bg {

inline constexpr float kPi = 3.14159265358979f;

inline Color Mix(Color a, Color b, float t) { return Lerp(a, b, std::clamp(t, 0.f, 1.f)); }
inline Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Scatter that is the same on every frame: a hash of the picture and an index.
struct Scatter {
    uint32_t seed;
    float operator()(uint32_t i, uint32_t salt = 0) const {
        uint32_t x = seed * 0x9E3779B1u ^ (i + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
        x ^= x >> 15;
        x *= 0x2C1B3C6Du;
        x ^= x >> 12;
        x *= 0x297A2D39u;
        x ^= x >> 15;
        return (x & 0xFFFFFF) / 16777215.f;
    }
    float Range(uint32_t i, uint32_t salt, float a, float b) const { return a + (b - a) * (*this)(i, salt); }
};

// Paints in the picture's own coordinates: u across (0 left, 1 right), v up (0 bottom,
// 1 top); lengths of round things are in v units so that they stay round.
struct Art {
    DisplayList& out;
    Vec2 center, size;  // the picture's rect in pixels, y down
    Color tint;
    float time = 0;

    Vec2 P(float u, float v) const { return {center.x + (u - 0.5f) * size.x, center.y - (v - 0.5f) * size.y}; }
    float Aspect() const { return size.y > 0 ? size.x / size.y : 1.f; }
    // The picture coordinates of the screen's edges (the sky and the floor go on to them).
    float ScreenTop() const { return std::max(1.f, 0.5f + center.y / size.y); }
    float ScreenBottom() const { return std::min(0.f, 0.5f - (out.height - center.y) / size.y); }
    float ScreenLeft() const { return std::min(0.f, 0.5f - center.x / size.x); }
    float ScreenRight() const { return std::max(1.f, 0.5f + (out.width - center.x) / size.x); }

    Color T(Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

    void Poly(Color c, std::initializer_list<Vec2> uv) const {
        out.BeginPolygon(T(c));
        for (Vec2 q : uv) out.AddPoint(P(q.x, q.y));
    }
    // An upright rectangle: drawn as a plain rect, which backends fill fast.
    void Quad(Color c, float u0, float v0, float u1, float v1) const {
        const Vec2 a = P(u0, v0), b = P(u1, v1);
        out.AddRect({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, T(c));
    }
    // Horizontal bands from v0 (colour c0) up to v1 (colour c1), across the whole screen.
    void Gradient(float v0, float v1, Color c0, Color c1, int bands) const {
        const float l = ScreenLeft(), r = ScreenRight();
        for (int i = 0; i < bands; ++i) {
            const float a = v0 + (v1 - v0) * i / bands, b = v0 + (v1 - v0) * (i + 1) / bands;
            Quad(Mix(c0, c1, (i + 0.5f) / bands), l, a, r, b + (v1 > v0 ? 0.002f : -0.002f));
        }
    }
    void Disc(Color c, float u, float v, float r) const { out.AddCircle(P(u, v), r * size.y, T(c)); }
    void Ellipse(Color c, float u, float v, float rx, float ry, int segments = 18) const {
        out.BeginPolygon(T(c));
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * kPi * i / segments;
            out.AddPoint(P(u + rx / Aspect() * std::cos(a), v + ry * std::sin(a)));
        }
    }
    // A ridge line from u0 to u1 over base height `base`, filled down to `bottom`; the
    // heights come in columns so that every piece stays convex.
    template <class Height>
    void Ridge(Color c, float u0, float u1, float bottom, int steps, Height height) const {
        float prevU = u0, prevH = height(u0);
        for (int i = 1; i <= steps; ++i) {
            const float u = u0 + (u1 - u0) * i / steps, h = height(u);
            // The column as a plain rect up to its lower side, the slope on top as a thin wedge.
            const float low = std::min(prevH, h);
            if (low > bottom) Quad(c, prevU, bottom, u + 0.001f, low + 0.001f);
            Poly(c, {{prevU, low}, {u + 0.001f, low}, {u + 0.001f, h}, {prevU, prevH}});
            prevU = u;
            prevH = h;
        }
    }
    void Line(Color c, Vec2 a, Vec2 b, float width) const {
        const Vec2 pa = P(a.x, a.y), pb = P(b.x, b.y), d = pb - pa;
        const float len = std::hypot(d.x, d.y);
        if (len < 0.5f) return;
        const Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
        out.BeginPolygon(T(c));
        for (Vec2 q : {pa + n, pb + n, pb - n, pa - n}) out.AddPoint(q);
    }
    // A flickering torch flame with its glow.
    void Torch(float u, float v, float s) const {
        const float f = 0.5f + 0.5f * std::sin(time * 11.f + u * 40.f);
        const std::size_t first = out.items.size();
        Disc({1.f, 0.6f, 0.2f, 0.12f + 0.05f * f}, u, v + 0.02f * s, 0.11f * s);
        Disc({1.f, 0.7f, 0.3f, 0.18f}, u, v + 0.02f * s, 0.06f * s);
        Quad({0.3f, 0.2f, 0.12f, 1}, u - 0.004f * s, v - 0.06f * s, u + 0.004f * s, v);
        const float w = 0.02f * s / Aspect();
        Poly({1.f, 0.5f, 0.1f, 1}, {{u - w, v}, {u + w, v}, {u + w * 0.3f * std::sin(time * 9.f), v + (0.05f + 0.012f * f) * s}});
        Poly({1.f, 0.9f, 0.4f, 1}, {{u - w * 0.5f, v}, {u + w * 0.5f, v}, {u, v + 0.028f * s}});
        // All of it moves with the flame: its glow lies over whatever stands near it.
        out.MarkLive(first);
    }
};

}  // namespace tf::bg
