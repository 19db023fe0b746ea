/*
 * Draws the world's sprites from plain shapes and registers each under its sprite name. Most are
 * small functions working in a unit box; Shape wraps them so that they get the pen already scaled
 * to the sprite, and the sprite's colour. Within a function the calls run from back to front,
 * since later shapes cover earlier ones. Shadow and selection instead take the unscaled pen and
 * multiply by the sprite's size themselves. Weapons are registered as a family by prefix and are
 * skipped when a figure is holding them.
 */
#include "content/looks/SpriteLooks.h"

#include <string_view>

#include "engine/Animator.h"
#include "engine/Pen.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

using namespace draw;

namespace {

// Moves each channel toward 1 by the share k and keeps alpha, so highlights fade together with
// their shape: a channel of 0.2 with k 0.5 becomes 0.6.
Color Lighter(Color c, float k) { return {Lerp(c.r, 1, k), Lerp(c.g, 1, k), Lerp(c.b, 1, k), c.a}; }

// ---- projectiles (drawn along +x: the flight turns the object toward its aim)

void Arrow(const Pen& p, Color c) {
    // The tint is scaled into a brown and lifted by a small constant, so a white tint gives (0.72,
    // 0.53, 0.33) and even a black one leaves a dark shaft. The head below keeps its steel colour
    // and takes only the alpha.
    const Color shaft{0.62f * c.r + 0.1f, 0.45f * c.g + 0.08f, 0.28f * c.b + 0.05f, c.a};
    p.Segment(shaft, {-0.5f, 0}, {0.32f, 0}, 0.16f, 0.16f, false);
    p.Flat(Color{0.85f, 0.87f, 0.92f, c.a}, {{0.26f, -0.42f}, {0.5f, 0}, {0.26f, 0.42f}});
    // The two feathers mirror each other across the shaft; the lower one is lightened less, which
    // reads as shade.
    p.Flat(Lighter(c, 0.4f), {{-0.5f, 0.05f}, {-0.3f, 0.05f}, {-0.42f, 0.55f}, {-0.56f, 0.55f}});
    p.Flat(Lighter(c, 0.2f), {{-0.5f, -0.05f}, {-0.3f, -0.05f}, {-0.42f, -0.55f}, {-0.56f, -0.55f}});
}

void MagicBolt(const Pen& p, Color c) {
    // A comet: a fading tail behind a bright core.
    p.Flat(WithAlpha(c, 0.25f * c.a), {{-0.5f, 0}, {0.05f, -0.32f}, {0.25f, 0}, {0.05f, 0.32f}});
    // Halo, body and highlight shrink from 0.4 to 0.13 and must stay in this order, or the halo
    // would veil the bright core.
    p.Disc(WithAlpha(c, 0.35f * c.a), {0.1f, 0}, 0.4f, false);
    p.Disc(c, {0.12f, 0}, 0.26f, false);
    p.Disc(Lighter(c, 0.75f), {0.16f, 0.03f}, 0.13f, false);
}

// ---- standalone weapons (a figure draws its own in its hand)

void Weapon(const Pen& p, std::string_view kind, Color metal) {
    const Color wood{0.5f, 0.32f, 0.18f, 1};
    if (kind == "weapon_warrior") {
        p.Poly(wood, {{-0.03f, -0.16f}, {0.03f, -0.16f}, {0.03f, 0.05f}, {-0.03f, 0.05f}});
        p.Poly(Shade(metal, 0.75f), {{-0.13f, 0.05f}, {0.13f, 0.05f}, {0.13f, 0.11f}, {-0.13f, 0.11f}});
        p.Poly(metal, {{-0.045f, 0.11f}, {0.045f, 0.11f}, {0.045f, 0.8f}, {0.f, 0.92f}, {-0.045f, 0.8f}});
    } else if (kind == "weapon_archer") {
        // The bow is an arc of radius 0.46 around (-0.32, 0), from -70 to 70 degrees in eight
        // steps of 17.5. The first pass only sets prev, as a segment needs two points.
        Vec2 prev{};
        for (int i = 0; i <= 8; ++i) {
            const float a = (-70.f + 140.f * i / 8.f) * kDeg;
            const Vec2 q = Vec2{-0.32f, 0} + Vec2{0.46f * std::cos(a), 0.46f * std::sin(a)};
            if (i > 0) p.Segment(wood, prev, q, 0.06f, 0.06f);
            prev = q;
        }
        // The string's upper end repeats the arc's last point, about (-0.16, 0.43), and the lower
        // end is its mirror image. A change to the arc's centre, radius or angle has to be made
        // here too.
        const Vec2 top = Vec2{-0.32f, 0} + Vec2{0.46f * std::cos(70 * kDeg), 0.46f * std::sin(70 * kDeg)};
        p.Segment(Color{0.9f, 0.9f, 0.85f, 1}, {top.x, -top.y}, top, 0.012f, 0.012f, false);
    } else {
        // Any other name in the family ends up as a staff, with the metal colour on its orb.
        p.Poly(wood, {{-0.03f, -0.75f}, {0.03f, -0.75f}, {0.035f, 0.7f}, {-0.035f, 0.7f}});
        p.Disc(WithAlpha(metal, 0.3f * metal.a), {0, 0.8f}, 0.17f, false);
        p.Disc(metal, {0, 0.8f}, 0.1f);
    }
}

// ---- effect shapes, in a unit box (-0.5..0.5); the effect's own motion animates them

void Flame(const Pen& p, Color c) {
    Vec2 outer[12];
    // Twelve points on an ellipse whose upper half is drawn out into a tongue: where the sine is
    // positive, the height grows by up to 1.9 times and the width shrinks by up to 45 percent. The
    // top lands at -0.2 + 0.28 * 1.9 = 0.33, the bottom at -0.48.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * i / 12.f;
        const float top = std::sin(a) > 0 ? 1.f + 0.9f * std::sin(a) : 1.f;
        outer[i] = {0.32f * std::cos(a) * (std::sin(a) > 0 ? 1 - 0.45f * std::sin(a) : 1.f),
                    -0.2f + 0.28f * std::sin(a) * top};
    }
    p.PolyN(c, outer, 12, false);
    p.Flat(Lighter(c, 0.55f), {{-0.15f, -0.35f}, {0.15f, -0.35f}, {0.05f, 0.1f}, {-0.02f, 0.22f}});
}

