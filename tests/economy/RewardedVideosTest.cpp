#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/Timestamp.h"

namespace tf {
namespace {

// The video double plays by itself: a requested video loads, a shown one reports opening,
// the reward and closed at the next tick.
struct VideosTest : EconomyFixture, ::testing::Test {
    VideosTest() {
        sv.ads.autoLoad = true;
        sv.ads.autoPlay = true;
        Begin();
        Frames(2);
    }
    void Watch(void (RewardedVideos::*ask)()) {
        (videos->*ask)();
        Seconds(0.2);  // the reward report, then the dispatch 0.1 s later
    }
};

TEST_F(VideosTest, TheThirtiethCrystalStartsThePeriodAndTheThirtyFirstWaitsForItsEnd) {
    const int crystals = Get(SaveKeys::AllCrystal);
    Write(sv.prefs, SaveKeys::AddCrystal, 29);
    Watch(&RewardedVideos::AdCrystal);
    EXPECT_EQ(Get(SaveKeys::AllCrystal), crystals + 1);
    EXPECT_EQ(Get(SaveKeys::Mission(1)), 1);
    EXPECT_EQ(Get(SaveKeys::AddCrystal), 30);
    EXPECT_NE(Get(SaveKeys::AdsCrystalStart), "");
    EXPECT_EQ(sv.stats.Count("AdsFreeCrystal"), 1);
    // Five crystals fly to the counter, which shows the new amount once they have landed.
    EXPECT_EQ(scene.menu->tempFlyObject->name.find("FlyCrystal"), 0u);
    Seconds(1);
    EXPECT_EQ(scene.menu->allCrystal->text, std::to_string(crystals + 1));

    const int shows = sv.ads.showCount;
    Watch(&RewardedVideos::AdCrystal);  // the 31st: only the click
    EXPECT_EQ(sv.ads.showCount, shows);
    EXPECT_EQ(Get(SaveKeys::AllCrystal), crystals + 1);

    // The period ends with the window open: the panel's countdown resets it.
    videos->OpenFreeCrystal();
    EXPECT_TRUE(timers->freeCrystalButton->activeSelf());
    sv.clock.Advance(timers->freeCrystalSeconds);
    Seconds(0.6);
    EXPECT_FALSE(timers->freeCrystalButton->activeSelf());
    EXPECT_EQ(Get(SaveKeys::AddCrystal), 0);
    EXPECT_EQ(Get(SaveKeys::AdsCrystalStart), "");
    Watch(&RewardedVideos::AdCrystal);
    EXPECT_EQ(Get(SaveKeys::AllCrystal), crystals + 2);
}

TEST_F(VideosTest, APeriodThatEndedWhileItsPanelWasHiddenSettlesAtTheNextVideo) {
    Write(sv.prefs, SaveKeys::AddRoulet, 29);
    Watch(&RewardedVideos::AdRoulet);
    EXPECT_EQ(Get(SaveKeys::AddRoulet), 30);
    sv.clock.Advance(timers->freeRouletSeconds + 1);
    Seconds(1);
    EXPECT_EQ(Get(SaveKeys::AddRoulet), 30);  // no panel, no countdown
    const int spins = Get(SaveKeys::AllSpins);
    Watch(&RewardedVideos::AdRoulet);
    EXPECT_EQ(Get(SaveKeys::AllSpins), spins + 1);
    EXPECT_EQ(Get(SaveKeys::AddRoulet), 1);
}

TEST_F(VideosTest, AVideoChestGivesTheChestStartsThePeriodAndSchedulesTheNotification) {
    Watch(&RewardedVideos::AdChest);
    EXPECT_TRUE(chests->windowChest->activeSelf());
    EXPECT_NE(Get(SaveKeys::AdsChestStart), "");
    const DateTime end = ReadTimestamp(sv.prefs, SaveKeys::AdsChest, DateTime());
    EXPECT_NEAR(end.SecondsSince(sv.clock.UniversalNow()), 28800, 1);
    ASSERT_FALSE(sv.notifications.scheduled.empty());
    const Notification& n = sv.notifications.scheduled.back();
    EXPECT_NEAR(n.fireTime.SecondsSince(sv.clock.DeviceNow()), 28800, 1);
    EXPECT_EQ(n.smallIcon, "btn_icon_chest");
    EXPECT_EQ(n.largeIcon, "big_icon_chest");
    EXPECT_EQ(Get(SaveKeys::Notif_mission), "yes");
    const int shows = sv.ads.showCount;
    videos->AdChest();  // the period runs
    EXPECT_EQ(sv.ads.showCount, shows);
}

TEST_F(VideosTest, WithTheNotificationSwitchOffAVideoChestSchedulesNothing) {
    Write(sv.prefs, SaveKeys::IsPush, 1);
    const std::size_t before = sv.notifications.everScheduled.size();
    Watch(&RewardedVideos::AdChest);
    EXPECT_TRUE(chests->windowChest->activeSelf());
    EXPECT_EQ(sv.notifications.everScheduled.size(), before);
}

TEST_F(VideosTest, TheThirtiethDoubledRewardCoversBothResultButtonsWithTheTimeLeft) {
    Write(sv.prefs, SaveKeys::AddDoubleReward, 29);
    scene.menu->ShowBattleRewardVideo();
    Seconds(0.2);
    EXPECT_NE(Get(SaveKeys::AdsDoubleRewardStart), "");
    scene.menu->OpenFreeDoubleReward();  // a result window opens
    Frames(2);
    for (SceneObject* panel : {scene.menu->freeDoubleRewardButton_win, scene.menu->freeDoubleRewardButton_lose})
        EXPECT_TRUE(panel->activeSelf());
    for (Label* time : {timers->freeDoubleRewardTime_win, timers->freeDoubleRewardTime_lose}) {
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text, "23:59:59");
    }
}

TEST_F(VideosTest, FailuresGrantNothingAndTheNextVideoIsAskedFor) {
    sv.ads.autoPlay = false;
    const int crystals = Get(SaveKeys::AllCrystal);
    const std::size_t requests = sv.ads.loadRequests.size();

    videos->AdCrystal();
    sv.ads.FireFailedToShow("broken");
    EXPECT_FALSE(videos->adsFreeCrystal);
    EXPECT_EQ(sv.ads.loadRequests.size(), requests + 1);

    Frames(1);
    videos->AdCrystal();
    sv.ads.FireClosed();  // closed early: no reward report
    Seconds(0.5);
    EXPECT_EQ(Get(SaveKeys::AllCrystal), crystals);

    // The close report first, the reward after it; and a new request in the 0.1 s before
    // the dispatch does not redirect it.
    Frames(1);
    videos->AdCrystal();
    sv.ads.FireClosed();
    sv.ads.FireEarnedReward();
    Frames(1);
    videos->AdRoulet();
    Seconds(0.2);
    EXPECT_EQ(Get(SaveKeys::AllCrystal), crystals + 1);
    EXPECT_TRUE(videos->adsFreeRoulet);  // the spin's request keeps its purpose

    sv.ads.FireFailedToLoad("offline");
    EXPECT_TRUE(Logged("failed to load"));
    const std::size_t before = sv.ads.loadRequests.size();
    Seconds(10.1);
    EXPECT_GT(sv.ads.loadRequests.size(), before);  // CheckAds asks again
}

}  // namespace
}  // namespace tf
