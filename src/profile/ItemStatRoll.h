#pragma once
#include <cstdint>

#include "profile/SaveKeys.h"

namespace tf {

class PreferenceStore;
class Random;

// Rolls the life, damage and ability bonuses of an item of rarity 0..4 for campaign level
// `level`, writing them into the record at `keys` (a new battle reward or a forged item).
// Life, damage and ability start at 0; Phys and Mag are not touched. With m = min(level,
// 1000) and x = m / 1.5 the rarity's row draws, in this order:
//   Common:    pick 0..2 -> 2: ability 0.1..0.2 (to 2 decimals unless roundCommonAbility is
//              false), 1: damage round(x)..m-1, 0: life m+4..2m+7
//   Magic:     pick -> 2: life 2m+8..4m+15, ability 0.1; 1: damage round(2x)..2m-1,
//              ability 0.1; 0: damage, then life
//   Rare:      life 3m+12..6m+23, damage round(3x)..3m-1, ability 0.1
//   Epic:      as Magic with 4m+16..8m+31, round(4x)..4m-1 and ability 0.2
//   Legendary: life 5m+20..10m+39, damage round(5x)..5m-1, ability 0.2
// An empty range gives its lower end. A rarity outside 0..4 rolls nothing.
void RollItemStats(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& keys, int rarity, int32_t level,
                   Random& random, bool roundCommonAbility = true);

}  // namespace tf