void Snowflake(const Pen& p, Color c) {
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 2 + i * kPi / 3;
        const Vec2 d{std::cos(a), std::sin(a)};
        // The arm's direction turned by a quarter; adding it to d or subtracting it sends the two
        // barbs off at 45 degrees to either side. They start at 0.3 and reach 0.41 along the arm,
        // short of its tip at 0.48.
        const Vec2 side{-d.y, d.x};
        p.Segment(c, {0, 0}, d * 0.48f, 0.09f, 0.05f, false);
        const Vec2 m = d * 0.3f;
        p.Segment(c, m, m + (d + side) * 0.11f, 0.05f, 0.03f, false);
        p.Segment(c, m, m + (d - side) * 0.11f, 0.05f, 0.03f, false);
    }
    p.Disc(Lighter(c, 0.6f), {0, 0}, 0.08f, false);
}

void Sparkle(const Pen& p, Color c) {
    p.Flat(c, {{0, 0.5f}, {0.09f, 0.09f}, {0.5f, 0}, {0.09f, -0.09f}, {0, -0.5f}, {-0.09f, -0.09f}, {-0.5f, 0}, {-0.09f, 0.09f}});
    p.Disc(Lighter(c, 0.7f), {0, 0}, 0.08f, false);
}

void Glow(const Pen& p, Color c) {
    // The discs overlap, so opacity builds up toward the middle and gives a soft falloff without a
    // gradient. Each alpha is a share of the colour's own, so an effect can fade the whole glow.
    p.Disc(WithAlpha(c, 0.18f * c.a), {0, 0}, 0.5f, false);
    p.Disc(WithAlpha(c, 0.25f * c.a), {0, 0}, 0.36f, false);
    p.Disc(WithAlpha(Lighter(c, 0.4f), 0.4f * c.a), {0, 0}, 0.2f, false);
}

