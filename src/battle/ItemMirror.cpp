/*
 * Passes the worn items of the player's squad on to the enemies as stat bonuses. A build draws an
 * enemy for each worn item, saves the assignment in the preferences and applies it; a replay
 * applies the saved assignment again, so the same items return without a new draw. The arena copy
 * draws afresh and saves nothing. All three paths end in SetupItemsValueOnEnemy, which adds to the
 * units' current stats, so applying a mirror twice to the same units would stack the bonuses.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

constexpr int kMaxCopiesPerEnemy = 6;

// Hands out enemy indices for item copies; an enemy leaves once it carries six.
struct CopyTargets {
    explicit CopyTargets(int enemies) : copies(static_cast<std::size_t>(enemies), 0) {
        for (int i = 0; i < enemies; ++i) candidates.push_back(i);
    }
    bool Empty() const { return candidates.empty(); }
    // pick is a position in candidates, while the result is an enemy index. Once enemy 1 leaves
    // {0, 1, 2}, position 1 means enemy 2, so callers must take the range from the current size
    // before each draw. The list must not be empty.
    int Take(int pick) {
        const int enemy = candidates[static_cast<std::size_t>(pick)];
        if (++copies[static_cast<std::size_t>(enemy)] >= kMaxCopiesPerEnemy)
            candidates.erase(candidates.begin() + pick);
        return enemy;
    }
    std::vector<int> candidates;
    std::vector<int> copies;
};

}  // namespace

void BattleLogic::BuildItemMirror(bool loseStreakRule) {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const int m = static_cast<int>(tempEnemies.size());
    const int loseStreak = Read(prefs, LoseStreak);
    CopyTargets targets(m);
    for (int s = 0; s < m; ++s) {
        const std::string name = Read(prefs, HeroName(s));
        for (int k = 0; k < kBodySlots; ++k) {
            // Cleared before the checks, so an item taken off since the last build leaves no mark
            // for a replay to find.
            Write(prefs, IsItem(s, k), 0);
            if (name.empty() || Read(prefs, WornItem(name, k)) != 1 || targets.Empty()) continue;
            const int enemy = targets.Take(RandomInclusive(0, static_cast<int>(targets.candidates.size()) - 1));
            const int rarity = Read(prefs, WornRarity(name, k));
            Write(prefs, IsItem(s, k), 1);
            Write(prefs, TempRarityItem(s, k), rarity);
            Write(prefs, TempEnemyCount(s, k), enemy);
            // The chance of losing one rarity step is 30 percent per lost round: 60 at a streak of
            // 2, 90 at 3, and certain from 4 on.
            if (loseStreakRule && loseStreak >= 2 && rarity > 0 && RandomInclusive(0, 99) < SatMul(loseStreak, 30))
                Add(prefs, TempRarityItem(s, k), -1);
            // The rarity is read back from the store because the line above may have lowered it;
            // the local value would be out of date.
            SetupItemsValueOnEnemy(Read(prefs, TempRarityItem(s, k)), enemy);
        }
    }
}

void BattleLogic::ReplayItemMirror(bool loseStreakRule) {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const int m = static_cast<int>(tempEnemies.size());
    const int loseStreak = Read(prefs, LoseStreak);
    for (int s = 0; s < m; ++s) {
        const std::string name = Read(prefs, HeroName(s));
        for (int k = 0; k < kBodySlots; ++k) {
            if (Read(prefs, IsItem(s, k)) != 1) continue;
            // The roll is repeated on each replay and the lower rarity is saved, so losses add up.
            // The worn rarity is what gets tested, so the stored one can fall below zero, where it
            // gives no bonus.
            if (loseStreakRule && loseStreak >= 2 && !name.empty() && Read(prefs, WornRarity(name, k)) > 0 &&
                RandomInclusive(0, 99) < SatMul(loseStreak, 30))
                Add(prefs, TempRarityItem(s, k), -1);
            SetupItemsValueOnEnemy(Read(prefs, TempRarityItem(s, k)), Read(prefs, TempEnemyCount(s, k)));
        }
    }
}

void BattleLogic::CopySquadItemsOnEnemies() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    CopyTargets targets(static_cast<int>(tempEnemies.size()));
    const int squad = std::min(Read(prefs, CountSquad), kSquadSlots);
    for (int s = 0; s < squad; ++s) {
        const std::string name = Read(prefs, HeroName(s));
        if (name.empty()) continue;
        for (int k = 0; k < kBodySlots; ++k) {
            if (Read(prefs, WornItem(name, k)) != 1 || targets.Empty()) continue;
            // Worn rarity is used as it is here: lose streaks have no effect on the arena copy.
            const int enemy = targets.Take(RandomInclusive(0, static_cast<int>(targets.candidates.size()) - 1));
            SetupItemsValueOnEnemy(Read(prefs, WornRarity(name, k)), enemy);
        }
    }
}

void BattleLogic::SetupItemsValueOnEnemy(int tempRarityItem, int tempEnemyCount) {
    // A replayed index comes from the store and may exceed the present enemy count: with 4
    // enemies, a saved 5 is skipped.
    if (tempEnemyCount < 0 || tempEnemyCount >= static_cast<int>(tempEnemies.size())) return;
    HeroLogic* enemy = tempEnemies[static_cast<std::size_t>(tempEnemyCount)];
    if (!enemy) return;
    Random& rng = Rng();
    // The cap keeps the largest bound below, 8 * m + 32, at 8032.
    const int m = std::min(Read(Prefs(), SaveKeys::Level), 1000);
    const float x = static_cast<float>(m) / 1.5f;
    auto hp = [&](int lo, int hi) { enemy->allLife = SatAdd(enemy->allLife, rng.Range(lo, hi)); };
    auto dmg = [&](float f, int hi) {
        enemy->attackDamageMax = SatAdd(enemy->attackDamageMax, rng.Range(static_cast<int>(std::nearbyint(f)), hi));
    };
    auto pick = [&] { return RandomInclusive(0, 2); };

    // Rarities 1 and 3 grant two of the three bonuses (life, damage, shorter delay) by a draw,
    // while 2 and 4 grant all three. At m = 30, x is 20: rarity 1 draws life from 34 to 68 and
    // damage from 20 to 30, rarity 4 life from 136 to 272 and damage from 80 to 120.
    switch (tempRarityItem) {
        case 0: {
            const int p = pick();
            if (p == 2) {
                const float cut = rng.Range(0.1f, 0.2f);
                // Rounds the cut to hundredths: 0.137 becomes 0.14.
                enemy->abilityDelay -= std::nearbyint(cut * 100.f) / 100.f;
            } else if (p == 1) {
                dmg(0, 0);
            } else {
                hp(0, 0);
            }
            break;
        }
        case 1: {
            const int p = pick();
            if (p == 2) {
                hp(m + 4, 2 * m + 8);
                enemy->abilityDelay -= 0.1f;
            } else if (p == 1) {
                dmg(x, m);
                enemy->abilityDelay -= 0.1f;
            } else {
                dmg(x, m);
                hp(m + 4, 2 * m + 8);
            }
            break;
        }
        case 2:
            hp(2 * m + 8, 4 * m + 16);
            dmg(2 * x, 2 * m);
            enemy->abilityDelay -= 0.1f;
            break;
        case 3: {
            const int p = pick();
            if (p == 2) {
                hp(3 * m + 12, 6 * m + 24);
                enemy->abilityDelay -= 0.2f;
            } else if (p == 1) {
                dmg(3 * x, 3 * m);
                enemy->abilityDelay -= 0.2f;
            } else {
                dmg(3 * x, 3 * m);
                hp(3 * m + 12, 6 * m + 24);
            }
            break;
        }
        case 4:
            hp(4 * m + 16, 8 * m + 32);
            dmg(4 * x, 4 * m);
            enemy->abilityDelay -= 0.2f;
            break;
        default:
            break;  // a rarity worn down below Common adds nothing
    }
    // Applied after each item, so several cuts on one enemy cannot bring the delay to zero or
    // below: 0.25 less 0.2 is held at 0.1.
    if (enemy->abilityDelay < 0.1f) enemy->abilityDelay = 0.1f;
}

}  // namespace tf
