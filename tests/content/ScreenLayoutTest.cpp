/*
 * Plays one battle scene through at four screen sizes, landscape and portrait, and measures what
 * is drawn at each stage. The profile must be in the preferences before the scene is built,
 * because the build and the level setup come after the writes in SetUp. The single test then
 * carries the same scene from placement to the unit card, the fight and the three windows, so each
 * stage starts from the state the one before left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "battle/BattleLogic.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "content/BattleScene.h"
#include "content/ShownChecks.h"
#include "engine/DisplayListBuilder.h"
#include "engine/TextMetrics.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

struct ScreenLayout : ::testing::TestWithParam<Screen> {
    TestServices ts;
    World world;
    BattleScene scene;
    DisplayList shown;

    void SetUp() override {
        world.screen = GetParam();
        // A fixed seed makes the draws from this generator repeat, so a layout that fails once can
        // be reproduced.
        world.random.Seed(3);
        ts.prefs.SetInt("isTutorEnd", 1);
        ts.prefs.SetInt("Level", 30);
        const char* heroes[] = {"Avenger", "Assassin", "Tamsin", "Bolt Warden", "Sister Ilse",
                                "Halvard", "Wren", "Magister Orrin", "Captain Brom", "Seraphine"};
        // The squad is stored under two kinds of key: by slot and by hero name. Slot 0 gives
        // "0_HeroName" = Avenger and "0_HeroLvl" = 30, and the hero itself gives "Avenger_lvl" =
        // 30. CountSquad has to match the length of the list.
        ts.prefs.SetInt("CountSquad", 10);
        for (int j = 0; j < 10; ++j) {
            ts.prefs.SetString(std::to_string(j) + "_HeroName", heroes[j]);
            ts.prefs.SetInt(std::to_string(j) + "_HeroLvl", 30);
            ts.prefs.SetInt(std::string(heroes[j]) + "_lvl", 30);
        }
        scene = BuildBattleScene(world, ts.services);
        scene.battle->SetupLevel();
        Frames(60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }

    void CheckShown(const char* state) { CheckShownScreen(world, shown, state); }
};

TEST_P(ScreenLayout, EveryScreenOfTheBattleReadsAndTouchesWell) {
    BattleLogic& b = *scene.battle;
    ASSERT_TRUE(b.startBattleBtn->activeInHierarchy());
    CheckShown("placement");

    auto& placement = *static_cast<MoveBeforeBattle*>(b.moveHero);
    placement.tempHero = b.allHeroes.front();
    placement.OpenDiscription();
    // Ninety frames are one and a half seconds, time for the card to finish opening before it is
    // measured.
    Frames(90);
    ASSERT_TRUE(placement.windowDiscriptionHero->activeSelf());
    CheckShown("unit card");
    placement.CloseDiscription();
    Frames(90);

    b.StartBattle();
    Frames(30);
    CheckShown("fighting");
    // With the 30 frames already run this makes 240, the four seconds named in the next check.
    Frames(210);  // floating numbers over the units
    CheckShown("four seconds in");

    for (SceneObject* window : {b.windowSettings, b.windowWin, b.windowLose}) {
        b.OpenWindow(window);
        Frames(60);
        CheckShown(window->name.c_str());
        // Hidden at once, so the next window is measured without this one still showing.
        window->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
