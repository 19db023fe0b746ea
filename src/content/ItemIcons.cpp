/*
 * Paints item pictures and hero portraits from simple shapes, chosen by sprite name.
 * DrawItemPicture matches the folder prefix, which selects a painting function or a portrait
 * rarity, and passes on the rest of the name. For items, the start of that name sets the palette
 * and words inside it can change the shape; portraits take their colours from a hash of the name.
 * Painter maps a unit box to display-list pixels and applies the tint. No state is kept between
 * calls, so a name gives the same picture each time. Later shapes cover earlier ones, so the
 * drawing order matters.
 */
#include "content/ItemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "content/RosterContent.h"
#include "engine/DisplayList.h"

namespace tf {
namespace {

// Takes 0xRRGGBB and returns an opaque colour: 0x8A8F99 becomes about (0.54, 0.56, 0.60).
Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, 1};
}

// Factors below 1 darken and those above 1 brighten, capped at 1 per channel. Alpha is kept.
Color Shade(Color c, float f) { return {std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a}; }

// 32-bit FNV-1a, where unsigned overflow is part of the method. Unlike std::hash it gives the same
// number on each platform, and the cast keeps signed chars from changing it. Altering it would
// recolour the portraits and the items without a listed material.
uint32_t NameHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// HSV to RGB with the hue as a fraction of a turn. It wraps, so callers may pass hue + 0.5, but it
// must not be negative, as it selects a row of the table. For hue, sat and val of 0.5: h = 3, c =
// x = 0.25, m = 0.25, giving (0.25, 0.5, 0.5).
Color FromHue(float hue, float sat, float val) {
    const float h = std::fmod(hue, 1.f) * 6.f;
    const float c = val * sat, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = val - c;
    const std::array<std::array<float, 3>, 6> rgb{{{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}}};
    const auto& p = rgb[std::min(5, static_cast<int>(h))];
    return {p[0] + m, p[1] + m, p[2] + m, 1};
}

// Main colour, trim colour and gem colour of an item, by the material its name starts with.
struct Palette {
    Color main, trim, gem;
};

Palette MaterialOf(std::string_view name) {
    struct Material {
        const char* word;
        uint32_t main, trim, gem;
    };
    // The first matching prefix wins, so a longer word must come before a shorter one that begins
    // it: "Warden" stands above "War", or Warden items would get the War colours.
    static constexpr Material kMaterials[] = {
        {"Iron", 0x8A8F99, 0x5A5E66, 0xB0D0FF},     {"Leather", 0x8B5A33, 0x5C3A1E, 0xD0A060},
        {"Wizard", 0x4A3A8A, 0xC9A227, 0x9FD3FF},   {"Mage", 0x4A3A8A, 0xC9A227, 0x9FD3FF},
        {"Spell", 0x5A3A9A, 0xC9A227, 0xE070FF},    {"Shadow", 0x3A2A4A, 0x7A5AA0, 0xB080FF},
        {"Warden", 0xB8BCC8, 0x3B5BA5, 0x9FD3FF},   {"Knight", 0xC8CCD6, 0x3B5BA5, 0xFFD060},
        {"Ember", 0xC24A20, 0xFFB040, 0xFFE080},    {"Bone", 0xE6E1D3, 0x8E8C84, 0x90FFB0},
        {"Dawn", 0xF0E0B0, 0xC9A227, 0xFFF2B0},     {"Horned", 0x6A6E78, 0xE6E1D3, 0xFF6040},
        {"Chain", 0x9AA0AA, 0x6A6E78, 0xD0D8E0},    {"Spirit", 0xA8E0E8, 0x5A8AA0, 0xE0FFFF},
        {"Wind", 0x8AD0C0, 0x3A8A7A, 0xE0FFF0},     {"Swamp", 0x5A7A3A, 0x3A4A2A, 0xA0E070},
        {"Hunting", 0x7A5A3A, 0x4E6B3A, 0xD0C080},  {"Archer", 0x4E6B3A, 0x7A5A3A, 0xD0C080},
        {"Battle", 0x6A6A70, 0x5C3A1E, 0xC0C0C8},   {"War", 0x5A5A60, 0x8B5A33, 0xC0C0C8},
        {"Short", 0xB8BCC8, 0x8B5A33, 0xD0D8E0},    {"Oak", 0x8B6A3A, 0x5A7A3A, 0x90E070},
        {"Cloth", 0xD8C8A0, 0x9A8A6A, 0xFFFFFF},    {"Copper", 0xC07A40, 0x8A5A30, 0x40C0A0},
        {"Silver", 0xD0D4DC, 0x9A9EA8, 0x9FD3FF},   {"Ruby", 0xC9A227, 0x8A6A1A, 0xE02040},
        {"Sapphire", 0xD0D4DC, 0x9A9EA8, 0x2050E0}, {"Emerald", 0xC9A227, 0x8A6A1A, 0x20C060},
    };
    for (const Material& m : kMaterials)
        if (name.starts_with(m.word)) return {Hex(m.main), Hex(m.trim), Hex(m.gem)};
    // Unlisted names get a hue from 0 to 0.999 by hash, with the trim half a turn away and the gem
    // a quarter.
    const float hue = static_cast<float>(NameHash(name) % 1000) / 1000.f;
    return {FromHue(hue, 0.45f, 0.75f), FromHue(hue + 0.5f, 0.5f, 0.5f), FromHue(hue + 0.25f, 0.6f, 1.f)};
}

