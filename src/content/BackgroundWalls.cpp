/*
 * Paints the arena and the prison one layer at a time. PaintArena and PaintPrison turn the variant
 * into a palette, then pass it with the Art and the Scatter to the helper for the asked layer. The
 * helpers keep no state between calls and add their shapes back to front, so an order of calls
 * inside a helper is also an order of covering. Heights v grow upward, and kWallFoot, kWallTop and
 * kWallBase are what lines up the separately painted layers.
 */
#include "content/BackgroundPainters.h"
#include "content/Backgrounds.h"

namespace tf::bg {
namespace {

// ---- the arena: a sand floor inside a walled ring of stands

struct Ring {
    // RingOf fills these by position and all six are colours, so swapping two of them here would
    // still compile and quietly repaint the scene.
    Color skyTop, skyLow, stone, sand, sandDark, banner;
    // Dims the crowd and the awning, and adds the torches and the warm glow on the sand.
    bool night;
};

// The remainder makes the looks repeat: variant 3 is noon again and 4 is sunset. A new look needs
// both a case here and a higher kArenaBackgrounds, or the remainder never reaches it.
Ring RingOf(int variant) {
    switch (variant % kArenaBackgrounds) {
        case 1:  // sunset
            return {{0.35f, 0.25f, 0.5f, 1}, {1.f, 0.6f, 0.35f, 1}, {0.72f, 0.56f, 0.46f, 1}, {0.9f, 0.7f, 0.48f, 1},
                    {0.72f, 0.52f, 0.36f, 1}, {0.25f, 0.35f, 0.7f, 1}, false};
        case 2:  // torchlit night
            return {{0.03f, 0.04f, 0.12f, 1}, {0.12f, 0.12f, 0.25f, 1}, {0.36f, 0.32f, 0.36f, 1}, {0.5f, 0.42f, 0.34f, 1},
                    {0.34f, 0.28f, 0.24f, 1}, {0.55f, 0.15f, 0.5f, 1}, true};
        default:  // noon
            return {{0.32f, 0.6f, 0.94f, 1}, {0.82f, 0.92f, 1.f, 1}, {0.82f, 0.74f, 0.62f, 1}, {0.95f, 0.84f, 0.62f, 1},
                    {0.82f, 0.68f, 0.48f, 1}, {0.8f, 0.16f, 0.18f, 1}, false};
    }
}

// The neighbouring layers overlap the wall so that no gap shows: the stands start at kWallTop -
// 0.01, and the sand ends at kWallFoot - 0.01 while the wall reaches down to kWallFoot - 0.02.
constexpr float kWallFoot = 0.76f, kWallTop = 0.84f;

void RingSky(const Art& a, const Ring& k, const Scatter& rnd) {
    a.Gradient(0.86f, a.ScreenTop(), k.skyLow, k.skyTop, 12);
    // The stands: stone tiers full of spectators.
    const Color tier = Scale(k.stone, 0.85f);
    a.Quad(Scale(tier, 0.8f), a.ScreenLeft(), kWallTop - 0.01f, a.ScreenRight(), 0.97f);
    // The tiers start at v 0.845, 0.878, 0.911 and 0.944, each a little lighter than the one
    // below.
    for (int row = 0; row < 4; ++row) {
        const float v = kWallTop + 0.005f + row * 0.033f;
        a.Quad(Scale(tier, 1.f + 0.05f * row), a.ScreenLeft(), v, a.ScreenRight(), v + 0.008f);
        const int n = 56;
        for (int i = 0; i < n; ++i) {
            // Numbers each spectator once, so seat 0 of row 1 is 56 and does not copy the row
            // below. The salts 2 to 6 then vary place, rhythm and shirt independently.
            const uint32_t id = static_cast<uint32_t>(row * n + i);
            // The shift is at most half a slot, which keeps neighbours in order and at least half
            // a slot apart.
            const float u = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * (i + 0.5f * rnd(id, 2)) / n;
            // Cutting off the negative half of the sine lets a spectator sit still for half of
            // each cycle of about 1.05 seconds and rise by up to 0.004 in the other half. The
            // random phase keeps the crowd out of step.
            const float cheer = 0.004f * std::max(0.f, std::sin(a.time * 6.f + rnd(id, 3) * 20.f));
            const Color shirt{0.3f + 0.6f * rnd(id, 4), 0.25f + 0.5f * rnd(id, 5), 0.25f + 0.6f * rnd(id, 6), 1};
            const Color dim = k.night ? Scale(shirt, 0.45f) : shirt;
            a.Quad(dim, u - 0.004f, v + 0.008f, u + 0.004f, v + 0.02f + cheer);
            a.Disc(k.night ? Color{0.45f, 0.38f, 0.32f, 1} : Color{0.9f, 0.74f, 0.6f, 1}, u, v + 0.025f + cheer, 0.006f);
            // Points at the shirt, the first of the two items just added for this figure. A figure
            // built from more shapes needs a larger step back.
            a.out.MarkLive(a.out.items.size() - 2);  // the crowd cheers
        }
    }
    // An awning of striped sailcloth along the top.
    for (int i = 0; i < 24; ++i) {
        const float u0 = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * i / 24.f;
        const float u1 = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * (i + 1) / 24.f;
        const Color cloth = i % 2 ? Color{0.95f, 0.92f, 0.85f, 1} : k.banner;
        a.Poly(k.night ? Scale(cloth, 0.5f) : cloth, {{u0, 0.99f}, {u1, 0.99f}, {u1, 0.975f}, {(u0 + u1) * 0.5f, 0.955f}, {u0, 0.975f}});
    }
}

// The plain wall goes down first, then its bright upper edge and dark foot, then the arches, so
// the openings cut through the dark foot's upper neighbour and not the other way round.
void RingWall(const Art& a, const Ring& k, const Scatter& rnd) {
    a.Quad(k.stone, a.ScreenLeft(), kWallFoot - 0.02f, a.ScreenRight(), kWallTop);
    a.Quad(Scale(k.stone, 1.15f), a.ScreenLeft(), kWallTop - 0.012f, a.ScreenRight(), kWallTop);
    a.Quad(Scale(k.stone, 0.75f), a.ScreenLeft(), kWallFoot - 0.02f, a.ScreenRight(), kWallFoot);
    const int arches = 9;
    for (int i = 0; i < arches; ++i) {
        const float u = (i + 0.5f) / arches;
        const float w = 0.022f;
        const Color dark = Scale(k.stone, 0.35f);
        a.Quad(dark, u - w, kWallFoot, u + w, kWallFoot + 0.035f);
        // Rounds off the top of the opening. The quad takes w as a share of the width, while the
        // ellipse's radius needs the factor Aspect() to come out equally wide.
        a.Ellipse(dark, u, kWallFoot + 0.035f, w * a.Aspect(), 0.02f, 12);
        a.Quad(Scale(k.stone, 1.1f), u + 0.5f / arches - 0.006f, kWallFoot, u + 0.5f / arches + 0.006f, kWallTop - 0.012f);
        // Hangs on the pilaster half a slot to the right, so it has to be painted after it. Arches
        // 0, 4 and 8 get the palette's banner colour, 2 and 6 get gold.
        if (i % 2 == 0) {  // a banner between the arches
            const float bu = u + 0.5f / arches;
            const Color ban = i % 4 == 0 ? k.banner : Color{0.92f, 0.75f, 0.2f, 1};
            a.Poly(ban, {{bu - 0.014f, kWallTop - 0.014f}, {bu + 0.014f, kWallTop - 0.014f}, {bu + 0.014f, kWallFoot + 0.02f},
                         {bu, kWallFoot + 0.01f}, {bu - 0.014f, kWallFoot + 0.02f}});
            a.Disc({1, 1, 1, 0.8f}, bu, kWallTop - 0.035f, 0.006f);
        }
        // Lights arches 1, 4 and 7.
        if (k.night && i % 3 == 1) a.Torch(u, kWallTop - 0.02f, 0.8f);
    }
    (void)rnd;
}

void RingFloor(const Art& a, const Ring& k, const Scatter& rnd) {
    a.Gradient(a.ScreenBottom(), kWallFoot - 0.01f, k.sand, k.sandDark, 14);
    a.Quad(Alpha(Scale(k.sandDark, 0.7f), 0.5f), a.ScreenLeft(), kWallFoot - 0.04f, a.ScreenRight(), kWallFoot - 0.01f);
    for (uint32_t i = 0; i < 10; ++i)
        a.Ellipse(Alpha(Scale(k.sand, rnd(i, 9) < 0.5f ? 1.08f : 0.92f), 0.5f), rnd(i, 10), 0.08f + rnd(i, 11) * 0.6f,
                  0.1f + 0.1f * rnd(i, 12), 0.025f + 0.02f * rnd(i, 13));
    // The ring's markings.
    const Color line = Alpha(Scale(k.sand, 1.2f), 0.7f);
    const Vec2 c{0.5f, 0.42f};
    // Two outlines 0.01 apart make a double line. Each is a loop of 40 chords that ends at the
    // angle where it began. Dividing by Aspect() keeps the ring's shape the same on pictures of
    // other proportions, and 1.6 then widens it.
    for (float r : {0.3f, 0.31f}) {
        for (int i = 0; i < 40; ++i) {
            const float a0 = 2 * kPi * i / 40, a1 = 2 * kPi * (i + 1) / 40;
            a.Line(line, {c.x + r * std::cos(a0) / a.Aspect() * 1.6f, c.y + r * 0.9f * std::sin(a0)},
                   {c.x + r * std::cos(a1) / a.Aspect() * 1.6f, c.y + r * 0.9f * std::sin(a1)}, 0.004f * a.size.y);
        }
    }
    // The centre line runs a little past the outer outline, which spans v from about 0.14 to 0.70.
    a.Line(line, {0.5f, 0.1f}, {0.5f, 0.72f}, 0.004f * a.size.y);
    // Comes last so that the glow also tints the markings.
    if (k.night) a.Ellipse({1.f, 0.7f, 0.4f, 0.08f}, 0.5f, 0.5f, 0.6f, 0.3f, 24);
}

// Uses salts from 21 on. RingFloor draws from the same Scatter with 9 to 13, and sharing a salt
// would tie the litter's places to the sand patches.
void RingGroundDecor(const Art& a, const Ring& k, const Scatter& rnd) {
    for (uint32_t i = 0; i < 30; ++i) {
        const float u = rnd(i, 21), v = 0.05f + rnd(i, 22) * 0.66f;
        // Shrinks things toward the wall: about 1.08 at v 0.05 and 0.75 at v 0.71.
        const float s = 1.1f - 0.5f * v;
        if (rnd(i, 23) < 0.7f)
            a.Ellipse(Alpha(Scale(k.sandDark, 0.9f), 0.6f), u, v, 0.014f * s, 0.004f * s, 8);
        else
            a.Ellipse({0.6f, 0.58f, 0.55f, 0.9f}, u, v, 0.007f * s, 0.005f * s, 8);
    }
    // A dropped shield and a broken spear.
    a.Ellipse({0.55f, 0.35f, 0.2f, 1}, 0.47f, 0.08f, 0.02f, 0.016f, 14);
    a.Ellipse({0.8f, 0.75f, 0.6f, 1}, 0.47f, 0.08f, 0.006f, 0.005f, 10);
    a.Line({0.5f, 0.36f, 0.2f, 1}, {0.58f, 0.74f}, {0.64f, 0.7f}, 0.004f * a.size.y);
}

// The posts go down to ScreenBottom() and not to 0, so they still stand on the edge when the
// screen shows more than the picture.
void RingFront(const Art& a, const Ring& k, const Scatter&) {
    for (float u : {0.07f, 0.93f}) {
        a.Quad(Scale(k.stone, 0.8f), u - 0.02f, a.ScreenBottom(), u + 0.02f, 0.12f);
        a.Quad(Scale(k.stone, 1.1f), u - 0.025f, 0.12f, u + 0.025f, 0.14f);
        if (k.night) a.Torch(u, 0.14f, 1.4f);
    }
    // A weapon rack.
    const Color wood{0.45f, 0.3f, 0.18f, 1};
    a.Quad(wood, 0.1f, 0.02f, 0.16f, 0.03f);
    for (int i = 0; i < 3; ++i) a.Line({0.75f, 0.75f, 0.8f, 1}, {0.11f + 0.02f * i, 0.02f}, {0.115f + 0.02f * i, 0.12f}, 3.f);
}

// ---- the prison: a dungeon hall of stone

struct Dungeon {
    // Filled by position in DungeonOf. The light colours the windows, their beams and the sheen on
    // the floor.
    Color wall, mortar, floor, floorDark, light, moss;
};

Dungeon DungeonOf(int variant) {
    switch (variant % kPrisonBackgrounds) {
        case 1:  // mossy
            return {{0.3f, 0.34f, 0.3f, 1}, {0.17f, 0.2f, 0.17f, 1}, {0.34f, 0.37f, 0.32f, 1}, {0.2f, 0.23f, 0.19f, 1},
                    {0.7f, 0.95f, 0.75f, 1}, {0.3f, 0.55f, 0.25f, 1}};
        case 2:  // ember-lit
            return {{0.36f, 0.24f, 0.22f, 1}, {0.18f, 0.1f, 0.1f, 1}, {0.38f, 0.27f, 0.24f, 1}, {0.2f, 0.13f, 0.12f, 1},
                    {1.f, 0.55f, 0.25f, 1}, {0.6f, 0.2f, 0.1f, 1}};
        default:  // grey stone
            return {{0.34f, 0.34f, 0.4f, 1}, {0.19f, 0.19f, 0.23f, 1}, {0.4f, 0.4f, 0.44f, 1}, {0.22f, 0.22f, 0.26f, 1},
                    {0.75f, 0.82f, 1.f, 1}, {0.35f, 0.42f, 0.3f, 1}};
    }
}

// Foot of the wall and top of the floor. The mortar and the gates reach 0.02 below it, so the seam
// stays closed.
constexpr float kWallBase = 0.72f;

// Fills the whole wall with mortar and lays inset bricks on top; the joints are simply the mortar
// left showing.
void DungeonWall(const Art& a, const Dungeon& k, const Scatter& rnd) {
    a.Quad(k.mortar, a.ScreenLeft(), kWallBase - 0.02f, a.ScreenRight(), a.ScreenTop());
    const float rowH = 0.04f;
    // The extra row covers the part the cast cuts off: with a top at 1.1, 0.38 / 0.04 is 9.5,
    // which gives 10 rows ending at 1.12.
    const int rows = static_cast<int>((a.ScreenTop() - kWallBase) / rowH) + 1;
    const float bw = 0.05f;
    for (int r = 0; r < rows; ++r) {
        const float v0 = kWallBase + r * rowH;
        const float off = (r % 2) * bw * 0.5f;
        // Two spare bricks: one for the cut-off fraction, one for the half brick by which odd rows
        // start further left.
        const int n = static_cast<int>((a.ScreenRight() - a.ScreenLeft()) / bw) + 2;
        for (int i = 0; i < n; ++i) {
            // The factor 97 keeps ids apart between rows as long as a row has no more than 97
            // bricks; a screen one picture wide needs about 22.
            const uint32_t id = static_cast<uint32_t>(r * 97 + i);
            const float u0 = a.ScreenLeft() - off + i * bw;
            const Color brick = Scale(k.wall, 0.85f + 0.3f * rnd(id, 41));
            a.Quad(brick, u0 + 0.0025f, v0 + 0.004f, u0 + bw - 0.0025f, v0 + rowH - 0.004f);
            if (rnd(id, 42) < 0.12f) a.Quad(Alpha(k.moss, 0.7f), u0 + 0.004f, v0 + 0.004f, u0 + bw * 0.6f, v0 + 0.014f);
        }
    }
    // Barred windows with the light falling in.
    for (float u : {0.3f, 0.7f}) {
        const float w = 0.03f;
        // The beam comes before the window so that the dark frame covers its upper end.
        a.Poly(Alpha(k.light, 0.08f), {{u - w, 0.9f}, {u + w, 0.9f}, {u + 0.1f, 0.45f}, {u - 0.02f, 0.45f}});
        a.Quad({0.05f, 0.05f, 0.08f, 1}, u - w, 0.88f, u + w, 0.96f);
        a.Quad(Alpha(k.light, 0.55f), u - w + 0.004f, 0.885f, u + w - 0.004f, 0.955f);
        for (int b = 0; b < 4; ++b) {
            // Centres the bars in four equal parts: for u 0.3 they stand at 0.2775, 0.2925, 0.3075
            // and 0.3225.
            const float bu = u - w + 2 * w * (b + 0.5f) / 4;
            a.Quad({0.12f, 0.12f, 0.14f, 1}, bu - 0.002f, 0.88f, bu + 0.002f, 0.96f);
        }
    }
}

void DungeonCells(const Art& a, const Dungeon& k, const Scatter& rnd) {
    // Cell gates along the foot of the wall.
    for (int g = 0; g < 4; ++g) {
        const float u = 0.14f + 0.24f * g;
        const float w = 0.055f, top = kWallBase + 0.11f;
        a.Quad({0.05f, 0.04f, 0.06f, 1}, u - w, kWallBase - 0.02f, u + w, top);
        a.Quad(Scale(k.wall, 0.6f), u - w - 0.006f, top, u + w + 0.006f, top + 0.012f);
        // Seven bars, because both edges of the gate get one.
        for (int b = 0; b <= 6; ++b) {
            const float bu = u - w + 2 * w * b / 6;
            a.Quad({0.28f, 0.28f, 0.3f, 1}, bu - 0.0018f, kWallBase - 0.02f, bu + 0.0018f, top);
        }
        a.Quad({0.28f, 0.28f, 0.3f, 1}, u - w, top - 0.04f, u + w, top - 0.035f);
    }
    // Torches between the gates, and chains.
    for (int t = 0; t < 3; ++t) a.Torch(0.26f + 0.24f * t, kWallBase + 0.14f, 1.f);
    // Each chain hangs in six links from 0.98 down. The step of 0.018 is twice the link's radius,
    // so the links just touch.
    for (int c = 0; c < 2; ++c) {
        const float u = 0.2f + 0.55f * c + 0.05f * rnd(c, 43);
        for (int l = 0; l < 6; ++l)
            a.Ellipse({0.35f, 0.35f, 0.38f, 1}, u, 0.98f - l * 0.018f, 0.004f, 0.009f, 8);
    }
}

// Works from the wall downward with growing slabs, which gives the depth. The gradient underneath
// shows through as the joints.
void DungeonFloor(const Art& a, const Dungeon& k, const Scatter& rnd) {
    a.Gradient(a.ScreenBottom(), kWallBase, k.floorDark, k.floor, 10);
    // Flagstones, smaller toward the wall.
    float v = kWallBase;
    for (int row = 0; v > a.ScreenBottom(); ++row) {
        // Row 0 is 0.05 high and each further row 0.012 higher, so eight rows lead from 0.72 to
        // just below 0.
        const float h = 0.05f + 0.012f * row;
        const float w = 0.06f + 0.012f * row;
        const float off = (row % 2) * w * 0.5f;
        const int n = static_cast<int>((a.ScreenRight() - a.ScreenLeft()) / w) + 2;
        for (int i = 0; i < n; ++i) {
            const uint32_t id = static_cast<uint32_t>(row * 131 + i);
            const float u0 = a.ScreenLeft() - off + i * w;
            // With the screen's bottom at 0 the mix runs from the full floor colour at the wall
            // toward floorDark, following the gradient; the random factor sets single slabs apart.
            const Color stone = Scale(Mix(k.floorDark, k.floor, (v - a.ScreenBottom()) / kWallBase), 0.9f + 0.22f * rnd(id, 44));
            a.Quad(stone, u0 + 0.002f, v - h + 0.003f, u0 + w - 0.002f, v - 0.003f);
        }
        v -= h;
        // Caps the work at 42 rows however far down the screen's bottom lies.
        if (row > 40) break;
    }
    a.Ellipse(Alpha(k.light, 0.06f), 0.45f, 0.5f, 0.5f, 0.2f, 24);
}

void DungeonGroundDecor(const Art& a, const Dungeon& k, const Scatter& rnd) {
    for (uint32_t i = 0; i < 9; ++i) {  // straw
        const float u = rnd(i, 51), v = 0.05f + 0.6f * rnd(i, 52);
        // Odd stalks tilt upward and even ones lie flat, so a bundle looks tossed.
        for (int s = 0; s < 4; ++s)
            a.Line({0.8f, 0.68f, 0.35f, 0.9f}, {u + 0.01f * s, v}, {u + 0.01f * s + 0.02f, v + 0.01f * (s % 2)}, 2.f);
    }
    for (uint32_t i = 0; i < 4; ++i)  // puddles
        a.Ellipse({0.3f, 0.38f, 0.5f, 0.45f}, rnd(i, 53), 0.08f + 0.5f * rnd(i, 54), 0.04f, 0.012f, 16);
    for (uint32_t i = 0; i < 3; ++i) {  // bones
        const float u = rnd(i, 55), v = 0.06f + 0.55f * rnd(i, 56);
        a.Line({0.92f, 0.9f, 0.82f, 1}, {u, v}, {u + 0.02f, v + 0.008f}, 3.f);
        a.Disc({0.92f, 0.9f, 0.82f, 1}, u, v, 0.004f);
        a.Disc({0.92f, 0.9f, 0.82f, 1}, u + 0.02f, v + 0.008f, 0.004f);
    }
    (void)k;
}

void DungeonFront(const Art& a, const Dungeon& k, const Scatter&) {
    for (float u : {0.05f, 0.95f}) {
        a.Quad(Scale(k.wall, 0.7f), u - 0.035f, a.ScreenBottom(), u + 0.035f, 0.16f);
        a.Quad(Scale(k.wall, 0.9f), u - 0.04f, 0.14f, u + 0.04f, 0.17f);
        // A dark strip on the side facing the field: 0.07 to 0.085 on the left pillar, 0.915 to
        // 0.93 on the right.
        a.Quad(Scale(k.wall, 0.55f), u + (u < 0.5f ? 0.02f : -0.035f), a.ScreenBottom(), u + (u < 0.5f ? 0.035f : -0.02f), 0.14f);
    }
    a.Ellipse(Scale(k.wall, 0.8f), 0.12f, 0.03f, 0.03f, 0.02f, 12);
    a.Ellipse(Scale(k.wall, 0.95f), 0.86f, 0.025f, 0.025f, 0.018f, 12);
}

}  // namespace

// Layer numbers follow kBackgroundLayers, so reordering that table means reordering this switch.
// The default takes the small ground things and also any number outside the table.
void PaintArena(const Art& a, int layer, int variant, const Scatter& rnd) {
    const Ring k = RingOf(variant);
    switch (layer) {
        case 0: RingSky(a, k, rnd); break;
        case 1: RingWall(a, k, rnd); break;
        case 2: RingFloor(a, k, rnd); break;
        case 3: RingFront(a, k, rnd); break;
        default: RingGroundDecor(a, k, rnd); break;
    }
}

// Keeps the same layer order as PaintArena.
void PaintPrison(const Art& a, int layer, int variant, const Scatter& rnd) {
    const Dungeon k = DungeonOf(variant);
    switch (layer) {
        case 0: DungeonWall(a, k, rnd); break;
        case 1: DungeonCells(a, k, rnd); break;
        case 2: DungeonFloor(a, k, rnd); break;
        case 3: DungeonFront(a, k, rnd); break;
        default: DungeonGroundDecor(a, k, rnd); break;
    }
}

}  // namespace tf::bg