void Shield(const Pen& p, Color c) {
    const Vec2 pts[] = {{0, -0.5f}, {0.3f, -0.28f}, {0.4f, 0.12f}, {0.4f, 0.42f}, {0, 0.5f}, {-0.4f, 0.42f}, {-0.4f, 0.12f}, {-0.3f, -0.28f}};
    p.PolyN(Lighter(c, 0.35f), pts, 8, false);
    Vec2 inner[8];
    // Shrinking the outline toward the origin leaves a lighter rim all round: the corner (0.4,
    // 0.42) moves to (0.312, 0.328). This relies on the origin lying inside the shield.
    for (int i = 0; i < 8; ++i) inner[i] = pts[i] * 0.78f;
    p.PolyN(c, inner, 8, false);
    p.Flat(WithAlpha(Color::White(), 0.5f * c.a), {{-0.24f, 0.3f}, {-0.05f, 0.34f}, {-0.2f, -0.05f}});
}

void Swirl(const Pen& p, Color c) {
    Vec2 prev{};
    // A spiral of short segments: the radius grows by 0.018 a step to about 0.5, the edge of the
    // box, while 28 steps of 0.42 radians make nearly two turns. It starts at 1 because prev
    // already holds the centre. The stroke thickens outward.
    for (int i = 1; i <= 28; ++i) {
        const float a = i * 0.42f;
        const Vec2 q{0.018f * i * std::cos(a), 0.018f * i * std::sin(a)};
        p.Segment(c, prev, q, 0.05f + 0.002f * i, 0.05f + 0.002f * i, false);
        prev = q;
    }
}

void Skull(const Pen& p, Color c) {
    p.Disc(c, {0, 0.08f}, 0.36f, false);
    p.Flat(c, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.16f, -0.45f}, {-0.16f, -0.45f}});
    // The holes are painted dark over the bone rather than cut out, and share its alpha so that
    // they fade with it.
    const Color hole{0.1f, 0.05f, 0.12f, c.a};
    p.Disc(hole, {-0.14f, 0.06f}, 0.1f, false);
    p.Disc(hole, {0.14f, 0.06f}, 0.1f, false);
    p.Flat(hole, {{0, -0.06f}, {0.05f, -0.16f}, {-0.05f, -0.16f}});
}

void Bolt(const Pen& p, Color c) {
    const Vec2 zig[] = {{0.15f, 0.5f}, {-0.12f, 0.08f}, {0.08f, 0.04f}, {-0.15f, -0.5f}};
    // The wide halo is finished along the whole zigzag before the thin core begins; in a single
    // loop the next halo piece would cover the core at each joint.
    for (int i = 0; i < 3; ++i) p.Segment(WithAlpha(c, 0.4f * c.a), zig[i], zig[i + 1], 0.2f, 0.2f, false);
    for (int i = 0; i < 3; ++i) p.Segment(Lighter(c, 0.6f), zig[i], zig[i + 1], 0.08f, 0.06f, false);
}

void Drop(const Pen& p, Color c) {
    p.Flat(c, {{0, 0.5f}, {0.2f, 0.05f}, {-0.2f, 0.05f}});
    // The disc is about 0.22 wide to each side at the height where the tip's base is 0.2, so the
    // base disappears inside it and the outline runs on smoothly.
    p.Disc(c, {0, -0.12f}, 0.28f, false);
    p.Disc(Lighter(c, 0.6f), {-0.08f, -0.04f}, 0.07f, false);
}

void Cross(const Pen& p, Color c) {
    // Both pale bars come before both coloured ones. Drawn bar by bar, the second pale bar would
    // cut across the middle of the first coloured one. The difference in size leaves a rim of
    // 0.06.
    p.Flat(Lighter(c, 0.3f), {{-0.16f, -0.5f}, {0.16f, -0.5f}, {0.16f, 0.5f}, {-0.16f, 0.5f}});
    p.Flat(Lighter(c, 0.3f), {{-0.5f, -0.16f}, {0.5f, -0.16f}, {0.5f, 0.16f}, {-0.5f, 0.16f}});
    p.Flat(c, {{-0.1f, -0.44f}, {0.1f, -0.44f}, {0.1f, 0.44f}, {-0.1f, 0.44f}});
    p.Flat(c, {{-0.44f, -0.1f}, {0.44f, -0.1f}, {0.44f, 0.1f}, {-0.44f, 0.1f}});
}

