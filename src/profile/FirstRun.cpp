/*
 * Seeds a profile through the preference store with starting values and default squad positions
 * taken from the battle cells. A reset erases the positions too, so placement has to run after it.
 */
#include "profile/FirstRun.h"

#include "engine/SceneObject.h"
#include "profile/SaveKeys.h"

namespace tf {

bool FirstRunReset(PreferenceStore& prefs) {
    using namespace SaveKeys;
    if (Read(prefs, isTutorEnd) != 0) return false;
    prefs.DeleteAll();
    // The order of these writes is part of the rule.
    Write(prefs, AllSpins, 3);
    Write(prefs, Music, 1.0f);
    Write(prefs, Sound, 1.0f);
    Write(prefs, IsPush, 1);
    Write(prefs, CountSquad, 1);
    Write(prefs, HeroLvl(kStartingHero), 1);
    Write(prefs, HeroName(0), kStartingHero);
    Write(prefs, SlotHeroLvl(0), 1);
    Write(prefs, HeroFaction(0), "Human");
    Write(prefs, HeroRarity(0), "Common");
    Write(prefs, HeroType(0), "Warrior");
    Write(prefs, AllGold, 0);
    Write(prefs, AllCrystal, 102);
    return true;
}

void WriteDefaultPlacement(PreferenceStore& prefs, const std::vector<SceneObject*>& cellBattle) {
    for (int n = 0; n < SaveKeys::kSquadSlots; ++n) {
        // Slot 0 takes cell 4 and slot 5 takes cell 9, so a list of 10 cells leaves the later
        // slots unwritten.
        const std::size_t cell = static_cast<std::size_t>(n) + 4;
        if (cell >= cellBattle.size() || !cellBattle[cell]) continue;
        const Vec3 p = cellBattle[cell]->transform.position();
        Write(prefs, SaveKeys::HeroPositionX(n), p.x);
        Write(prefs, SaveKeys::HeroPositionY(n), p.y);
    }
}

bool WriteDefaultPlacementIfUnset(PreferenceStore& prefs, const std::vector<SceneObject*>& cellBattle) {
    // Slot 0 speaks for the whole squad: once its x is not zero, no slot is filled in.
    if (Read(prefs, SaveKeys::HeroPositionX(0)) != 0.0f) return false;
    WriteDefaultPlacement(prefs, cellBattle);
    return true;
}

}  // namespace tf
