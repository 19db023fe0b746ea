/*
 * Drives automatic play on the assembled battle scene and checks it through saved values, window
 * states and log lines. Build writes the profile first, then assembles the scene and runs it
 * briefly; each test changes saved values or menu flags only after that. One test starts the bot
 * through its own call, while the others set the menu's flag and open the heroes window, where the
 * routine between levels begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/AutoPlay.h"
#include "platform/TestServices.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The real scene with a squad of three and a fourth hero owned outside it.
struct AutoPlayTest : ::testing::Test {
    TestServices ts;
    World world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    AutoPlay* bot = nullptr;
    std::vector<std::string> lines;

    void Build(int tutorEnd = 1) {
        ts.LoadGameTables();
        Write(ts.prefs, isTutorEnd, tutorEnd);
        Write(ts.prefs, Level, 12);
        Write(ts.prefs, AllGold, 1'000'000);
        for (const char* hero : {"Avenger", "Assassin", "Tamsin"}) {
            JoinSquad(ts.prefs, {hero, 3, "Human", "Common", "Warrior"});
            Write(ts.prefs, HeroLvl(hero), 3);
        }
        // Archer gets a level but no JoinSquad call, so a level still at 3 later shows that
        // levelling stayed within the squad.
        Write(ts.prefs, HeroLvl("Archer"), 3);
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        scene = BuildBattleScene(world, ts.services);
        menu = scene.menu;
        bot = menu->Part<AutoPlay>();
        ASSERT_TRUE(bot);
        world.RunFor(0.1);
    }
    int Count(const std::string& line) const {
        int n = 0;
        // The whole line has to match, so a longer line that merely contains the text is not
        // counted.
        for (const auto& l : lines) n += l == line;
        return n;
    }
    bool Loading() const { return menu->windowLoading->activeInHierarchy(); }
};

TEST_F(AutoPlayTest, StartingEndsTheTutorialAtOnceAndTheBattleStartsItself) {
    Build(0);
    bot->StartLevelBot();
    // No frame has run since the call, so the flag, the saved value and the loading window must
    // all be set inside StartLevelBot.
    EXPECT_TRUE(menu->isBot);
    EXPECT_EQ(Read(ts.prefs, isTutorEnd), 1);
    EXPECT_TRUE(Loading());
    world.RunFor(1);
    EXPECT_TRUE(scene.battle->isBattleStart);
}

TEST_F(AutoPlayTest, BetweenLevelsOnlyTheSquadIsLevelledEveryWearableItemPutOnAndTheNextLevelStarts) {
    Build();
    // Two helmets in a row and a pair of boots: the first helmet goes on, the second
    // replaces it on a later visit or goes to another hero; the list shrinks as they do.
    const int before = InventoryCount(ts.prefs);
    for (int body : {0, 0, 2}) AppendInventoryItem(ts.prefs, {"Pic", 0, body, 1, 30, 12, 0.f, 4, 6});
    menu->isBot = true;
    menu->OpenHeroes();
    world.RunFor(4);
    for (const char* hero : {"Avenger", "Assassin", "Tamsin"}) {
        SCOPED_TRACE(hero);
        EXPECT_GT(Read(ts.prefs, HeroLvl(hero)), 3);
    }
    EXPECT_EQ(Read(ts.prefs, HeroLvl("Archer")), 3);
    EXPECT_EQ(InventoryCount(ts.prefs), before);  // every new item worn (a replaced one comes back)
    int worn = 0;
    for (const char* hero : {"Avenger", "Assassin", "Tamsin"})
        for (int slot = 0; slot < kItemKindCount; ++slot) worn += IsWorn(ts.prefs, hero, slot);
    // The two helmets need two different heroes and the boots one more slot, so three items that
    // stay on make at least 3.
    EXPECT_GE(worn, 3);
    // After four seconds the next level may be running or still behind the loading window; either
    // proves that it was started.
    EXPECT_TRUE(scene.battle->isBattleStart || Loading());
}

TEST_F(AutoPlayTest, TheBackKeyEndsAutomaticPlayWithOneLineAndTheRoutineStops) {
    Build();
    menu->isBot = true;
    menu->OpenHeroes();
    world.RunFor(0.2);
    world.input.BackKey();
    world.Frame(1.0 / 60);
    EXPECT_FALSE(menu->isBot);
    EXPECT_EQ(Count("Bot false"), 1);
    // Four seconds took the routine as far as the next level in the test above, so no level now
    // means that it stopped and did not merely lose its flag.
    world.RunFor(4);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(scene.battle->isBattleStart);
}

TEST_F(AutoPlayTest, AThousandRoundsEndAutomaticPlayAtTheRoster) {
    Build();
    Write(ts.prefs, EndRound, 1000);
    menu->isBot = true;
    menu->OpenHeroes();
    // No frame runs after OpenHeroes, so both the end of automatic play and the reset of the round
    // count must happen within that call.
    EXPECT_FALSE(menu->isBot);
    EXPECT_EQ(Read(ts.prefs, EndRound), 0);
}

}  // namespace
}  // namespace tf
