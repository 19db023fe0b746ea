#pragma once
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;

// Automatic play: campaign levels played without input, the heroes of the squad levelled
// and the inventory's items put on between levels. While the menu's isBot is set, the
// battle takes its result itself and opens the hero roster on the way back, which starts
// BotUpdateHeroes (or ends automatic play after EndRound reaches 1000 rounds); the routine
// starts the next level. The back key ends it ("Bot false"). For designers and long runs:
// `tenfold --bot`, and a home-screen button with `--designer`.
class AutoPlay : public MenuPart {
public:
    explicit AutoPlay(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void StartLevelBot();
    // The timed routine between two levels (the hero roster starts it).
    void BotUpdateHeroes();

    static constexpr int kHeroCards = 10;
    static constexpr int kInventoryRounds = 10;
    static constexpr double kStepSeconds = 0.05;

    SceneObject* btnBot = nullptr;  // the designers' home-screen button (hidden for players)

private:
    Routine BotUpdateHeroesRoutine();
    // False (with a line) once automatic play has been switched off meanwhile.
    bool StillOn();
    RoutineHandle updateRoutine;
};

}  // namespace tf
