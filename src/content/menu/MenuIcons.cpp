/*
 * Paints three flags out of plain rectangles, chosen by sprite name and tinted on the way. The
 * result tells the caller whether the name was known, so the function can stand in a chain of
 * picture painters.
 */
#include "content/menu/MenuIcons.h"

#include "engine/DisplayList.h"

namespace tf {
namespace {

// Multiplies channel by channel, alpha included: a white tint changes nothing, and a tint alpha of
// 0.5 halves the opacity.
Color Tint(Color k, Color t) { return {k.r * t.r, k.g * t.g, k.b * t.b, k.a * t.a}; }

// Three horizontal bands, top to bottom.
void Bands(Vec2 c, Vec2 size, Color tint, Color top, Color middle, Color bottom, DisplayList& out) {
    // Heights grow downward here, so the top band has the smaller y. With a height of 30 around y
    // 100, the bands are centred at 90, 100 and 110.
    const Vec2 band{size.x, size.y / 3.f};
    out.AddRect({c.x, c.y - band.y}, band, Tint(top, tint));
    out.AddRect(c, band, Tint(middle, tint));
    out.AddRect({c.x, c.y + band.y}, band, Tint(bottom, tint));
}

}  // namespace

bool DrawMenuIcon(std::string_view sprite, Vec2 c, Vec2 size, Color tint, DisplayList& out) {
    if (sprite == "Flags/German") {
        Bands(c, size, tint, {0.08f, 0.08f, 0.08f, 1}, {0.85f, 0.1f, 0.12f, 1}, {1.f, 0.8f, 0.f, 1}, out);
        return true;
    }
    if (sprite == "Flags/Russian") {
        Bands(c, size, tint, {1, 1, 1, 1}, {0.f, 0.22f, 0.66f, 1}, {0.84f, 0.17f, 0.12f, 1}, out);
        return true;
    }
    if (sprite == "Flags/English") {
        // A blue field with a white and red cross.
        out.AddRect(c, size, Tint({0.f, 0.14f, 0.49f, 1}, tint));
        // Both white bars go down before the red ones, so the red cross is unbroken where they
        // meet. The white edge left on each side is 0.08 of the height and 0.05 of the width,
        // nearly equal on a 60 by 40 flag: 3.2 and 3.
        out.AddRect(c, {size.x, size.y * 0.34f}, Tint({1, 1, 1, 1}, tint));
        out.AddRect(c, {size.x * 0.22f, size.y}, Tint({1, 1, 1, 1}, tint));
        out.AddRect(c, {size.x, size.y * 0.18f}, Tint({0.78f, 0.06f, 0.18f, 1}, tint));
        out.AddRect(c, {size.x * 0.12f, size.y}, Tint({0.78f, 0.06f, 0.18f, 1}, tint));
        return true;
    }
    // Nothing has been drawn at this point, so another painter may still take the name.
    return false;
}

}  // namespace tf
