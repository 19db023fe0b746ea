/*
 * Feeds pointer, touch and back-key events into a World's input and runs an Animator on the same
 * World's frames. Events can be read as soon as they are sent, and the frame that follows clears
 * the one-frame flags while a held button stays held. The animator's state time grows with game
 * time multiplied by its speed, and stops while the component is disabled.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/World.h"

namespace tf {
namespace {

TEST(InputTest, PressAndReleaseOfOneFrameBothShowThenClear) {
    World world;
    world.input.PointerDown({10, 20});
    world.input.PointerMove({25, 20});
    world.input.PointerUp({30, 22});
    world.input.BackKey();
    const Input& in = world.input;
    EXPECT_TRUE(in.GetMouseButtonDown());
    EXPECT_TRUE(in.GetMouseButtonUp());
    // A press and release within one frame leave both edge flags set but nothing held, so code
    // that asks about the held state alone would miss such a tap.
    EXPECT_FALSE(in.GetMouseButton());
    EXPECT_EQ(in.pressPosition(), (Vec2{10, 20}));
    EXPECT_EQ(in.releasePosition(), (Vec2{30, 22}));
    EXPECT_EQ(in.mousePosition(), (Vec2{30, 22}));
    EXPECT_TRUE(in.BackPressed());
    world.Frame(1.0 / 60);
    EXPECT_FALSE(in.GetMouseButtonDown() || in.GetMouseButtonUp() || in.BackPressed());

    world.input.PointerDown({1, 1});
    EXPECT_EQ(in.touchCount(), 1);
    // A press counts as one touch until a count is set. The set count of 2 lasts through the
    // frame, and the release takes it straight to 0.
    world.input.SetTouchCount(2);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(in.GetMouseButton());  // held across frames
    EXPECT_EQ(in.touchCount(), 2);
    world.input.PointerUp({1, 1});
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(AnimatorTest, PlaysStatesOnGameTimeAndStandsWhenDisabled) {
    World world;
    Animator& anim = world.Create("body").AddComponent<Animator>();
    // Before the first Play no state is running, not even idle.
    EXPECT_FALSE(anim.IsPlaying(AnimState::idle));
    anim.Play(AnimState::slashing);
    anim.speed = 2;
    world.RunFrames(6);  // 0.1 s at speed 2 = 0.2 s into a 0.5 s state
    EXPECT_TRUE(anim.IsPlaying("Slashing"));
    EXPECT_FALSE(anim.IsPlaying(AnimState::idle));
    EXPECT_NEAR(anim.StateTime(), 0.2f, 1e-4f);
    EXPECT_NEAR(anim.NormalizedTime(), 0.4f, 1e-4f);

    anim.enabled = false;
    // These 30 frames are 0.5 s, which at speed 2 would have added a full second to the state time
    // had the animator been enabled.
    world.RunFrames(30);
    EXPECT_NEAR(anim.StateTime(), 0.2f, 1e-4f);
    anim.enabled = true;
    anim.Play(AnimState::dying);  // restarts, also from its own state
    EXPECT_EQ(anim.CurrentState(), "Dying");
    EXPECT_EQ(anim.StateTime(), 0.f);
}

}  // namespace
}  // namespace tf
