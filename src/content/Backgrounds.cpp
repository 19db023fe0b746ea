/*
 * Turns a background's sprite name into shapes in a display list. DrawBackgroundPicture parses the
 * name, sets up an Art for the rect and a Scatter seeded from mode and variant, and passes both to
 * the painter of that mode; the campaign's painter is here, the walled fields' are elsewhere.
 * Nothing is kept between calls: a picture is painted anew each time, and only the time argument
 * makes it move. Moving shapes must be marked live right after they are added, since they are
 * found by their place at the end of the list.
 */
#include "content/Backgrounds.h"

#include <charconv>

#include "content/BackgroundArt.h"
#include "content/BackgroundPainters.h"
#include "content/SceneValues.h"

namespace tf {

using namespace bg;

namespace {

// These words must match the ones ParseBackgroundName compares with, or a name built by
// BackgroundSprite would not parse. The last return covers values outside the enum.
const char* ModeName(BackgroundName::Mode m) {
    switch (m) {
        case BackgroundName::Mode::level: return "Level";
        case BackgroundName::Mode::arena: return "Arena";
        case BackgroundName::Mode::prison: return "Prison";
    }
    return "Level";
}

// ---- the campaign: open country under a sky

struct Country {
    // Filled by position in CountryOf, so the order matters. The accent colours flowers,
    // glow-worms and some of the autumn trees.
    Color skyTop, skyLow, far, mid, trees, groundFar, groundNear, accent;
    // A palette may stop early and leave the rest at these defaults: winter's list ends after
    // snow, so night, desert and autumn stay false.
    bool sun = true, snow = false, night = false, desert = false, autumn = false;
};

// Variants repeat after the last look: 5 is the meadow again and 7 is winter. CountryLand also
// tests for the number 4, so the desert cannot be moved to another case without changing it there.
Country CountryOf(int variant) {
    switch (variant % kLevelBackgrounds) {
        case 1:  // autumn dusk
            return {{0.32f, 0.27f, 0.52f, 1}, {0.98f, 0.64f, 0.42f, 1}, {0.48f, 0.36f, 0.5f, 1}, {0.62f, 0.45f, 0.27f, 1},
                    {0.72f, 0.32f, 0.14f, 1}, {0.66f, 0.55f, 0.32f, 1}, {0.46f, 0.36f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1},
                    true, false, false, false, true};
        case 2:  // winter
            return {{0.5f, 0.64f, 0.84f, 1}, {0.88f, 0.93f, 0.99f, 1}, {0.78f, 0.84f, 0.94f, 1}, {0.88f, 0.92f, 0.97f, 1},
                    {0.2f, 0.36f, 0.32f, 1}, {0.9f, 0.93f, 0.97f, 1}, {0.74f, 0.8f, 0.88f, 1}, {0.6f, 0.8f, 1.f, 1},
                    true, true};
        case 3:  // night forest
            return {{0.04f, 0.06f, 0.16f, 1}, {0.18f, 0.2f, 0.36f, 1}, {0.12f, 0.14f, 0.26f, 1}, {0.1f, 0.2f, 0.2f, 1},
                    {0.05f, 0.13f, 0.12f, 1}, {0.2f, 0.3f, 0.26f, 1}, {0.11f, 0.19f, 0.15f, 1}, {0.5f, 1.f, 0.7f, 1},
                    false, false, true};
        case 4:  // desert
            return {{0.4f, 0.66f, 0.94f, 1}, {0.96f, 0.88f, 0.7f, 1}, {0.8f, 0.62f, 0.5f, 1}, {0.88f, 0.7f, 0.44f, 1},
                    {0.35f, 0.5f, 0.25f, 1}, {0.93f, 0.8f, 0.56f, 1}, {0.8f, 0.62f, 0.4f, 1}, {0.9f, 0.4f, 0.3f, 1},
                    true, false, false, true};
        default:  // meadow
            return {{0.3f, 0.58f, 0.92f, 1}, {0.8f, 0.92f, 0.99f, 1}, {0.56f, 0.66f, 0.82f, 1}, {0.42f, 0.66f, 0.34f, 1},
                    {0.18f, 0.43f, 0.22f, 1}, {0.52f, 0.73f, 0.36f, 1}, {0.32f, 0.55f, 0.24f, 1}, {1.f, 0.92f, 0.4f, 1}};
    }
}

// Shared by all the country layers. They overlap around it: the sky starts at 0.74, the land
// reaches down to 0.72 and the ground up to 0.78, so no gap opens between them.
constexpr float kHorizon = 0.8f;

// Adds several shapes, so a caller that moves the cloud has to mark all of them live, from the
// first one on.
void Cloud(const Art& a, float u, float v, float s, Color c) {
    a.Ellipse(c, u, v, 0.06f * s, 0.025f * s);
    a.Disc(c, u - 0.012f * s, v + 0.015f * s, 0.028f * s);
    a.Disc(c, u + 0.012f * s, v + 0.02f * s, 0.034f * s);
    a.Disc(c, u + 0.03f * s, v + 0.008f * s, 0.022f * s);
}

void CountrySky(const Art& a, const Country& k, const Scatter& rnd) {
    a.Gradient(kHorizon - 0.06f, a.ScreenTop(), k.skyLow, k.skyTop, 14);
    if (k.night) {
        for (uint32_t i = 0; i < 40; ++i) {
            // Brightness swings between 0.2 and 1. Speed and phase differ from star to star, so
            // they do not blink together.
            const float tw = 0.6f + 0.4f * std::sin(a.time * (1.5f + rnd(i, 9)) + i);
            a.Disc({1, 1, 0.9f, 0.7f * tw}, rnd(i, 1), kHorizon + 0.04f + rnd(i, 2) * (a.ScreenTop() - kHorizon), 0.0025f);
            a.out.MarkLive(a.out.items.size() - 1);  // twinkles
        }
        a.Disc({0.9f, 0.92f, 1.f, 0.15f}, 0.62f, 0.9f, 0.06f);
        a.Disc({0.95f, 0.95f, 0.88f, 1}, 0.62f, 0.9f, 0.032f);
        // A disc in a sky colour, shifted by 0.01 up and to the right, covers most of the moon and
        // leaves a crescent. It must come after the bright disc.
        a.Disc(Mix(k.skyTop, k.skyLow, 0.4f), 0.632f, 0.91f, 0.027f);
    } else {
        const Color sun = k.autumn ? Color{1.f, 0.72f, 0.4f, 1} : Color{1.f, 0.97f, 0.8f, 1};
        // The autumn sun hangs lower, at 0.85, to suit the dusk.
        const float sv = k.autumn ? kHorizon + 0.05f : 0.9f;
        a.Disc(Alpha(sun, 0.18f), 0.62f, sv, 0.08f);
        a.Disc(Alpha(sun, 0.3f), 0.62f, sv, 0.05f);
        a.Disc(sun, 0.62f, sv, 0.033f);
    }
    // Far mountains, then a nearer range.
    auto peaks = [&](uint32_t salt, float base, float amp) {
        // The returned function is called after peaks has returned, so it copies salt, base and
        // amp. Only rnd is held by reference, and that belongs to CountrySky's caller.
        return [&rnd, salt, base, amp](float u) {
            float h = 0;
            for (uint32_t p = 0; p < 7; ++p) {
                const float pu = rnd(p, salt) * 1.2f - 0.1f, w = rnd(p, salt + 1) * 0.12f + 0.07f;
                // Each peak is a tent that falls from its summit to zero at distance w, and the
                // highest tent wins. Halfway down a peak of random height 0.8 this gives 0.4. The
                // width is at least 0.07, so the division is sound, and between peaks h stays 0.
                h = std::max(h, (1 - std::fabs(u - pu) / w) * (0.5f + 0.5f * rnd(p, salt + 2)));
            }
            return base + amp * std::max(h, 0.f);
        };
    };
    const Color haze = Mix(k.far, k.skyLow, 0.45f);
    // The paler range is painted first because it lies behind. Each range uses three salts in a
    // row, here 11 to 13 and then 23 to 25, so another range needs three free ones.
    a.Ridge(haze, a.ScreenLeft(), a.ScreenRight(), kHorizon - 0.02f, 60, peaks(11, kHorizon, k.desert ? 0.06f : 0.13f));
    a.Ridge(k.far, a.ScreenLeft(), a.ScreenRight(), kHorizon - 0.02f, 60, peaks(23, kHorizon - 0.01f, k.desert ? 0.04f : 0.09f));
    if (!k.night && !k.desert) {
        const Color white{1, 1, 1, k.snow ? 0.75f : 0.85f};
        for (uint32_t i = 0; i < 4; ++i) {
            // Runs from -0.1 to 1.1 and wraps, so the jump back happens beyond the picture's
            // sides. At a speed of 0.004 a crossing takes 300 seconds.
            const float drift = std::fmod(rnd(i, 5) + a.time * 0.004f * (0.5f + rnd(i, 6)), 1.2f) - 0.1f;
            // Taken before Cloud adds its shapes, so that the mark covers the whole cloud.
            const std::size_t first = a.out.items.size();
            Cloud(a, drift, 0.9f + rnd(i, 7) * 0.08f, 0.8f + rnd(i, 8) * 0.6f, white);
            a.out.MarkLive(first);
        }
    }
}

// The upper tier starts at 0.04, below the lower tier's tip at 0.07, so the two overlap into one
// tree.
void Pine(const Art& a, float u, float v, float s, Color c) {
    const float w = 0.022f * s / a.Aspect() * 1.8f;
    a.Quad(Scale(c, 0.6f), u - w * 0.12f, v - 0.01f * s, u + w * 0.12f, v + 0.02f * s);
    a.Poly(c, {{u - w, v + 0.01f * s}, {u + w, v + 0.01f * s}, {u, v + 0.07f * s}});
    a.Poly(Scale(c, 1.12f), {{u - w * 0.75f, v + 0.04f * s}, {u + w * 0.75f, v + 0.04f * s}, {u, v + 0.1f * s}});
}

void RoundTree(const Art& a, float u, float v, float s, Color c) {
    a.Quad({0.35f, 0.24f, 0.15f, 1}, u - 0.002f * s, v - 0.01f * s, u + 0.002f * s, v + 0.03f * s);
    a.Disc(c, u, v + 0.045f * s, 0.03f * s);
    a.Disc(Scale(c, 1.15f), u - 0.004f * s, v + 0.055f * s, 0.018f * s);
}

void Castle(const Art& a, float u, float v, Color c) {
    const float w = 0.008f;
    a.Quad(c, u - 3 * w, v, u + 3 * w, v + 0.035f);
    // Tower places in steps of w from the middle, all inside the main wall, which spans -3 to 3.
    for (int t : {-3, 0, 2}) {
        // The comparison counts as 1 for the middle tower only, making it 0.01 taller.
        const float top = v + 0.055f + 0.01f * (t == 0);
        a.Quad(c, u + t * w, v, u + (t + 1) * w, top);
        a.Poly(Scale(c, 0.85f), {{u + t * w - 0.002f, top}, {u + (t + 1) * w + 0.002f, top}, {u + (t + 0.5f) * w, top + 0.025f}});
    }
    a.Quad({1.f, 0.85f, 0.5f, 0.8f}, u - 0.0015f, v + 0.02f, u + 0.0015f, v + 0.028f);
}

// Paints from far to near: far hills, castle, near hills, trees. The near hills can rise to about
// 0.815 and so may hide the foot of the castle, which stands at 0.81.
void CountryLand(const Art& a, const Country& k, const Scatter& rnd, int variant) {
    auto hills = [&rnd](uint32_t salt, float base, float amp) {
        return [&rnd, salt, base, amp](float u) {
            // The waves add up to between 0 and 1, so a ridge stays between base and base + amp:
            // 0.79 to 0.85 for the far hills.
            return base + amp * (0.5f + 0.25f * std::sin(u * 9.f + rnd(0, salt) * 6.f) +
                                 0.25f * std::sin(u * 23.f + rnd(1, salt) * 6.f));
        };
    };
    const Color farHill = Mix(k.mid, k.skyLow, 0.3f);
    a.Ridge(farHill, a.ScreenLeft(), a.ScreenRight(), kHorizon - 0.08f, 48, hills(3, kHorizon - 0.01f, 0.06f));
    if (variant % kLevelBackgrounds != 4) Castle(a, 0.15f + 0.7f * rnd(2, 40), kHorizon + 0.01f, Scale(farHill, 0.75f));
    a.Ridge(k.mid, a.ScreenLeft(), a.ScreenRight(), kHorizon - 0.08f, 48, hills(7, kHorizon - 0.03f, 0.045f));
    // A tree line along the horizon.
    const int count = k.desert ? 9 : 34;
    for (int i = 0; i < count; ++i) {
        // One tree to a slot, placed at random inside it, so the line has no large holes and is
        // painted from left to right.
        const float u = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * (i + rnd(i, 31)) / count;
        const float s = 0.6f + 0.5f * rnd(i, 32);
        const Color c = Scale(k.trees, 0.85f + 0.3f * rnd(i, 33));
        // Deserts get bare trunks, snow and night only pines, and the other looks about half of
        // each kind. In autumn about half of the round trees take the accent colour.
        if (k.desert)
            a.Quad(c, u - 0.002f, kHorizon - 0.02f, u + 0.002f, kHorizon + 0.03f * s);  // a lone palm trunk
        else if (k.snow || k.night || rnd(i, 34) < 0.5f)
            Pine(a, u, kHorizon - 0.03f, s, c);
        else
            RoundTree(a, u, kHorizon - 0.03f, s, k.autumn && rnd(i, 35) < 0.5f ? k.accent : c);
    }
}

void CountryGround(const Art& a, const Country& k, const Scatter& rnd) {
    a.Gradient(a.ScreenBottom(), kHorizon - 0.02f, k.groundNear, k.groundFar, 18);
    // Bands of lighter and darker ground across the field.
    for (uint32_t i = 0; i < 5; ++i) {
        // A slot is 0.128 high; a band starts in its lower half and is at most 0.05 thick, so
        // bands never overlap.
        const float v = 0.08f + (kHorizon - 0.16f) * (i + 0.5f * rnd(i, 51)) / 5;
        // Starts from about the gradient's colour at this height and shifts it by 2.5 percent,
        // which keeps the bands faint at any distance.
        const Color c = Scale(Mix(k.groundNear, k.groundFar, v / kHorizon), i % 2 ? 1.025f : 0.975f);
        a.Quad(c, a.ScreenLeft(), v, a.ScreenRight(), v + 0.02f + 0.03f * rnd(i, 52));
    }
    // A worn track winding across the field.
    const Color track = Alpha(k.snow ? Color{0.7f, 0.76f, 0.85f, 1} : Scale(k.groundNear, k.desert ? 0.9f : 1.18f), 0.22f);
    const float phase = rnd(0, 57) * 6.f;
    // The middle of the track swings between 0.34 and 0.46.
    auto mid = [phase](float u) { return 0.4f + 0.06f * std::sin(u * 4.f + phase); };
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        const float u0 = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * i / steps;
        const float u1 = a.ScreenLeft() + (a.ScreenRight() - a.ScreenLeft()) * (i + 1) / steps;
        // Each piece ends at the points where the next begins, so the track has no gaps.
        a.Poly(track, {{u0, mid(u0) - 0.035f}, {u1, mid(u1) - 0.035f}, {u1, mid(u1) + 0.03f}, {u0, mid(u0) + 0.03f}});
    }
    // Strokes of texture: blades of grass, ripples of sand, drifts of snow.
    const Color stroke = Alpha(Scale(k.groundNear, k.snow ? 0.93f : 0.84f), 0.5f);
    for (uint32_t i = 0; i < 70; ++i) {
        const float v = 0.02f + rnd(i, 58) * (kHorizon - 0.06f);
        // Strokes get shorter with distance: the factor falls from about 1.18 at the bottom to
        // 0.25 near the horizon.
        const float s = 1.2f - v / kHorizon;
        const float u = rnd(i, 59);
        a.Line(stroke, {u, v}, {u + 0.018f * s, v + (k.desert || k.snow ? 0.0f : 0.004f)}, 2.f);
    }
}

// Three blades side by side on a base of 6 w, the outer two leaning outward.
void Tuft(const Art& a, float u, float v, float s, Color c) {
    const float w = 0.004f * s;
    a.Poly(c, {{u - 3 * w, v}, {u - w, v}, {u - 4 * w, v + 0.018f * s}});
    a.Poly(c, {{u - w, v}, {u + w, v}, {u, v + 0.024f * s}});
    a.Poly(c, {{u + w, v}, {u + 3 * w, v}, {u + 4 * w, v + 0.018f * s}});
}

// One random pick decides what lies at a spot. On grass, under 0.55 is a tuft, under 0.8 a flower
// and the rest stones; in the desert about 70 percent of the spots stay empty, and snow puts a
// small heap on each.
void CountryGroundDecor(const Art& a, const Country& k, const Scatter& rnd) {
    for (uint32_t i = 0; i < 46; ++i) {
        const float u = rnd(i, 61), v = 0.04f + rnd(i, 62) * (kHorizon - 0.1f);
        const float s = 1.1f - 0.6f * v / kHorizon;
        const float pick = rnd(i, 63);
        if (k.snow) {
            a.Ellipse({1, 1, 1, 0.8f}, u, v, 0.012f * s, 0.006f * s, 10);
        } else if (k.desert) {
            if (pick < 0.3f) a.Ellipse(Scale(k.groundNear, 0.75f), u, v, 0.008f * s, 0.005f * s, 8);
        } else if (pick < 0.55f) {
            Tuft(a, u, v, s, Scale(k.groundNear, 0.8f));
        } else if (pick < 0.8f) {
            // At night the dot fades in and out about every 3.1 seconds, shifted by i so that the
            // dots do not pulse together.
            a.Disc(Alpha(k.night ? k.accent : k.accent, k.night ? 0.5f + 0.5f * std::sin(a.time * 2 + i) : 0.95f), u, v + 0.004f,
                   0.004f * s);
            // Must directly follow the Disc, as it marks the last item added.
            if (k.night) a.out.MarkLive(a.out.items.size() - 1);  // a glow-worm
        } else {
            a.Ellipse({0.55f, 0.55f, 0.58f, 0.9f}, u, v, 0.008f * s, 0.005f * s, 8);
        }
    }
}

void Bush(const Art& a, float u, float v, float s, Color c) {
    a.Disc(Scale(c, 0.8f), u - 0.02f * s, v, 0.05f * s);
    a.Disc(c, u + 0.02f * s, v + 0.01f * s, 0.06f * s);
    a.Disc(Scale(c, 1.15f), u, v + 0.04f * s, 0.045f * s);
}

void CountryFront(const Art& a, const Country& k, const Scatter& rnd) {
    const Color leaf = k.snow ? Color{0.85f, 0.9f, 0.96f, 1} : Scale(k.trees, 1.05f);
    const Color rock{0.48f, 0.47f, 0.5f, 1};
    for (float side : {0.f, 1.f}) {
        const float u = side == 0 ? 0.06f : 0.94f;
        if (k.desert) {  // a sandstone boulder and a cactus
            a.Ellipse(Scale(rock, 1.3f), u, 0.05f, 0.07f, 0.05f);
            // Both cactuses stand on the inner side of their boulder, at 0.13 and 0.87. The arm
            // below is not mirrored and points left on both.
            const float cu = u + (side == 0 ? 0.07f : -0.07f);
            const Color cactus{0.3f, 0.55f, 0.3f, 1};
            a.Quad(cactus, cu - 0.008f, 0.04f, cu + 0.008f, 0.2f);
            a.Disc(cactus, cu, 0.2f, 0.012f);
            a.Quad(cactus, cu - 0.03f, 0.1f, cu - 0.006f, 0.12f);
            a.Quad(cactus, cu - 0.03f, 0.1f, cu - 0.02f, 0.16f);
            a.Disc(cactus, cu - 0.025f, 0.16f, 0.008f);
        } else {
            // A different index for each side gives the two bushes heights of their own, between
            // 0.06 and 0.11.
            Bush(a, u, 0.06f + 0.05f * rnd(side == 0 ? 1 : 2, 71), 1.3f, leaf);
            a.Ellipse(rock, u + (side == 0 ? 0.06f : -0.06f), 0.03f, 0.04f, 0.03f);
            a.Ellipse(Scale(rock, 1.2f), u + (side == 0 ? 0.055f : -0.065f), 0.04f, 0.025f, 0.015f);
        }
    }
    // Grass along the bottom edge.
    if (!k.desert && !k.snow)
        for (int i = 0; i < 40; ++i) Tuft(a, i / 39.f, a.ScreenBottom() + 0.005f, 2.f, Scale(k.groundNear, 0.7f));
}

// CountryLand needs the variant as well as the palette, because it leaves out the castle by
// number.
void PaintCountry(const Art& a, int layer, int variant, const Scatter& rnd) {
    const Country k = CountryOf(variant);
    switch (layer) {
        case 0: CountrySky(a, k, rnd); break;
        case 1: CountryLand(a, k, rnd, variant); break;
        case 2: CountryGround(a, k, rnd); break;
        case 3: CountryFront(a, k, rnd); break;
        default: CountryGroundDecor(a, k, rnd); break;
    }
}

}  // namespace

