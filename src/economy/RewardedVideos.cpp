/*
 * Keeps a rewarded video loaded, shows it on request and turns the service's reward report into a
 * grant. A button reaches AskForVideo, which refuses during a waiting period or without a loaded
 * video, and otherwise shows the video and sets one purpose flag. The reward report reads that
 * flag and starts GetAdReward, which pays after a short wait. The flags say what the video is for,
 * and requestCount tells whether a newer request has taken them over. Two endless routines ask for
 * missing videos and switch the objects shown while none is available.
 */
#include "economy/RewardedVideos.h"

#include "battle/BattleLogic.h"
#include "economy/Chests.h"
#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "platform/Device.h"
#include "platform/RewardedVideo.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {

void RewardedVideos::RegisterMembers(MemberRegistry& m) {
    m.Field("adsFreeChest", &adsFreeChest);
    m.Field("adsFreeCrystal", &adsFreeCrystal);
    m.Field("adsFreePig", &adsFreePig);
    m.Field("adsFreeRoulet", &adsFreeRoulet);
    m.Field("buttonsNoAds", &buttonsNoAds);
    m.Field("windowFreeCrystal", &windowFreeCrystal);
    m.Field("windowFreeRoulet", &windowFreeRoulet);
    m.Computed("rewardedAdLoaded", MemberKind::boolean, [this] { return MemberValue(VideoLoaded()); });

    m.Operation("CreateAndLoadRewardedAd", [this] { CreateAndLoadRewardedAd(); });
    m.Operation("AdChest", [this] { AdChest(); });
    m.Operation("AdCrystal", [this] { AdCrystal(); });
    m.Operation("AdRoulet", [this] { AdRoulet(); });
    m.Operation("TakeFromPigX2", [this] { TakeFromPigX2(); });
    m.Operation("ClearReward", [this] { ClearReward(); });
    m.Operation("OpenFreeCrystal", [this] { OpenFreeCrystal(); });
    m.Operation("CloseFreeCrystal", [this] { CloseFreeCrystal(); });
    m.Operation("OpenFreeRoulet", [this] { OpenFreeRoulet(); });
    m.Operation("CloseFreeRoulet", [this] { CloseFreeRoulet(); });

    // The service is initialized before the first video is requested from it.
    menu.startup.At(MenuStep::ads, [this] {
        if (services().ads) services().ads->Initialize({});
        CreateAndLoadRewardedAd();
    });
    // Each of these routines loops without end, so this step should run once per menu; a second
    // run would add a second pair of pollers.
    menu.startup.At(MenuStep::videoChecks, [this] {
        StartRoutine(CheckAdsButtons());
        StartRoutine(CheckAds());
    });
    // Through these hooks other menu code can ask for the battle video and drop the flags without
    // knowing this class.
    menu.hooks.ShowBattleRewardVideo = [this] { ShowBattleRewardVideo(); };
    menu.hooks.ClearVideoRewardFlags = [this] { ClearReward(); };
}

// Without a device service the game counts as offline.
bool RewardedVideos::Online() const { return services().device && services().device->InternetReachable(); }
// The services pointer is tested first, so the rewardedAdLoaded member can be read before services
// are set.
bool RewardedVideos::VideoLoaded() const { return menu.services && services().ads && services().ads->IsLoaded(); }

// ---- the video service

void RewardedVideos::CreateAndLoadRewardedAd() {
    // Without an ad service nothing is requested, and VideoLoaded stays false.
    if (!services().ads) return;
    RewardedVideoHandlers h;
    // The handlers capture this, so the part has to outlive any video whose callbacks can still
    // arrive.
    h.loaded = [this] { HandleRewardedAdLoaded(); };
    h.failedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    h.opening = [this] { HandleRewardedAdOpening(); };
    h.failedToShow = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
    h.earnedReward = [this](const std::string&, double) { HandleUserEarnedReward(); };
    h.closed = [this] { HandleRewardedAdClosed(); };
    services().ads->CreateAndLoad(rewardedVideoUnit, std::move(h));
}

// Nothing to store here: the loaded state is asked from the service through VideoLoaded whenever
// it is needed.
void RewardedVideos::HandleRewardedAdLoaded() {}

// Does not ask again itself; the retry comes from CheckAds, which spaces the attempts out when
// loading keeps failing.
void RewardedVideos::HandleRewardedAdFailedToLoad(const std::string& message) {
    world().log.Warning("Rewarded video failed to load (" + message + "); asked again within 10 s");
}

void RewardedVideos::HandleRewardedAdOpening() {}

// No reward follows a video that was not shown, so its purpose is dropped before the replacement
// is requested.
void RewardedVideos::HandleRewardedAdFailedToShow(const std::string& message) {
    world().log.Warning("Rewarded video failed to show (" + message + "); no reward, a new video is requested");
    ClearReward();
    CreateAndLoadRewardedAd();
}

