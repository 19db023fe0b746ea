/*
 * Draws small icons from code, as polygons, bars and discs, in coordinates around the icon's
 * centre. DrawIconPicture picks the routine by sprite name and returns false, with nothing drawn,
 * for a name it doesn't know. Later shapes cover earlier ones, so outlines come first.
 */
#include "content/IconLooks.h"

#include <algorithm>
#include <cmath>

#include "content/IconPen.h"

namespace tf {
namespace {

constexpr float kPi = kIconPi;

const Color kInk{0.1f, 0.08f, 0.12f, 1}, kSteelIcon{0.82f, 0.85f, 0.92f, 1}, kWood{0.6f, 0.4f, 0.22f, 1};
const Color kGoldIcon{1.f, 0.82f, 0.3f, 1};

void Star(const IconPen& i, Color k) {
    // The first pass draws an ink star 0.06 larger, the second the coloured one, leaving a dark
    // rim. Ten points 36 degrees apart, starting at the top, alternate between radius 0.48 and
    // 0.2.
    for (float grow : {0.06f, 0.f}) {
        i.out.BeginPolygon(i.T(grow > 0 ? kInk : k));
        for (int n = 0; n < 10; ++n) {
            const float a = kPi / 2 + 2 * kPi * n / 10;
            const float r = (n % 2 == 0 ? 0.48f : 0.2f) + grow;
            i.out.AddPoint(i.P({r * std::cos(a), r * std::sin(a)}));
        }
    }
}

void Sword(const IconPen& i) {
    i.Bar(kInk, {-0.36f, -0.36f}, {0.36f, 0.36f}, 0.2f);
    i.Bar(kSteelIcon, {-0.2f, -0.2f}, {0.36f, 0.36f}, 0.12f);
    i.Bar(kGoldIcon, {-0.32f, -0.08f}, {-0.08f, -0.32f}, 0.08f);
    i.Bar(kWood, {-0.38f, -0.38f}, {-0.22f, -0.22f}, 0.09f);
}

void Bow(const IconPen& i) {
    Vec2 prev{};
    // Eleven points from -70 to 70 degrees give ten segments; the first only sets `prev`. The ends
    // fall near (-0.06, ±0.41), where the string is drawn.
    for (int n = 0; n <= 10; ++n) {
        const float a = (-70.f + 140.f * n / 10) * kPi / 180;
        const Vec2 q{-0.25f + 0.55f * std::cos(a), 0.55f * std::sin(a) * 0.8f};
        if (n > 0) i.Bar(kWood, prev, q, 0.09f);
        prev = q;
    }
    i.Bar({0.95f, 0.93f, 0.85f, 1}, {-0.06f, -0.42f}, {-0.06f, 0.42f}, 0.025f);
    i.Bar({0.8f, 0.65f, 0.45f, 1}, {-0.42f, 0}, {0.38f, 0}, 0.04f);
    i.Poly(kSteelIcon, {{0.34f, 0.08f}, {0.48f, 0}, {0.34f, -0.08f}});
}

void Staff(const IconPen& i) {
    i.Bar(kWood, {-0.25f, -0.42f}, {0.15f, 0.25f}, 0.09f);
    i.Disc({0.45f, 0.75f, 1.f, 0.35f}, {0.2f, 0.32f}, 0.2f);
    i.Disc({0.5f, 0.8f, 1.f, 1}, {0.2f, 0.32f}, 0.12f);
    i.Disc({1, 1, 1, 0.9f}, {0.16f, 0.36f}, 0.04f);
}

}  // namespace

bool DrawIconPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out) {
    const IconPen icon{out, center, std::min(size.x, size.y), color};
    if (sprite == "Icons/StarFull") Star(icon, kGoldIcon);
    else if (sprite == "Icons/StarEmpty") Star(icon, {0.32f, 0.3f, 0.38f, 1});
    else if (sprite == "Icons/Sword") Sword(icon);
    else if (sprite == "Icons/Bow") Bow(icon);
    else if (sprite == "Icons/Staff") Staff(icon);
    else {
        return false;
    }
    return true;
}

}  // namespace tf
