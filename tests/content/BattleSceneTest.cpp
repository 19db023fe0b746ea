/*
 * Checks that building the shipped scene yields a battle that can be played. The first tests
 * inspect a newly built scene: the controller and the menu must point to each other and hold the
 * objects a round uses, and creation must have prepared the fresh profile. The last test goes
 * further and fights a round to its decision in campaign, prison and arena, each in a world of its
 * own.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"

namespace tf {
namespace {

// The order of the members matters: they are initialised from top to bottom, and the scene is
// built from the world and the services above it.
struct SceneBuilder : ::testing::Test {
    World world;
    TestServices services;
    BattleScene scene = BuildBattleScene(world, services.services);
};

TEST_F(SceneBuilder, ControllerAndMenuCarryEveryReferenceTheRoundNeeds) {
    EXPECT_TRUE(scene.messages.empty());
    BattleLogic& b = *scene.battle;
    MainMenu& m = *scene.menu;
    EXPECT_EQ(b.menu, &m);
    EXPECT_EQ(m.startBattleLogic, &b);
    EXPECT_EQ(b.services, &services.services);
    EXPECT_EQ(m.services, &services.services);
    EXPECT_EQ(b.cam, scene.camera);
    EXPECT_NE(b.objectPool.Get(), nullptr);

    // The default placement puts ten heroes on cells 4 to 13, so fewer than 14 cells would not do.
    EXPECT_GE(b.cellBattle.size(), 14u);
    EXPECT_EQ(b.cellEnemyMelee.size(), 10u);
    EXPECT_EQ(b.cellEnemyDistance.size(), 10u);
    EXPECT_EQ(b.cellEnemyMeleeTemp.size(), 10u);  // copies taken at creation
    EXPECT_EQ(b.cellEnemyDistanceTemp.size(), 10u);

    for (SceneObject* w : {b.windowWin, b.windowLose, b.windowSettings}) {
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->GetComponent<Picture>(), nullptr);
        EXPECT_GE(w->childCount(), 1);
        EXPECT_FALSE(w->activeSelf());
    }
    // Pointers of different types are gathered as plain addresses to share one check. The index in
    // the failure text tells which entry is null, counted from 0.
    const void* refs[] = {b.canvasLevel, b.startBattleBtn, b.timeBattleBtn, b.timeBattle, b.nextRound,
                          b.repeatRound, b.settingsRound, b.rewardButtonAd_1, b.rewardButtonAd_2, b.heroLife.label,
                          b.enemyLife.label, b.heroLife.bar, b.enemyLife.bar, b.nameEnemy, b.nameHero,
                          b.roundInSettings, b.backgroundBackDecor, b.backgroundGroundDecor, b.rewardGold_win,
                          b.rewardGold_lose, b.rewardCrystal_win, b.rewardCrystalObject_win, b.rewardHero,
                          b.rewardItem, b.heroBackground, b.heroIcon, b.itemBackground, b.itemIcon, b.itemBorder,
                          m.canvas, m.windowLoading, m.windowPrivacy, m.btnArena, m.btnRanking, m.btnPrison,
                          m.btnMissions, m.btnRoulette, m.prisonCountMain, m.prisonCount,
                          m.freeDoubleRewardButton_win, m.freeDoubleRewardButton_lose, m.music};
    for (std::size_t i = 0; i < std::size(refs); ++i) EXPECT_NE(refs[i], nullptr) << "reference " << i;
    // The first child is the home page, which is scaled to zero while a battle is shown.
    ASSERT_GE(m.canvas->childCount(), 1);

    EXPECT_FALSE(b.allHeroesInGame.empty());
    EXPECT_EQ(b.allEnemiesInGame.enemiesInGame.size(), 10u);
    EXPECT_EQ(b.allEnemiesInPrison.enemiesInGame.size(), 10u);
    EXPECT_FALSE(b.backgroundBackDecorLevel.empty());
    EXPECT_EQ(b.backgroundBackDecorArena.size(), b.backgroundGroundDecorArena.size());
}

TEST_F(SceneBuilder, CreationRanTheFirstRunResetAndDefaultPlacement) {
    PreferenceStore& prefs = services.prefs;
    EXPECT_EQ(Read(prefs, SaveKeys::HeroName(0)), "Avenger");
    // Hero 0 belongs on cell 4. The expected position is read from the scene, so moving the cells
    // in the content does not break the test.
    const Vec3 cell4 = scene.battle->cellBattle[4]->transform.position();
    EXPECT_EQ(Read(prefs, SaveKeys::HeroPositionX(0)), cell4.x);
    EXPECT_EQ(Read(prefs, SaveKeys::HeroPositionY(0)), cell4.y);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// The shipped content is enough to set up and fight a round in every mode.
TEST(ShippedScene, EveryModeSetsUpAndFightsToADecision) {
    struct Mode {
        const char* name;
        bool arena, prison;
    };
    for (const Mode mode : {Mode{"campaign", false, false}, Mode{"prison", false, true}, Mode{"arena", true, false}}) {
        SCOPED_TRACE(mode.name);
        World world;
        world.log.SetQuiet(true);
        TestServices services;
        BattleScene scene = BuildBattleScene(world, services.services);
        BattleLogic& battle = *scene.battle;
        // Written after the build, because creation on a fresh profile clears the store and would
        // remove these entries.
        Write(services.prefs, SaveKeys::isTutorEnd, 1);
        Write(services.prefs, SaveKeys::HeroLvl("Assassin"), 3);
        // Joins the Avenger that the first-run reset has put in the squad, which makes the two
        // heroes expected below.
        ASSERT_TRUE(JoinSquad(services.prefs, {"Assassin", 3, "Human", "Common", "Warrior"}));
        world.RunFrames(2);

        scene.menu->isArena = mode.arena;
        scene.menu->isPrison = mode.prison;
        battle.SetupLevel();
        // The home page shrinking to zero marks the end of the setup. The battle may be started
        // only after that.
        ASSERT_TRUE(world.RunUntil([&] { return battle.menu->Canvas()->GetChild(0).localScale.x == 0; }, 10));
        EXPECT_EQ(battle.allHeroes.size(), 2u);
        EXPECT_FALSE(battle.allEnemies.empty());
        battle.StartBattle();
        // Longer than the 120 s of the round clock, so even a fight without a winner is decided in
        // time.
        ASSERT_TRUE(world.RunUntil([&] { return battle.isWinOrLose; }, 200));
    }
}

}  // namespace
}  // namespace tf