void RewardedVideos::HandleUserEarnedReward() {
    // The purpose is the one of this report: a video asked for before the dispatch runs
    // cannot redirect it, and a close report that came first does not clear it.
    StartRoutine(GetAdReward(CurrentPurpose(), requestCount));
}

// Requests the next video but leaves the purpose flags alone, since the reward report may arrive
// after the close report.
void RewardedVideos::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

// Covers the cases where no callback leads to a new request, such as a failed load or a connection
// that returns later.
Routine RewardedVideos::CheckAds() {
    while (true) {
        co_await Wait(10);
        if (Online() && !VideoLoaded()) CreateAndLoadRewardedAd();
    }
}

// Shows the buttonsNoAds objects while no video can be watched and hides them when one is ready.
// The first entry stands for the whole list: its visibility decides whether the others are
// switched, so they should change only together, and a null first entry turns the switching off.
Routine RewardedVideos::CheckAdsButtons() {
    auto showAll = [this](bool shown) {
        for (SceneObject* o : buttonsNoAds)
            if (o) o->SetActive(shown);
    };
    while (true) {
        co_await Wait(1);
        SceneObject* first = buttonsNoAds.empty() ? nullptr : buttonsNoAds.front();
        const bool firstShown = first && first->activeSelf();
        if (Online()) {
            // The notice about the missing connection closes by itself within about a second of
            // the connection returning.
            if (menu.windowNoInternet && menu.windowNoInternet->activeSelf()) CloseWindow(menu.windowNoInternet);
            if (VideoLoaded() && firstShown) showAll(false);
            if (!VideoLoaded() && first && !firstShown) showAll(true);
        } else if (first && !firstShown) {
            // Offline the objects are shown even if a video is already loaded.
            showAll(true);
        }
    }
}

// ---- asking for a video

RewardedVideos::Purpose RewardedVideos::CurrentPurpose() const {
    // AskForVideo clears all flags before setting one, so normally at most one is set; if several
    // were, the first in this order would win.
    if (adsFreeChest) return Purpose::chest;
    if (adsFreeCrystal) return Purpose::crystal;
    if (adsFreePig) return Purpose::pig;
    if (adsFreeRoulet) return Purpose::roulet;
    if (menu.adsFreeBattle) return Purpose::battle;
    return Purpose::none;
}

// Checks the waiting period first, then the loaded video, and touches the flags only after both
// pass. A refused request therefore leaves the purpose of an earlier video intact. With
// Click::always the click sounds even when the request is refused.
void RewardedVideos::AskForVideo(Purpose purpose, WaitingPeriod* period, const char* operation, Click click) {
    const bool loaded = VideoLoaded();
    if (click == Click::always || (click == Click::whenLoaded && loaded)) ClickSound();
    Timers* timers = menu.Part<Timers>();
    // A null period means that no waiting time applies, as with the piggy bank.
    if (period && timers && timers->periods.IsRunning(*period)) {
        // The cool-down panel covers the button while the period runs.
        world().log.Info(std::string(operation) + ": its waiting period runs; no video");
        return;
    }
    if (!loaded) {
        world().log.Info(std::string(operation) + ": no video is loaded");
        return;
    }
    // Drops what an earlier video was for, so that the switch below leaves just one purpose set.
    ClearReward();
    services().ads->Show();
    // Numbers the request for GetAdReward. If the reward of request 4 is still waiting when
    // request 5 is made, 4 no longer matches and the flags of request 5 survive.
    ++requestCount;
    switch (purpose) {
        case Purpose::chest: adsFreeChest = true; break;
        case Purpose::crystal: adsFreeCrystal = true; break;
        case Purpose::pig: adsFreePig = true; break;
        case Purpose::roulet: adsFreeRoulet = true; break;
        case Purpose::battle: menu.adsFreeBattle = true; break;
        case Purpose::none: break;
    }
}

void RewardedVideos::AdChest() {
    // Without the Timers part the period is null, and only the loaded video decides.
    Timers* t = menu.Part<Timers>();
    AskForVideo(Purpose::chest, t ? &t->chest : nullptr, "AdChest", Click::always);
}

void RewardedVideos::AdCrystal() {
    Timers* t = menu.Part<Timers>();
    AskForVideo(Purpose::crystal, t ? &t->crystal : nullptr, "AdCrystal", Click::always);
}

void RewardedVideos::AdRoulet() {
    Timers* t = menu.Part<Timers>();
    AskForVideo(Purpose::roulet, t ? &t->roulet : nullptr, "AdRoulet", Click::always);
}

// No period is passed, because the bank limits itself: Pay refuses while pigResult is 0.
void RewardedVideos::TakeFromPigX2() { AskForVideo(Purpose::pig, nullptr, "TakeFromPigX2", Click::always); }

void RewardedVideos::ShowBattleRewardVideo() {
    Timers* t = menu.Part<Timers>();
    // Click::never leaves any click sound to the caller.
    AskForVideo(Purpose::battle, t ? &t->doubleReward : nullptr, "TakeRewardAds", Click::never);
}

