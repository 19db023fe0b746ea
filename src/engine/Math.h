#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tf {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black(float a = 1) { return {0, 0, 0, a}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// x * x + y * y in double, where the products are exact and the sum rounds once.
inline double SquaresOf(float x, float y) { return static_cast<double>(x) * x + static_cast<double>(y) * y; }

// The root of `squares` (SquaresOf(x, y)) rounded once to float: the same float std::hypot
// gives for every finite x and y (the tests check it), without the library call.
inline float HypotOfSquares(float x, float y, double squares) {
    if (!std::isfinite(squares)) return std::hypot(x, y);  // infinities and NaNs as the library has them
    return static_cast<float>(std::sqrt(squares));
}

inline float Hypot(float x, float y) { return HypotOfSquares(x, y, SquaresOf(x, y)); }

// The gap between two points on the ground plane (x and y only).
struct GroundGap {
    float dx, dy;
    double squares;
    GroundGap(Vec3 a, Vec3 b) : dx(a.x - b.x), dy(a.y - b.y), squares(SquaresOf(dx, dy)) {}
    float Length() const { return HypotOfSquares(dx, dy, squares); }
};

inline float Distance2D(Vec3 a, Vec3 b) { return GroundGap(a, b).Length(); }

// "Is the gap's length at most `limit`?", answered from the squares alone when they settle it,
// as they do for most gaps. Let n be the next float above the limit; n * n is exact in double.
// Squares above n * n have a root above n, which rounds to n or more in double and again in
// float: the length is beyond the limit. Only gaps at or under n * n (or NaN) need the root.
struct GroundLimit {
    float limit;
    double beyond;
    explicit GroundLimit(float limit) : limit(limit), beyond(Square(NextUp(limit))) {}
    bool SurelyBeyond(const GroundGap& g) const { return g.squares > beyond; }

private:
    static double Square(float f) { return static_cast<double>(f) * f; }
    // std::nextafter(f, +inf) without the library call for the limits target choice uses.
    static float NextUp(float f) {
        if (f > 0 && f < HUGE_VALF) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            ++bits;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        return std::nextafter(f, HUGE_VALF);
    }
};

// Moves `from` toward `to` by at most `maxStep`.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= maxStep || len == 0.f) return to;
    return from + d * (maxStep / len);
}

// Column-major affine 4x4 (translation in m[12..14]).
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Mat4 Inverse() const;
};

}  // namespace tf