// For "Backgrounds/Arena/BackLand_4" the mode is arena, the layer 1 and the variant 4, which is
// painted as sunset. On failure out may already be partly written, so use it only after true.
bool ParseBackgroundName(std::string_view s, BackgroundName& out) {
    constexpr std::string_view prefix = "Backgrounds/";
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view mode = s.substr(0, slash), rest = s.substr(slash + 1);
    if (mode == "Level") out.mode = BackgroundName::Mode::level;
    else if (mode == "Arena") out.mode = BackgroundName::Mode::arena;
    else if (mode == "Prison") out.mode = BackgroundName::Mode::prison;
    else return false;
    const std::size_t underscore = rest.rfind('_');
    if (underscore == std::string_view::npos) return false;
    const std::string_view layer = rest.substr(0, underscore), number = rest.substr(underscore + 1);
    // Marks "not found" until a layer's name matches.
    out.layer = -1;
    for (std::size_t l = 0; l < kBackgroundLayers.size(); ++l)
        if (layer == kBackgroundLayers[l]) out.layer = static_cast<int>(l);
    if (out.layer < 0 || number.empty()) return false;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), out.variant);
    // Rejects trailing text such as "3x" by the end test, and numbers too large for an int by the
    // error. A minus sign does parse, hence the last test.
    return error == std::errc() && end == number.data() + number.size() && out.variant >= 0;
}

