/*
 * Prepares a repeatable battle for timing. SeedSquad writes the saved progress and squad,
 * FillEnemies adds enemies to a battle that already exists, and Placing tells when the field is
 * ready for the start button.
 */
#include "app/BenchBattle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "content/GameContent.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf::BenchBattle {

void SeedSquad(PreferenceStore& prefs, const GameContent& content) {
    using namespace SaveKeys;
    Write(prefs, isTutorEnd, 1);
    Write(prefs, Level, 24);
    Write(prefs, CountSquad, kSide);
    for (const UnitContent& h : content.heroes) Write(prefs, HeroLvl(h.recipe.name), 20);
    for (int j = 0; j < kSide && !content.heroes.empty(); ++j) {
        // A short roster repeats: with four heroes, slot 4 holds hero 0 again.
        const std::string& name = content.heroes[static_cast<std::size_t>(j) % content.heroes.size()].recipe.name;
        Write(prefs, HeroName(j), name);
        Write(prefs, SlotHeroLvl(j), 20);
    }
}

void FillEnemies(World& world, BattleLogic& b) {
    std::vector<const SceneObject*> group;
    const auto& groups = b.allEnemiesInGame.enemiesInGame;
    if (!groups.empty()) {
        // The level is the one SeedSquad saves; the index is held to the last group when the table
        // is shorter.
        const std::size_t g = std::min<std::size_t>(static_cast<std::size_t>(CampaignGroupIndex(24)), groups.size() - 1);
        group = groups[g].enemiesOnLevel;
    }
    if (group.empty()) return;
    std::vector<HeroLogic*> added;
    for (std::size_t i = 0; b.allEnemies.size() + added.size() < kSide; ++i) {
        SceneObject& o = world.Instantiate(*group[i % group.size()], Vec3{}, Vec3{});
        HeroLogic* u = o.GetComponent<HeroLogic>();
        if (!u) break;
        b.JoinEnemySide(*u);
        // Level and links are in place before SetupLevels runs below.
        u->level = 18;
        auto& cells = u->typeHero == HeroLogic::heroType::melee ? b.cellEnemyMelee : b.cellEnemyDistance;
        // Each cell is taken off the list, so no two units share one. When the cells run out, the
        // unit stays at the origin.
        if (!cells.empty()) {
            o.transform.SetPosition(cells.back()->transform.position());
            cells.pop_back();
        }
        added.push_back(u);
    }
    b.LinkUnits();
    for (HeroLogic* u : added) u->SetupLevels(b.colorLifeEnemy, b.colorBackLifeEnemy);
    // Summed after the set-up and over the whole side, so enemies that were there before count
    // too.
    int lifeEnemy = 0;
    for (HeroLogic* u : b.allEnemies) lifeEnemy += u->allLife;
    b.enemyLife.Reset(lifeEnemy);
}

bool Placing(const BattleLogic& b, const MainMenu& m) {
    // The menu counts as closed once its canvas's first child is scaled to zero width.
    return b.startBattleBtn && b.startBattleBtn->activeInHierarchy() && m.canvas && m.canvas->childCount() > 0 &&
           m.canvas->GetChild(0).localScale.x == 0;
}

}  // namespace tf::BenchBattle