// True if one of the words occurs anywhere in the name, with case respected: "Chainmail" is found
// by "Chain" but not by "Mail".
bool Says(std::string_view name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

// Draws in a unit box: x and y from -0.5 to 0.5, y up, scaled to the picture's rect.
class Painter {
public:
    // The shorter side sets the scale, so a picture in an oblong rect stays square and centred: 84
    // by 60 gives 60 pixels per unit.
    Painter(Vec2 center, Vec2 size, Color tint, DisplayList& out)
        : c(center), s(std::min(size.x, size.y)), tint(tint), out(out) {}

    // Flips y, because display-list pixels run downwards. With the centre at (100, 100) and a
    // scale of 60, the point (0, 0.5) becomes (100, 70).
    Vec2 At(float x, float y) const { return {c.x + x * s, c.y - y * s}; }
    // Multiplies alpha as well. A dark tint turns the whole picture into a silhouette, while a
    // white one leaves it as painted.
    Color Tinted(Color k) const { return {k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a}; }

    // x and y are the centre of the rectangle; rotation is in degrees, clockwise on the screen.
    void Rect(float x, float y, float w, float h, Color k, float rotation = 0, float round = 0) {
        out.AddRect(At(x, y), {w * s, h * s}, Tinted(k), rotation, round * s);
    }
    // A `line` above 0 draws an outline of that width, 0 a filled disc.
    void Circle(float x, float y, float r, Color k, float line = 0) {
        out.AddCircle(At(x, y), r * s, Tinted(k)).lineWidth = line * s;
    }
    void Poly(std::initializer_list<Vec2> points, Color k) {
        out.BeginPolygon(Tinted(k));
        for (Vec2 p : points) out.AddPoint(At(p.x, p.y));
    }
    // A thick arc (a bow) as short segments.
    void Arc(float x, float y, float r, float from, float to, float width, Color k) {
        // Angles are in radians. Each segment is a rectangle centred on the arc, with `width`
        // across the curve and `len` along it.
        constexpr int kSteps = 9;
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = from + (to - from) * static_cast<float>(i) / kSteps;
            const float a1 = from + (to - from) * static_cast<float>(i + 1) / kSteps;
            const float am = (a0 + a1) / 2;
            // The extra 15 percent makes neighbours overlap, which closes the gaps on the outside
            // of the curve. For the bow a step is 2.28 / 9 = 0.253 radians, so 0.106 of arc gets a
            // piece 0.122 long.
            const float len = r * std::fabs(a1 - a0) * 1.15f;
            // Screen rotation is clockwise, the unit box counter-clockwise.
            Rect(x + r * std::cos(am), y + r * std::sin(am), width, len, k, -am * 57.29578f);
        }
    }

private:
    Vec2 c;
    float s;
    Color tint;
    DisplayList& out;
};

