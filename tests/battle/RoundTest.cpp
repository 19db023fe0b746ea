/*
 * Plays rounds in the fixture's small battle and checks how they start, end and lead back to the
 * home screen. A test prepares preferences and the menu's mode, sets a level up, starts the
 * battle, then kills units or lets simulated time pass until the round is decided. The central
 * rule is that a round is decided once, whatever deaths, direct calls or clock run-out follow.
 * Outcomes are read from the saved counters, the logged events, the windows and, through an
 * observer, the sequence of decisions.
 */
#include "BattleFixture.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "units/BattleObserver.h"
#include "units/HeroFields.h"

namespace tf::battletest {
namespace {

using namespace SaveKeys;

// Every decision of the round, in order: won or not, and the seconds it took.
struct Decisions : BattleObserver {
    std::vector<std::pair<bool, int>> seen;
    void OnRound(bool win, int seconds) override { seen.push_back({win, seconds}); }
};

// Adds to the fixture a shortcut for tests that need a running round with units on both sides.
// Tests about the clock or the settings window call Initialise and StartBattle themselves and do
// without units.
class RoundTest : public BattleFixture {
protected:
    // A round of the mode the menu is set to, one hero in the squad, started.
    void StartCampaignRound() {
        // The mode flags on the menu have to be set before this call, since setting the level up
        // reads them. A failed ASSERT here leaves this helper only, not the calling test.
        SaveSquad({{"Avenger", 1}});
        SetUpLevel();
        ASSERT_EQ(battle->allHeroes.size(), 1u);
        ASSERT_FALSE(battle->allEnemies.empty());
        battle->StartBattle();
    }
    const Color red{0.99f, 0.26f, 0.26f, 1};
};

TEST_F(RoundTest, ClockShowsMinutesAndSecondsAndTurnsRedAtFive) {
    battle->Initialise();
    battle->StartBattle();
    EXPECT_EQ(battle->timeBattle->text, "2:00");
    EXPECT_EQ(battle->timeBattle->color, Color::White());
    EXPECT_TRUE(battle->roundIsTrue);
    EXPECT_EQ(Events("DoubleSpeed"), 1);

    // The extra 0.05 s puts each sample just past a tick of the clock: 1.05 s shows 1:59, 114.05 s
    // shows 0:06 and 115.05 s shows 0:05, where the colour changes.
    world.RunFor(1.05);
    EXPECT_EQ(battle->timeBattle->text, "1:59");
    world.RunFor(113);
    EXPECT_EQ(battle->timeBattle->text, "0:06");
    EXPECT_EQ(battle->timeBattle->color, Color::White());
    world.RunFor(1);
    EXPECT_EQ(battle->timeBattle->text, "0:05");
    EXPECT_EQ(battle->timeBattle->color, red);
}

TEST_F(RoundTest, TimeOutLosesTheRoundOnce) {
    StartCampaignRound();
    world.RunFor(120.05);
    EXPECT_EQ(battle->timeBattle->text, "0:00");
    EXPECT_FALSE(battle->roundIsTrue);
    EXPECT_TRUE(battle->isWinOrLose);
    // More time passes after the decision, so a second loss from the expired clock would show up
    // in the event count and the streak.
    world.RunFor(5);
    EXPECT_TRUE(battle->windowLose->activeSelf());
    EXPECT_EQ(Events("LoseLevel"), 1);
    EXPECT_EQ(Read(prefs(), LoseStreak), 1);
    EXPECT_EQ(battle->rewardGold_lose->text, "50");  // (25 x 0 + 100) / 2
}

TEST_F(RoundTest, LastEnemyDeathWinsAndCancelsTheClock) {
    StartCampaignRound();
    world.RunFor(10.05);
    // The profile's single hero meets a single enemy, so this death clears the enemy side.
    Kill(battle->allEnemies[0]);
    world.RunFor(1.1);
    EXPECT_FALSE(battle->battleTime.IsRunning());
    const std::string shown = battle->timeBattle->text;
    // Far more than the 110 s or so left on the clock. If the win had not cancelled it, it would
    // reach zero here and log a loss.
    world.RunFor(200);
    EXPECT_EQ(battle->timeBattle->text, shown);
    EXPECT_EQ(Events("WinLevel"), 1);
    EXPECT_EQ(Events("LoseLevel"), 0);
    EXPECT_TRUE(battle->windowWin->activeSelf());
    EXPECT_EQ(world.time.timeScale(), 1.f);  // the result windows do not pause
}

TEST_F(RoundTest, ClockRunningOutAfterALossDoesNotLoseAgain) {
    StartCampaignRound();
    Kill(battle->allHeroes[0]);
    world.RunFor(3);
    // Unlike a win, a loss leaves the clock running. It reaches 0:00 during the next 120 s, and
    // that must not add a second loss to the event count or the streak.
    EXPECT_TRUE(battle->battleTime.IsRunning());
    world.RunFor(120);
    EXPECT_EQ(battle->timeBattle->text, "0:00");
    EXPECT_EQ(Events("LoseLevel"), 1);
    EXPECT_EQ(Read(prefs(), LoseStreak), 1);
}

TEST_F(RoundTest, OneDecisionPerRound) {
    Decisions rounds;
    battle->observer = &rounds;
    StartCampaignRound();
    world.RunFor(3.05);
    // The first call decides. The later ones contradict and repeat it and must change nothing, and
    // the 130 s that follow outlast the 120 s clock as a further attempt. The observer records 3
    // because whole seconds are counted from 3.05 s of play.
    battle->RoundWin();
    battle->RoundLose();
    battle->RoundWin();
    world.RunFor(130);
    EXPECT_EQ(Events("WinLevel") + Events("LoseLevel"), 1);
    EXPECT_EQ(Read(prefs(), Level), 1);
    EXPECT_EQ(Read(prefs(), LoseStreak), 0);
    EXPECT_EQ(rounds.seen, (std::vector<std::pair<bool, int>>{{true, 3}}));
}

TEST_F(RoundTest, CampaignWinRaisesLevelAndTheCounters) {
    // Non-zero starting values tell the two effects of a win apart: the losing streak goes back
    // from 3 to 0, while NewSetupEnemies counts on from 2 to 3.
    Write(prefs(), LoseStreak, 3);
    Write(prefs(), NewSetupEnemies, 2);
    StartCampaignRound();
    Kill(battle->allEnemies[0]);
    world.RunFor(2);
    EXPECT_EQ(Read(prefs(), Level), 1);
    EXPECT_TRUE(menu->tutorWindows[1]->activeSelf());
    EXPECT_EQ(Read(prefs(), Mission(7)), 1);
    EXPECT_EQ(Read(prefs(), WinStreak), 1);
    EXPECT_EQ(Read(prefs(), LoseStreak), 0);
    EXPECT_EQ(Read(prefs(), NewSetupEnemies), 3);
    EXPECT_EQ(battle->enemyLife.label->text, "0");
}

TEST_F(RoundTest, PrisonWinRaisesLevelPrisonOnly) {
    // Both levels start at different values, so a win booked to the wrong one is noticed: the
    // campaign stays at 7 and the prison goes from 3 to 4.
    Write(prefs(), Level, 7);
    Write(prefs(), LevelPrison, 3);
    Write(prefs(), AdsPrisonStart, std::string("earlier"));  // within a running prison period
    menu->isPrison = true;
    StartCampaignRound();
    KillAll(battle->allEnemies);
    world.RunFor(2);
    EXPECT_EQ(Read(prefs(), Level), 7);
    EXPECT_EQ(Read(prefs(), LevelPrison), 4);
    EXPECT_EQ(Events("WinPrison"), 1);
    EXPECT_EQ(menu->prisonCountMain->text, "4 / 10");  // of the content's ten prison levels
    EXPECT_EQ(menu->prisonCount->text, "Completed levels: 4 / 10");
}

TEST_F(RoundTest, ArenaResultsMovePointsAndFloorAtZero) {
    // A win adds 15 points and a loss takes 15, but never below zero: 10 becomes 25, 10 becomes 0
    // rather than -5, and 40 becomes 25.
    struct Case {
        bool win;
        int before, after;
    } cases[] = {{true, 10, 25}, {false, 10, 0}, {false, 40, 25}};
    for (const Case& c : cases) {
        Write(prefs(), ArenaPoints, c.before);
        // Set again in each pass, because the end of an arena round clears it.
        menu->isArena = true;
        StartCampaignRound();
        KillAll(c.win ? battle->allEnemies : battle->allHeroes);
        world.RunFor(2);
        EXPECT_EQ(Read(prefs(), ArenaPoints), c.after) << c.win << " from " << c.before;
        EXPECT_FALSE(menu->isArena);
        // Puts the field away after wins and losses alike, so that the next pass starts with a
        // single hero again.
        battle->TakeReward();
        world.RunFor(1);
    }
    EXPECT_EQ(Events("WinArena"), 1);
    EXPECT_EQ(Events("LoseArena"), 2);
}

TEST_F(RoundTest, ArenaButtonAtLevelTenRankingOnlyBeyondIt) {
    // The win lifts the level from 9 to 10, exactly the limit: enough for the arena button, not
    // for the ranking button, which needs more than 10.
    Write(prefs(), Level, 9);
    StartCampaignRound();
    Kill(battle->allEnemies[0]);
    world.RunFor(2);
    EXPECT_TRUE(menu->btnArena->activeSelf());
    EXPECT_FALSE(menu->btnRanking->activeSelf());
    battle->TakeReward();
    world.RunFor(1);
    EXPECT_FALSE(menu->btnRanking->activeSelf());  // Level 10 is not above 10
    EXPECT_FALSE(menu->windowLoading->activeSelf());
    // Going home has to empty both hero lists and remove the tagged objects from the world.
    EXPECT_TRUE(battle->allHeroes.empty());
    EXPECT_TRUE(battle->allHeroesGO.empty());
    EXPECT_EQ(world.FindObjectsWithTag("Hero").size(), 0u);
}

TEST_F(RoundTest, SettingsPauseAfterTheirOpeningAndResumeOnClose) {
    battle->Initialise();
    battle->StartBattle();
    battle->OpenSettings();
    // The pause falls between 1.4 s and 1.6 s after opening, which leaves the window time to
    // appear while the game still runs.
    world.RunFor(1.4);
    EXPECT_EQ(world.time.timeScale(), 1.f);
    EXPECT_TRUE(battle->windowSettings->activeSelf());
    world.RunFor(0.2);
    EXPECT_EQ(world.time.timeScale(), 0.f);
    const std::string paused = battle->timeBattle->text;
    // Counts frames, as the time scale is now 0. The clock text must stay the same through all
    // 120.
    world.RunFrames(120);
    EXPECT_EQ(battle->timeBattle->text, paused);
    battle->CloseSettings();
    EXPECT_EQ(world.time.timeScale(), 1.f);
    EXPECT_FALSE(battle->windowSettings->activeSelf());
}

TEST_F(RoundTest, SettingsClosedBeforeTheyPauseDoNotPauseLater) {
    battle->Initialise();
    battle->StartBattle();
    battle->OpenSettings();
    world.RunFor(0.5);
    // Closing at 0.5 s must also drop the pause that is still pending. The next 2 s run past the
    // moment it would have come.
    battle->CloseSettings();
    world.RunFor(2);
    EXPECT_EQ(world.time.timeScale(), 1.f);
}

TEST_F(RoundTest, RestartSetsTheLevelUpAgainWithoutReward) {
    StartCampaignRound();
    world.RunFor(2);
    battle->Restart();
    EXPECT_TRUE(menu->windowLoading->activeSelf());
    EXPECT_FALSE(battle->roundIsTrue);
    // Restart shows the loading screen at once and rebuilds the field afterwards, so the new units
    // are looked for a second later. One tagged hero means the old one is gone, and two StartLevel
    // events mean two setups.
    world.RunFor(1);
    ASSERT_EQ(battle->allHeroes.size(), 1u);
    EXPECT_EQ(battle->allEnemies.size(), 1u);
    EXPECT_TRUE(battle->startBattleBtn->activeSelf());
    EXPECT_EQ(world.FindObjectsWithTag("Hero").size(), 1u);
    EXPECT_EQ(Events("StartLevel"), 2);
}

TEST_F(RoundTest, AutomaticPlayWinTakesTheRewardAndLogsTheRound) {
    // Set before the level is set up, because the setup then starts the battle without a call to
    // StartBattle.
    menu->isBot = true;
    SaveSquad({{"Avenger", 1}});
    SetUpLevel();  // starts the battle by itself
    EXPECT_TRUE(battle->isBattleStart);
    EXPECT_EQ(battle->allEnemies.size(), 10u);  // automatic play meets every hero of the game
    world.RunFor(4.05);
    KillAll(battle->allEnemies);
    world.RunFor(2.5);
    EXPECT_EQ(Read(prefs(), WinRound), 1);
    EXPECT_EQ(Read(prefs(), EndRound), 1);
    const int used = Read(prefs(), RoundTime);
    EXPECT_EQ(used, 5);
    // With one round played, the average equals that round's time. The text must match exactly,
    // markup included.
    EXPECT_TRUE(Logged("<color=green>Round win </color>1 --Roundtime: 5 avg round time 5 result win 1 lose 0"));
    // Nobody called TakeReward here: automatic play has taken the reward and cleared the field
    // itself.
    EXPECT_TRUE(battle->allEnemies.empty());
    world.input.BackKey();
    // The back key is acted on during a frame, so one has to run before the flag is read.
    world.Frame(1.0 / 60);
    EXPECT_FALSE(menu->isBot);
    EXPECT_TRUE(Logged("Bot false"));
}

TEST_F(RoundTest, FirstRunResetAndDefaultPlacementOnlyWhileUnset) {
    Write(prefs(), isTutorEnd, 0);
    // A key the game does not use. Its return to 0 proves that the whole store is cleared, not
    // just the known keys.
    prefs().SetInt("Junk", 7);
    battle->Initialise();
    EXPECT_EQ(prefs().GetInt("Junk"), 0);
    EXPECT_EQ(Read(prefs(), HeroName(0)), "Avenger");
    EXPECT_EQ(Read(prefs(), AllCrystal), 102);
    for (int i = 0; i < 10; ++i) {
        // Hero i stands on battle cell i + 4, and the fixture's cells are one unit apart from x =
        // -10: hero 0 gets -6 and hero 9 gets 3.
        EXPECT_EQ(Read(prefs(), HeroPositionX(i)), -10.f + static_cast<float>(i + 4));
        EXPECT_EQ(Read(prefs(), HeroPositionY(i)), 2.f);
    }
    EXPECT_EQ(battle->curSecondsOnLevel, 120);
    EXPECT_EQ(battle->cellEnemyMeleeTemp.size(), 10u);
}

TEST_F(RoundTest, ReflectedLethalHitLosesTheRoundBeforeTheStrikeCanWinIt) {
    Decisions rounds;
    battle->observer = &rounds;
    StartCampaignRound();
    ASSERT_EQ(battle->allEnemies.size(), 1u);
    HeroLogic& hero = *battle->allHeroes[0];
    HeroLogic& enemy = *battle->allEnemies[0];
    // Both units have 5 life and the blow is 10, so the strike and its reflection are each deadly.
    // The reflected part is dealt inside the enemy's GetDamage and kills the hero first, which
    // decides the round as lost; the enemy's own death that follows may not turn it into a win.
    ASSERT_TRUE(SetField(hero, "curLife", 5).ok());
    ASSERT_TRUE(SetField(enemy, "curLife", 5).ok());
    ASSERT_TRUE(SetField(enemy, "nowIsDamageBack", true).ok());
    enemy.GetDamage(10, &hero);
    EXPECT_FALSE(hero.isLife);
    EXPECT_FALSE(enemy.isLife);
    ASSERT_EQ(rounds.seen.size(), 1u);
    EXPECT_FALSE(rounds.seen[0].first);
    EXPECT_TRUE(battle->isWinOrLose);
}

// One order of deaths and the decision expected from it. The side that is completely dead first
// loses, and later deaths do not count.
struct DeathOrder {
    std::vector<int> deaths;  // 0, 1: heroes; 2, 3: enemies
    bool win;
};

// "H0_E0_E1_then_win": who dies, in order, and the decision.
std::string Describe(const DeathOrder& d) {
    static const char* const names[] = {"H0", "H1", "E0", "E1"};
    std::string text;
    // The text also serves as the test's name suffix, where gtest accepts only letters, digits and
    // underscores, and it must differ between cases.
    for (int i : d.deaths) text += std::string(names[i]) + "_";
    return text + "then_" + (d.win ? "win" : "lose");
}
// gtest finds this by the type's namespace and uses it to print the parameter readably instead of
// as raw bytes.
void PrintTo(const DeathOrder& d, std::ostream* out) { *out << Describe(d); }

class RoundDecision : public RoundTest, public ::testing::WithParamInterface<DeathOrder> {};

TEST_P(RoundDecision, IsMadeOnceWhateverTheOrderOfDeaths) {
    Decisions rounds;
    battle->observer = &rounds;
    SaveSquad({{"Avenger", 1}, {"Assassin", 1}});  // two heroes owned: two enemies
    SetUpLevel();
    ASSERT_EQ(battle->allHeroes.size(), 2u);
    ASSERT_EQ(battle->allEnemies.size(), 2u);
    battle->StartBattle();
    // Fixes the index of each unit before the first death, matching the numbers in DeathOrder.
    HeroLogic* units[] = {battle->allHeroes[0], battle->allHeroes[1], battle->allEnemies[0], battle->allEnemies[1]};
    // 1000 damage kills at one blow. Heroes are struck by the first enemy and enemies by the first
    // hero, even if that attacker has already died.
    for (int i : GetParam().deaths) units[i]->GetDamage(1000, units[i < 2 ? 2 : 0]);
    // No frame has run since the blows, so the decision has to come from within GetDamage.
    ASSERT_EQ(rounds.seen.size(), 1u);
    EXPECT_EQ(rounds.seen[0].first, GetParam().win);
    EXPECT_TRUE(battle->isWinOrLose);
}

// In {1, 2, 0, 3} one unit of each side falls first, then H0 completes the loss, and E1 dying last
// changes nothing. {0, 2, 3} wins although a hero was lost.
INSTANTIATE_TEST_SUITE_P(RoundTest, RoundDecision,
                         ::testing::Values(DeathOrder{{2, 3}, true}, DeathOrder{{3, 2}, true},
                                           DeathOrder{{2, 3, 0, 1}, true}, DeathOrder{{0, 1, 2, 3}, false},
                                           DeathOrder{{1, 2, 0, 3}, false}, DeathOrder{{0, 2, 3}, true}),
                         [](const auto& info) { return Describe(info.param); });

// One way back from a battle to the home screen: how the round ended and what was pressed.
struct WayBack {
    enum class End { none, win, lose } end;
    bool backKey;  // otherwise the window's own button: Menu on the pause window, Take, Menu
};

std::string Describe(const WayBack& w) {
    const char* window = w.end == WayBack::End::win ? "WinWindow" : w.end == WayBack::End::lose ? "LoseWindow" : "PauseWindow";
    return std::string(window) + (w.backKey ? "_BackKey" : "_Button");
}
void PrintTo(const WayBack& w, std::ostream* out) { *out << Describe(w); }

class WayBackHome : public RoundTest, public ::testing::WithParamInterface<WayBack> {};

TEST_P(WayBackHome, EndsOnTheHomeScreenWithTheFieldPutAway) {
    const WayBack& c = GetParam();
    world.screen = {1280, 720};
    Write(prefs(), Level, 12);  // past the tutorial screens that cover the result windows
    StartCampaignRound();
    world.RunFor(2);
    if (c.end == WayBack::End::win) KillAll(battle->allEnemies);
    if (c.end == WayBack::End::lose) KillAll(battle->allHeroes);
    world.RunFor(3);
    // Stays null when the round is still being fought, since no result window is expected then.
    SceneObject* window = c.end == WayBack::End::win    ? battle->windowWin
                          : c.end == WayBack::End::lose ? battle->windowLose
                                                        : nullptr;
    if (window) {
        ASSERT_TRUE(window->activeInHierarchy());
    }
    if (c.backKey) {
        DisplayList shown;
        // The back key is routed by what is on display, so the list is built with the result
        // window already open and before the key is handed over.
        BuildDisplayList(world, shown);
        world.input.BackKey();
        UiPointer().Route(world, shown);
    } else if (c.end == WayBack::End::win) {
        battle->TakeReward();
    } else if (c.end == WayBack::End::lose) {
        battle->CloseReward();
    } else {
        battle->OpenSettings();
        // Leaves for the menu before the settings window has paused the game. The pause would fall
        // due during the following second, so the time scale check below also shows that leaving
        // cancels it.
        world.RunFor(1);
        battle->ToMainMenu();
    }
    world.RunFor(1);
    EXPECT_TRUE(menu->windowHome->activeInHierarchy());
    // The home page is hidden in battle by scaling the canvas's first child to zero, so an active
    // window alone does not prove it visible.
    EXPECT_NE(menu->canvas->GetChild(0).localScale, (Vec3{0, 0, 0}));
    EXPECT_FALSE(battle->canvasLevel->activeSelf());
    EXPECT_FALSE(menu->windowLoading->activeSelf());
    EXPECT_EQ(world.time.timeScale(), 1.f);
    EXPECT_FALSE(battle->windowWin->activeInHierarchy());
    EXPECT_FALSE(battle->windowLose->activeInHierarchy());
    EXPECT_FALSE(battle->windowSettings->activeInHierarchy());
    EXPECT_TRUE(world.FindObjectsWithTag("Hero").empty());
}

INSTANTIATE_TEST_SUITE_P(RoundTest, WayBackHome,
                         ::testing::Values(WayBack{WayBack::End::none, false}, WayBack{WayBack::End::win, false},
                                           WayBack{WayBack::End::win, true}, WayBack{WayBack::End::lose, false},
                                           WayBack{WayBack::End::lose, true}),
                         [](const auto& info) { return Describe(info.param); });

class PlacementKeptTest : public BattleFixture {};

TEST_F(PlacementKeptTest, SavedPlacementIsKeptOnceWritten) {
    Write(prefs(), HeroPositionX(0), 3.5f);
    Write(prefs(), HeroPositionX(1), 7.f);
    battle->Initialise();
    EXPECT_EQ(Read(prefs(), HeroPositionX(0)), 3.5f);
    EXPECT_EQ(Read(prefs(), HeroPositionX(1)), 7.f);
    // Still zero, although a default placement would have written 2: once a position is stored,
    // the defaults are not filled in for the others either.
    EXPECT_EQ(Read(prefs(), HeroPositionY(1)), 0.f);
}

}  // namespace
}  // namespace tf::battletest
