/*
 * Runs the sponsor screen over the real menu and checks that it catches taps while a video plays
 * and goes away when the video ends or is closed. The video and the world are separate objects, so
 * the fixture advances both in step and counts the reward and close callbacks. Taps go through the
 * display list and the pointer routing, which means that what covers a button decides who receives
 * the tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleScene.h"
#include "content/SponsorScreen.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/ScreenNames.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/SponsorRewardedVideo.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// Climbs from the object through its parents, so the root itself counts as below itself. A null
// object, as when a tap hits nothing, gives false.
bool Below(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// The desktop's sponsor screen over the running menu, each way up.
struct SponsorScreenTest : ::testing::TestWithParam<Screen> {
    TestServices sv;
    World world;
    BattleScene scene;
    SponsorRewardedVideo video;
    SceneObject* window = nullptr;
    DisplayList shown;
    UiPointer ui;
    int rewards = 0, closes = 0;

    void SetUp() override {
        world.screen = GetParam();
        sv.LoadGameTables();
        Write(sv.prefs, SaveKeys::isTutorEnd, 1);
        scene = BuildBattleScene(world, sv.services);
        // The handlers capture the fixture and are moved into the video, which is a member of that
        // same fixture and so does not outlive the counters they raise.
        RewardedVideoHandlers h;
        h.earnedReward = [this](const std::string&, double) { ++rewards; };
        h.closed = [this] { ++closes; };
        video.CreateAndLoad("rewarded-main", std::move(h));
        window = &BuildSponsorScreen(world, video, &sv.services);
        // The video needs time to load after the request; the first test asserts that it is ready
        // after these 90 frames.
        Seconds(1.5);
    }
    void Seconds(double s) {
        // Adding a half rounds to the nearest frame instead of cutting off: 1.0 / 60 gives one
        // frame, 0.1 gives 6 and 5.2 gives 312.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            // The video moves first, so the world's frame already sees the new state of playback.
            video.Tick(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    // Finds what a tap at the centre of the given object would hit now, which may be something
    // lying over it. The list is rebuilt first because a stale one would miss a window that has
    // just opened.
    SceneObject* At(const SceneObject& o) {
        ScreenRect r;
        EXPECT_TRUE(ResolveRect(world, o, r)) << o.name;
        BuildDisplayList(world, shown);
        return UiPointer::HitTest(shown, r.center);
    }
    void Tap(const SceneObject& o) {
        ScreenRect r;
        ASSERT_TRUE(ResolveRect(world, o, r));
        // Press and release are routed in separate frames, each against a fresh list, as a real
        // tap spans more than one frame. The point is taken once, before the press.
        for (bool down : {true, false}) {
            BuildDisplayList(world, shown);
            if (down) world.input.PointerDown(r.center);
            else world.input.PointerUp(r.center);
            ui.Route(world, shown);
            Seconds(1.0 / 60);
        }
    }
};

TEST_P(SponsorScreenTest, CoversEverythingWhileAVideoPlaysAndCloseEndsItWithoutTheReward) {
    ASSERT_TRUE(video.IsLoaded());
    EXPECT_FALSE(window->activeSelf());
    SceneObject& campaign = *scene.menu->canvas->object().FindInChildren("BtnCampaign");
    // The baseline: with no video playing the button can be reached, so the later hit on the
    // window is due to the sponsor screen.
    SceneObject* hit = At(campaign);
    EXPECT_TRUE(Below(hit, campaign)) << (hit ? hit->name : "nothing");

    video.Show();
    Seconds(1.0 / 60);
    ASSERT_TRUE(window->activeSelf());
    EXPECT_TRUE(Below(At(campaign), *window)) << "a tap meant for the menu lands on the sponsor screen";
    EXPECT_EQ(window->FindInChildren("SecondsLeft")->GetComponent<Label>()->text, "5 s");
    Seconds(2);
    // One frame and then 120 more have passed since Show, about 2.02 seconds, so a count from 5
    // stands at 3.
    EXPECT_EQ(window->FindInChildren("SecondsLeft")->GetComponent<Label>()->text, "3 s");

    Tap(*window->FindInChildren("Close"));
    Seconds(0.1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
}

TEST_P(SponsorScreenTest, AVideoWatchedToTheEndRewardsAndTakesTheScreenAway) {
    video.Show();
    // A little longer than the five seconds the label starts from, so the end of the video falls
    // inside this run.
    Seconds(5.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SponsorScreenTest, ::testing::Values(Screen{1280, 720}, Screen{390, 844}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
