/*
 * Turns hero card indices into sprite names, and those names back into drawings. The name
 * functions join a prefix and a table entry; DrawHeroBadge finds the same entry again through
 * IndexAfter and uses its index to pick a colour or an emblem. The name tables, the colour tables
 * and the cases of Emblem must therefore keep the same order. Round pictures are drawn through an
 * IconPen, card backgrounds straight into the display list.
 */
#include "content/ui/HeroBadges.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/IconPen.h"
#include "content/ui/RewardIcons.h"
#include "engine/DisplayList.h"

namespace tf {
namespace {

// A new entry here also needs a colour in the matching table and a wider range test in the name
// functions, which compare with the literal counts.
constexpr std::array<const char*, 3> kRarities{"Common", "Rare", "Epic"};
constexpr std::array<const char*, 4> kFactions{"Human", "Demon", "Undead", "Neutral"};
constexpr std::array<const char*, 3> kTypes{"Icons/Bow", "Icons/Sword", "Icons/Staff"};

// Indexed by the result of IndexAfter, so only after it has been found not to be -1.
const Color kRarityColor[] = {{0.45f, 0.5f, 0.58f, 1}, {0.26f, 0.48f, 0.86f, 1}, {0.62f, 0.32f, 0.84f, 1}};
const Color kFactionColor[] = {{0.3f, 0.55f, 0.95f, 1}, {0.86f, 0.26f, 0.22f, 1}, {0.45f, 0.75f, 0.4f, 1},
                               {0.82f, 0.7f, 0.4f, 1}};

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Darkens without touching alpha, so a shaded colour stays as opaque as its base.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Fills the whole of `size`, oblong or not, with three layers from back to front. The inner panel
// covers -0.45 to 0.25 of the height and the pale strip -0.41 to -0.31, so the strip lies within
// the panel.
void Card(DisplayList& out, Vec2 c, Vec2 size, Color base, Color tint) {
    const float r = std::min(size.x, size.y) * 0.12f;
    out.AddRect(c, size, Mul(Shade(base, 0.55f), tint), 0, r);
    out.AddRect({c.x, c.y - size.y * 0.1f}, {size.x * 0.9f, size.y * 0.7f}, Mul(base, tint), 0, r * 0.8f);
    out.AddRect({c.x, c.y - size.y * 0.36f}, {size.x * 0.8f, size.y * 0.1f}, Mul({1, 1, 1, 0.12f}, tint), 0, r * 0.4f);
}

// Points are fractions of the pen's size around its centre. Each outline is a slightly larger
// shape in ink painted first, so the order of the calls matters. Values other than 0 to 2 get the
// leaf.
void Emblem(const IconPen& b, int faction) {
    const Color ink{0.1f, 0.08f, 0.12f, 1}, light{0.96f, 0.94f, 0.9f, 1};
    switch (faction) {
        case 0:  // a shield with a cross
            b.Poly(ink, {{-0.42f, 0.46f}, {0.42f, 0.46f}, {0.4f, -0.05f}, {0, -0.5f}, {-0.4f, -0.05f}});
            b.Poly(kFactionColor[0], {{-0.34f, 0.38f}, {0.34f, 0.38f}, {0.32f, -0.04f}, {0, -0.4f}, {-0.32f, -0.04f}});
            b.Poly(light, {{-0.06f, 0.32f}, {0.06f, 0.32f}, {0.06f, -0.3f}, {-0.06f, -0.3f}});
            b.Poly(light, {{-0.26f, 0.14f}, {0.26f, 0.14f}, {0.26f, 0.02f}, {-0.26f, 0.02f}});
            break;
        // The horns come before the head, whose discs then cover their inner ends.
        case 1:  // a horned head
            b.Poly(ink, {{-0.46f, 0.5f}, {-0.2f, 0.05f}, {-0.36f, 0.08f}});
            b.Poly(ink, {{0.46f, 0.5f}, {0.2f, 0.05f}, {0.36f, 0.08f}});
            b.Disc(ink, {0, -0.06f}, 0.38f);
            b.Disc(kFactionColor[1], {0, -0.06f}, 0.31f);
            b.Poly({1.f, 0.85f, 0.2f, 1}, {{-0.2f, 0.02f}, {-0.06f, -0.06f}, {-0.2f, -0.1f}});
            b.Poly({1.f, 0.85f, 0.2f, 1}, {{0.2f, 0.02f}, {0.06f, -0.06f}, {0.2f, -0.1f}});
            break;
        // The jaw is painted after the ink disc and starts inside the light one, so no dark line
        // parts it from the head.
        case 2:  // a skull
            b.Disc(ink, {0, 0.06f}, 0.42f);
            b.Disc(light, {0, 0.06f}, 0.35f);
            b.Poly(light, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.16f, -0.42f}, {-0.16f, -0.42f}});
            b.Disc(kFactionColor[2], {-0.14f, 0.04f}, 0.1f);
            b.Disc(kFactionColor[2], {0.14f, 0.04f}, 0.1f);
            b.Poly(ink, {{-0.04f, -0.1f}, {0.04f, -0.1f}, {0, -0.02f}});
            break;
        default:  // a leaf
            b.Poly(ink, {{0, 0.5f}, {0.34f, 0.12f}, {0.3f, -0.24f}, {0, -0.48f}, {-0.3f, -0.24f}, {-0.34f, 0.12f}});
            b.Poly(kFactionColor[3], {{0, 0.4f}, {0.26f, 0.1f}, {0.22f, -0.2f}, {0, -0.38f}, {-0.22f, -0.2f}, {-0.26f, 0.1f}});
            b.Poly(ink, {{-0.025f, 0.3f}, {0.025f, 0.3f}, {0.025f, -0.44f}, {-0.025f, -0.44f}});
            break;
    }
}

