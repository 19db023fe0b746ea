#include "battle/BattleLogic.h"
#include "units/effects/ObjectPool.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

void SetShown(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Hands a pooled object back: the pool keeps its copies hidden until the next spawn
// (an object the pool did not make is destroyed).
void ReturnToPool(SceneObject& o) { ObjectPool::Unspawn(o); }

}  // namespace

void BattleLogic::TakeReward() {
    TakeRewarding();
    StopAllRoutines();
    StartRoutine(StartMainMenu());
}

void BattleLogic::CloseReward() { TakeReward(); }

void BattleLogic::LeaveAndSetupAgain(bool takeReward) {
    if (takeReward) TakeRewarding();
    SetShown(canvasLevel, false);
    HideMenuCanvas(false);
    if (menu) SetShown(menu->WindowLoading(), true);
    StopAllRoutines();
    StartRoutine(ClearHeroesAndEnemies(true));
}

void BattleLogic::TakeRewardAndNextRound() { LeaveAndSetupAgain(true); }

void BattleLogic::TakeRewardAndRepeat() { LeaveAndSetupAgain(true); }

void BattleLogic::Restart() {
    CloseSettings();
    world().time.SetTimeScale(1);
    LeaveAndSetupAgain(false);
}

void BattleLogic::ToMainMenu() {
    CloseSettings();
    StopAllRoutines();
    StartRoutine(StartMainMenu());
}

void BattleLogic::StopAllRoutines() {
    for (const auto* side : {&allHeroesGO, &allEnemiesGO}) {
        for (SceneObject* o : *side) {
            if (!o) continue;
            if (HeroLogic* unit = o->GetComponent<HeroLogic>()) unit->StopAllRoutines();
        }
    }
    for (const ObjectRef& ref : allFlyWeapons) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        // A projectile's routines belong to its components.
        for (const auto& c : o->Components()) c->StopAllRoutines();
    }
    Component::StopAllRoutines();
    // The clock has ended with the rest; nothing may act as if it still ran.
    roundIsTrue = false;
}

Routine BattleLogic::StartMainMenu() {
    using namespace SaveKeys;
    if (menu) {
        menu->SetPrison(false);
        menu->SetArena(false);
    }
    world().time.SetTimeScale(1);
    SetShown(canvasLevel, false);
    // The result and pause windows lie on a canvas of their own above the level's: they go
    // with it, or the window just left would stay over the home screen.
    SetShown(windowWin, false);
    SetShown(windowLose, false);
    SetShown(windowSettings, false);
    StartRoutine(ClearHeroesAndEnemies(false));
    HideMenuCanvas(false);
    if (menu) menu->ClearMemory();
    co_await Wait(0.5);

    if (!menu) co_return;
    SetShown(menu->WindowLoading(), false);
    menu->InstMusicMenu();
    const int level = Read(Prefs(), Level);
    if (level > menu->LevelForOpen(MenuButton::arena)) {
        SetShown(menu->Button(MenuButton::arena), true);
        SetShown(menu->Button(MenuButton::ranking), true);
    }
    if (level > menu->LevelForOpen(MenuButton::prison)) SetShown(menu->Button(MenuButton::prison), true);
    if (level > menu->LevelForOpen(MenuButton::missions)) SetShown(menu->Button(MenuButton::missions), true);
    if (level > menu->LevelForOpen(MenuButton::roulette)) SetShown(menu->Button(MenuButton::roulette), true);

    const int tutorEnd = Read(Prefs(), isTutorEnd);
    if (level == 1)
        menu->OpenTutors(2);
    else if (level == 2)
        menu->OpenTutors(10);
    else if (level == 3)
        menu->OpenTutors(16);
    else if (level == 4)
        menu->OpenTutors(23);
    else if (level == 5 && tutorEnd == 0)
        menu->OpenTutors(27);

    if (menu->IsBot()) {
        co_await Wait(1.0);
        menu->OpenHeroes();
    }
}

Routine BattleLogic::ClearHeroesAndEnemies(bool isMenu) {
    for (const ObjectRef& ref : tempPoolObjects) {
        SceneObject* o = ref.Get();
        if (!o) {
            world().log.Info("Miss object");
            continue;
        }
        if (o->activeSelf()) ReturnToPool(*o);
        o->SetParent(nullptr);
    }
    for (const ObjectRef& ref : allFlyWeapons) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        if (o->activeSelf()) ReturnToPool(*o);
        o->SetParent(nullptr);
    }
    for (const auto* side : {&allHeroesGO, &allEnemiesGO}) {
        for (SceneObject* o : *side)
            if (o && o->GetComponent<HeroLogic>()) world().Destroy(o);
    }
    allHeroes.clear();
    allEnemies.clear();
    allHeroesGO.clear();
    allEnemiesGO.clear();
    allFlyWeapons.clear();
    // The floating numbers hang under the units' life bars and go with them; a list that
    // kept them would only grow from round to round.
    allDamageNumber.clear();
    // The dead lists point at the units just destroyed.
    allDiePersons.clear();
    allDieHeroes.clear();
    allDieEnemies.clear();

    co_await NextFrame();
    if (isMenu) SetupLevel();
}

}  // namespace tf
