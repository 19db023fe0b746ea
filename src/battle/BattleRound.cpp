#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/BattleLogic.h"
#include "units/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {
const Color kClockRed{0.99f, 0.26f, 0.26f, 1};
}

void BattleLogic::StartBattle() {
    isBattleStart = true;
    isWinOrLose = false;
    roundDecided = false;
    if (menu) {
        menu->CloseTutors();
        PlaySound(MenuSound::startBattle);
    }
    if (moveHero) moveHero->enabled = false;
    for (SceneObject* cell : cellBattle)
        if (cell) cell->SetActive(false);

    // A unit's first steps run at once; take the lists as they are now.
    const std::vector<HeroLogic*> heroes = allHeroes, enemies = allEnemies;
    for (const auto* side : {&heroes, &enemies}) {
        for (HeroLogic* unit : *side) {
            if (!unit) continue;
            unit->StartRoutine(unit->StartBattle());
            unit->BeginTargetChoice();
        }
    }

    if (startBattleBtn) startBattleBtn->SetActive(false);
    if (timeBattleBtn) timeBattleBtn->SetActive(true);
    secondsOnLevel = curSecondsOnLevel;
    battleTime.Stop();
    battleTime = StartRoutine(BattleTimer());
    DoubleSpeedRound();
}

Routine BattleLogic::BattleTimer() {
    ShowTime(secondsOnLevel);
    // A round with no time left has already been lost by ShowTime.
    if (secondsOnLevel > 0) roundIsTrue = true;
    while (roundIsTrue) {
        co_await Wait(1.0);
        secondsOnLevel -= 1;
        ShowTime(secondsOnLevel);
    }
}

void BattleLogic::ShowTime(int t) {
    if (t <= 0) {
        roundIsTrue = false;
        world().time.SetTimeScale(1);
        if (timeBattle) timeBattle->text = "0:00";
        if (!isWinOrLose) {
            isWinOrLose = true;
            RoundLose();
        }
        return;
    }
    if (timeBattle) {
        const Color want = t <= 5 ? kClockRed : Color::White();
        if (!(timeBattle->color == want)) timeBattle->color = want;
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d", t / 60, t % 60);
        timeBattle->text = text;
    }
}

void BattleLogic::DoubleSpeedRound() {
    if (menu) PlaySound(MenuSound::click);
    LogEvent("DoubleSpeed");
    world().time.SetTimeScale(1);
}

void BattleLogic::RoundWin() {
    // The death check and the clock both test isWinOrLose; a second entry in one round
    // (a caller that did not test it) must not count the round twice.
    isWinOrLose = true;
    if (roundDecided) return;
    roundDecided = true;
    world().time.SetTimeScale(1);
    if (observer) observer->OnRound(true, curSecondsOnLevel - secondsOnLevel);
    StartRoutine(RoundWinDelay());
}

void BattleLogic::RoundLose() {
    isWinOrLose = true;
    if (roundDecided) return;
    roundDecided = true;
    world().time.SetTimeScale(1);
    if (observer) observer->OnRound(false, curSecondsOnLevel - secondsOnLevel);
    StartRoutine(RoundLoseDelay());
}

}  // namespace tf
