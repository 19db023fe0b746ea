/*
 * Plays out the end of a round in two coroutines, one for a win and one for a loss. Both show the
 * beaten side's life as 0, wait a second, save the mode's result, open the result window and
 * update the streaks. In automatic play they go on after another second to deal with the reward
 * and to add the round to the statistics. The arena flag is cleared once the window is open, so
 * the mode has to be read before that.
 */
#include <algorithm>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {

// Whole-number average over won and lost rounds: 125 over 4 rounds gives 31. Before the first
// counted round it is 0, which avoids a division by zero.
int AverageRoundTime(const PreferenceStore& prefs) {
    using namespace SaveKeys;
    const int rounds = Read(prefs, WinRound) + Read(prefs, LoseRound);
    return rounds == 0 ? 0 : Read(prefs, RoundTime) / rounds;
}

void Show(SceneObject* o) {
    if (o) o->SetActive(true);
}

}  // namespace

Routine BattleLogic::RoundWinDelay() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    if (enemyLife.label) enemyLife.label->text = "0";
    co_await Wait(1.0);

    battleTime.Stop();
    if (menu) PlaySound(MenuSound::levelWin);

    const bool arena = menu && menu->IsArena();
    const bool prison = menu && menu->IsPrison();
    if (arena) {
        Add(prefs, ArenaPoints, 15);
        LogEvent("WinArena");
    } else if (prison) {
        LogEvent("WinPrison");
        Add(prefs, LevelPrison, 1);
        // No null test is needed, since `prison` can be true only when there is a menu.
        menu->SetupPrisonCounters();
    } else {
        LogEvent("WinLevel");
        Add(prefs, Level, 1);
    }

    // Read after the win is saved, so the first campaign win, which turns 0 into 1, opens tutor 1
    // here.
    const int level = Read(prefs, Level);
    if (menu) {
        if (level == 1) menu->OpenTutors(1);
        if (level == 2) menu->OpenTutors(9);
        menu->NewValueMissions(7, 1);
    }

    SetupReward();
    OpenWindow(windowWin);
    if (menu) {
        menu->OpenFreeDoubleReward();
        menu->SetArena(false);
        // These tests are for equality: with an opening level of 5 the button is switched on at 5,
        // not at 6. Show accepts a button that is not set.
        if (level == menu->LevelForOpen(MenuButton::roulette)) Show(menu->Button(MenuButton::roulette));
        if (level == menu->LevelForOpen(MenuButton::missions)) Show(menu->Button(MenuButton::missions));
        if (level == menu->LevelForOpen(MenuButton::arena)) Show(menu->Button(MenuButton::arena));
        if (level == menu->LevelForOpen(MenuButton::prison)) Show(menu->Button(MenuButton::prison));
    }

    Add(prefs, WinStreak, 1);
    Write(prefs, LoseStreak, 0);
    // Raised by a win only; a loss leaves it alone.
    Add(prefs, NewSetupEnemies, 1);

    if (!menu || !menu->IsBot()) co_return;
    co_await Wait(1.0);
    TakeReward();
    Add(prefs, WinRound, 1);
    Add(prefs, EndRound, 1);
    const int used = curSecondsOnLevel - secondsOnLevel;
    Add(prefs, RoundTime, used);
    // The counters were raised above, so the average and totals in this line include the round
    // just won.
    world().log.Info("<color=green>Round win </color>" + std::to_string(Read(prefs, Level)) + " --Roundtime: " +
                     std::to_string(used) + " avg round time " + std::to_string(AverageRoundTime(prefs)) +
                     " result win " + std::to_string(Read(prefs, WinRound)) + " lose " +
                     std::to_string(Read(prefs, LoseRound)));
}

Routine BattleLogic::RoundLoseDelay() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    if (heroLife.label) heroLife.label->text = "0";
    co_await Wait(1.0);

    SetupLoseGold();
    if (menu) PlaySound(MenuSound::levelLose);

    const bool arena = menu && menu->IsArena();
    if (arena) {
        LogEvent("LoseArena");
        // Points stop at zero: 40 becomes 25, but 10 becomes 0.
        Write(prefs, ArenaPoints, std::max(0, Read(prefs, ArenaPoints) - 15));
    } else {
        LogEvent(menu && menu->IsPrison() ? "LosePrison" : "LoseLevel");
    }

    OpenWindow(windowLose);
    if (menu) {
        menu->OpenFreeDoubleReward();
        menu->SetArena(false);
    }
    Add(prefs, LoseStreak, 1);
    Write(prefs, WinStreak, 0);

    if (!menu || !menu->IsBot()) co_return;
    co_await Wait(1.0);
    Add(prefs, LoseRound, 1);
    const int used = curSecondsOnLevel - secondsOnLevel;
    Add(prefs, RoundTime, used);
    CloseReward();
    // The level is not raised on a loss, so 1 is added to log the number the titles show.
    world().log.Info("<color=red>Round lose </color>" + std::to_string(Read(prefs, Level) + 1) + " --time: " +
                     std::to_string(used) + " avg round time " + std::to_string(AverageRoundTime(prefs)) +
                     " result win " + std::to_string(Read(prefs, WinRound)) + " lose " +
                     std::to_string(Read(prefs, LoseRound)));
}

}  // namespace tf
