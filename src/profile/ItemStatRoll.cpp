/*
 * Draws an item's random bonuses and writes them straight into the store under the given keys.
 * Rarity selects the row and the capped level scales its life and damage bounds, while ability
 * does not depend on level. Two rarities share one picked row that differs only in tier and
 * ability.
 */
#include "profile/ItemStatRoll.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "platform/PreferenceStore.h"

namespace tf {

namespace {

// Nearest integer, halves to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void RollItemStats(PreferenceStore& prefs, const SaveKeys::ItemRecordKeys& keys, int rarity, int32_t level,
                   Random& random, bool roundCommonAbility) {
    // Cleared first, so a stat that the row does not draw cannot keep the value of an earlier
    // record at these keys.
    Write(prefs, keys.Hp, 0);
    Write(prefs, keys.Damage, 0);
    Write(prefs, keys.Ability, 0.f);
    if (rarity < 0 || rarity > 4) return;

    const int m = std::min(level, 1000);
    const float x = static_cast<float>(m) / 1.5f;
    // Random::Range(a, b) gives a..b-1, and a when the range is empty.
    auto hp = [&](int lo, int hi) { Write(prefs, keys.Hp, random.Range(lo, hi)); };
    // Only the lower bound is rounded. At m = 10 and tier 2 it is 13.33, so damage is 13..19; at m
    // = 1 a Common item has the empty range 1..1 and gets 1.
    auto dmg = [&](float f, int hi) { Write(prefs, keys.Damage, random.Range(RoundEven(f), hi)); };
    auto ab = [&](float v) { Write(prefs, keys.Ability, v); };
    auto pick = [&] { return random.Range(0, 3); };

    // Rows with a pick: life and/or damage of one tier, with the tier's ability.
    auto pickedRow = [&](int tier, float ability) {
        const int p = pick();
        const int hpLo = tier * (m + 4), hpHi = 2 * tier * (m + 4);
        if (p == 2) {
            hp(hpLo, hpHi);
            ab(ability);
        } else if (p == 1) {
            dmg(static_cast<float>(tier) * x, tier * m);
            ab(ability);
        } else {
            // Damage is drawn before life; swapping them would change the results of a given
            // random sequence.
            dmg(static_cast<float>(tier) * x, tier * m);
            hp(hpLo, hpHi);
        }
    };

    switch (rarity) {
        case 0: {
            const int p = pick();
            if (p == 2) {
                const float a = random.Range(0.1f, 0.2f);
                ab(roundCommonAbility ? static_cast<float>(std::nearbyint(static_cast<double>(a) * 100.0) / 100.0) : a);
            } else if (p == 1) {
                dmg(x, m);
            } else {
                hp(m + 4, 2 * m + 8);
            }
            break;
        }
        case 1: pickedRow(2, 0.1f); break;
        case 2:
            hp(3 * m + 12, 6 * m + 24);
            dmg(3.f * x, 3 * m);
            ab(0.1f);
            break;
        case 3: pickedRow(4, 0.2f); break;
        case 4:
            hp(5 * m + 20, 10 * m + 40);
            dmg(5.f * x, 5 * m);
            ab(0.2f);
            break;
        default: break;
    }
}

}  // namespace tf
