#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Saturating.h"
#include "profile/SaveKeys.h"

namespace tf {

// Reward amounts from saved numbers: never wrap, whatever a damaged profile holds.
inline int SaturatingTimes(int factor, int value) { return SaturateInt(int64_t{factor} * value); }
// The level gold base of the daily reward and the roulette: forLevel × Level + 100.
inline int LevelGold(int forLevel, int level) { return SaturateInt(int64_t{forLevel} * level + 100); }
// A saved counter raised by a reward, held at the int range.
inline void AddSaturating(PreferenceStore& prefs, const IntKey& key, int amount) {
    Write(prefs, key, SaturateInt(int64_t{Read(prefs, key)} + amount));
}

}  // namespace tf
