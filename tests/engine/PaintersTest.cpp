/*
 * Checks which painter BuildDisplayList picks for a sprite or a figure. Sprites are looked up by
 * exact name, then by the prefix of a family, and otherwise get the engine's own drawing. Figures
 * go by the look of their SpriteRig, then to a default painter, and have no built-in drawing to
 * fall back on. Sprite tests tell painters apart by the radius of the circle they add, figure
 * tests by a log of calls.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

// A painter that leaves one circle of its own radius, to tell painters apart in the list.
SpritePainter Mark(float radius) {
    // The radius is captured by value because the painter is called long after Mark has returned.
    return [radius](const SpritePaint& p) { p.pen.out.AddCircle({0, 0}, radius, p.sprite.color); };
}

TEST(Painters, NamesFirstThenFamiliesThenTheEnginesOwnDrawing) {
    World w;
    w.Create("camera").AddComponent<Camera>();
    Painters painters;
    painters.AddSprite("fx_glow", Mark(1));
    painters.AddSpriteFamily("weapon_", Mark(2));
    // Registered after the family whose prefix it shares, yet it must win for "weapon_bow": an
    // exact name beats a family whatever the order of the calls.
    painters.AddSprite("weapon_bow", Mark(3));
    painters.AddSprite("fx_glow", Mark(9));  // refused: the first painter stays
    painters.AddSpriteFamily("weapon_", Mark(9));
    // A second registration leaves the first in force and is noted in Refused, where a family
    // appears as its prefix with a star.
    EXPECT_EQ(painters.Refused(), (std::vector<std::string>{"fx_glow", "weapon_*"}));

    // The three circles come from registered painters. The other rows have no painter and show the
    // engine's choice by kind; their radius of 0 means that the radius is not checked.
    struct Case {
        const char* sprite;
        DrawItem::Kind kind;
        float radius;  // of a painter's circle
    } cases[] = {
        {"fx_glow", DrawItem::Kind::circle, 1},   {"weapon_axe", DrawItem::Kind::circle, 2},
        {"weapon_bow", DrawItem::Kind::circle, 3}, {"triangle", DrawItem::Kind::polygon, 0},
        {"", DrawItem::Kind::rect, 0},              {"pictures/tree.png", DrawItem::Kind::image, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        SceneObject& o = w.Create("sprite");
        o.AddComponent<SpriteRenderer>().sprite = c.sprite;
        DisplayList list;
        BuildDisplayList(w, list, painters);
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].kind, c.kind);
        if (c.radius > 0) {
            EXPECT_EQ(list.items[0].radius, c.radius);
        }
        // Each case expects exactly one item, so its sprite has to be gone before the next one is
        // made.
        w.Destroy(&o);
        w.Frame(1.0 / 60);
    }
}

TEST(Painters, AFigureIsPaintedByItsLookOrTheDefaultAndWithoutEitherNotAtAll) {
    World w;
    w.Create("camera").AddComponent<Camera>();
    SceneObject& body = w.Create("body");
    SpriteRig& rig = body.AddComponent<SpriteRig>();
    std::vector<std::string> painted;
    // Makes a painter that draws nothing and just notes its own label and the look it was given,
    // as in "rat:rat". It holds painted by reference, so that vector has to outlive the painters.
    auto record = [&painted](std::string who) {
        return [&painted, who](const FigurePaint& f) { painted.push_back(who + ":" + f.rig.look); };
    };
    DisplayList list;
    rig.look = "rat";
    // No painters are passed here, so the figure leaves the list empty.
    BuildDisplayList(w, list);
    EXPECT_TRUE(list.items.empty());

    Painters painters;
    painters.AddFigure("rat", record("rat"));
    BuildDisplayList(w, list, painters);
    rig.look = "knight";
    BuildDisplayList(w, list, painters);  // no painter for it, and no default
    painters.SetDefaultFigure(record("default"));
    BuildDisplayList(w, list, painters);
    // Three builds were given painters but two entries are expected, since the knight was skipped
    // until a default was set.
    EXPECT_EQ(painted, (std::vector<std::string>{"rat:rat", "default:knight"}));
}

}  // namespace
}  // namespace tf
