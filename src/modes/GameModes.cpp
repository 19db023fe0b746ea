/*
 * Holds the steps shared by the ways into a battle. An entry first asks RefuseWhileBusy and, where
 * it needs a squad, CheckSquad, then sets the menu's mode flags and calls StartSetup, which hands
 * over to the battle. Mode buttons are hidden in a step of the menu's startup.
 */
#include "modes/GameModes.h"

#include <string>

#include "battle/BattleLogic.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

void Hide(SceneObject* button, int level, int from) {
    // Only hides, and the unlock level itself counts as open: with from 5, level 4 loses the
    // button and level 5 keeps it.
    if (button && level < from) button->SetActive(false);
}

}  // namespace

void GameModes::RegisterMembers(MemberRegistry& m) {
    m.Field("windowNoSquad", &windowNoSquad);
    m.Operation("StartLevel", [this] { StartLevel(); });
    m.Operation("CloseWindowNoSquad", [this] { CloseWindowNoSquad(); });

    menu.startup.At(MenuStep::modeButtons, [this] { HideLockedModeButtons(); });
    menu.hooks.StartLevel = [this] { StartLevel(); };
}

bool GameModes::RefuseWhileBusy(const char* operation) {
    const BattleLogic* b = battle();
    const bool fieldShown = menu.canvas && menu.canvas->childCount() > 0 &&
                            menu.canvas->GetChild(0).localScale.x == 0;  // the battle hides the menu so
    // One sign is enough: the loading window, the menu scaled to zero width, or the battle's own
    // canvas.
    const bool busy = Shown(menu.windowLoading) || fieldShown || (b && Shown(b->canvasLevel));
    if (busy) world().log.Info(std::string(operation) + " ignored: a level is being set up or played");
    return busy;
}

bool GameModes::CheckSquad(const char* operation) {
    if (Read(Prefs(), SaveKeys::CountSquad) > 0) return true;
    world().log.Info(std::string(operation) + " refused: the squad is empty");
    OpenWindow(windowNoSquad);
    return false;
}

void GameModes::StartSetup() {
    if (menu.windowLoading) menu.windowLoading->SetActive(true);
    // Resources are released before the battle sets up its level, while the loading window is
    // already up.
    menu.ClearMemory();
    if (BattleLogic* b = battle())
        b->SetupLevel();
    else
        world().log.Warning("No battle controller: the level cannot be set up");
}

void GameModes::StartLevel() {
    // Busy is tested first, so the no-squad window cannot open over a running battle.
    if (RefuseWhileBusy("StartLevel") || !CheckSquad("StartLevel")) return;
    // A campaign level: the battle clears the mode flags on its way back; a flag left set
    // by an interrupted entry must not turn this level into another kind.
    menu.isArena = menu.isPrison = false;
    CloseTutors();
    ClickSound();
    StartSetup();
}

void GameModes::CloseWindowNoSquad() { CloseWindow(windowNoSquad); }

void GameModes::HideLockedModeButtons() {
    const int level = Read(Prefs(), SaveKeys::Level);
    Hide(menu.btnArena, level, menu.levelForOpenArena);
    Hide(menu.btnRanking, level, menu.levelForOpenArena);
    Hide(menu.btnPrison, level, menu.levelForOpenPrison);
    Hide(menu.btnMissions, level, menu.levelForOpenMissions);
    Hide(menu.btnRoulette, level, menu.levelForOpenRoulette);
}

}  // namespace tf
