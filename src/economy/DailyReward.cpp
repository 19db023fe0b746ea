/*
 * Offers a login reward that moves forward one day per claim, and pays it. SetupDailyReward
 * returns while the daily period still runs; once it has ended, it draws the window for the stored
 * day and fixes the gold amounts. TakeDailyReward pays by that stored day, advances it and sets
 * the end of the next period. The two are tied by isDailyOffered and by goldDay1 and goldDay4, so
 * a claim needs a preceding offer and pays the gold shown in it.
 */
#include "economy/DailyReward.h"

#include <algorithm>
#include <string>

#include "economy/RewardMath.h"
#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "profile/LocalText.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {
constexpr int kLastDay = 6;  // DailyCount of the seventh day, which repeats
constexpr int kNotificationDays = 31;
}  // namespace

DailyReward::DailyReward(MenuHost& m) : MenuPart(m) {}

void DailyReward::RegisterMembers(MemberRegistry& m) {
    m.Field("dailyGold", &dailyGold);
    m.Field("windowDaily", &windowDaily);
    m.Field("daily_text", &daily_text);
    m.Field("daily_check", &daily_check);
    m.Field("daily_back", &daily_back);
    m.Field("daily_focus", &daily_focus);
    m.Field("dailyGift", &dailyGift);
    m.Field("dailyGold_1", &dailyGold_1);
    m.Field("dailyGold_2", &dailyGold_2);
    m.Field("isDailyOffered", &isDailyOffered);
    m.Operation("SetupDailyReward", [this] { SetupDailyReward(); });
    m.Operation("TakeDailyReward", [this] { TakeDailyReward(); });
    menu.hooks.SetupDailyReward = [this] { SetupDailyReward(); };
}

int DailyReward::DayIndex() {
    const int stored = Read(Prefs(), SaveKeys::DailyCount);
    const int day = std::clamp(stored, 0, kLastDay);
    if (day != stored) {
        world().log.Warning("DailyCount " + std::to_string(stored) + " is outside 0..6; using " + std::to_string(day));
        Write(Prefs(), SaveKeys::DailyCount, day);
    }
    return day;
}

void DailyReward::SetupDailyReward() {
    Timers* timers = menu.Part<Timers>();
    if (!timers || !timers->periods.Attached()) return;
    // Reset ahead of the period check, so dailyGold reads 0 while the period still runs.
    dailyGold = 0;
    // Positive while the end lies ahead; exactly 0 already counts as ended.
    const double remaining = timers->daily.endTime.SecondsSince(timers->periods.Now());
    if (remaining > 0) return;
    // Claimed more than one further period after the end: the cycle starts again at day 1.
    if (remaining <= -static_cast<double>(timers->freeDailySeconds)) Write(Prefs(), SaveKeys::DailyCount, 0);
    // Has to follow the possible reset above, or a lapsed cycle would still draw its old day.
    const int day = DayIndex();

    if (daily_text)
        daily_text->text = LocalText(menu.services, "Daily Login Rewards ") + "<color=#f6e19c>" + std::to_string(day + 1) + "</color>/7";
    auto showUpTo = [](std::vector<SceneObject*>& marks, int count) {
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]) marks[i]->SetActive(static_cast<int>(i) < count);
    };
    // Stored day 2 checks marks 0 and 1, puts the focus on mark 2 and shows 3/7 in the text.
    showUpTo(daily_check, day);
    showUpTo(daily_back, day);
    for (std::size_t i = 0; i < daily_focus.size(); ++i)
        if (daily_focus[i]) daily_focus[i]->SetActive(static_cast<int>(i) == day);

    InstSound(menu.windowOpenSnd);
    // A hide still pending from an earlier claim would close the window that is about to open.
    hideHandle.Stop();
    if (windowDaily) windowDaily->SetActive(true);

    // With forLevel 50 and Level 4 the base is 50 * 4 + 100 = 300, which gives 900 for day 1 and
    // 1500 for day 4.
    dailyGold = LevelGold(menu.forLevel, Read(Prefs(), SaveKeys::Level));
    goldDay1 = SaturatingTimes(3, dailyGold);
    goldDay4 = SaturatingTimes(5, dailyGold);
    if (dailyGold_1) dailyGold_1->text = std::to_string(goldDay1);
    if (dailyGold_2) dailyGold_2->text = std::to_string(goldDay4);
    isDailyOffered = true;
}