// Looks for an exact match of what follows the prefix: "Heroes/Back/Rare" gives 1,
// "Heroes/Back/Empty" gives -1. A wrong prefix gives -1 as well, so the caller can simply go on to
// the next family.
template <std::size_t N>
int IndexAfter(std::string_view sprite, std::string_view prefix, const std::array<const char*, N>& names) {
    if (!sprite.starts_with(prefix)) return -1;
    sprite.remove_prefix(prefix.size());
    for (std::size_t i = 0; i < N; ++i)
        if (sprite == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

namespace HeroBadgeSprite {
// An index out of range falls back to the free-slot background. The test must come before the
// cast, which would turn a negative index into a huge one.
std::string RarityBack(int r) { return r >= 0 && r < 3 ? std::string("Heroes/Back/") + kRarities[static_cast<std::size_t>(r)] : emptySlot; }
std::string RarityBadge(int r) { return r >= 0 && r < 3 ? std::string("Heroes/Badge/") + kRarities[static_cast<std::size_t>(r)] : ""; }
std::string Faction(int f) { return f >= 0 && f < 4 ? std::string("Heroes/Faction/") + kFactions[static_cast<std::size_t>(f)] : ""; }
std::string FactionBack(int f) { return f >= 0 && f < 4 ? std::string("Heroes/FactionBack/") + kFactions[static_cast<std::size_t>(f)] : ""; }
// The table holds whole names under "Icons/", which DrawHeroBadge turns down at its first test.
std::string Type(int t) { return t >= 0 && t < 3 ? kTypes[static_cast<std::size_t>(t)] : ""; }
}  // namespace HeroBadgeSprite

bool DrawHeroBadge(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out) {
    if (!sprite.starts_with("Heroes/")) return false;
    // The pen takes the smaller side, so discs and emblems stay undistorted in an oblong box.
    const IconPen box{out, center, std::min(size.x, size.y), color};
    if (sprite == HeroBadgeSprite::emptySlot) {
        out.AddRect(center, size, Mul({0.16f, 0.15f, 0.2f, 1}, color), 0, std::min(size.x, size.y) * 0.12f);
        // The inner rectangle leaves 7 percent of the size as a border on each side.
        out.AddRect(center, size * 0.86f, Mul({0.11f, 0.1f, 0.14f, 1}, color), 0, std::min(size.x, size.y) * 0.1f);
        return true;
    }
    if (sprite == HeroBadgeSprite::noBonus) {
        box.Disc({0.1f, 0.08f, 0.12f, 1}, {0, 0}, 0.48f);
        box.Disc({0.35f, 0.33f, 0.4f, 1}, {0, 0}, 0.4f);
        box.Poly({0.1f, 0.08f, 0.12f, 1}, {{-0.3f, 0.22f}, {-0.22f, 0.3f}, {0.3f, -0.22f}, {0.22f, -0.3f}});
        return true;
    }
    // The greyed currency is the ordinary reward icon with its tint multiplied by 0.55: a white
    // tint becomes mid grey, and alpha is kept.
    if (sprite == HeroBadgeSprite::greyGold) return DrawRewardIcon("Icons/Gold", center, size, Mul(color, {0.55f, 0.55f, 0.55f, 1}), out);
    if (sprite == HeroBadgeSprite::greyCrystal)
        return DrawRewardIcon("Icons/Crystal", center, size, Mul(color, {0.55f, 0.55f, 0.55f, 1}), out);
    if (int r = IndexAfter(sprite, "Heroes/Back/", kRarities); r >= 0) {
        Card(out, center, size, kRarityColor[r], color);
        return true;
    }
    if (int r = IndexAfter(sprite, "Heroes/Badge/", kRarities); r >= 0) {
        box.Disc({0.1f, 0.08f, 0.12f, 1}, {0, 0}, 0.5f);
        box.Disc(kRarityColor[r], {0, 0}, 0.43f);
        box.Disc({1, 1, 1, 0.18f}, {0, 0.12f}, 0.26f);
        return true;
    }
    // The slash that ends each prefix keeps the two faction families apart:
    // "Heroes/FactionBack/Human" does not start with "Heroes/Faction/".
    if (int f = IndexAfter(sprite, "Heroes/FactionBack/", kFactions); f >= 0) {
        box.Disc({0.1f, 0.08f, 0.12f, 1}, {0, 0}, 0.5f);
        box.Disc(Shade(kFactionColor[f], 0.45f), {0, 0}, 0.44f);
        return true;
    }
    if (int f = IndexAfter(sprite, "Heroes/Faction/", kFactions); f >= 0) {
        Emblem(box, f);
        return true;
    }
    // Reached by names under "Heroes/" that match no family; nothing has been drawn for them.
    return false;
}

}  // namespace tf