void Helmet(Painter& p, std::string_view n, const Palette& m) {
    // Each special shape returns, so the first match decides and a name with none of these words
    // falls through to the domed helmet.
    if (Says(n, {"Hat"})) {
        p.Poly({{0, 0.46f}, {0.2f, -0.12f}, {-0.2f, -0.12f}}, m.main);
        p.Rect(0, -0.16f, 0.8f, 0.12f, Shade(m.main, 0.8f), 0, 0.05f);
        p.Circle(0.02f, 0.12f, 0.05f, m.gem);
        return;
    }
    if (Says(n, {"Crown", "Circlet"})) {
        p.Rect(0, -0.12f, 0.7f, 0.2f, m.main, 0, 0.03f);
        for (float x : {-0.27f, 0.f, 0.27f}) p.Poly({{x, 0.3f}, {x + 0.1f, -0.04f}, {x - 0.1f, -0.04f}}, m.main);
        p.Circle(0, -0.12f, 0.06f, m.gem);
        return;
    }
    if (Says(n, {"Hood"})) {
        p.Poly({{0, 0.42f}, {0.34f, 0.1f}, {0.3f, -0.38f}, {-0.3f, -0.38f}, {-0.34f, 0.1f}}, m.main);
        p.Circle(0, -0.04f, 0.2f, Color::Black(0.85f));
        p.Circle(-0.07f, -0.02f, 0.03f, m.gem);
        p.Circle(0.07f, -0.02f, 0.03f, m.gem);
        return;
    }
    if (Says(n, {"Mask"})) {
        p.Poly({{0, 0.4f}, {0.3f, 0.25f}, {0.26f, -0.2f}, {0, -0.42f}, {-0.26f, -0.2f}, {-0.3f, 0.25f}}, m.main);
        p.Circle(-0.11f, 0.06f, 0.07f, Color::Black());
        p.Circle(0.11f, 0.06f, 0.07f, Color::Black());
        p.Rect(0, -0.2f, 0.16f, 0.04f, m.trim);
        return;
    }
    // A dome with a brim and a visor; horns when the name says so.
    p.Poly({{-0.34f, -0.1f}, {-0.3f, 0.16f}, {-0.16f, 0.32f}, {0, 0.36f}, {0.16f, 0.32f}, {0.3f, 0.16f}, {0.34f, -0.1f}},
           m.main);
    p.Rect(0, -0.16f, 0.78f, 0.12f, m.trim, 0, 0.04f);
    p.Rect(0, 0.02f, 0.44f, 0.06f, Color::Black(0.8f));
    p.Rect(0, 0.2f, 0.06f, 0.3f, Shade(m.main, 1.2f));
    // Horns take the trim colour when the gem is strongly red, else a fixed bone colour. "Horned"
    // has a gem red of 1 and "Warden" about 0.62, yet both end with 0xE6E1D3, as that is also the
    // Horned trim.
    if (Says(n, {"Horn", "Warden"}))
        for (float sx : {-1.f, 1.f})
            p.Poly({{sx * 0.3f, 0.14f}, {sx * 0.48f, 0.44f}, {sx * 0.36f, 0.04f}}, m.gem.r > 0.9f ? m.trim : Hex(0xE6E1D3));
}

void Armour(Painter& p, std::string_view n, const Palette& m) {
    const bool robe = Says(n, {"Robe", "Shroud"});
    if (robe)
        p.Poly({{-0.2f, 0.36f}, {0.2f, 0.36f}, {0.4f, -0.42f}, {-0.4f, -0.42f}}, m.main);
    else
        p.Poly({{-0.42f, 0.3f}, {-0.16f, 0.38f}, {0.16f, 0.38f}, {0.42f, 0.3f}, {0.3f, -0.1f}, {0.26f, -0.42f},
                {-0.26f, -0.42f}, {-0.3f, -0.1f}},
               m.main);
    p.Poly({{-0.14f, 0.38f}, {0.14f, 0.38f}, {0, 0.2f}}, Color::Black(0.6f));  // the neck
    p.Rect(0, -0.1f, robe ? 0.5f : 0.56f, 0.07f, m.trim);
    p.Rect(0, 0.08f, 0.05f, 0.5f, Shade(m.main, 0.75f));
    // Three rows of five small outlined rings over the chest, at y 0.08, -0.06 and -0.2.
    if (Says(n, {"Chain", "Scale", "Mail"}))
        for (int row = 0; row < 3; ++row)
            for (int col = -2; col <= 2; ++col)
                p.Circle(0.1f * static_cast<float>(col), 0.24f - 0.14f * static_cast<float>(row) - 0.16f, 0.035f,
                         Shade(m.main, 0.7f), 0.012f);
    // Drawn last so that the belt and the mail rings do not cover it.
    p.Circle(0, -0.1f, 0.055f, m.gem);
}

