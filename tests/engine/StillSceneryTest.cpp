/*
 * Checks when a kept picture of still scenery may be used again and which items count as still.
 * StillScenery::Matches compares a display list with the look it remembers and takes over the new
 * look when they differ. BuildDisplayList supplies the count of still items that this comparison
 * relies on, taken from the canvases drawn first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/DisplayList.h"
#include "engine/DisplayListBuilder.h"
#include "engine/StillScenery.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

// A hill, a cloud that drifts, a sign with a word on it, and a unit in front.
DisplayList Scenery(float cloudX) {
    DisplayList list;
    list.width = 320;
    list.height = 200;
    list.AddRect({160, 150}, {320, 100}, {0.2f, 0.6f, 0.2f, 1});
    list.BeginPolygon({0.3f, 0.5f, 0.3f, 1});
    for (Vec2 p : {Vec2{0, 100}, Vec2{80, 60}, Vec2{160, 100}}) list.AddPoint(p);
    // This is item 2, and it lies inside the still part of the list. Being live, it may move there
    // without making the kept scenery outdated.
    list.AddCircle({cloudX, 30}, 12, {1, 1, 1, 0.8f}).live = true;
    list.BeginText({200, 90}, {60, 20}, 14, Color::White());
    list.AddRun("Inn", Color::White());
    // Counted before the unit is added: the still items are the front of the list, and whatever
    // follows is outside the comparison.
    list.stillItems = static_cast<uint32_t>(list.items.size());
    list.AddCircle({100, 150}, 10, {1, 0, 0, 1});
    return list;
}

TEST(StillSceneryTest, TheKeptSceneryIsRightUntilAStillItemOrTheScreenChanges) {
    const struct {
        const char* change;
        std::function<void(DisplayList&)> apply;
        bool stillMatches;
    } cases[] = {
        {"nothing", [](DisplayList&) {}, true},
        {"the cloud drifted", [](DisplayList& l) { l.items[2].center.x += 3; }, true},
        {"the unit in front moved", [](DisplayList& l) { l.items.back().center.x += 3; }, true},
        {"the field was tinted", [](DisplayList& l) { l.items[0].color.a = 0.5f; }, false},
        {"a point of the hill moved", [](DisplayList& l) { l.points[1].y -= 1; }, false},
        {"the sign says another word", [](DisplayList& l) { l.chars[0] = 'W'; }, false},
        {"the screen is taller", [](DisplayList& l) { l.height = 240; }, false},
        {"the clear colour changed", [](DisplayList& l) { l.clearColor.r = 1; }, false},
        {"the cloud is still now", [](DisplayList& l) { l.items[2].live = false; }, false},
        {"one item fewer is still", [](DisplayList& l) { --l.stillItems; }, false},
    };
    for (const auto& c : cases) {
        StillScenery still;
        EXPECT_FALSE(still.Matches(Scenery(40))) << "the first look is new";
        DisplayList next = Scenery(40);
        c.apply(next);
        EXPECT_EQ(still.Matches(next), c.stillMatches) << c.change;
        // Matches has a side effect: the failed look above has replaced the kept one, so the same
        // list matches when asked again.
        EXPECT_TRUE(still.Matches(next)) << c.change << ": the new look is kept";
    }
    StillScenery still;
    DisplayList none = Scenery(40);
    none.stillItems = 0;
    // With no still items there is nothing to keep, so even the same list asked twice does not
    // match.
    EXPECT_FALSE(still.Matches(none));
    EXPECT_FALSE(still.Matches(none));
}

TEST(StillSceneryTest, OnlyStillCanvasesDrawnFirstAreStillItems) {
    for (const bool fieldIsStill : {true, false}) {
        World world;
        world.screen = {400, 300};
        auto canvasWithPanel = [&](const char* name, int order, bool still) {
            SceneObject& root = world.Create(name);
            auto& canvas = root.AddComponent<Canvas>();
            canvas.sortingOrder = order;
            canvas.still = still;
            SceneObject& panel = world.Create("Panel", &root);
            panel.AddComponent<RectLayout>();
            panel.AddComponent<Picture>();
        };
        canvasWithPanel("Field", 0, fieldIsStill);
        canvasWithPanel("Hud", 1, false);
        canvasWithPanel("Late scenery", 2, true);  // over the interface: not behind everything
        DisplayList list;
        BuildDisplayList(world, list);
        ASSERT_EQ(list.items.size(), 3u);
        // Counting stops at the first canvas that is not still. With a still field that is the
        // Hud, which gives 1; otherwise it is the field itself, which gives 0. The late scenery is
        // marked still but drawn after the Hud, so it is left out both times.
        EXPECT_EQ(list.stillItems, fieldIsStill ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tf
