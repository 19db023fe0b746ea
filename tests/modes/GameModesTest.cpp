/*
 * Checks the entries to the campaign, the arena and the prison: when they are offered, when they
 * are refused, and what a start or a refusal leaves in the profile. Build fills the profile,
 * assembles the scene and fetches the three parts, which the tests then call directly. The parts
 * share the menu's mode flags, its loading window and the saved counters, so most checks read
 * those. Waiting periods are tested by storing an end time near the clock's present and running
 * frames past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "economy/Timestamp.h"
#include "economy/WaitingPeriod.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/ArenaEntry.h"
#include "modes/GameModes.h"
#include "modes/PrisonEntry.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The real scene on a played profile (the tutorial over, one hero in the squad); the timer
// clock follows the frames. `Build` takes what the profile holds before the menu starts.
struct GameModesTest : ::testing::Test {
    // Declared before the services so that it is destroyed after them: their clock is given the
    // address of this world's time.
    World world;
    TestServices sv;
    PreferenceStore& prefs = sv.prefs;
    BattleScene scene;
    MainMenu* menu = nullptr;
    GameModes* modes = nullptr;
    ArenaEntry* arena = nullptr;
    PrisonEntry* prison = nullptr;
    std::vector<std::string> lines;

    void Build(int level = 20, int squad = 1) {
        sv.clock.Follow(&world.time);
        Write(prefs, isTutorEnd, 1);
        Write(prefs, Level, level);
        // With a squad of 0 the first hero's name is still written, so the empty-squad test relies
        // on the count and not on the name.
        Write(prefs, CountSquad, squad);
        Write(prefs, HeroName(0), std::string("Avenger"));
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        scene = BuildBattleScene(world, sv.services);
        menu = scene.menu;
        modes = menu->Part<GameModes>();
        arena = menu->Part<ArenaEntry>();
        prison = menu->Part<PrisonEntry>();
        ASSERT_TRUE(modes && arena && prison);
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6.5, cut to 6 frames. Without
        // it a product just below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Frame(1.0 / 60);
    }
    DateTime Now() { return sv.clock.UniversalNow(); }
    // A part of a line is enough here, so a test can look for the start of a message without its
    // reason.
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Reads the object's own flag and not its parents', and a null pointer counts as not shown.
    static bool Shown(const SceneObject* o) { return o && o->activeSelf(); }
    bool Loading() const { return Shown(menu->windowLoading); }
};

TEST_F(GameModesTest, ModeButtonsAreHiddenAtCreationBelowTheirLevels) {
    struct Case {
        int level;
        bool arena, prison, missions;  // the ranking follows the arena, the roulette the missions
    };
    // The levels sit on both sides of each threshold: 4 and 5 for the missions, 9 and 10 for the
    // arena, 14 and 15 for the prison.
    for (Case c : {Case{0, false, false, false}, Case{4, false, false, false}, Case{5, false, false, true},
                   Case{9, false, false, true}, Case{10, true, false, true}, Case{14, true, false, true},
                   Case{15, true, true, true}}) {
        SCOPED_TRACE("Level " + std::to_string(c.level));
        World w;
        TestServices s;
        Write(s.prefs, isTutorEnd, 1);
        Write(s.prefs, Level, c.level);
        // Each case needs a fresh scene because the level is in the profile before the build, and
        // no frame runs before the buttons are read.
        BattleScene sc = BuildBattleScene(w, s.services);
        EXPECT_EQ(Shown(sc.menu->btnArena), c.arena);
        EXPECT_EQ(Shown(sc.menu->btnRanking), c.arena);
        EXPECT_EQ(Shown(sc.menu->btnPrison), c.prison);
        EXPECT_EQ(Shown(sc.menu->btnMissions), c.missions);
        EXPECT_EQ(Shown(sc.menu->btnRoulette), c.missions);
    }
}

TEST_F(GameModesTest, EveryEntryWithAnEmptySquadOpensTheNoSquadWindowAndCountsNothing) {
    Build(20, 0);
    Frames(0.1);
    modes->StartLevel();
    arena->TryStartArena();
    prison->StartPrison();
    // A full second gives a wrongly started level time to show its loading window before the
    // checks.
    Frames(1);
    EXPECT_TRUE(Shown(modes->windowNoSquad));
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(menu->isArena || menu->isPrison);
    // A refused entry must neither use up the arena attempt nor set the marker of its waiting
    // period.
    EXPECT_EQ(Read(prefs, AddArena), 0);
    EXPECT_TRUE(Read(prefs, AdsArenaStart).empty());
    EXPECT_TRUE(Logged("StartLevel refused: the squad is empty"));
    EXPECT_TRUE(Logged("TryStartArena refused: the squad is empty"));
    EXPECT_TRUE(Logged("StartPrison refused: the squad is empty"));
    modes->CloseWindowNoSquad();
    Frames(1);
    EXPECT_FALSE(Shown(modes->windowNoSquad));
}

TEST_F(GameModesTest, CampaignStartsTheSetUpAndASecondEntryMeanwhileIsIgnored) {
    Build();
    Frames(0.1);
    modes->StartLevel();
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(menu->isArena || menu->isPrison);
    // The campaign's loading window is up but its level is not on the field yet, so these two
    // calls fall into the set-up itself.
    arena->TryStartArena();
    prison->StartPrison();
    EXPECT_FALSE(menu->isArena || menu->isPrison);
    EXPECT_EQ(Read(prefs, AddArena), 0);
    EXPECT_TRUE(Logged("TryStartArena ignored: a level is being set up or played"));
    EXPECT_TRUE(Logged("StartPrison ignored"));
    Frames(3);  // the level is on the field
    ASSERT_TRUE(scene.battle->canvasLevel && scene.battle->canvasLevel->activeInHierarchy());
    // Earlier lines are dropped so that the match below can only come from the second StartLevel,
    // made while the level is played.
    lines.clear();
    modes->StartLevel();
    EXPECT_TRUE(Logged("StartLevel ignored"));
}

TEST_F(GameModesTest, TheCampaignButtonReachesTheEntry) {
    Build();
    Frames(0.1);
    SceneObject* campaign = menu->canvas->object().FindInChildren("BtnCampaign");
    ASSERT_TRUE(campaign);
    // Goes through the button's click instead of calling StartLevel, so a button that is not
    // connected to the entry fails here.
    campaign->GetComponent<Button>()->Click();
    EXPECT_TRUE(Loading());
}

TEST_F(GameModesTest, TheFirstArenaFightStartsTheWaitingPeriodAndTheNextOpenShowsNoAttemptLeft) {
    Build();
    Frames(0.1);
    arena->OpenArena();
    EXPECT_EQ(arena->attepts->text, "Number of attempts: 1 / 1");
    EXPECT_FALSE(Shown(arena->freeArenaButton));
    // The clock moves only with frames and none runs before the checks, so the stored end can be
    // compared exactly with this time plus 3600 seconds.
    const DateTime before = Now();
    arena->TryStartArena();
    EXPECT_EQ(Read(prefs, AddArena), 1);
    EXPECT_FALSE(Read(prefs, AdsArenaStart).empty());
    EXPECT_EQ(ReadTimestamp(prefs, AdsArena, DateTime()), before.AddSeconds(3600));
    EXPECT_TRUE(menu->isArena);
    EXPECT_TRUE(Loading());
}

TEST_F(GameModesTest, ArenaWaitingPeriodKeepsAStoredEndAndEndsAFrameAfterTheOpenThatFindsItOver) {
    // A marker already set keeps the stored end time.
    Build();
    Frames(0.1);
    const DateTime end = Now().AddSeconds(600);
    WriteTimestamp(prefs, AdsArena, end);
    // Any text that is not empty works as the marker; the end of the period is read from the other
    // key.
    Write(prefs, AdsArenaStart, std::string("earlier"));
    arena->TryStartArena();
    EXPECT_EQ(ReadTimestamp(prefs, AdsArena, DateTime()), end);
    EXPECT_EQ(arena->arena->endTime, end);

    // A period over by the time the window opens: the old line, the reset one frame later.
    World w;
    TestServices s;
    s.clock.Follow(&w.time);
    Write(s.prefs, isTutorEnd, 1);
    Write(s.prefs, Level, 20);
    Write(s.prefs, AddArena, 1);
    Write(s.prefs, AdsArenaStart, std::string("earlier"));
    // The period ended five seconds before the window opens, yet the attempt is still counted as
    // used until a frame has run.
    WriteTimestamp(s.prefs, AdsArena, s.clock.UniversalNow().AddSeconds(-5));
    BattleScene sc = BuildBattleScene(w, s.services);
    ArenaEntry& a = *sc.menu->Part<ArenaEntry>();
    w.Frame(1.0 / 60);
    a.OpenArena();
    EXPECT_EQ(a.attepts->text, "Number of attempts: 0 / 1");
    EXPECT_TRUE(Shown(a.freeArenaButton));
    for (int i = 0; i < 3; ++i) w.Frame(1.0 / 60);
    EXPECT_EQ(Read(s.prefs, AddArena), 0);
    EXPECT_TRUE(Read(s.prefs, AdsArenaStart).empty());
    EXPECT_FALSE(Shown(a.freeArenaButton));
    // The saved count is 0 again, but the label keeps the text from the open. It changes to 1 / 1
    // only with the next OpenArena below.
    EXPECT_EQ(a.attepts->text, "Number of attempts: 0 / 1");
    a.CloseArena();
    for (int i = 0; i < 60; ++i) w.Frame(1.0 / 60);
    a.OpenArena();
    EXPECT_EQ(a.attepts->text, "Number of attempts: 1 / 1");
}

TEST_F(GameModesTest, ArenaWithoutAConnectionOpensItsWindowAndCountsNothing) {
    Build();
    Frames(0.1);
    // The squad has a hero, so the missing connection is the one reason left for a refusal, and
    // the window shown must be the one for that.
    sv.device.reachable = false;
    arena->TryStartArena();
    Frames(1);
    EXPECT_TRUE(Shown(menu->windowNoInternet));
    EXPECT_FALSE(Shown(modes->windowNoSquad));
    EXPECT_EQ(Read(prefs, AddArena), 0);
    EXPECT_FALSE(Loading() || menu->isArena);
    EXPECT_TRUE(Logged("TryStartArena refused: no internet connection"));
    arena->CloseNotWiFi();
    Frames(1);
    EXPECT_FALSE(Shown(menu->windowNoInternet));
}

TEST_F(GameModesTest, ArenaInformationShowsOnePanel) {
    Build();
    Frames(0.1);
    ASSERT_EQ(arena->arenaInformation.size(), 3u);
    arena->OpenArenaInformation(1);
    Frames(0.1);
    EXPECT_FALSE(Shown(arena->arenaInformation[0]));
    EXPECT_TRUE(Shown(arena->arenaInformation[1]));
    EXPECT_FALSE(Shown(arena->arenaInformation[2]));
    EXPECT_TRUE(Shown(arena->windowArenaInformation));
    // Panels 0 to 2 exist. An index outside them is refused with a line and leaves the panel
    // already shown in place.
    arena->OpenArenaInformation(7);
    EXPECT_TRUE(Logged("OpenArenaInformation refused: no explanation panel 7"));
    EXPECT_TRUE(Shown(arena->arenaInformation[1]));
}

TEST_F(GameModesTest, ThePrisonIsFinishedFromTenWonLevelsUntilTheNextPeriod) {
    Build();
    Write(prefs, LevelPrison, 10);
    Write(prefs, AdsPrisonStart, std::string("earlier"));
    WriteTimestamp(prefs, AdsPrison, Now().AddSeconds(5));
    Frames(0.1);
    EXPECT_EQ(menu->prisonCount->text, "Completed levels: 10 / 10");
    prison->OpenPrison();
    EXPECT_TRUE(Shown(prison->freePrisonButton));
    // The period had 5 seconds left and 0.1 has passed, so it ends about 4.9 seconds into this run
    // and a new one begins.
    Frames(6);
    EXPECT_EQ(Read(prefs, LevelPrison), 0);
    EXPECT_EQ(menu->prisonCountMain->text, "0 / 10");
    EXPECT_FALSE(Shown(prison->freePrisonButton));
    // The new period is a day long and about 1.1 seconds of it are gone, which leaves roughly
    // 86398.9; the tolerance of 1.5 around 86399 covers that.
    EXPECT_NEAR(ReadTimestamp(prefs, AdsPrison, DateTime()).SecondsSince(Now()), 86400 - 1, 1.5);
    // Nine won levels are one short of the ten that finish the prison, so the next open must not
    // show the waiting button.
    Write(prefs, LevelPrison, 9);
    prison->ClosePrison();
    Frames(1);
    prison->OpenPrison();
    EXPECT_FALSE(Shown(prison->freePrisonButton));
}

TEST_F(GameModesTest, PrisonCountdownShowsTotalHoursInBothLabels) {
    Build();
    prison->freePrisonSeconds = 2 * 86400;  // the scene may make the period longer than a day
    Write(prefs, AdsPrisonStart, std::string("earlier"));
    // One frame later about 93909.88 seconds remain. Hours are not wrapped at a day, so they read
    // 26 and not 02, and the fraction is dropped, so the seconds read 09 and not 10.
    WriteTimestamp(prefs, AdsPrison, Now().AddSeconds(26 * 3600 + 5 * 60 + 9.9));
    world.Frame(1.0 / 60);
    EXPECT_EQ(prison->freePrisonTime->text, "26:05:09");
    EXPECT_EQ(prison->freePrisonTimeButton->text, "26:05:09");
}

TEST_F(GameModesTest, APrisonLevelStartsWithItsFlag) {
    Build();
    Frames(0.1);
    prison->OpenPrison();
    prison->StartPrison();
    EXPECT_TRUE(menu->isPrison);
    EXPECT_FALSE(menu->isArena);
    EXPECT_TRUE(Loading());
}

}  // namespace
}  // namespace tf