// The reverse of ParseBackgroundName. A layer out of range wraps to an existing one instead of
// reading past the table; a negative variant is written as it is and gives a name the parser
// refuses.
std::string BackgroundSprite(BackgroundName::Mode mode, int layer, int variant) {
    return "Backgrounds/" + std::string(ModeName(mode)) + "/" +
           std::string(kBackgroundLayers[static_cast<std::size_t>(layer) % kBackgroundLayers.size()]) + "_" +
           std::to_string(variant);
}

bool DrawBackgroundPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out) {
    BackgroundName name;
    if (!ParseBackgroundName(sprite, name)) return false;
    // Nothing to see, but the name was a background, so the answer is still true.
    if (size.x <= 0 || size.y <= 0 || color.a <= 0) return true;
    Art art{out, center, size, color, time};
    // The same picture gets the same seed on each call, so things stay put from frame to frame.
    // The variant goes in without its remainder: arena 0 gives 24 and arena 3 gives 417, so both
    // are noon but scattered differently. Layers share the seed and differ only by their salts.
    const Scatter rnd{static_cast<uint32_t>(name.variant * 131 + static_cast<int>(name.mode) * 17 + 7)};
    switch (name.mode) {
        case BackgroundName::Mode::level: PaintCountry(art, name.layer, name.variant, rnd); break;
        case BackgroundName::Mode::arena: PaintArena(art, name.layer, name.variant, rnd); break;
        case BackgroundName::Mode::prison: PaintPrison(art, name.layer, name.variant, rnd); break;
    }
    return true;
}

}  // namespace tf