void Boots(Painter& p, std::string_view n, const Palette& m) {
    // The left boot is darker and painted first, so the right one covers its toe and looks nearer.
    // Both are shifted 0.06 left to balance the toes, which point right.
    for (float dx : {-0.12f, 0.12f}) {
        const float x = dx - 0.06f;
        p.Rect(x, 0.1f, 0.2f, 0.5f, dx < 0 ? Shade(m.main, 0.8f) : m.main, 0, 0.03f);
        p.Poly({{x - 0.1f, -0.1f}, {x + 0.1f, -0.1f}, {x + 0.3f, -0.26f}, {x + 0.3f, -0.38f}, {x - 0.1f, -0.38f}},
               dx < 0 ? Shade(m.main, 0.8f) : m.main);
        p.Rect(x, 0.3f, 0.24f, 0.07f, m.trim);
        p.Rect(x + 0.1f, -0.38f, 0.44f, 0.05f, Shade(m.trim, 0.7f));
        if (Says(n, {"Wind", "Haste", "Walker"})) p.Poly({{x - 0.1f, 0.24f}, {x - 0.3f, 0.32f}, {x - 0.1f, 0.1f}}, m.gem);
    }
}

void Weapon(Painter& p, std::string_view n, const Palette& m) {
    const Color wood = Hex(0x7A5A3A);
    if (Says(n, {"Bow"})) {
        // The arc is centred on the left side, at pi, and ends near x 0 and y 0.38 above and
        // below, where the 0.78-long string meets it.
        p.Arc(0.18f, 0, 0.42f, 2.0f, 4.28f, 0.06f, m.main);
        p.Rect(-0.02f, 0, 0.015f, 0.78f, Hex(0xE8E0D0));
        p.Rect(0.04f, 0, 0.5f, 0.025f, wood, 0);
        p.Poly({{-0.24f, 0}, {-0.16f, 0.05f}, {-0.16f, -0.05f}}, Hex(0xC0C0C8));
        return;
    }
    if (Says(n, {"Staff", "Wand"})) {
        // The shaft leans 35 degrees to the right, which brings its top under the gem at (0.21,
        // 0.3).
        p.Rect(0, -0.06f, 0.07f, 0.8f, Says(n, {"Bone"}) ? m.main : wood, 35);
        p.Circle(0.21f, 0.3f, 0.13f, m.gem);
        p.Circle(0.21f, 0.3f, 0.15f, m.trim, 0.03f);
        return;
    }
    if (Says(n, {"Axe"})) {
        p.Rect(0, -0.02f, 0.07f, 0.84f, wood, 30);
        p.Poly({{0.1f, 0.34f}, {0.36f, 0.36f}, {0.4f, 0.1f}, {0.22f, 0.0f}, {0.14f, 0.16f}}, m.main);
        return;
    }
    if (Says(n, {"Hammer"})) {
        p.Rect(0, -0.04f, 0.07f, 0.8f, wood, 30);
        p.Rect(0.18f, 0.26f, 0.34f, 0.2f, m.main, 30, 0.03f);
        p.Rect(0.18f, 0.26f, 0.08f, 0.22f, m.trim, 30);
        return;
    }
    if (Says(n, {"Spear"})) {
        p.Rect(-0.04f, -0.06f, 0.05f, 0.86f, wood, 35);
        p.Poly({{0.3f, 0.44f}, {0.14f, 0.34f}, {0.26f, 0.22f}}, m.main);
        p.Rect(0.17f, 0.26f, 0.1f, 0.05f, m.trim, 35);
        return;
    }
    // A sword: blade, guard, grip, pommel.
    p.Poly({{0.34f, 0.4f}, {0.3f, 0.22f}, {-0.1f, -0.18f}, {-0.04f, -0.24f}, {0.36f, 0.16f}}, m.main);
    p.Rect(-0.1f, -0.22f, 0.3f, 0.06f, m.trim, 45);
    p.Rect(-0.2f, -0.32f, 0.06f, 0.18f, wood, 45);
    p.Circle(-0.27f, -0.39f, 0.05f, m.gem);
}

void Gloves(Painter& p, std::string_view n, const Palette& m) {
    p.Rect(0, -0.3f, 0.42f, 0.16f, m.trim, 0, 0.03f);
    p.Rect(0, -0.06f, 0.4f, 0.34f, m.main, 0, 0.06f);
    // Fingers stand 0.1 apart from x -0.15 to 0.15, the middle two 0.03 higher. The claws below
    // repeat this spacing, so the two loops must change together.
    for (int f = 0; f < 4; ++f)
        p.Rect(-0.15f + 0.1f * static_cast<float>(f), 0.2f + (f == 1 || f == 2 ? 0.03f : 0.f), 0.085f, 0.24f,
               Shade(m.main, 0.9f), 0, 0.04f);
    p.Rect(-0.27f, -0.02f, 0.09f, 0.24f, Shade(m.main, 0.85f), -35, 0.04f);
    if (Says(n, {"Claw"}))
        for (int f = 0; f < 4; ++f)
            p.Poly({{-0.19f + 0.1f * static_cast<float>(f), 0.32f},
                    {-0.11f + 0.1f * static_cast<float>(f), 0.32f},
                    {-0.15f + 0.1f * static_cast<float>(f), 0.46f}},
                   Hex(0xE6E1D3));
    p.Circle(0, -0.06f, 0.05f, m.gem);
}

