/*
 * Declares the menu's seven waiting periods as rows of one table and drives them as the app
 * starts, pauses and returns. SetupTimer runs at the menu's timers step and after a pause: it
 * loads and caps the end times, prepares the piggy bank and the daily reward, then starts the
 * repeating periods. A pause writes the end times back, and Update shortens them when the clock
 * has been set anew.
 */
#include "economy/Timers.h"

#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "menukit/MenuHost.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {

// The rows keep addresses of this object's own fields, so values the scene sets later take effect
// without registering again, and the object must stay where it was built. The references remain
// valid as rows are added because Add appends to a deque. `periods` has to be declared before the
// references, since members are built in the order of their declaration.
Timers::Timers(MenuHost& m)
    : MenuPart(m),
      chest(periods.Add({.name = "Chest", .endKey = SaveKeys::AdsChest, .startMarker = SaveKeys::AdsChestStart,
                         .length = &freeChestSeconds, .countdown = Countdown::panel, .panels = {&freeChestButton},
                         .labels = {&freeChestTime}})),
      crystal(periods.Add({.name = "Crystal", .endKey = SaveKeys::AdsCrystal, .startMarker = SaveKeys::AdsCrystalStart,
                           .length = &freeCrystalSeconds, .countdown = Countdown::panel,
                           .panels = {&freeCrystalButton}, .labels = {&freeCrystalTime},
                           .counter = &SaveKeys::AddCrystal, .limit = 30})),
      roulet(periods.Add({.name = "Roulet", .endKey = SaveKeys::AdsRoulet, .startMarker = SaveKeys::AdsRouletStart,
                          .length = &freeRouletSeconds, .countdown = Countdown::panel, .panels = {&freeRouletButton},
                          .labels = {&freeRouletTime}, .counter = &SaveKeys::AddRoulet, .limit = 30})),
      doubleReward(periods.Add(
          {.name = "DoubleReward", .endKey = SaveKeys::AdsDoubleReward, .startMarker = SaveKeys::AdsDoubleRewardStart,
           .length = &freeDoubleRewardSeconds, .countdown = Countdown::panel,
           .panels = {&m.freeDoubleRewardButton_win, &m.freeDoubleRewardButton_lose},
           .labels = {&freeDoubleRewardTime_win, &freeDoubleRewardTime_lose}, .counter = &SaveKeys::AddDoubleReward,
           .limit = 30})),
      pig(periods.Add({.name = "Pig", .endKey = SaveKeys::AdsPig, .startMarker = SaveKeys::AdsPigStart,
                       .length = &freePigSeconds, .countdown = Countdown::silent, .running = &isPigTime})),
      daily(periods.Add({.name = "Daily", .endKey = SaveKeys::AdsDaily, .startMarker = SaveKeys::AdsDailyStart,
                         .length = &freeDailySeconds})),
      mission(periods.Add({.name = "Mission", .endKey = SaveKeys::AdsMission, .startMarker = SaveKeys::AdsMissionStart,
                           .length = &freeMissionSeconds, .countdown = Countdown::repeating,
                           .labels = {&freeMissionTime}})) {
    // The services are fetched through the function at each use, so the menu may receive them
    // after this constructor has run.
    periods.Attach(m, [&m] { return m.services; });
}

void Timers::RegisterMembers(MemberRegistry& m) {
    m.Field("freeChestSeconds", &freeChestSeconds);
    m.Field("freeCrystalSeconds", &freeCrystalSeconds);
    m.Field("freeRouletSeconds", &freeRouletSeconds);
    m.Field("freeDoubleRewardSeconds", &freeDoubleRewardSeconds);
    m.Field("freePigSeconds", &freePigSeconds);
    m.Field("freeDailySeconds", &freeDailySeconds);
    m.Field("freeMissionSeconds", &freeMissionSeconds);
    m.Field("freeChestButton", &freeChestButton);
    m.Field("freeCrystalButton", &freeCrystalButton);
    m.Field("freeRouletButton", &freeRouletButton);
    m.Field("freeChestTime", &freeChestTime);
    m.Field("freeCrystalTime", &freeCrystalTime);
    m.Field("freeRouletTime", &freeRouletTime);
    m.Field("freeDoubleRewardTime_win", &freeDoubleRewardTime_win);
    m.Field("freeDoubleRewardTime_lose", &freeDoubleRewardTime_lose);
    m.Field("freeMissionTime", &freeMissionTime);
    m.Field("freePigButton", &freePigButton);
    m.Field("isPigTime", &isPigTime);

    m.Operation("SetupTimer", [this] { SetupTimer(); });
    m.Operation("SetupAdChestTime", [this] { SetupAdChestTime(); });
    m.Operation("SetupAdCrystalTime", [this] { SetupAdCrystalTime(); });
    m.Operation("SetupAdRouletTime", [this] { SetupAdRouletTime(); });
    m.Operation("SetupAdDoubleRewardTime", [this] { SetupAdDoubleRewardTime(); });
    m.Operation("SetupAdMissionTime", [this] { SetupAdMissionTime(); });
    m.Operation("SetupAdPigTime", [this] { SetupAdPigTime(); });

    menu.startup.At(MenuStep::timers, [this] { SetupTimer(); });
    // The hook lets menu code refresh the double-reward panels without knowing this class.
    menu.hooks.OpenFreeDoubleReward = [this] {
        OpenFreeDoubleReward();
    };
}

// Coming back reloads the stored end times and caps them against the clock, which may have changed
// meanwhile.
void Timers::OnPause(bool paused) {
    if (!periods.Attached()) return;
    if (paused)
        periods.StoreAll();
    else
        SetupTimer();
}

// Acts only when the clock's anchoring count has changed. If the clock falls back by 7200 s, a
// chest period with 28000 s left would have 35200 s to go; CapAll cuts that to its default length
// of 28800 s.
void Timers::Update() {
    if (!periods.Attached() || !services().clock) return;
    const int anchorings = services().clock->Anchorings();
    if (anchorings == clockAnchorings) return;
    clockAnchorings = anchorings;
    periods.CapAll();
}

void Timers::SetupTimer() {
    if (!periods.Attached()) return;
    // Noted before loading, because Load caps stored end times itself and Update need not repeat
    // that.
    if (services().clock) clockAnchorings = services().clock->Anchorings();
    // Must come before SetupPigButton, which compares pig.endTime with the clock.
    periods.LoadAll();
    SetupPigButton();
    if (Read(Prefs(), SaveKeys::isTutorEnd) == 1 && menu.hooks.SetupDailyReward) menu.hooks.SetupDailyReward();
    if (menu.hooks.CreatePig) menu.hooks.CreatePig();
    // The mission set, then the prison period (registered by the game modes).
    periods.BeginOrContinueAll();
}

// Without a stored end time Load sets one a full length ahead, so on a first start this keeps the
// button hidden; the default length is 3600 s.
void Timers::SetupPigButton() {
    if (freePigButton) freePigButton->SetActive(false);
    const bool show = periods.Now() >= pig.endTime && Read(Prefs(), SaveKeys::isTutorEnd) == 1;
    if (freePigButton && show) freePigButton->SetActive(true);
    // A marker that is not empty means the period is still under way or its end passed uncounted.
    // The countdown handles both: if the end has passed, it empties the marker a frame later.
    if (!Read(Prefs(), SaveKeys::AdsPigStart).empty()) SetupAdPigTime();
}

}  // namespace tf
