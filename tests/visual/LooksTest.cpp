/*
 * Checks the drawn looks without a window: pictures are drawn into a DisplayList, and the tests
 * examine its items, colours and points. Backgrounds are tested for coverage, for variants that
 * differ and for correctly marked movement. Effects are matched against the shared templates by
 * name, which needs all kinds registered first. Figures are drawn once per condition and compared
 * with a plain one, so the checks depend on differences and not on exact artwork.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "abilities/AllKinds.h"
#include "content/Backgrounds.h"
#include "content/EffectLooks.h"
#include "content/GameContent.h"
#include "content/SceneValues.h"
#include "content/SharedTemplates.h"
#include "content/looks/Figures.h"
#include "engine/Animator.h"
#include "engine/DisplayList.h"
#include "engine/StillScenery.h"
#include "engine/World.h"
#include "units/ProjectileLogic.h"
#include "units/UnitKinds.h"

namespace tf {
namespace {

// Takes each name through BackgroundSprite and back through ParseBackgroundName, so the two must
// agree on layer and variant. The counts come from the content's own constants, so a raised count
// is tested without a change here.
TEST(LooksTest, EveryBackgroundOfEveryModeIsPaintedAndVariantsDiffer) {
    struct Mode {
        BackgroundName::Mode mode;
        int variants;
    };
    for (const Mode m : {Mode{BackgroundName::Mode::level, kLevelBackgrounds}, Mode{BackgroundName::Mode::arena, kArenaBackgrounds},
                         Mode{BackgroundName::Mode::prison, kPrisonBackgrounds}})
        for (int layer = 0; layer < static_cast<int>(kBackgroundLayers.size()); ++layer) {
            std::set<std::size_t> looks;
            for (int v = 0; v < m.variants; ++v) {
                const std::string name = BackgroundSprite(m.mode, layer, v);
                BackgroundName parsed;
                ASSERT_TRUE(ParseBackgroundName(name, parsed)) << name;
                EXPECT_EQ(parsed.layer, layer);
                EXPECT_EQ(parsed.variant, v);
                DisplayList out;
                out.width = 1280;
                out.height = 720;
                ASSERT_TRUE(DrawBackgroundPicture(name, {640, 360}, {1440, 720}, Color::White(), 0, out)) << name;
                EXPECT_GE(out.items.size(), 5u) << name;
                // Folds the picture into one number from the item count and each item's colour and
                // position. Multiplying by 131 makes the order of the items count too. The sum
                // goes through a signed integer because it can be negative, and converting a
                // negative float straight to an unsigned type is undefined. Items without points
                // add 0 instead of reading a point.
                std::size_t look = out.items.size();
                for (const DrawItem& it : out.items)
                    look = look * 131 + static_cast<std::size_t>(static_cast<int64_t>(
                                            it.color.r * 1000 + it.color.g * 7 + it.center.x +
                                            (it.count ? out.points[it.first].x : 0)));
                looks.insert(look);
            }
            // Two variants that draw the same picture give the same number, and the set then holds
            // fewer entries than there are variants.
            EXPECT_EQ(looks.size(), static_cast<std::size_t>(m.variants)) << "layer " << layer;
        }
    DisplayList out;
    // A name that is wrong only in its mode, layer or variant must be refused with false, not
    // painted as some other background.
    for (const char* other : {"Backgrounds/Level/Sky_0", "Backgrounds/Moon/BackDecor_0", "Backgrounds/Level/BackDecor_x",
                              "Items/Helmets/Iron Helm", ""})
        EXPECT_FALSE(DrawBackgroundPicture(other, {0, 0}, {10, 10}, Color::White(), 0, out)) << other;
}

// The field behind a battle is kept as a picture between frames: whatever of it moves must
// be marked live, or the picture would be painted again on every frame (or show a still).
TEST(LooksTest, EveryBackgroundMarksWhatMovesAsLive) {
    struct Mode {
        BackgroundName::Mode mode;
        int variants;
    };
    for (const Mode m : {Mode{BackgroundName::Mode::level, kLevelBackgrounds}, Mode{BackgroundName::Mode::arena, kArenaBackgrounds},
                         Mode{BackgroundName::Mode::prison, kPrisonBackgrounds}})
        for (int v = 0; v < m.variants; ++v) {
            // A fresh keeper for every variant: it holds nothing at time 0, so the first
            // comparison must fail. The later ones must all match, because anything that moves is
            // marked live and left out of the comparison. An unmarked moving part would make one
            // of them fail.
            StillScenery still;
            for (float time : {0.f, 0.37f, 5.2f, 61.f}) {
                DisplayList out;
                out.width = 1280;
                out.height = 720;
                for (int layer = 0; layer < static_cast<int>(kBackgroundLayers.size()); ++layer)
                    DrawBackgroundPicture(BackgroundSprite(m.mode, layer, v), {640, 360}, {1440, 720}, Color::White(), time, out);
                // Set after all layers are drawn, so that the whole background counts as scenery.
                out.stillItems = static_cast<uint32_t>(out.items.size());
                EXPECT_EQ(still.Matches(out), time > 0) << BackgroundSprite(m.mode, 0, v) << " at " << time << " s";
            }
        }
}

// Each ability kind shows an effect when its content names none, and every effect comes
// back to the pool when the field is cleared (the "Ability" tag).
TEST(LooksTest, EveryAbilityKindHasAnEffectOfItsOwn) {
    // Collects the names of the shared templates first, then asks for each kind's default effect.
    // An effect name without a template of that name fails, as there would be nothing to show.
    World world;
    const DefaultEffects effects = LoadGameContent(world.resources).effects;
    RegisterAllKinds();
    std::set<std::string> shared;
    for (const SceneObject* t : BuildSharedTemplates(world)) {
        shared.insert(t->name);
        if (t->name.starts_with("Effect_")) {
            EXPECT_EQ(t->tag, "Ability") << t->name;
            EXPECT_GT(t->childCount(), 0) << t->name;
        }
    }
    // Kinds that are expected to have no default effect. A new kind without one fails the test
    // until it gets an effect or is listed here.
    const std::set<std::string> showNothing = {"HeroLogic", "Hero_DoubleAttack", "Hero_MagickShield"};
    for (const std::string& kind : UnitKinds::Names()) {
        if (kind != "HeroLogic" && !kind.starts_with("Hero_")) continue;  // kinds other tests made up
        const std::string effect(effects.For(kind));
        if (showNothing.count(kind)) {
            EXPECT_EQ(effect, "") << kind;
            continue;
        }
        EXPECT_TRUE(shared.count(effect)) << kind << " -> \"" << effect << "\"";
    }
    // The arrow volley's ability template is the arrow it shoots.
    EXPECT_EQ(effects.For("Hero_RoundDamageDistance"), "Arrow");
    // Passing a field name asks for the effect of that one field instead of the kind's main
    // effect.
    EXPECT_EQ(effects.For("Hero_Provocation", "provocationPrebab"), "Effect_Taunt");
}

// A figure drawn in one pose, returning its items' average colour and horizontal reach.
struct Drawn {
    // Holds the sum of the colours while the items are read and becomes the average at the end.
    // The reach starts inside out, so the first point replaces both ends.
    Color mean;
    float minX = 1e9f, maxX = -1e9f;
    int yellow = 0;
};
// Builds a new world each time, so no state passes from one figure to the next. No animator is
// given, so the figures differ only in tint, facing and marks.
Drawn DrawFigure(Color tint, bool faceLeft, uint32_t marks) {
    World world;
    SceneObject& o = world.Create("Body");
    if (faceLeft) o.transform.localEulerAngles = {0, 180, 0};
    auto& rig = o.AddComponent<SpriteRig>();
    rig.look = "warrior";
    rig.material.color = tint;
    RigColors colors = DefaultRigColors("warrior");
    colors.marks = marks;
    WorldView view;
    view.cameraAt = {0, 1};
    DisplayList out;
    DrawRig(rig, nullptr, colors, o.transform.WorldMatrix(), view, out);
    Drawn d;
    for (const DrawItem& it : out.items) {
        // Each item counts once whatever its size, so this is an average over items, not over the
        // painted area.
        d.mean = {d.mean.r + it.color.r, d.mean.g + it.color.g, d.mean.b + it.color.b, 1};
        if (it.color.r > 0.9f && it.color.g > 0.8f && it.color.b < 0.4f) ++d.yellow;
        for (Vec2 p : out.Points(it)) {
            d.minX = std::min(d.minX, p.x);
            d.maxX = std::max(d.maxX, p.x);
        }
    }
    // With no items the divisor is 1, which avoids a division by zero and leaves the average
    // black.
    const float n = static_cast<float>(std::max<std::size_t>(1, out.items.size()));
    d.mean = {d.mean.r / n, d.mean.g / n, d.mean.b / n, 1};
    return d;
}

// The tint's alpha is the strength of the flash: at 0.5 the three average channels together must
// rise by more than 0.3 over the plain figure.
TEST(LooksTest, HurtFlashFacingAndConditionsShowOnTheFigure) {
    const Drawn plain = DrawFigure({1, 1, 1, 0}, false, 0);
    const Drawn flash = DrawFigure({1, 1, 1, 0.5f}, false, 0);
    EXPECT_GT(flash.mean.r + flash.mean.g + flash.mean.b, plain.mean.r + plain.mean.g + plain.mean.b + 0.3f);
    // Turned to face left, the figure (sword forward) reaches to the other side of its feet.
    const Drawn left = DrawFigure({1, 1, 1, 0}, true, 0);
    // The figure stands at x = 0 and the camera looks at x = 0, so its feet are in the middle
    // column. The sword must reach further to the right of it when facing right, and further to
    // the left when turned.
    const float feet = 640;
    EXPECT_GT(plain.maxX - feet, feet - plain.minX);
    EXPECT_GT(feet - left.minX, left.maxX - feet);
    // Stunned: stars over the head.
    EXPECT_GE(DrawFigure({1, 1, 1, 0}, false, RigMark::stun).yellow, plain.yellow + 3);
}

}  // namespace
}  // namespace tf
