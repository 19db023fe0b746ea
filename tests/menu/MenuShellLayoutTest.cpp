/*
 * Opens the home screen and the menu's windows one at a time at four screen sizes and runs the
 * shared layout check on what is shown. The fixture writes a saved game first, builds the full
 * battle scene on it and lets it run until it is at rest. Tutorial cards and the notification
 * banner get a simpler check: their rectangles must lie within the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleScene.h"
#include "content/ShownChecks.h"
#include "economy/DailyReward.h"
#include "economy/PiggyBank.h"
#include "economy/Roulette.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "menu/LanguageWindow.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"
#include "menu/SettingsWindow.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// The home screen and the menu's own windows on a wide screen and on phones held either
// way: readable, touchable, nothing cut off or on top of something else.
struct MenuShellLayout : ::testing::TestWithParam<Screen> {
    TestServices sv;
    World world;
    BattleScene scene;
    DisplayList shown;
    MainMenu* menu = nullptr;

    void SetUp() override {
        world.screen = GetParam();
        sv.LoadGameTables();
        // The saved values go in before the scene is built, because the menu reads them as it
        // starts. Without the finished tutorial, start-up would reset the profile.
        Write(sv.prefs, SaveKeys::isTutorEnd, 1);
        Write(sv.prefs, SaveKeys::Level, 30);
        Write(sv.prefs, SaveKeys::AllGold, 1234567);
        Write(sv.prefs, SaveKeys::Language, "German");  // the longest captions
        scene = BuildBattleScene(world, sv.services);
        menu = scene.menu;
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    void Check(SceneObject* window) {
        ASSERT_TRUE(window);
        menu->OpenWindow(window);
        // 45 frames are 0.75 s, which gives the window time to slide in before it is measured.
        Frames(45);
        CheckShownScreen(world, shown, window->name.c_str());
        // Hidden directly instead of through CloseWindow, so no slide-out is left running under
        // the next window's check.
        window->SetActive(false);
    }
    bool OnScreen(const SceneObject& o) {
        // An object whose rectangle cannot be resolved counts as off the screen.
        ScreenRect r;
        if (!ResolveRect(world, o, r)) return false;
        // Half a pixel of slack on each side absorbs rounding: on a 390 wide screen a right edge
        // at 390.4 passes, 390.6 does not.
        return r.Min().x >= -0.5f && r.Min().y >= -0.5f && r.Max().x <= world.screen.width + 0.5f &&
               r.Max().y <= world.screen.height + 0.5f;
    }
};

TEST_P(MenuShellLayout, TheHomeScreenAndTheShellsWindowsFitEveryScreen) {
    CheckShownScreen(world, shown, "home");
    Check(menu->Part<SettingsWindow>()->windowSetting);
    Check(menu->Part<LanguageWindow>()->windowLanguage);
    for (SceneObject* w : {menu->windowRate, menu->windowPrivacy, menu->windowPrivacyRead, menu->windowTermsRead})
        Check(w);
    Check(menu->Part<DailyReward>()->windowDaily);
    Check(menu->Part<Roulette>()->windowRoulet);
    Check(menu->Part<PiggyBank>()->windowPig);
}

TEST_P(MenuShellLayout, TutorialCardsAndTheBannerStayOnTheScreen) {
    // The cards are activated directly, not through OpenTutors, and hidden again before the next
    // one.
    for (std::size_t i = 0; i < menu->tutorWindows.size(); ++i) {
        SCOPED_TRACE("tutorial screen " + std::to_string(i));
        SceneObject& card = *menu->tutorWindows[i];
        card.SetActive(true);
        EXPECT_TRUE(OnScreen(card));
        // Goes one level deep: the card itself and its direct children.
        for (const SceneObject* part : card.Children()) EXPECT_TRUE(OnScreen(*part)) << part->name;
        card.SetActive(false);
    }
    SceneObject& banner = *menu->Part<MenuNotifications>()->notificationBanner;
    banner.SetActive(true);
    EXPECT_TRUE(OnScreen(banner));
    for (const SceneObject* part : banner.Children()) EXPECT_TRUE(OnScreen(*part)) << part->name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuShellLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
