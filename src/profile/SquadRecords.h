#pragma once
#include <cstdint>
#include <string>

#include "platform/PreferenceStore.h"

namespace tf {

// The five keys a squad slot holds about its hero (the position keys stay with the slot).
struct SquadSlot {
    std::string heroName;
    int32_t heroLvl = 0;
    std::string heroFaction, heroRarity, heroType;
    bool operator==(const SquadSlot&) const = default;
};

SquadSlot ReadSquadSlot(const PreferenceStore& prefs, int n);
void WriteSquadSlot(PreferenceStore& prefs, int n, const SquadSlot& slot);
// A free slot holds empty texts and level 0; keys are never deleted.
void ClearSquadSlot(PreferenceStore& prefs, int n);

// CountSquad as stored, kept to 0..10 so a damaged value cannot reach past the strip.
int SquadCount(const PreferenceStore& prefs);

// The hero takes slot CountSquad, then CountSquad grows by one. A full squad takes no one.
bool JoinSquad(PreferenceStore& prefs, const SquadSlot& hero);

// Slot t leaves: later slots move down by one, the old last slot is cleared, the
// position keys stay with their slot numbers. A slot that is not occupied changes nothing.
bool LeaveSquad(PreferenceStore& prefs, int t);

}  // namespace tf
