/*
 * Keeps the squad in the preference store as numbered slots plus a count, with the occupied slots
 * packed from 0 to count - 1. Joining appends after the last occupied slot and leaving closes the
 * gap, so that packing holds.
 */
#include "profile/SquadRecords.h"

#include <algorithm>

#include "profile/SaveKeys.h"

namespace tf {

SquadSlot ReadSquadSlot(const PreferenceStore& prefs, int n) {
    using namespace SaveKeys;
    // Values are given by position, so their order must follow SquadSlot's fields.
    return {Read(prefs, HeroName(n)), Read(prefs, SlotHeroLvl(n)), Read(prefs, HeroFaction(n)),
            Read(prefs, HeroRarity(n)), Read(prefs, HeroType(n))};
}

void WriteSquadSlot(PreferenceStore& prefs, int n, const SquadSlot& slot) {
    using namespace SaveKeys;
    Write(prefs, HeroName(n), slot.heroName);
    Write(prefs, SlotHeroLvl(n), slot.heroLvl);
    Write(prefs, HeroFaction(n), slot.heroFaction);
    Write(prefs, HeroRarity(n), slot.heroRarity);
    Write(prefs, HeroType(n), slot.heroType);
}

void ClearSquadSlot(PreferenceStore& prefs, int n) { WriteSquadSlot(prefs, n, SquadSlot{}); }

int SquadCount(const PreferenceStore& prefs) {
    return std::clamp(Read(prefs, SaveKeys::CountSquad), 0, SaveKeys::kSquadSlots);
}

bool JoinSquad(PreferenceStore& prefs, const SquadSlot& hero) {
    const int t = SquadCount(prefs);
    if (t >= SaveKeys::kSquadSlots) return false;
    WriteSquadSlot(prefs, t, hero);
    Write(prefs, SaveKeys::CountSquad, t + 1);
    return true;
}

bool LeaveSquad(PreferenceStore& prefs, int t) {
    const int count = SquadCount(prefs);
    if (t < 0 || t >= count) return false;
    const int newCount = count - 1;
    Write(prefs, SaveKeys::CountSquad, newCount);
    ClearSquadSlot(prefs, t);
    // Upward order reads each slot before it is overwritten: with count 4 and t 1, slot 2 goes to
    // 1, then 3 to 2, and slot 3 is cleared after.
    for (int k = t; k < newCount; ++k) WriteSquadSlot(prefs, k, ReadSquadSlot(prefs, k + 1));
    ClearSquadSlot(prefs, newCount);
    return true;
}

}  // namespace tf
