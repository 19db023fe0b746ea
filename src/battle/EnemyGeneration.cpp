/*
 * Fills the enemy side for the campaign, the prison and the arena. Each mode picks templates,
 * creates units from them, sets their levels from saved progress and finally hands over to the
 * item mirror, which works on tempEnemies and so needs the units to exist first.
 * allHeroesInGameTemp is a scratch list that each mode refills; the campaign and the arena also
 * remove entries from it as they go.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

using Templates = std::vector<const SceneObject*>;

// Skips null and repeated templates, so one hero cannot count or be drawn twice.
void AddOnce(Templates& list, const SceneObject* t) {
    if (t && std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

Templates OwnedHeroes(const Templates& all, const PreferenceStore& prefs) {
    Templates owned;
    for (const SceneObject* t : all)
        if (t && Read(prefs, SaveKeys::HeroLvl(t->name)) != 0) AddOnce(owned, t);
    return owned;
}

// An index out of range and an empty group both give null, so a non-null result has at least one
// entry to pick from.
const EnemiesOnLevel* Group(const EnemiesInGame& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.enemiesInGame.size())) return nullptr;
    const EnemiesOnLevel& g = table.enemiesInGame[static_cast<std::size_t>(index)];
    return g.enemiesOnLevel.empty() ? nullptr : &g;
}

}  // namespace

int CampaignGroupIndex(int level) {
    if (level <= 9) return 0;
    // The second-to-last digit: 10..19 and 110..119 share a group.
    return (level / 10) % 10;
}

void BattleLogic::GenerateCampaignEnemies() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const int level = Read(prefs, Level);

    if (menu && menu->IsBot()) {
        allHeroesInGameTemp.clear();
        for (const SceneObject* t : allHeroesInGame) AddOnce(allHeroesInGameTemp, t);
    } else {
        allHeroesInGameTemp = OwnedHeroes(allHeroesInGame, prefs);
    }
    // One enemy is attempted per available hero, up to ten. The limit also ensures that the list
    // is not empty when the strongest hero is taken out below.
    const int count = std::min(static_cast<int>(allHeroesInGameTemp.size()), 10);
    const int groupIndex = CampaignGroupIndex(level);
    const EnemiesOnLevel* group = Group(allEnemiesInGame, groupIndex);
    if (!group && count > 0) world().log.Info("No campaign enemy group " + std::to_string(groupIndex));

    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (group) {
            const int pick = RandomInclusive(0, static_cast<int>(group->enemiesOnLevel.size()) - 1);
            if (const SceneObject* t = group->enemiesOnLevel[static_cast<std::size_t>(pick)]) {
                if (HeroLogic* enemy = CreateEnemy(*t)) {
                    enemy->percentDamageForLevel = 10;
                    enemy->percentLifeForLevel = 10;
                }
            }
        }
        // The strongest hero still in the list counts toward the enemies' level.
        auto best = allHeroesInGameTemp.begin();
        // Each pass removes the current maximum, so sum ends as the total of the count highest
        // hero levels. It runs even without an enemy group; on a tie the earlier hero goes first.
        int bestLevel = Read(prefs, HeroLvl((*best)->name));
        for (auto it = allHeroesInGameTemp.begin() + 1; it != allHeroesInGameTemp.end(); ++it) {
            const int l = Read(prefs, HeroLvl((*it)->name));
            if (l > bestLevel) {
                bestLevel = l;
                best = it;
            }
        }
        sum += bestLevel;
        allHeroesInGameTemp.erase(best);
    }
    if (count == 0) return;

    // The campaign level counts as a lower bound for the sum. With sum 37, level 12 and 5 heroes,
    // base is 37 and 7.4 rounds to a = 7.
    const int base = std::max(sum, level);
    const int a = static_cast<int>(std::nearbyint(static_cast<float>(base) / static_cast<float>(count)));
    const int winStreak = Read(prefs, WinStreak);
    const int loseStreak = Read(prefs, LoseStreak);
    for (HeroLogic* enemy : tempEnemies) {
        // For a = 7 the usual level is 2 to 4. A win streak of 5 makes it 12 from campaign level
        // 10 on. A lose streak of 2 gives 1 to 3 and, being tested last, overrides the win streak.
        int l = a + RandomInclusive(-5, -3);
        if (winStreak >= 5 && level >= 10) l = SatAdd(a, winStreak);
        if (loseStreak >= 2) l = SatSub(a - RandomInclusive(2, 4), loseStreak);
        enemy->level = std::clamp(l, 1, 100);
    }

    // At zero a new item mirror is built; from 1 to 5 the stored one is replayed. The counter is
    // reset here but not advanced.
    if (Read(prefs, NewSetupEnemies) > 5) Write(prefs, NewSetupEnemies, 0);
    if (Read(prefs, NewSetupEnemies) == 0)
        BuildItemMirror(true);
    else
        ReplayItemMirror(true);
}

void BattleLogic::GeneratePrisonEnemies() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const int levelPrison = Read(prefs, LevelPrison);
    allHeroesInGameTemp = OwnedHeroes(allHeroesInGame, prefs);

    // Prison level 1 gives 6 enemies, and from level 5 on there are 10.
    const int count = std::min(levelPrison + 5, 10);
    // A stored count past the table (the last level repeated, a damaged save) meets the
    // last group rather than an empty field.
    const int groups = static_cast<int>(allEnemiesInPrison.enemiesInGame.size());
    int groupIndex = levelPrison;
    if (groups > 0 && levelPrison >= groups) {
        groupIndex = groups - 1;
        world().log.Info("LevelPrison " + std::to_string(levelPrison) + " is past the prison table: group " +
                         std::to_string(groupIndex) + " is used");
    }
    const EnemiesOnLevel* group = Group(allEnemiesInPrison, groupIndex);
    if (!group) {
        world().log.Info("No prison enemy group " + std::to_string(levelPrison));
        return;
    }
    int strongest = 0;
    for (const SceneObject* t : allHeroesInGameTemp) strongest = std::max(strongest, Read(prefs, HeroLvl(t->name)));

    for (int i = 0; i < count; ++i) {
        const int pick = RandomInclusive(0, static_cast<int>(group->enemiesOnLevel.size()) - 1);
        const SceneObject* t = group->enemiesOnLevel[static_cast<std::size_t>(pick)];
        if (!t) continue;
        // The real prison level is added even when the last group stands in for a missing one: a
        // strongest hero of 20 at prison level 3 gives 23.
        if (HeroLogic* enemy = CreateEnemy(*t)) enemy->level = strongest + levelPrison;
    }

    if (levelPrison == 1)
        BuildItemMirror(false);
    else
        ReplayItemMirror(false);
}

void BattleLogic::GenerateArenaEnemies() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    allHeroesInGameTemp.clear();
    for (const SceneObject* t : allHeroesInGame) AddOnce(allHeroesInGameTemp, t);

    const int squad = std::min(Read(prefs, CountSquad), kSquadSlots);
    for (int j = 0; j < squad && !allHeroesInGameTemp.empty(); ++j) {
        const int r = RandomInclusive(0, static_cast<int>(allHeroesInGameTemp.size()) - 1);
        CreateEnemy(*allHeroesInGameTemp[static_cast<std::size_t>(r)]);
        // Removing the drawn template keeps the arena squad free of repeats.
        allHeroesInGameTemp.erase(allHeroesInGameTemp.begin() + r);
    }
    for (std::size_t i = 0; i < tempEnemies.size(); ++i) {
        // Enemy i is measured against squad slot i. The split at 3 keeps the lower bound at 1 or
        // more for such slots: 3 gives 1 to 8, while 2 gives 2 to 4.
        const int l = Read(prefs, SlotHeroLvl(static_cast<int>(i)));
        tempEnemies[i]->level = l >= 3 ? RandomInclusive(l - 2, l + 5) : RandomInclusive(l, l + 2);
    }
    CopySquadItemsOnEnemies();
}

}  // namespace tf