void RewardedVideos::ClearReward() {
    // One of the flags lives in the menu host, and it has to be cleared with the others or
    // CurrentPurpose could report an old battle request.
    adsFreeChest = adsFreeCrystal = adsFreePig = adsFreeRoulet = menu.adsFreeBattle = false;
}

// ---- the reward

Routine RewardedVideos::GetAdReward(Purpose purpose, int request) {
    // Purpose and request are by-value parameters, so they keep their values across this wait
    // while the flags may change.
    co_await Wait(0.1);
    Timers* timers = menu.Part<Timers>();
    switch (purpose) {
        case Purpose::chest:
            if (Chests* chests = menu.Part<Chests>()) chests->CreateChestOfKind(0);
            if (timers) {
                if (timers->freeChestButton) timers->freeChestButton->SetActive(true);
                // The chest starts its waiting period after every video, whereas crystal, roulette
                // and battle videos start theirs only at kVideoLimit.
                timers->periods.Start(timers->chest);
            }
            SendChestNotification();
            LogUsage(UsageEvents::AdsFreeChest);
            break;
        case Purpose::crystal:
            Add(Prefs(), SaveKeys::AllCrystal, 1);
            menu.NewValueMissions(1, 1);
            // The counter is raised first in the condition, so the video is counted even without
            // the Timers part. With a limit of 3, results 1 and 2 leave the period alone and 3
            // starts it.
            if (Add(Prefs(), SaveKeys::AddCrystal, 1) >= kVideoLimit && timers) timers->periods.Start(timers->crystal);
            // Five crystals fly from the middle of the screen; the counter is written when they land.
            StartRoutine(menu.SetupFlyCrystal(5, menu.canvas ? menu.canvas->position() : Vec3{}, menu.mainCrystal, 1));
            CloseWindow(windowFreeCrystal);
            LogUsage(UsageEvents::AdsFreeCrystal);
            break;
        case Purpose::pig:
            // The piggy bank books the doubled amount, closes its window and logs the usage event
            // itself, so nothing more is done here.
            if (menu.hooks.GetPigAdReward) menu.hooks.GetPigAdReward();
            break;
        case Purpose::roulet:
            Add(Prefs(), SaveKeys::AllSpins, 1);
            if (Add(Prefs(), SaveKeys::AddRoulet, 1) >= kVideoLimit && timers) timers->periods.Start(timers->roulet);
            CloseWindow(windowFreeRoulet);
            // Called after the spin is saved, so that a refresh works from the new count.
            SetupGoldAndCrystal();
            LogUsage(UsageEvents::AdsFreeRoulet);
            break;
        case Purpose::battle:
            // There may be no battle any more when the reward arrives; the video still counts
            // toward the limit and is logged.
            if (battle()) battle()->SetupDoubleReward();
            LogUsage(UsageEvents::AdsDoubleReward);
            if (Add(Prefs(), SaveKeys::AddDoubleReward, 1) >= kVideoLimit && timers)
                timers->periods.Start(timers->doubleReward);
            break;
        case Purpose::none:
            // Reached when the flags were already clear at the time of the report, for example
            // after the ClearVideoRewardFlags hook.
            world().log.Warning("GetAdReward: a reward was reported for a video without a purpose; nothing given");
            break;
    }
    // A video asked for meanwhile keeps its own purpose.
    if (request == requestCount) ClearReward();
}

// The notifications part schedules it (and leaves it out while the switch is off).
void RewardedVideos::SendChestNotification() {
    if (menu.hooks.SendNotification_chest) menu.hooks.SendNotification_chest(kChestNotificationSeconds);
}

// ---- the windows

void RewardedVideos::OpenFreeCrystal() {
    // Offline the player gets the connection notice instead; CheckAdsButtons closes it once the
    // connection is back.
    if (!Online()) {
        OpenWindow(menu.windowNoInternet);
        return;
    }
    ClickSound();
    // Refreshed before opening, so that the window appears with the current state of its waiting
    // period.
    if (Timers* t = menu.Part<Timers>()) t->periods.RefreshPanel(t->crystal);
    OpenWindow(windowFreeCrystal);
}

void RewardedVideos::CloseFreeCrystal() {
    ClickSound();
    CloseWindow(windowFreeCrystal);
}

void RewardedVideos::OpenFreeRoulet() {
    ClickSound();
    // The roulette window opens offline as well; the video request itself is still checked in
    // AskForVideo.
    if (Timers* t = menu.Part<Timers>()) t->periods.RefreshPanel(t->roulet);
    OpenWindow(windowFreeRoulet);
}

void RewardedVideos::CloseFreeRoulet() {
    ClickSound();
    InstSound(menu.windowCloseSnd);
    CloseWindow(windowFreeRoulet);
}

}  // namespace tf
