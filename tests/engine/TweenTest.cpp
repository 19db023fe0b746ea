/*
 * Checks the easing curves by themselves, then drives tweens through a World and reads where they
 * stand midway and where they land. A test starts tweens through the helpers or
 * world.tweens.Start, steps the world with RunFrames and compares the transform, color or active
 * count. A frame is 1/60 s, so 30 frames make a 0.5 s tween, and the frame counts in the tests
 * follow from the durations.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

struct Host : ComponentOf<Host> {};

struct TweenTest : ::testing::Test {
    World world;
    // Must stay below world: members are initialised in the order they are declared, and this one
    // is made by it.
    SceneObject& obj = world.Create("obj");
};

TEST(TweenEase, CurveValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Time outside 0..1 is clamped: linear at 1.5 gives 1, inOutQuad at -1 gives 0. The quadratic
    // halves mirror each other: 2 * 0.25 * 0.25 = 0.125 and 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::linear, 0.25f, 0.25f},   {Ease::linear, 1.5f, 1.f},       {Ease::inOutQuad, 0.f, 0.f},
        {Ease::inOutQuad, 0.25f, 0.125f}, {Ease::inOutQuad, 0.5f, 0.5f}, {Ease::inOutQuad, 0.75f, 0.875f},
        {Ease::inOutQuad, 1.f, 1.f},    {Ease::inOutQuad, -1.f, 0.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Tweens::Evaluate(c.ease, c.t), c.expected) << c.t;
}

TEST_F(TweenTest, MoveRunsOnGameTimeAndLandsWithAWaitOfTheSameLength) {
    Host& host = obj.AddComponent<Host>();
    Vec3 atWaitEnd{};
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name
    // that outlives the routine; a temporary would be gone after the first suspension.
    auto r = [&]() -> Routine {
        TweenMove(obj, {10, 0, 0}, 0.5f, Ease::linear);
        co_await Wait(0.5);
        atWaitEnd = obj.transform.position();
    };
    host.StartRoutine(r());
    world.RunFrames(15);
    EXPECT_NEAR(obj.transform.position().x, 5.f, 1e-4f);
    world.time.SetTimeScale(0);
    world.RunFrames(30);
    EXPECT_NEAR(obj.transform.position().x, 5.f, 1e-4f);  // paused: no progress
    world.time.SetTimeScale(1);
    world.RunFrames(15);
    EXPECT_EQ(obj.transform.position().x, 10.f);
    EXPECT_NEAR(atWaitEnd.x, 10.f * 29 / 30, 1e-3f);  // the wait ends in the tween's last frame, just before it lands
    EXPECT_EQ(world.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, RotationShortAndLongWay) {
    struct Case {
        const char* name;
        float from, to;
        bool longWay;
        float halfway, end;
    };
    // The end angle is not wrapped: 350 to 10 adds 20 and stops at 370. In the last case the start
    // counts as 330, not -30, so halfway is 330 - 1411 / 2 = -375.5.
    const Case cases[] = {
        {"short way over 0", 350, 10, false, 360, 370},
        {"short way back", 10, 350, false, 0, -10},
        {"long way: five turns down", 0, -1800, true, -900, -1800},
        {"long way from a negative angle", -30, -1081, true, -375.5f, -1081},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj.transform.localEulerAngles.z = c.from;
        TweenRotateZ(obj, c.to, 1.f, Ease::linear, c.longWay);
        world.RunFrames(30);
        EXPECT_NEAR(obj.transform.localEulerAngles.z, c.halfway, 1e-2f);
        world.RunFrames(30);
        EXPECT_NEAR(obj.transform.localEulerAngles.z, c.end, 1e-3f);
    }
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    bool completed = false;
    TweenScale(obj, 2.f, 0.5f);
    // TweenScale has no completion callback here, so a second tween on the same object shows that
    // destroying the target drops the callback too.
    world.tweens.Start(&obj, 0.5f, Ease::linear, [](float) {}, [&] { completed = true; });
    world.RunFrames(5);
    world.Destroy(&obj);
    world.RunFrames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationLandsAtOnce) {
    bool completed = false;
    // Both callbacks run inside Start, the setter with t = 1, so y is 3 before any frame has run.
    world.tweens.Start(&obj, 0.f, Ease::inOutQuad, [&](float t) { obj.transform.localPosition.y = 3 * t; },
                       [&] { completed = true; });
    EXPECT_EQ(obj.transform.localPosition.y, 3.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(world.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TimePastTheEndIsHandedToTheNextTween) {
    // 0.04 s + 0.06 s chained: at 1/60 s frames the second lands at 0.1 s, the sixth frame.
    int landedFrame = 0;
    // The first tween ends in frame 3 (0.05 s) with 0.01 s to spare, and the second starts with
    // that. Begun from zero it would land in frame 7.
    world.tweens.Start(&obj, 0.04f, Ease::linear, [](float) {}, [&] {
        world.tweens.Start(&obj, 0.06f, Ease::linear, [](float) {},
                           [&] { landedFrame = static_cast<int>(world.time.frameCount()); });
    });
    world.RunFrames(10);
    EXPECT_EQ(landedFrame, 6);
}

TEST_F(TweenTest, RealTimeTweensMoveWhilePausedAndKillStops) {
    world.time.SetTimeScale(0);
    const uint64_t id = TweenLocalMoveY(obj, 400.f, 0.25f, Ease::linear);
    world.tweens.SetIgnoreTimeScale(id);
    world.RunFrames(15);
    EXPECT_EQ(obj.transform.localPosition.y, 400.f);
    EXPECT_FALSE(world.tweens.IsActive(id));

    const uint64_t other = TweenLocalMoveY(obj, 0.f, 0.25f, Ease::linear);
    world.tweens.SetIgnoreTimeScale(other);
    world.RunFrames(3);
    // Three of 15 frames have taken y from 400 to 320; a killed tween leaves the value there and
    // neither lands nor goes back.
    world.tweens.Kill(other);
    world.RunFrames(30);
    EXPECT_NEAR(obj.transform.localPosition.y, 400.f * 12 / 15, 1e-2f);
}

TEST_F(TweenTest, HelpersLandOnTheirTargets) {
    Picture& picture = obj.AddComponent<Picture>();
    Label& label = world.Create("label").AddComponent<Label>();
    label.color = {0.2f, 0.4f, 0.6f, 1};
    SceneObject& camObj = world.Create("camera");
    Camera& cam = camObj.AddComponent<Camera>();
    SceneObject& child = world.Create("child", &obj);
    // TweenMove aims at a world position, so under a parent scaled by 2 the child's world x of 4
    // is a local x of 2.
    obj.transform.localScale = {2, 2, 2};

    TweenColor(picture, Color::Black(0.5f), 0.5f);
    TweenFade(label, 0.f, 0.5f);
    TweenCameraZoom(cam, 3.f, 0.5f);
    TweenMove(child, {4, 4, 0}, 0.5f);
    TweenScale(camObj, Vec3{1, 2, 3}, 0.5f);
    world.RunFrames(15);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);  // the default curve is symmetric about its middle
    world.RunFrames(15);
    EXPECT_EQ(picture.color, Color::Black(0.5f));
    EXPECT_EQ(label.color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(cam.orthographicSize, 3.f);
    EXPECT_NEAR(child.transform.position().x, 4.f, 1e-4f);
    EXPECT_NEAR(child.transform.localPosition.x, 2.f, 1e-4f);
    EXPECT_EQ(camObj.transform.localScale, (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace tf
