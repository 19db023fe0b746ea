/*
 * Watches the menu and the battle frame by frame and, as its switches ask, opens a level, starts
 * the fight and closes the result. Update works from what is visible on screen and counts how many
 * frames in a row a state has lasted, so that windows get time to appear. AttachGameMain fills in
 * the controllers; until both are set, Update does nothing.
 */
#include "app/GameMain.h"

#include <cstdlib>
#include <optional>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/Members.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/AutoPlay.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

bool GameMain::InMenu() const {
    if (!battle || !menu || !menu->canvas || menu->canvas->childCount() == 0) return false;
    if (menu->canvas->GetChild(0).localScale.x == 0) return false;  // a level is on the field
    return !Shown(battle->canvasLevel) && !Shown(menu->windowLoading);
}

// Needs the zero scale that InMenu rejects, so the two never hold at the same moment.
bool GameMain::Placing() const {
    return battle && Shown(battle->canvasLevel) && Shown(battle->startBattleBtn) && menu && menu->canvas &&
           menu->canvas->childCount() > 0 && menu->canvas->GetChild(0).localScale.x == 0;
}

void GameMain::StartLevel() {
    PreferenceStore* prefs = menu && menu->services ? menu->services->prefs : nullptr;
    if (!prefs || !battle) return;
    if (Read(*prefs, SaveKeys::CountSquad) <= 0) {
        // The scripted player would ask every few frames; the refusal is reported once.
        if (!noSquadReported) world().log.Info("No hero in the squad: the campaign cannot start");
        noSquadReported = true;
        return;
    }
    // Cleared before the level opens, so that Update presses the start button once for it.
    pressedThisRound = false;
    if (menu->hooks.StartLevel)
        menu->hooks.StartLevel();
    else
        world().log.Warning("No campaign entry in this menu: the level cannot start");
}

void GameMain::RunCallsAtStart() {
    callsDone = true;
    for (const std::string& call : callsAtStart) {
        // Splits at the first colon: "OpenArenaInformation:1" gives the name and the argument 1.
        // Without a colon the whole text is the name and the argument list stays empty.
        const std::size_t colon = call.find(':');
        const std::string name = call.substr(0, colon);
        MemberValue args = MemberValue::array();
        if (colon != std::string::npos) {
            const std::string arg = call.substr(colon + 1);
            char* end = nullptr;
            const long v = std::strtol(arg.c_str(), &end, 10);
            // The empty check is needed because strtol reads "" as 0 with nothing left over. "1x"
            // fails on the leftover x, and only that call is skipped.
            if (arg.empty() || *end) {
                world().log.Warning("--call " + call + ": the argument is not a whole number");
                continue;
            }
            args.push_back(static_cast<int>(v));
        }
        // Holds the message of whichever step failed: lookup, kind check or the call itself.
        std::string error;
        const std::optional<Member> m = menu->members.Find(name, &error);
        if (m && m->kind == MemberKind::operation) error = menu->members.Call(*m, args);
        else if (m) error = name + " is not an operation";
        if (!error.empty()) world().log.Warning("--call " + call + ": " + error);
    }
}

// A step that starts a level or the bot returns at once, so later checks don't judge a menu that
// has just changed. callFrames grows only in frames where InMenu holds, and the calls run on the
// third of them.
void GameMain::Update() {
    if (!battle || !menu) return;
    if (designer && !designerShown) {
        designerShown = true;
        if (AutoPlay* auto_ = menu->Part<AutoPlay>(); auto_ && auto_->btnBot) auto_->btnBot->SetActive(true);
    }
    // Calls run over whatever the menu shows, the first-run notice included.
    if (!callsDone && !callsAtStart.empty() && InMenu() && ++callFrames > 2) RunCallsAtStart();
    if (Shown(menu->windowPrivacy)) {
        if (!pressStart && !bot) return;  // the first-run notice is read before the first battle
        menu->windowPrivacy->SetActive(false);
    }
    // A window the menu opens as it starts (the notice) shows one frame after it is asked
    // for; the menu is given that frame before the level covers it.
    menuFrames = InMenu() ? menuFrames + 1 : 0;
    if (bot && !botStarted && menuFrames > 2) {
        botStarted = true;
        menuFrames = 0;
        if (AutoPlay* auto_ = menu->Part<AutoPlay>())
            auto_->StartLevelBot();
        else
            world().log.Warning("No automatic play in this menu");
        return;
    }
    // The reset makes a refused start wait: the count goes 1, 2, 3, then StartLevel runs and it
    // begins again from 0.
    if (enterCampaign && menuFrames > 2) {
        menuFrames = 0;
        StartLevel();
        return;
    }
    placingFrames = Placing() ? placingFrames + 1 : 0;
    const bool result = Shown(battle->windowWin) || Shown(battle->windowLose);
    resultFrames = result ? resultFrames + 1 : 0;
    // Testing for equality makes this fire once per result, even if the window stays open and the
    // count goes on.
    if (pressStart && resultFrames == 120) {  // two seconds to look at the result, then on
        if (Shown(battle->windowWin))
            battle->TakeReward();
        else
            battle->CloseReward();
    }
    if (pressStart && !pressedThisRound && Placing()) {
        pressedThisRound = true;
        battle->StartBattle();
    }
}

GameMain& AttachGameMain(World& world, const BattleScene& scene, bool enterCampaign, bool pressStart) {
    GameMain& game = world.Create("GameMain").AddComponent<GameMain>();
    game.battle = scene.battle;
    game.menu = scene.menu;
    game.enterCampaign = enterCampaign;
    game.pressStart = pressStart;
    return game;
}

}  // namespace tf
