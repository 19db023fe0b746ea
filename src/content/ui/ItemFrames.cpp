/*
 * Paints a frame from the row of kFrames whose name equals the sprite. The row's colour is
 * multiplied by the caller's tint, four bars are drawn in a dark shade and again in the rim
 * colour, and studs go on last, over the corners.
 */
#include "content/ui/ItemFrames.h"

#include <algorithm>
#include <array>

#include "engine/DisplayList.h"

namespace tf {
namespace {

struct FrameLook {
    std::string_view name;
    Color rim;
    float width;  // of the smaller side
    bool studs;
};

constexpr std::array<FrameLook, 6> kFrames{{
    {"Frames/ItemCommon", {0.72f, 0.74f, 0.78f, 1}, 0.05f, false},
    {"Frames/ItemMagic", {0.36f, 0.86f, 0.46f, 1}, 0.06f, false},
    {"Frames/ItemRare", {0.38f, 0.62f, 1.f, 1}, 0.07f, true},
    {"Frames/ItemEpic", {0.76f, 0.45f, 1.f, 1}, 0.08f, true},
    {"Frames/ItemLegendary", {1.f, 0.76f, 0.25f, 1}, 0.09f, true},
    {"Frames/Select", {1.f, 1.f, 1.f, 1}, 0.05f, false},
}};

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

bool DrawItemFrame(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out) {
    const auto look = std::find_if(kFrames.begin(), kFrames.end(), [&](const FrameLook& f) { return f.name == sprite; });
    if (look == kFrames.end()) return false;
    // The floor keeps thin rims visible on small frames: 0.05 of a 30 pixel side would be only
    // 1.5.
    const float w = std::max(2.f, std::min(size.x, size.y) * look->width);
    const Color rim = Tint(look->rim, color);
    const Color edge{rim.r * 0.35f, rim.g * 0.35f, rim.b * 0.35f, rim.a};
    // A dark edge under the rim so it reads on any background colour.
    for (const auto& [c, s] : {std::pair{edge, w + 2.f}, std::pair{rim, w}}) {
        // Each bar lies inside the frame, its centre half its thickness from the border. The dark
        // bars are 2 pixels thicker, so they show only along the inner side of the rim.
        out.AddRect({center.x, center.y - size.y / 2 + s / 2}, {size.x, s}, c);
        out.AddRect({center.x, center.y + size.y / 2 - s / 2}, {size.x, s}, c);
        out.AddRect({center.x - size.x / 2 + s / 2, center.y}, {s, size.y}, c);
        out.AddRect({center.x + size.x / 2 - s / 2, center.y}, {s, size.y}, c);
    }
    if (look->studs) {
        const float r = w * 0.9f;
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f}) {
                // Studs are centred on the corner of the rim and reach past the frame: with w = 9
                // the centre is 4.5 inside and the radius 8.1, so 3.6 pixels stick out, and the
                // dark edge one more.
                const Vec2 p{center.x + sx * (size.x / 2 - w / 2), center.y + sy * (size.y / 2 - w / 2)};
                out.AddCircle(p, r + 1, edge);
                out.AddCircle(p, r, Color{std::min(1.f, rim.r * 1.2f), std::min(1.f, rim.g * 1.2f), std::min(1.f, rim.b * 1.2f), rim.a});
            }
    }
    return true;
}

}  // namespace tf