void ArrowUp(const Pen& p, Color c, bool down) {
    // One sign flips every height, so both directions share the same numbers. The head starts at
    // 0.02 and the shaft ends at 0.05, an overlap that leaves no gap between them.
    const float s = down ? -1.f : 1.f;
    p.Flat(c, {{-0.14f, -0.45f * s}, {0.14f, -0.45f * s}, {0.14f, 0.05f * s}, {-0.14f, 0.05f * s}});
    p.Flat(c, {{-0.38f, 0.02f * s}, {0.38f, 0.02f * s}, {0, 0.5f * s}});
}

void Burst(const Pen& p, Color c) {
    Vec2 pts[16];
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * i / 16.f;
        // Even points lie on the outer radius and odd ones on the inner, so sixteen points make
        // eight spikes.
        const float r = i % 2 == 0 ? 0.5f : 0.24f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.PolyN(c, pts, 16, false);
    p.Disc(Lighter(c, 0.65f), {0, 0}, 0.17f, false);
}

void Eye(const Pen& p, Color c) {
    p.Ellipse(c, {0, 0}, {0.5f, 0.26f}, false, 16);
    p.Disc(Color{0.1f, 0.05f, 0.1f, c.a}, {0, 0}, 0.18f, false);
    p.Disc(Lighter(c, 0.8f), {0.05f, 0.06f}, 0.05f, false);
}

void Mirror(const Pen& p, Color c) {
    p.Flat(Lighter(c, 0.3f), {{0, -0.5f}, {0.36f, 0}, {0, 0.5f}, {-0.36f, 0}});
    p.Flat(c, {{0, -0.4f}, {0.27f, 0}, {0, 0.4f}, {-0.27f, 0}});
    p.Flat(WithAlpha(Color::White(), 0.7f * c.a), {{-0.12f, 0.1f}, {0.02f, 0.28f}, {0.08f, 0.22f}, {-0.06f, 0.04f}});
}

void Rune(const Pen& p, Color c) {
    p.Ring(c, {0, 0}, {0.46f, 0.46f}, 0.06f, 28);
    p.Ring(c, {0, 0}, {0.36f, 0.36f}, 0.03f, 24);
    Vec2 pts[5];
    for (int i = 0; i < 5; ++i) {
        const float a = kPi / 2 + 2 * kPi * i / 5.f;
        pts[i] = {0.34f * std::cos(a), 0.34f * std::sin(a)};
    }
    // Joining each point to the next but one gives a five-pointed star instead of a pentagon: 0-2,
    // 1-3, 2-4, 3-0, 4-1. The modulo wraps the last two.
    for (int i = 0; i < 5; ++i) p.Segment(c, pts[i], pts[(i + 2) % 5], 0.035f, 0.035f, false);
}

void Slash(const Pen& p, Color c) {
    Vec2 pts[18];
    for (int i = 0; i < 9; ++i) {
        const float a = (-60.f + 120.f * i / 8.f) * kDeg;
        pts[i] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
        // The crescent's thickness is zero at both ends and 0.18 in the middle. Inner points are
        // stored from the back, so pts[17 - i] always faces pts[i]; at i = 4 the pair is (0.5, 0)
        // and (0.28, 0), the extra 0.04 being the shift of the inner arc.
        const float w = 0.18f * std::sin(kPi * i / 8.f);
        pts[17 - i] = {(0.5f - w) * std::cos(a) - 0.04f, (0.5f - w) * std::sin(a)};
    }
    // The crescent is not convex: draw it as quads between the two arcs.
    for (int i = 0; i < 8; ++i) p.Flat(c, {pts[i], pts[i + 1], pts[16 - i], pts[17 - i]});
}

void Cell(const Pen& p, Color c) {
    p.Ellipse(WithAlpha(c, 0.35f * c.a), {0, 0}, {0.5f, 0.5f}, false, 24);
    // The rim is a stronger version of the fill's colour, capped at full opacity: an alpha of 0.3
    // gives 0.66, and from about 0.46 upward it stays 1.
    p.Ring(WithAlpha(c, std::min(1.f, c.a * 2.2f)), {0, 0}, {0.47f, 0.47f}, 0.035f, 24);
}

bool HeldByFigure(const SpriteRenderer& sprite) {
    // Only the direct parent counts: a weapon nested deeper under a rig, or one with no parent, is
    // treated as lying on its own.
    const SceneObject* parent = sprite.gameObject().parent();
    return parent && parent->GetComponent<SpriteRig>();
}

