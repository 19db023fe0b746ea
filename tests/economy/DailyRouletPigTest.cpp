/*
 * Plays the daily reward, the roulette and the piggy bank in the real menu, and checks the amounts
 * booked in the store. SetUp only writes preferences; a test may change them before Start builds
 * the game, and may call Start again to reopen the same store in a new one. Waiting is mostly
 * replaced by moving a period's end time relative to the timer clock, then asking the part to look
 * again. Frames are run only where an animation or a delayed hide has to finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "economy/DailyReward.h"
#include "economy/PiggyBank.h"
#include "economy/Roulette.h"
#include "economy/Timers.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

constexpr double kFrame = 1.0 / 60;

// The real scene on the test doubles, past the tutorial, its timer clock following the frames.
struct RewardsTest : ::testing::Test {
    TestServices services;
    // Held by pointer so that Start can replace the whole world while the services, and with them
    // the saved profile, stay.
    std::unique_ptr<World> world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    std::vector<int> chests;

    void SetUp() override {
        services.LoadGameTables();
        Write(services.prefs, SaveKeys::isTutorEnd, 1);
        Write(services.prefs, SaveKeys::IsPrivacyRead, 1);
        Write(services.prefs, SaveKeys::IsPush, 0);
        Write(services.prefs, SaveKeys::Level, 8);
    }
    // The order matters: the clock lets go of the old world's time, the scene's pointers are
    // cleared, and only then is the old world replaced. The clock must follow the new world before
    // the build, so that periods set up there start from the right time.
    void Start() {
        services.clock.Follow(nullptr);  // let go of the last game's time before that game goes
        scene = {};
        world = std::make_unique<World>();
        world->screen = {1280, 720};
        world->log.SetSink([this](LogLevel, std::string_view line) { services.logLines.emplace_back(line); });
        services.clock.Follow(&world->time);
        scene = BuildBattleScene(*world, services.services);
        menu = scene.menu;
        // Replaced after the build, so a chest won as a prize is only noted here by its kind and
        // no chest window opens over the part under test.
        menu->hooks.CreateChest = [this](int kind) { chests.push_back(kind); };
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kFrame);
    }
    PreferenceStore& prefs() { return services.prefs; }
    Timers& timers() { return *menu->Part<Timers>(); }
    DailyReward& daily() { return *menu->Part<DailyReward>(); }
    Roulette& roulette() { return *menu->Part<Roulette>(); }
    PiggyBank& pig() { return *menu->Part<PiggyBank>(); }
    // The daily period's end this many seconds from now (negative: in the past).
    void DailyEndsIn(double seconds) { timers().daily.endTime = timers().periods.Now().AddSeconds(seconds); }
    // The piggy-bank period started this many seconds ago.
    void PigStartedAgo(double seconds) {
        // The end is now plus the length less the age. An age of 3600 leaves freePigSeconds - 3600
        // to run, and an age beyond the length puts the end in the past.
        timers().pig.endTime = timers().periods.Now().AddSeconds(timers().freePigSeconds - seconds);
    }
};

TEST_F(RewardsTest, DailyRewardOffersTheDayBooksItOnceAndStartsTheNextPeriod) {
    Start();
    EXPECT_FALSE(daily().windowDaily->activeSelf());  // a fresh period: nothing on offer
    DailyEndsIn(-10);
    daily().SetupDailyReward();
    ASSERT_TRUE(daily().windowDaily->activeSelf());
    // The title counts days from one, while the stored count starts from zero.
    EXPECT_EQ(daily().daily_text->text, "Daily Login Rewards <color=#f6e19c>1</color>/7");
    EXPECT_EQ(daily().dailyGold_1->text, "900");
    EXPECT_EQ(daily().dailyGold_2->text, "1500");
    EXPECT_TRUE(daily().daily_focus[0]->activeSelf());
    EXPECT_FALSE(daily().daily_check[0]->activeSelf());

    const int gold = Read(prefs(), SaveKeys::AllGold);
    // Other reminders may already be scheduled, so the new ones are counted from here.
    const std::size_t before = services.notifications.scheduled.size();
    daily().TakeDailyReward();
    daily().TakeDailyReward();  // a second tap before the window hides books nothing
    EXPECT_EQ(Read(prefs(), SaveKeys::AllGold), gold + 900);
    EXPECT_EQ(Read(prefs(), SaveKeys::DailyCount), 1);
    EXPECT_NEAR(timers().daily.endTime.SecondsSince(timers().periods.Now()), timers().freeDailySeconds, 1);
    EXPECT_FALSE(Read(prefs(), SaveKeys::AdsDailyStart).empty());
    EXPECT_EQ(services.notifications.scheduled.size(), before + 31);
    // A day apart, the last 31 days ahead: none at 32.
    const DateTime now = services.clock.DeviceNow();
    for (int k = 1; k <= 31; ++k) {
        // The k-th reminder sits at before + k - 1: the first is 86400 seconds ahead, the last 31
        // times that.
        const Notification& n = services.notifications.scheduled[before + static_cast<std::size_t>(k) - 1];
        EXPECT_EQ(n.fireTime.SecondsSince(now), 86400.0 * k);
        EXPECT_EQ(n.smallIcon, "btn_icon_gift");
        EXPECT_EQ(n.largeIcon, "big_icon_gift");
    }
    // The window hides about half a second after the take: still shown after 29 frames, gone after
    // 31.
    Frames(29);
    EXPECT_TRUE(daily().windowDaily->activeSelf());
    Frames(2);
    EXPECT_FALSE(daily().windowDaily->activeSelf());
}

TEST_F(RewardsTest, DailyCycleFallsBackToDayOneFromOneWholePeriodLate) {
    Start();
    const double len = timers().freeDailySeconds;
    struct Case {
        double endsIn;
        bool shown;
        int dayAfter;
    };
    // The stored count is 3 in each case. One second before the end nothing is offered, and at the
    // end exactly it is. A reward late by one second less than a whole period keeps the count;
    // late by exactly one period or more, it falls back to 0.
    for (const Case c : {Case{1, false, 3}, Case{0, true, 3}, Case{-len + 1, true, 3}, Case{-len, true, 0},
                         Case{-len - 1, true, 0}}) {
        SCOPED_TRACE(c.endsIn);
        // Count and window are put back for each case, since the case before may have reset the
        // one and shown the other.
        Write(prefs(), SaveKeys::DailyCount, 3);
        daily().windowDaily->SetActive(false);
        DailyEndsIn(c.endsIn);
        daily().SetupDailyReward();
        EXPECT_EQ(daily().windowDaily->activeSelf(), c.shown);
        EXPECT_EQ(Read(prefs(), SaveKeys::DailyCount), c.dayAfter);
    }
}

TEST_F(RewardsTest, DailyTableSeventhDayRepeatsAndDamagedCountsAreClamped) {
    Start();
    struct Case {
        int stored;
        int gold, crystal, spins, chests, next;
        std::string title;
    };
    // Each row holds the stored count, then gold, crystals, spins and chests won, the count
    // afterwards and the day in the title. A count of 6 pays the seventh day and stays at 6, so
    // that day repeats. A stored 9 is treated like 6 and a stored -2 like 0.
    const std::vector<Case> cases = {
        {0, 900, 0, 0, 0, 1, "1"},   {1, 0, 0, 3, 0, 2, "2"},  {2, 0, 5, 0, 0, 3, "3"},
        {3, 1500, 0, 0, 0, 4, "4"},  {4, 0, 0, 5, 0, 5, "5"},  {5, 0, 15, 0, 0, 6, "6"},
        {6, 0, 0, 0, 1, 6, "7"},     {9, 0, 0, 0, 1, 6, "7"},  {-2, 900, 0, 0, 0, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(prefs(), SaveKeys::DailyCount, c.stored);
        chests.clear();
        const int gold = Read(prefs(), SaveKeys::AllGold), crystal = Read(prefs(), SaveKeys::AllCrystal),
                  spins = Read(prefs(), SaveKeys::AllSpins);
        // One second late is enough for an offer and far too little to reset the cycle, so the
        // stored count alone picks the day.
        DailyEndsIn(-1);
        daily().SetupDailyReward();
        EXPECT_EQ(daily().daily_text->text, "Daily Login Rewards <color=#f6e19c>" + c.title + "</color>/7");
        daily().TakeDailyReward();
        EXPECT_EQ(Read(prefs(), SaveKeys::AllGold) - gold, c.gold);
        EXPECT_EQ(Read(prefs(), SaveKeys::AllCrystal) - crystal, c.crystal);
        EXPECT_EQ(Read(prefs(), SaveKeys::AllSpins) - spins, c.spins);
        // Builds as many entries of kind 2 as the row has chests: {2} for the seventh day, an
        // empty list for the others.
        EXPECT_EQ(chests, std::vector<int>(static_cast<std::size_t>(c.chests), 2));
        EXPECT_EQ(Read(prefs(), SaveKeys::DailyCount), c.next);
    }
}

TEST_F(RewardsTest, RouletteAmountsFollowTheLevelAtOpening) {
    Start();
    struct Case {
        int level;
        const char *g1, *g2, *c1, *c2;
    };
    // The first gold prize fits 200 plus 50 per level, and the second is two and a half times
    // that: level 23 gives 1350 and 3375. The crystals fit a tenth of the level, at least 1, and
    // three times that: level 23 gives 2 and 6.
    for (const Case c : {Case{0, "200", "500", "1", "3"}, Case{7, "550", "1375", "1", "3"},
                         Case{23, "1350", "3375", "2", "6"}, Case{100, "5200", "13000", "10", "30"}}) {
        SCOPED_TRACE(c.level);
        Write(prefs(), SaveKeys::Level, c.level);
        // The amounts are worked out on opening, so the wheel is opened again after each change of
        // level.
        roulette().OpenRoulet();
        EXPECT_EQ(roulette().rouletGold_1->text, c.g1);
        EXPECT_EQ(roulette().rouletGold_2->text, c.g2);
        EXPECT_EQ(roulette().rouletCrystal_1->text, c.c1);
        EXPECT_EQ(roulette().rouletCrystal_2->text, c.c2);
    }
}

TEST_F(RewardsTest, SpinsBookTheSectorNearestThePointerAtRest) {
    Write(prefs(), SaveKeys::Level, 23);
    Start();
    // Set back after the build, so that the check inside the loop shows the first spin ending the
    // tutorial.
    Write(prefs(), SaveKeys::isTutorEnd, 0);
    Write(prefs(), SaveKeys::AllSpins, 0);
    roulette().OpenRoulet();
    roulette().StartRoulet();  // no token: nothing starts
    EXPECT_FALSE(roulette().isRouletStart);

    // More than the 24 spins below can use up, so no spin is refused for lack of a token.
    Write(prefs(), SaveKeys::AllSpins, 40);
    std::vector<int> seen(8, 0);
    for (int spin = 0; spin < 24; ++spin) {
        SCOPED_TRACE(spin);
        chests.clear();
        const int gold = Read(prefs(), SaveKeys::AllGold), crystal = Read(prefs(), SaveKeys::AllCrystal);
        const int spins = Read(prefs(), SaveKeys::AllSpins);
        roulette().StartRoulet();
        ASSERT_TRUE(roulette().isRouletStart);
        roulette().StartRoulet();  // a spin during a spin does nothing
        // The token is spent at the start of a spin, and the refused second call must not take
        // another.
        EXPECT_EQ(Read(prefs(), SaveKeys::AllSpins), spins - 1);
        EXPECT_EQ(Read(prefs(), SaveKeys::isTutorEnd), 1);
        const int r = roulette().rouletRandom;
        // The range holds 720 whole degrees, two full turns, so each resting angle can come up in
        // two ways. The wheel makes more than three turns and at most five.
        EXPECT_GE(r, -1800);
        EXPECT_LE(r, -1081);
        // Just over three seconds, enough for the wheel to come to rest and book its prize.
        Frames(182);
        ASSERT_FALSE(roulette().isRouletStart);
        // Marker i starts 45° × i past the pointer; the wheel ends turned by r.
        int expected = (((-r) % 360) + 22) / 45 % 8;
        EXPECT_EQ(roulette().countPrise, expected);
        ++seen[static_cast<std::size_t>(expected)];
        // Indexed by sector, with the amounts for level 23. Sectors 2 and 6 pay a chest and a
        // spin, checked below, and sectors 1 and 5 pay none of the four.
        const int goldPrize[8] = {1350, 0, 0, 0, 3375, 0, 0, 0};
        const int crystalPrize[8] = {0, 0, 0, 2, 0, 0, 0, 6};
        EXPECT_EQ(Read(prefs(), SaveKeys::AllGold) - gold, goldPrize[expected]);
        EXPECT_EQ(Read(prefs(), SaveKeys::AllCrystal) - crystal, crystalPrize[expected]);
        // Sector 6 gives one spin back, which makes up for the token just spent.
        EXPECT_EQ(Read(prefs(), SaveKeys::AllSpins), spins - 1 + (expected == 6 ? 1 : 0));
        EXPECT_EQ(chests, expected == 2 ? std::vector<int>{1} : std::vector<int>{});
    }
    int sectorsSeen = 0;
    for (int n : seen) sectorsSeen += n > 0;
    // A loose bound, so that uneven luck in 24 spins does not fail the test while a wheel stuck on
    // a few sectors does.
    EXPECT_GE(sectorsSeen, 5);
}

TEST_F(RewardsTest, TheFirstSpinEndsTheTutorialSoTheNextStartKeepsTheProfile) {
    Start();
    Write(prefs(), SaveKeys::isTutorEnd, 0);
    Write(prefs(), SaveKeys::Level, 5);
    Write(prefs(), SaveKeys::AllGold, 777);
    Write(prefs(), SaveKeys::AllSpins, 1);
    roulette().OpenRoulet();
    roulette().StartRoulet();
    EXPECT_EQ(Read(prefs(), SaveKeys::isTutorEnd), 1);
    // The wheel must have stopped before the gold is read, because the spin may add a prize to it.
    Frames(200);
    const int gold = Read(prefs(), SaveKeys::AllGold);
    const std::string hero = Read(prefs(), SaveKeys::HeroName(0));
    Start();  // the same store, a new game
    EXPECT_EQ(Read(prefs(), SaveKeys::Level), 5);
    EXPECT_EQ(Read(prefs(), SaveKeys::AllGold), gold);
    EXPECT_EQ(Read(prefs(), SaveKeys::HeroName(0)), hero);
}

// The arguments are the full bank, the seconds it takes to fill and the seconds gone by. A bank of
// 3750 after 3600 of 28800 seconds holds an eighth, 468.75, which rounds to 469.
TEST_F(RewardsTest, PigResultIsSinglePrecisionRoundedHalfToEven) {
    EXPECT_EQ(PigResult(3750, 28800, 28800), 3750);
    EXPECT_EQ(PigResult(3750, 28800, 3600), 469);     // 468.75
    EXPECT_EQ(PigResult(2600, 28800, 14400), 1300);
    EXPECT_EQ(PigResult(3, 2, 1), 2);                 // 1.5 rounds to the even 2
    EXPECT_EQ(PigResult(5, 2, 1), 2);                 // 2.5 rounds to the even 2
    // A fill time of zero gives an empty bank rather than a division by zero.
    EXPECT_EQ(PigResult(100, 0, 10), 0);
}

TEST_F(RewardsTest, PiggyBankFillsFromAnHourTakesOnceAndRestarts) {
    Write(prefs(), SaveKeys::Level, 10);
    Start();
    SceneObject* button = timers().freePigButton;
    ASSERT_TRUE(button);
    // One second short of the hour the button stays hidden; at 3600 exactly it appears. CreatePig
    // has to be called after each move of the period to take up the new time.
    PigStartedAgo(3599);
    pig().CreatePig();
    EXPECT_FALSE(button->activeSelf());
    PigStartedAgo(3600);
    pig().CreatePig();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(pig().pigMaxResult, 3750);
    EXPECT_EQ(pig().pigResult, 469);
    // Far longer than the bank takes to fill, so the counted seconds are capped at the maximum and
    // the result stays at 3750.
    PigStartedAgo(100000);
    pig().CreatePig();
    EXPECT_EQ(pig().countSecondPig, pig().freePigSecondsMax);
    EXPECT_EQ(pig().pigResult, 3750);
    EXPECT_EQ(pig().pigResultTxt->text, "3750");
    EXPECT_EQ(pig().pigMaxRewardTxt->text, "Offline Max Reward : 3750");
    EXPECT_FLOAT_EQ(pig().pigResultSlider->fillAmount, 1.f);

    const int gold = Read(prefs(), SaveKeys::AllGold);
    pig().TakeFromPig();
    pig().TakeFromPig();  // the bank is empty now
    EXPECT_EQ(Read(prefs(), SaveKeys::AllGold), gold + 3750);
    EXPECT_FALSE(button->activeSelf());
    // Taking the gold starts the period again at its full length; the margin of one second allows
    // for the time since the restart.
    EXPECT_NEAR(timers().pig.endTime.SecondsSince(timers().periods.Now()), timers().freePigSeconds, 1);
    pig().CreatePig();
    EXPECT_EQ(pig().pigResult, 0);

    // The doubled take after a video pays twice the bank, once.
    PigStartedAgo(28800);
    pig().CreatePig();
    // Calls the hook directly in place of a watched video. The first call empties the bank, so the
    // second adds nothing.
    menu->hooks.GetPigAdReward();
    menu->hooks.GetPigAdReward();
    // One bank from the plain take and two from the doubled one, 11250 in all.
    EXPECT_EQ(Read(prefs(), SaveKeys::AllGold), gold + 3 * 3750);
}

TEST_F(RewardsTest, PiggyBankButtonWaitsForTheEndOfTheTutorial) {
    Start();
    Write(prefs(), SaveKeys::isTutorEnd, 0);
    // Well past the hour from which the button shows, so only the unfinished tutorial can be what
    // hides it.
    PigStartedAgo(20000);
    pig().CreatePig();
    EXPECT_GT(pig().pigResult, 0);
    EXPECT_FALSE(timers().freePigButton->activeSelf());
}

}  // namespace
}  // namespace tf
