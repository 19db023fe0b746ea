/*
 * Paints six icons as stacks of flat shapes. DrawRewardIcon picks a painter by the sprite's exact
 * name and gives it a pen set on the centre of the box. The painters work in fractions of the
 * pen's size, so one drawing serves every icon size. Later shapes cover earlier ones, which makes
 * the order of the calls part of each picture.
 */
#include "content/ui/RewardIcons.h"

#include <algorithm>
#include <cmath>

#include "content/IconPen.h"

namespace tf {
namespace {

constexpr float kPi = kIconPi;

// Painted first and a little larger than the shape above it, this colour leaves a dark outline
// around most icons.
const Color kInk{0.12f, 0.08f, 0.1f, 1};

// The darker gold disc sits 0.03 lower than the face, so it shows as a thick edge only at the
// bottom, where it reaches -0.45 against the face's -0.4.
void Coin(const IconPen& p) {
    p.Disc(kInk, {0, -0.02f}, 0.47f);
    p.Disc({0.78f, 0.52f, 0.12f, 1}, {0, -0.03f}, 0.42f);
    p.Disc({1.f, 0.8f, 0.26f, 1}, {0, 0}, 0.4f);
    p.Ring({0.86f, 0.6f, 0.14f, 1}, {0, 0}, 0.29f, 0.05f);
    // A raised crown mark in the middle.
    p.Poly({0.86f, 0.6f, 0.14f, 1}, {{-0.16f, -0.1f}, {-0.16f, 0.12f}, {-0.08f, 0.02f}, {0, 0.15f}, {0.08f, 0.02f},
                                     {0.16f, 0.12f}, {0.16f, -0.1f}});
    p.Disc({1, 1, 0.9f, 0.8f}, {-0.2f, 0.2f}, 0.06f);
}

// The second shape is the whole body in the darkest blue; the lighter facets cover parts of it,
// and what they leave free reads as the shaded sides.
void Crystal(const IconPen& p) {
    p.Poly(kInk, {{0, 0.5f}, {0.36f, 0.16f}, {0.24f, -0.34f}, {0, -0.5f}, {-0.24f, -0.34f}, {-0.36f, 0.16f}});
    p.Poly({0.2f, 0.55f, 0.9f, 1}, {{0, 0.44f}, {0.3f, 0.15f}, {0.2f, -0.3f}, {0, -0.43f}, {-0.2f, -0.3f}, {-0.3f, 0.15f}});
    p.Poly({0.5f, 0.85f, 1.f, 1}, {{0, 0.44f}, {0.3f, 0.15f}, {0, 0.05f}, {-0.3f, 0.15f}});
    p.Poly({0.35f, 0.72f, 1.f, 1}, {{0, 0.05f}, {0.2f, -0.3f}, {0, -0.43f}});
    p.Poly({0.85f, 0.97f, 1.f, 0.9f}, {{-0.04f, 0.36f}, {-0.2f, 0.16f}, {-0.08f, 0.12f}});
}

void SpinToken(const IconPen& p) {
    p.Disc(kInk, {0, -0.02f}, 0.47f);
    p.Disc({0.55f, 0.22f, 0.62f, 1}, {0, 0}, 0.42f);
    // Wheel segments in two colours.
    for (int i = 0; i < 8; ++i) {
        // Segment i spans i * 45 to (i + 1) * 45 degrees. The product is already a float when it
        // is divided, so no fraction is lost to integer division.
        const float a0 = 2 * kPi * i / 8, a1 = 2 * kPi * (i + 1) / 8;
        const Color k = i % 2 ? Color{1.f, 0.84f, 0.3f, 1} : Color{0.93f, 0.36f, 0.42f, 1};
        p.Poly(k, {{0, 0}, {0.33f * std::cos(a0), 0.33f * std::sin(a0)}, {0.33f * std::cos(a1), 0.33f * std::sin(a1)}});
    }
    // The hub covers the point where the eight tips meet, and the pointer after it overlaps the
    // wheel's upper edge.
    p.Disc({0.98f, 0.95f, 0.9f, 1}, {0, 0}, 0.09f);
    p.Poly({0.98f, 0.95f, 0.9f, 1}, {{-0.07f, 0.36f}, {0.07f, 0.36f}, {0, 0.22f}});
}

void Chest(const IconPen& p) {
    const Color wood{0.6f, 0.35f, 0.16f, 1}, dark{0.42f, 0.23f, 0.1f, 1}, band{1.f, 0.8f, 0.3f, 1};
    p.Box(kInk, {0, -0.06f}, {0.96f, 0.76f}, 0.08f);
    p.Box(wood, {0, -0.2f}, {0.86f, 0.4f}, 0.04f);
    p.Box(dark, {0, 0.12f}, {0.86f, 0.3f}, 0.1f);
    p.Box({0.75f, 0.46f, 0.22f, 1}, {0, 0.14f}, {0.8f, 0.22f}, 0.08f);
    // The straps run from -0.39 to 0.27, up to the top of the lid, so they must follow both the
    // body and the lid. The lock plate and its keyhole come last, over the bands.
    p.Box(band, {-0.3f, -0.06f}, {0.08f, 0.66f});
    p.Box(band, {0.3f, -0.06f}, {0.08f, 0.66f});
    p.Box(band, {0, -0.03f}, {0.86f, 0.05f});
    p.Box(band, {0, -0.08f}, {0.16f, 0.2f}, 0.03f);
    p.Box(kInk, {0, -0.1f}, {0.04f, 0.08f});
}

void HeroCard(const IconPen& p) {
    p.Box(kInk, {0, 0}, {0.74f, 0.98f}, 0.08f);
    p.Box({0.86f, 0.69f, 0.34f, 1}, {0, 0}, {0.68f, 0.92f}, 0.06f);
    p.Box({0.24f, 0.3f, 0.5f, 1}, {0, 0.04f}, {0.56f, 0.7f}, 0.04f);
    // A hero's head and shoulders.
    p.Disc({0.96f, 0.8f, 0.66f, 1}, {0, 0.16f}, 0.12f);
    p.Poly({0.7f, 0.2f, 0.22f, 1}, {{-0.22f, -0.28f}, {-0.2f, -0.06f}, {-0.08f, 0.02f}, {0.08f, 0.02f}, {0.2f, -0.06f},
                                    {0.22f, -0.28f}});
    p.Box({0.86f, 0.69f, 0.34f, 1}, {0, -0.38f}, {0.3f, 0.06f});
}

void Item(const IconPen& p) {
    // A helmet: the look of every item slot.
    const Color steel{0.78f, 0.82f, 0.9f, 1}, shade{0.5f, 0.55f, 0.66f, 1};
    p.Disc(kInk, {0, 0.02f}, 0.44f);
    p.Disc(steel, {0, 0.02f}, 0.38f);
    // The wide boxes cover the lower part of the discs, so only a dome is left above the brim.
    p.Box(kInk, {0, -0.3f}, {0.92f, 0.3f}, 0.06f);
    p.Box(shade, {0, -0.3f}, {0.84f, 0.22f}, 0.04f);
    p.Box(kInk, {0, -0.06f}, {0.5f, 0.1f}, 0.02f);
    p.Box({1.f, 0.8f, 0.3f, 1}, {0, 0.22f}, {0.08f, 0.3f}, 0.03f);
    p.Disc({1, 1, 1, 0.6f}, {-0.18f, 0.2f}, 0.06f);
}

}  // namespace

// An unknown name calls no painter and gives false. DrawHeroBadge also calls this, by the gold and
// crystal names, for its greyed currencies, so those two names must change in both places.
bool DrawRewardIcon(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out) {
    const IconPen pen{out, center, std::min(size.x, size.y), color};
    if (sprite == "Icons/Gold") Coin(pen);
    else if (sprite == "Icons/Crystal") Crystal(pen);
    else if (sprite == "Icons/SpinToken") SpinToken(pen);
    else if (sprite == "Icons/Chest") Chest(pen);
    else if (sprite == "Icons/HeroCard") HeroCard(pen);
    else if (sprite == "Icons/Item") Item(pen);
    else
        return false;
    return true;
}

}  // namespace tf
