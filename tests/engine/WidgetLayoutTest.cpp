#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Layout.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

SceneObject& Placed(World& w, SceneObject& parent, Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot) {
    SceneObject& o = w.Create("widget", &parent);
    auto& l = o.AddComponent<RectLayout>();
    l.anchor = anchor;
    l.offset = offset;
    l.size = size;
    l.pivot = pivot;
    return o;
}

void ExpectRect(const World& w, const SceneObject& o, Vec2 min, Vec2 max) {
    ScreenRect r;
    ASSERT_TRUE(ResolveRect(w, o, r));
    EXPECT_NEAR(r.Min().x, min.x, 0.01f);
    EXPECT_NEAR(r.Min().y, min.y, 0.01f);
    EXPECT_NEAR(r.Max().x, max.x, 0.01f);
    EXPECT_NEAR(r.Max().y, max.y, 0.01f);
}

TEST(WidgetLayoutTest, AnchoredWidgetFollowsTheScreenAndNeverLeavesIt) {
    World w;
    SceneObject& canvas = w.Create("canvas");
    canvas.AddComponent<Canvas>();
    // 200x50 in the top right corner, 20 units from both edges.
    SceneObject& badge = Placed(w, canvas, {1, 1}, {-20, -20}, {200, 50}, {1, 1});

    w.screen = {1280, 720};
    ExpectRect(w, badge, {1060, 650}, {1260, 700});
    w.screen = {2560, 1440};  // twice the reference: twice the pixels
    ExpectRect(w, badge, {2120, 1300}, {2520, 1400});
    w.screen = {720, 1280};  // portrait: scaled by the width, still in the corner
    const float s = 720.f / 1280.f;
    ExpectRect(w, badge, {720 - 220 * s, 1280 - 70 * s}, {720 - 20 * s, 1280 - 20 * s});

    canvas.GetComponent<Canvas>()->scaleWithScreen = false;
    ExpectRect(w, badge, {500, 1210}, {700, 1260});
}

TEST(WidgetLayoutTest, GroupsStretchAndLocalMovesCompose) {
    World w;
    SceneObject& canvas = w.Create("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& window = w.Create("window", &canvas);  // no layout: a group with the screen's rect
    SceneObject& background = Placed(w, window, {0.5f, 0.5f}, {}, {0, 0}, {0.5f, 0.5f});
    background.GetComponent<RectLayout>()->stretchWidth = true;
    background.GetComponent<RectLayout>()->stretchHeight = true;
    SceneObject& panel = Placed(w, window, {0.5f, 0.5f}, {0, 0}, {400, 300}, {0.5f, 0.5f});
    SceneObject& button = Placed(w, panel, {0.5f, 0}, {0, 40}, {100, 40}, {0.5f, 0.5f});

    ExpectRect(w, background, {0, 0}, {1280, 720});
    ExpectRect(w, button, {590, 230}, {690, 270});
    // A panel slid up by twice the screen height takes its buttons off the screen.
    panel.transform.localPosition.y = 2 * 720;
    ExpectRect(w, button, {590, 230 + 1440}, {690, 270 + 1440});
    // A panel scaled about its pivot scales its children's places and sizes.
    panel.transform.localPosition.y = 0;
    panel.transform.localScale = {0.5f, 0.5f, 1};
    ExpectRect(w, button, {615, 360 + 0.5f * -130}, {665, 360 + 0.5f * -90});
    // Turned a quarter: the button's centre swings round the panel's centre.
    panel.transform.localScale = {1, 1, 1};
    panel.transform.localEulerAngles = {0, 0, 90};
    ScreenRect r;
    ASSERT_TRUE(ResolveRect(w, button, r));
    EXPECT_NEAR(r.center.x, 640 + 110, 0.01f);
    EXPECT_NEAR(r.center.y, 360, 0.01f);
    EXPECT_NEAR(r.rotation, 90, 1e-4f);
}

TEST(WidgetLayoutTest, WorldCanvasHangsOverItsObject) {
    World w;
    SceneObject& camObj = w.Create("camera");
    camObj.AddComponent<Camera>().orthographicSize = 5;  // 72 pixels per unit at 720 high
    SceneObject& unit = w.Create("unit");
    unit.transform.localPosition = {1, 2, 0};
    unit.transform.localEulerAngles = {0, 180, 0};  // facing left: the bar must not mirror
    SceneObject& canvas = w.Create("CanvasLife", &unit);
    canvas.AddComponent<Canvas>().worldSpace = true;
    SceneObject& bar = Placed(w, canvas, {0.5f, 0.5f}, {}, {100, 10}, {0.5f, 0.5f});
    bar.transform.localPosition = {0, 0.5f, 0};  // world units above the canvas

    ScreenRect r;
    ASSERT_TRUE(ResolveRect(w, bar, r));
    EXPECT_NEAR(r.center.x, 640 + 72, 0.01f);
    EXPECT_NEAR(r.center.y, 360 + 144 + 36, 0.01f);
    EXPECT_NEAR(r.size.x, 72, 0.01f);
    EXPECT_NEAR(r.size.y, 7.2f, 0.01f);

    w.Destroy(&camObj);
    w.RunFrames(1);
    EXPECT_FALSE(ResolveRect(w, bar, r));
}

}  // namespace
}  // namespace tf
