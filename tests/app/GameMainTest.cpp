/*
 * Drives the real battle scene with the options a command line would set and looks at what the
 * menu does with them. The fixture builds the scene and attaches the game object; each test then
 * fills in that object's fields, steps the world so they take effect, and reads the menu's parts,
 * the saved values or the caught warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameMain.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/ArenaEntry.h"
#include "modes/AutoPlay.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// The command line's helpers on the real scene, from a fresh install (the notice showing).
struct GameMainTest : ::testing::Test {
    TestServices ts;
    World world;
    BattleScene scene;
    GameMain* game = nullptr;
    std::vector<std::string> warnings;

    void SetUp() override {
        ts.LoadGameTables();
        // Set before the scene is built, so a warning logged during building counts too.
        world.log.SetSink([this](LogLevel level, std::string_view l) {
            if (level == LogLevel::warning) warnings.emplace_back(l);
        });
        scene = BuildBattleScene(world, ts.services);
        game = &AttachGameMain(world, scene, false, false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
};

TEST_F(GameMainTest, DesignersGetTheAutomaticPlayButtonAndBotStartsItOnceTheMenuIsUp) {
    SceneObject* button = scene.menu->Part<AutoPlay>()->btnBot;
    ASSERT_TRUE(button);
    Frames(5);
    EXPECT_FALSE(button->activeSelf());
    // Five frames have already run by now, so later frames must still read these fields.
    game->designer = true;
    game->bot = true;
    Frames(5);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(scene.menu->isBot);
    EXPECT_EQ(Read(ts.prefs, SaveKeys::isTutorEnd), 1);
    EXPECT_FALSE(scene.menu->windowPrivacy->activeSelf());
}

TEST_F(GameMainTest, CallsRunOnceOverTheNoticeAndABadOneIsAWarning) {
    game->callsAtStart = {"OpenArena", "OpenArenaInformation:2", "OpenArenaInformation:x", "NoSuchThing",
                          "attemptsPerDay"};
    Frames(60);
    ArenaEntry* arena = scene.menu->Part<ArenaEntry>();
    EXPECT_TRUE(arena->windowArena->activeSelf());
    EXPECT_TRUE(arena->arenaInformation.at(2)->activeSelf());
    EXPECT_TRUE(scene.menu->windowPrivacy->activeSelf());  // the notice is the player's to accept
    // One warning for each of the last three calls; running the list again would give more. It
    // asserts because index 2 is read below.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "--call OpenArenaInformation:x: the argument is not a whole number");
    EXPECT_EQ(warnings[2], "--call attemptsPerDay: attemptsPerDay is not an operation");
}

}  // namespace
}  // namespace tf
