/*
 * Runs the heroes window at five screen sizes and hands each of its main states to
 * CheckShownScreen. The fixture prepares a profile and the scene; the single test then walks from
 * the roster through two hero panels to the help window. The steps build on each other, as the
 * window stays open throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleScene.h"
#include "content/ShownChecks.h"
#include "engine/DisplayList.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The heroes window on every screen shape, in the language with the longest captions:
// the roster, a card's panel, a squad hero's panel with its level-up offer, the faction help.
struct HeroesLayout : ::testing::TestWithParam<Screen> {
    TestServices ts;
    World world;
    BattleScene scene;
    DisplayList shown;
    HeroesWindow* heroes = nullptr;

    void SetUp() override {
        // Set before the scene is built, so that building already sees this size.
        world.screen = GetParam();
        ts.LoadGameTables();
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 40);
        Write(ts.prefs, AllGold, 1234567);
        Write(ts.prefs, Language, "German");
        for (const char* hero : {"Avenger", "Assassin"}) {
            // The squad slot keeps its own copy of the level, so both places get 12; at that level
            // the offer is in gold.
            JoinSquad(ts.prefs, {hero, 12, "Human", "Common", "Warrior"});
            Write(ts.prefs, HeroLvl(hero), 12);
        }
        scene = BuildBattleScene(world, ts.services);
        Frames(2);
        heroes = scene.menu->Part<HeroesWindow>();
        // A fatal failure in SetUp keeps the test body from running, so the body can use heroes
        // without a check.
        ASSERT_TRUE(heroes && heroes->windowHeroes);
        heroes->OpenHeroes();
        Frames(60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
};

TEST_P(HeroesLayout, TheRosterThePanelsAndTheHelpReadAndTouchWell) {
    CheckShownScreen(world, shown, "the roster");
    heroes->SelectAll();
    heroes->SetInfoHeroFromDemon(0);
    Frames(2);
    ASSERT_TRUE(heroes->tempHero->activeSelf());
    CheckShownScreen(world, shown, "a card of the roster");
    heroes->SetInfoHero(0);
    Frames(2);
    // Which of the two buttons shows depends on the money held; either one puts the offer on the
    // screen.
    ASSERT_TRUE(heroes->btnUpdateOn->activeSelf() || heroes->btnUpdateOff->activeSelf());
    ASSERT_TRUE(heroes->removeFromSquad->activeSelf());
    CheckShownScreen(world, shown, "a squad hero");

    heroes->OpenFractionTuturial();
    Frames(60);
    ASSERT_TRUE(heroes->windowTutorial->activeSelf());
    CheckShownScreen(world, shown, "the faction help");
}

// Three wide and two tall shapes; each becomes a test of its own, named through ScreenTestName.
INSTANTIATE_TEST_SUITE_P(Sizes, HeroesLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844},
                                           Screen{720, 1280}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