// A shape in the sprite's unit box, in the sprite's colour.
SpritePainter Shape(void (*draw)(const Pen&, Color)) {
    // The function pointer is copied into the painter, which outlives this call. As the parameter
    // is a plain pointer, a lambda passed to Shape must capture nothing; the two arrows therefore
    // write their direction into separate lambdas.
    return [draw](const SpritePaint& p) { draw(p.sized, p.sprite.color); };
}

}  // namespace

void AddSpritePainters(Painters& painters) {
    painters.AddSprite("arrow", Shape(Arrow));
    painters.AddSprite("magic_bolt", Shape(MagicBolt));
    painters.AddSprite("cell", Shape(Cell));
    painters.AddSprite("fx_flame", Shape(Flame));
    painters.AddSprite("fx_snowflake", Shape(Snowflake));
    painters.AddSprite("fx_sparkle", Shape(Sparkle));
    painters.AddSprite("fx_glow", Shape(Glow));
    painters.AddSprite("fx_shield", Shape(Shield));
    painters.AddSprite("fx_swirl", Shape(Swirl));
    painters.AddSprite("fx_skull", Shape(Skull));
    painters.AddSprite("fx_bolt", Shape(Bolt));
    painters.AddSprite("fx_drop", Shape(Drop));
    painters.AddSprite("fx_cross", Shape(Cross));
    painters.AddSprite("fx_arrow_up", Shape([](const Pen& p, Color c) { ArrowUp(p, c, false); }));
    painters.AddSprite("fx_arrow_down", Shape([](const Pen& p, Color c) { ArrowUp(p, c, true); }));
    painters.AddSprite("fx_burst", Shape(Burst));
    painters.AddSprite("fx_eye", Shape(Eye));
    painters.AddSprite("fx_mirror", Shape(Mirror));
    painters.AddSprite("fx_rune", Shape(Rune));
    painters.AddSprite("fx_slash", Shape(Slash));
    painters.AddSprite("fx_ring", Shape([](const Pen& p, Color c) { p.Ring(c, {0, 0}, {0.47f, 0.47f}, 0.06f, 28); }));

    // A weapon lying on its own; a figure draws the one it holds in its hand.
    painters.AddSpriteFamily("weapon_", [](const SpritePaint& p) {
        // Without this return a held weapon would appear twice, once in the hand and once at its
        // own object.
        if (HeldByFigure(p.sprite)) return;
        Pen inked = p.sized;
        // Aims at an outline of 1.5 pixels, turned into units: 0.015 at 100 pixels per unit. The
        // clamp keeps it from vanishing up close or swallowing the shape far away, and the inner
        // max prevents a division by zero.
        inked.ink = std::clamp(1.5f / std::max(inked.pixelsPerUnit, 1.f), 0.01f, 0.04f);
        Weapon(inked, p.sprite.sprite, p.sprite.color);
    });
    // A unit's shadow: an ellipse the sprite's size.
    painters.AddSprite("shadow", [](const SpritePaint& p) {
        const SpriteRenderer& s = p.sprite;
        p.pen.out.BeginPolygon(s.color);
        for (int i = 0; i < 32; ++i) {
            const float a = 2 * kPi * i / 32;
            // The size is applied here because this pen is not scaled to the sprite. A size of (2,
            // 1) gives points up to 1 sideways and 0.5 up and down.
            p.pen.out.AddPoint(p.pen.Map({0.5f * std::cos(a) * s.size.x, 0.5f * std::sin(a) * s.size.y}));
        }
    });
    // The ring under the unit the player has picked.
    painters.AddSprite("selection", [](const SpritePaint& p) {
        const SpriteRenderer& s = p.sprite;
        DrawItem& it = p.pen.out.BeginPolygon(s.color);
        // Five percent of a unit, but at least 2, so the ring stays visible when zoomed out: 100
        // pixels per unit gives 5, while 20 would give 1 and is raised to 2.
        it.lineWidth = std::max(2.f, 0.05f * p.pen.pixelsPerUnit);
        for (int i = 0; i < 32; ++i) {
            const float a = 2 * kPi * i / 32;
            p.pen.out.AddPoint(p.pen.Map({0.5f * s.size.x * std::cos(a), 0.5f * s.size.y * std::sin(a)}));
        }
    });
}

}  // namespace tf