void DailyReward::TakeDailyReward() {
    if (!isDailyOffered) {
        world().log.Info("TakeDailyReward: no daily reward is on offer");
        return;
    }
    Timers* timers = menu.Part<Timers>();
    if (!timers || !timers->periods.Attached()) return;
    // Cleared only after the timer check, so a claim that cannot start the next period leaves the
    // offer open and pays nothing.
    isDailyOffered = false;
    ClickSound();
    InstSound(menu.getRewardSnd);

    const int day = DayIndex();
    // A missing gift object only moves the start of the flight to the zero position; the reward is
    // still booked.
    auto giftAt = [this](std::size_t i) {
        return i < dailyGift.size() && dailyGift[i] ? dailyGift[i]->transform.position() : Vec3{};
    };
    auto gold = [&](int amount, std::size_t gift) {
        StartRoutine(menu.SetupFlyGold(5, giftAt(gift), menu.mainGold, 1));
        AddSaturating(Prefs(), SaveKeys::AllGold, amount);
        menu.NewValueMissions(0, amount);
    };
    auto crystals = [&](int amount, std::size_t gift) {
        StartRoutine(menu.SetupFlyCrystal(5, giftAt(gift), menu.mainCrystal, 1));
        AddSaturating(Prefs(), SaveKeys::AllCrystal, amount);
        menu.NewValueMissions(1, amount);
    };
    // Spins have no flight and raise no mission counter, unlike gold and crystals.
    auto spins = [&](int amount) {
        AddSaturating(Prefs(), SaveKeys::AllSpins, amount);
        SetupGoldAndCrystal();
    };
    switch (day) {
        case 0: gold(goldDay1, 0); break;
        case 1: spins(3); break;
        case 2: crystals(5, 1); break;
        case 3: gold(goldDay4, 4); break;
        case 4: spins(5); break;
        case 5: crystals(15, 5); break;
        default: menu.CreateChest(2); break;
    }
    // Day 6 gives min(7, 6) = 6, so the last reward repeats until a lapsed period sets the count
    // back to 0.
    Write(Prefs(), SaveKeys::DailyCount, std::min(day + 1, kLastDay));

    // The next period, whatever the start marker holds.
    WaitingPeriods& periods = timers->periods;
    // The new end is saved before it is read back into endTime, so that a later SetupDailyReward
    // finds the period running.
    periods.WriteTimestamp(SaveKeys::AdsDaily, periods.Now().AddSeconds(timers->freeDailySeconds));
    Write(Prefs(), SaveKeys::AdsDailyStart, periods.DeviceNowText());
    timers->daily.endTime = periods.ReadTimestamp(SaveKeys::AdsDaily, timers->daily.endTime);

    hideHandle.Stop();
    hideHandle = StartRoutine(HideDailyWindow());
    // One notification for each of the next 31 days, counted from the claim: k = 2 asks for 172800
    // seconds.
    if (menu.hooks.SendNotification_daily)
        for (int k = 1; k <= kNotificationDays; ++k) menu.hooks.SendNotification_daily(86400 * k);
}

// Keeps the window up for half a second after the claim. It runs under hideHandle so that a new
// offer can stop it.
Routine DailyReward::HideDailyWindow() {
    co_await Wait(0.5);
    InstSound(menu.windowCloseSnd);
    if (windowDaily) windowDaily->SetActive(false);
}

}  // namespace tf
