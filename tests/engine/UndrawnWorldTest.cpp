/*
 * Runs the same setup in drawn and undrawn worlds and compares the results. The first test counts
 * the updates of a component that is or isn't marked as serving looks only, and then checks that
 * an Animator's clock stands still. The second compares tweens started with TweenUse::looks
 * against a tween started with the default use, midway and after the end.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"

// A world that is never drawn skips what only serves drawing and runs every rule as a
// drawn one does.
namespace tf {
namespace {

// Counts its own updates. The flags are set in the constructor, so they are in place before the
// first frame.
struct Counted : ComponentOf<Counted> {
    Counted(bool looks, bool start) {
        wantsUpdate = wantsLateUpdate = true;
        wantsStart = start;
        updatesOnlyLooks = looks;
    }
    int updates = 0, lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

TEST(UndrawnWorldTest, UpdatesOfLooksRunOnlyWhereTheWorldIsDrawn) {
    struct Case {
        bool drawn, looks, start, copied;
        int expected;
    };
    // Only the undrawn world with a looks component expects 0. Cases with start set still expect 3
    // updates in 3 frames, so waiting for Start costs no frame.
    const Case cases[] = {
        {true, true, false, false, 3},  {true, false, true, true, 3},  {false, false, false, true, 3},
        {false, false, true, false, 3}, {false, true, false, false, 0}, {false, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drawn " << c.drawn << ", looks " << c.looks << ", start " << c.start
                                          << ", copied " << c.copied);
        World world;
        world.drawn = c.drawn;
        Counted* counted = nullptr;
        if (c.copied) {
            // Instantiate is given no constructor arguments, so the copy behaves as its case
            // expects only if the flags come over from the template.
            SceneObject& t = world.CreateTemplate("template");
            t.AddComponent<Counted>(c.looks, c.start);
            counted = world.Instantiate(t).GetComponent<Counted>();
        } else {
            counted = &world.Create("object").AddComponent<Counted>(c.looks, c.start);
        }
        world.RunFrames(3);
        EXPECT_EQ(counted->updates, c.expected);
        EXPECT_EQ(counted->lateUpdates, c.expected);
    }
    World undrawn;
    undrawn.drawn = false;
    Animator& anim = undrawn.Create("body").AddComponent<Animator>();
    anim.Play(AnimState::walking);
    undrawn.RunFrames(10);
    EXPECT_EQ(anim.StateTime(), 0.f);  // only the painters read its clock
}

// Looks land where the drawn world's tween ends, to the bit; tweens of rules still run.
TEST(UndrawnWorldTest, LookTweensLandAtOnceOnTheDrawnEnd) {
    struct Seen {
        Color color;
        float y, scale;
        uint64_t id;
    };
    // Returns plain values, since the world and its objects end with each run. The 0.7 s tweens
    // take 42 frames: 21 frames is halfway, 60 is well past the end.
    auto run = [](bool drawn, int frames) {
        World world;
        world.drawn = drawn;
        SceneObject& number = world.Create("number");
        number.transform.localPosition.y = 0.3f;
        Label& label = world.Create("text", &number).AddComponent<Label>();
        label.color = {0.9f, 0.1f, 0.3f, 1};
        TweenColor(label, {0.9f, 0.1f, 0.3f, 0}, 0.7f, Ease::inOutQuad, TweenUse::looks);
        const uint64_t id = TweenLocalMoveY(number, 1.7f, 0.7f, Ease::linear, TweenUse::looks);
        TweenScale(number, 0.35f, 0.7f);
        world.RunFrames(frames);
        return Seen{label.color, number.transform.localPosition.y, number.transform.localScale.x, id};
    };
    const Seen drawnEnd = run(true, 60), drawnMid = run(true, 21), undrawnMid = run(false, 21),
               undrawnEnd = run(false, 60);
    // Guards the test itself: had the drawn tween landed by frame 21, the undrawn one landing
    // early would prove nothing.
    EXPECT_NE(drawnMid.y, drawnEnd.y);
    EXPECT_NE(drawnMid.id, 0u);
    for (const Seen& s : {undrawnMid, undrawnEnd}) {
        EXPECT_EQ(s.color, drawnEnd.color);
        // Compared with the drawn result and not with 1.7, so rounding in the last step has to
        // match as well.
        EXPECT_EQ(s.y, drawnEnd.y);
        // A looks tween that lands at once leaves nothing to track, and its id is 0.
        EXPECT_EQ(s.id, 0u);
    }
    EXPECT_EQ(undrawnMid.scale, drawnMid.scale);
    EXPECT_EQ(undrawnEnd.scale, drawnEnd.scale);
}

}  // namespace
}  // namespace tf