void Ring(Painter& p, std::string_view, const Palette& m) {
    p.Circle(0, -0.08f, 0.3f, m.main, 0.09f);
    p.Circle(0, -0.08f, 0.24f, Shade(m.main, 0.7f), 0.02f);
    p.Poly({{0, 0.38f}, {0.14f, 0.22f}, {0, 0.08f}, {-0.14f, 0.22f}}, m.gem);
    p.Poly({{0, 0.3f}, {0.05f, 0.22f}, {0, 0.16f}, {-0.05f, 0.22f}}, Color{1, 1, 1, 0.6f});
}

void Portrait(Painter& p, int rarity, std::string_view name) {
    static constexpr uint32_t kFrames[] = {0x8A8F99, 0x3B7BD5, 0xB05AD8};
    const float hue = static_cast<float>(NameHash(name) % 1000) / 1000.f;
    // The clamp protects the frame table only; the star loop at the end uses the rarity as given.
    const Color frame = Hex(kFrames[std::clamp(rarity, 0, 2)]);
    p.Rect(0, 0, 1, 1, Shade(frame, 0.45f), 0, 0.08f);
    p.Rect(0, 0, 0.9f, 0.9f, FromHue(hue, 0.25f, 0.35f), 0, 0.06f);
    const Color cloth = FromHue(hue, 0.55f, 0.7f);
    // Two other bits of the hash choose one of four skin hues, 0.07, 0.11, 0.15 or 0.19. The shift
    // binds tighter than the mask.
    const Color skin = FromHue(0.07f + 0.04f * static_cast<float>(NameHash(name) >> 20 & 3), 0.35f, 0.9f);
    p.Poly({{-0.38f, -0.45f}, {-0.34f, -0.2f}, {-0.14f, -0.08f}, {0.14f, -0.08f}, {0.34f, -0.2f}, {0.38f, -0.45f}},
           cloth);
    p.Circle(0, 0.14f, 0.2f, skin);
    p.Poly({{-0.22f, 0.16f}, {-0.18f, 0.34f}, {0, 0.4f}, {0.18f, 0.34f}, {0.22f, 0.16f}, {0, 0.26f}},
           FromHue(hue + 0.5f, 0.4f, 0.45f));
    p.Circle(-0.07f, 0.12f, 0.025f, Color::Black());
    p.Circle(0.07f, 0.12f, 0.025f, Color::Black());
    p.Rect(0, -0.2f, 0.5f, 0.05f, FromHue(hue + 0.5f, 0.5f, 0.9f));
    // One star more than the rarity, centred: rarity 2 puts three at x -0.2, 0 and 0.2.
    for (int star = 0; star <= rarity; ++star)
        p.Circle(-0.1f * static_cast<float>(rarity) + 0.2f * static_cast<float>(star), -0.38f, 0.04f, Hex(0xFFD060));
}

}  // namespace

// Returns false, with nothing drawn, when no folder matches or no name follows the folder.
bool DrawItemPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float /*time*/, DisplayList& out) {
    using Paint = void (*)(Painter&, std::string_view, const Palette&);
    // Indexed together with kItemFolders, so both must list the kinds in the same order.
    static constexpr Paint kPaint[kItemKinds] = {Helmet, Armour, Boots, Weapon, Gloves, Ring};
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        const std::string_view folder = kItemFolders[k];
        if (!sprite.starts_with(folder) || sprite.size() == folder.size()) continue;
        const std::string_view name = sprite.substr(folder.size());
        Painter p(center, size, color, out);
        kPaint[k](p, name, MaterialOf(name));
        return true;
    }
    // The index of the portrait folder is the rarity, which sets the frame colour and the stars.
    for (int r = 0; r < 3; ++r) {
        const std::string_view folder = kPortraitFolders[static_cast<std::size_t>(r)];
        if (!sprite.starts_with(folder) || sprite.size() == folder.size()) continue;
        Painter p(center, size, color, out);
        Portrait(p, r, sprite.substr(folder.size()));
        return true;
    }
    return false;
}

}  // namespace tf
