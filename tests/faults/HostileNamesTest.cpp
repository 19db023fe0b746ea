// Names a player typed or a profile holds, at their worst, in every place that shows one:
// the name window's field, the battle title, the arena ranking (the month table's rows
// and the player's own), a squad hero's panel in the heroes window and a notification's
// text. Each is drawn as written on one line, cut to its label, and the screen still reads.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/DisplayListBuilder.h"
#include "engine/ScreenNames.h"
#include "engine/TextMetrics.h"
#include "engine/TypedText.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"
#include "modes/ArenaRanking.h"
#include "modes/NameInput.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

struct Hostile {
    const char* what;
    std::string name;
};

// Each begins with "Zq", so that what shows it can be found among the drawn texts.
const Hostile kNames[] = {
    {"markup", "Zq<color=red><size=90>Boss</size></color><b>"},
    {"line breaks", "Zq two\nlines\r\nthree\tand a tab"},
    {"NUL", std::string("Zq nul\0after", 12)},
    {"right-to-left", "Zq\xE2\x80\x8F" "evil\xE2\x80\xAE" "txt.exe\xE2\x81\xA6"},
    {"not UTF-8", "Zq bad\xFF\xC3\x28\xED\xA0\x80"},
    {"10,000 characters", "Zq" + std::string(10000, 'W')},
    {"10,000 wide characters", [] {
         std::string s = "Zq";
         for (int i = 0; i < 10000; ++i) s += "\xE2\x96\x88";  // a full block
         return s;
     }()},
};

// The real scene on a profile that holds `name` as the player's and as a squad hero's, and
// a month table that lists it.
struct Stage {
    TestServices ts;
    World world;
    BattleScene scene;
    DisplayList shown;

    Stage(const std::string& name, Screen screen) {
        world.screen = screen;
        ts.LoadGameTables();
        ts.clock.Set(*DateTime::Parse("2024-04-03 12:00:00"));
        using namespace SaveKeys;
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 12);
        Write(ts.prefs, PlayerName, name);
        Write(ts.prefs, CountSquad, 1);
        Write(ts.prefs, HeroName(0), name);  // a tampered profile: a squad hero no roster knows
        scene = BuildBattleScene(world, ts.services);
        world.resources.ReplaceText("Ranking/Month_4",
                                    "Name;1;2;3\nKestrel;50;60;70\n" + name + ";90;90;90\nWren;1;1;5");
        world.RunFor(0.1);
    }

    // Every text drawn now is drawn as it may be shown (nothing a font would take for a line
    // break, a direction change or a broken byte), and the name, wherever it shows, on one
    // line inside its label and the screen.
    void Check(const char* state) {
        SCOPED_TRACE(state);
        BuildDisplayList(world, shown);
        int names = 0;
        for (const DrawItem& it : shown.items) {
            if (it.kind != DrawItem::Kind::text) continue;
            const std::string text = shown.TextOf(it);
            const std::string brief = '"' + text.substr(0, 60) + (text.size() > 60 ? "...\"" : "\"");
            EXPECT_EQ(TypedLine(text), text) << "drawn as " << brief;
            if (text.find("Zq") == std::string::npos) continue;
            ++names;
            const float width = TextWidth(text, it.fontSize, it.bold);
            EXPECT_LE(width, it.size.x + 0.5f) << brief;
            EXPECT_GE(it.center.x - width / 2, -0.5f) << brief;
            EXPECT_LE(it.center.x + width / 2, static_cast<float>(world.screen.width) + 0.5f) << brief;
        }
        EXPECT_GT(names, 0) << "the name is shown";
    }
};

struct HostileNames : ::testing::TestWithParam<Screen> {};

TEST_P(HostileNames, AreShownLiterallyOnOneLineInEveryPlaceThatShowsAName) {
    for (const Hostile& h : kNames) {
        SCOPED_TRACE(h.what);
        Stage stage(h.name, GetParam());
        World& world = stage.world;
        MainMenu& menu = *stage.scene.menu;

        // The name window, with the name typed into its field.
        menu.OpenWindow(menu.windowName);
        menu.Part<NameInput>()->playerName->SetText(h.name);
        world.RunFor(1);
        stage.Check("name window");
        menu.windowName->SetActive(false);

        // The month's table, the name both among the competitors and as the player's own row.
        stage.ts.http.ScriptFailure("offline");
        ArenaRanking& ranking = *menu.Part<ArenaRanking>();
        ranking.OpenRanking();
        world.RunFor(0.5);
        ASSERT_TRUE(ranking.windowRanking->activeSelf());
        ASSERT_EQ(ranking.rankingNameHero->text, h.name);
        stage.Check("ranking");
        ranking.windowRanking->SetActive(false);

        // A squad hero's panel.
        HeroesWindow& heroes = *menu.Part<HeroesWindow>();
        heroes.OpenHeroes();
        world.RunFor(0.5);
        heroes.SetInfoHero(0);
        world.RunFor(0.2);
        ASSERT_EQ(heroes.tempHeroName->text, h.name);
        stage.Check("heroes window");
        heroes.CloseHeroes();
        world.RunFor(0.5);

        // A notification that comes due while the menu is shown.
        menu.Part<MenuNotifications>()->SendNotification_daily(1);
        stage.ts.clock.Advance(5);
        world.RunFor(1.5);
        ASSERT_TRUE(menu.Part<MenuNotifications>()->notificationBanner->activeSelf());
        stage.Check("notification");

        // The battle title.
        stage.scene.battle->SetupLevel();
        world.RunFor(1);
        stage.Check("battle");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HostileNames, ::testing::Values(Screen{1280, 720}, Screen{390, 844}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
