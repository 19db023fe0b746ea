/*
 * Plays one whole battle in the shipped scene on a fresh profile, from setup through the fight and
 * the reward to the setup of the next round, with units fighting by themselves rather than being
 * killed by the test.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The shipped scene: a fresh profile plays its first battle to the end and goes on.
TEST(SceneRound, FreshProfilePlaysTheFirstBattleThroughToTheNextSetup) {
    TestServices ts;
    World world;
    // Fixes the random draws, so the fight runs the same way each time.
    world.random.Seed(7);
    BattleScene scene = BuildBattleScene(world, ts.services);
    BattleLogic& battle = *scene.battle;

    battle.SetupLevel();
    world.RunFor(0.6);
    ASSERT_EQ(battle.allHeroes.size(), 1u);
    ASSERT_EQ(battle.allEnemies.size(), 1u);
    EXPECT_EQ(battle.nameEnemy->text, "Raid #1");

    battle.StartBattle();
    // The round clock ends after 120 s at the latest, so 125 s must bring a decision.
    ASSERT_TRUE(world.RunUntil([&] { return battle.isWinOrLose; }, 125));
    world.RunFor(3);
    const int decided = ts.stats.Count("WinLevel") + ts.stats.Count("LoseLevel");
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(battle.windowWin->activeSelf() || battle.windowLose->activeSelf());
    const int level = Read(ts.prefs, Level);

    battle.TakeRewardAndNextRound();
    world.RunFor(1);
    // Holds for either outcome: a win has raised the level from 0 to 1 and leads to Raid #2, a
    // loss repeats Raid #1.
    EXPECT_EQ(battle.nameEnemy->text, "Raid #" + std::to_string(level + 1));
    EXPECT_EQ(battle.allHeroes.size(), 1u);
    EXPECT_TRUE(battle.startBattleBtn->activeSelf());
    EXPECT_FALSE(battle.windowWin->activeSelf());
    EXPECT_FALSE(battle.windowLose->activeSelf());
}

}  // namespace
}  // namespace tf
