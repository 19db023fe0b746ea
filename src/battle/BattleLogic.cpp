/*
 * Sets up the battle controller once, before its first round, and holds small helpers over the
 * menu, services and random source. Initialise prepares the saved data and the round's starting
 * values; Start runs it if needed and then opens the privacy window while the tutorial key is 0.
 */
#include "battle/BattleLogic.h"

#include <cassert>

#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Statistics.h"
#include "profile/FirstRun.h"
#include "profile/SaveKeys.h"
#include "profile/SavedRanges.h"

namespace tf {

BattleLogic::BattleLogic() { wantsUpdate = true; }
BattleLogic::~BattleLogic() = default;

void BattleLogic::Initialise() {
    if (initialised) return;
    initialised = true;
    ApplyRewardChances();
    // The reset comes before the range check and the default placement, so both work on the store
    // it leaves behind.
    FirstRunReset(Prefs());
    std::vector<std::string> heroNames;
    for (const SceneObject* t : allHeroesInGame)
        if (t) heroNames.push_back(t->name);
    CheckSavedRanges(Prefs(), heroNames, world().log);
    WriteDefaultPlacementIfUnset(Prefs(), cellBattle);
    curSecondsOnLevel = secondsOnLevel;
    cellEnemyMeleeTemp = cellEnemyMelee;
    cellEnemyDistanceTemp = cellEnemyDistance;
}

void BattleLogic::Start() {
    Initialise();
    if (Read(Prefs(), SaveKeys::isTutorEnd) == 0 && menu) menu->OpenPrivacy();
}

void BattleLogic::Update() {
    // The menu tests the same key every frame and writes the one "Bot false" line.
    if (world().input.BackPressed() && menu) menu->SetBot(false);
}

PreferenceStore& BattleLogic::Prefs() const {
    assert(services && services->prefs && "the scene wires the services before the controller runs");
    return *services->prefs;
}

Random& BattleLogic::Rng() const { return world().random; }

// Range leaves out its upper end, so 1 to 3 is asked for as Range(1, 4); b must stay below the
// largest int.
int BattleLogic::RandomInclusive(int a, int b) const { return Rng().Range(a, b + 1); }

void BattleLogic::LogEvent(const std::string& name) {
    if (services && services->stats) services->stats->LogEvent(name);
}

void BattleLogic::PlaySound(MenuSound sound) {
    if (menu) menu->InstSound(sound);
}

void BattleLogic::HideMenuCanvas(bool hidden) {
    if (!menu || !menu->Canvas() || menu->Canvas()->childCount() == 0) return;
    Transform& first = menu->Canvas()->GetChild(0);
    // Hiding shrinks the canvas's first child to nothing without deactivating it; showing sets
    // startCanvas, not the scale it had before.
    first.localScale = hidden ? Vec3{0, 0, 0} : startCanvas;
}

}  // namespace tf
