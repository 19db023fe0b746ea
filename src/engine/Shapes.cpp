/*
 * Writes the corner points of a named shape into the caller's array, either from a fixed point
 * list or computed around a circle, and returns how many were written.
 */
#include "engine/Shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/Pen.h"
#include "engine/Widgets.h"

namespace tf {

using draw::kPi;

int UnitShape(std::string_view name, Vec2* out, int max) {
    auto put = [&](std::initializer_list<Vec2> pts) {
        int n = 0;
        for (Vec2 p : pts)
            if (n < max) out[n++] = p;
        return n;
    };
    if (name == ShapeSprite::circle) {
        // A smaller `max` gives a coarser but still closed circle, as the angle step is divided by
        // `n`.
        const int n = std::min(max, 32);
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * i / n;
            out[i] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
        }
        return n;
    }
    if (name == ShapeSprite::triangle) return put({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}});
    if (name == ShapeSprite::diamond) return put({{0.f, -0.5f}, {0.5f, 0.f}, {0.f, 0.5f}, {-0.5f, 0.f}});
    if (name == ShapeSprite::star) {
        const int n = std::min(max, 10);
        for (int i = 0; i < n; ++i) {
            // Starts at the top and alternates tips and notches: point 0 is (0, 0.5), point 1 lies
            // at 126 degrees with radius 0.2.
            const float a = kPi / 2 + 2 * kPi * i / 10.f;
            const float r = i % 2 == 0 ? 0.5f : 0.2f;
            out[i] = {r * std::cos(a), r * std::sin(a)};
        }
        return n;
    }
    return 0;
}

}  // namespace tf
