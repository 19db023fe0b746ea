/*
 * Covers the arena ranking from its two plain functions, which pick the rows and read one day out
 * of a month table, up to the window that joins them. The window tests build the real scene, point
 * its resources at a small table for April and script the server's date answer. That date, or the
 * game's clock if there is none, selects the month and day, which decide the competitors' points
 * and whether the player's points are reset. The last test holds the shipped month tables to the
 * rules the ranking relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/ArenaRanking.h"
#include "modes/RankingTable.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using namespace SaveKeys;

std::vector<std::string> Names(const std::vector<RankedEntry>& t) {
    std::vector<std::string> n;
    for (const RankedEntry& e : t) n.push_back(e.name);
    return n;
}

TEST(RankingTableTest, TheSelectionKeepsListOrderOnEqualPointsAndPutsThePlayerLast) {
    struct Case {
        const char* what;
        std::vector<std::string> names;  // the player is the last candidate
        std::vector<int> points;
        int rows;
        std::vector<std::string> table;
    };
    // In the first case B, C and the player have 30 points each. B and C keep their list order,
    // the player follows them as the last candidate, and A with 10 comes last.
    const Case cases[] = {
        {"the player below equals", {"A", "B", "C", "Me"}, {10, 30, 30, 30}, 11, {"B", "C", "Me", "A"}},
        {"zeros before a zero player", {"A", "B", "C", "Me"}, {0, 5, 0, 0}, 11, {"B", "A", "C", "Me"}},
        {"a player named like a competitor", {"Ysolde", "B", "Ysolde"}, {20, 10, 40}, 2, {"Ysolde", "Ysolde"}},
        {"eleven of more", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "Me"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 11, {"Me", "L", "K", "J", "I", "H", "G", "F", "E", "D", "C"}},
        {"the player alone", {"Me"}, {0}, 11, {"Me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RankedEntry> t = RankCandidates(c.names, c.points, c.rows);
        EXPECT_EQ(Names(t), c.table);
    }
    // Two entries share a name here, so the candidate index tells them apart: index 2 with 40
    // points is the player, ahead of the competitor with 20.
    const auto same = RankCandidates({"Ysolde", "B", "Ysolde"}, {20, 10, 40}, 2);
    EXPECT_EQ(same[0].points, 40);
    EXPECT_EQ(same[0].candidate, 2);
}

TEST(RankingTableTest, ADayIsReadFromEveryLineAndDamagedLinesAreSkippedByNumber) {
    std::string full = "Name";
    std::string a = "A", b = "B";
    for (int d = 1; d <= 31; ++d) {
        full += ";" + std::to_string(d);
        a += ";" + std::to_string(d * 10);
        b += ";" + std::to_string(d == 1 ? 1 : d);
    }
    const std::string text = full + "\r\n" + a + "\r\n" + "Short;1;2\n" + "Bad;x;y\n" + "Huge;2000000000\n" + b + "\n";
    MonthDay day31 = ReadMonthDay(text, 31, "Ranking/Month_1");
    EXPECT_EQ(day31.names, (std::vector<std::string>{"A", "B"}));
    // Points are twice the number in the table: for day 31, A has 310 and B has 31, which gives
    // 620 and 62.
    EXPECT_EQ(day31.points, (std::vector<int>{620, 62}));
    // The reset value is the last line's number for the day, taken as written and not doubled.
    EXPECT_EQ(day31.resetValue, 31);
    // Short and Bad have two values and Huge has one, so none of the three reaches day 31.
    ASSERT_EQ(day31.problems.size(), 3u);
    EXPECT_EQ(day31.problems[0], "Ranking/Month_1 line 3: no value for day 31");
    EXPECT_EQ(day31.problems[1], "Ranking/Month_1 line 4: no value for day 31");

    MonthDay day1 = ReadMonthDay(text, 1, "M");
    // Short has a value for day 1 and is accepted here, although day 31 skipped it. Lines are
    // judged for the day asked for.
    EXPECT_EQ(day1.names, (std::vector<std::string>{"A", "Short", "B"}));
    EXPECT_EQ(day1.resetValue, 1);
    // 2000000000 fits a 32-bit int, but its double, 4000000000, does not.
    EXPECT_EQ(day1.problems, (std::vector<std::string>{"M line 4: the value for day 1 is not an integer",
                                                       "M line 5: the value for day 1 is too large"}));
    // An unreadable last line gives no reset value.
    EXPECT_FALSE(ReadMonthDay(full + "\n" + a + "\nZed;oops", 1, "M").resetValue);
}

// The real scene with month tables of the test's own in a resource folder of its own.
struct ArenaRankingTest : ::testing::Test {
    TestServices ts;
    World world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    ArenaRanking* ranking = nullptr;
    // One folder per process: ctest runs these tests side by side, and gtest's seed comes from the clock.
    fs::path root = fs::temp_directory_path() / ("tenfold-ranking-" + std::to_string(::getpid()));
    std::vector<std::string> lines;

    void SetUp() override {
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 12);
        // The name carries markup on purpose of the comparison below, which expects it in the
        // table exactly as stored.
        Write(ts.prefs, PlayerName, std::string("<b>Me</b>"));
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        scene = BuildBattleScene(world, ts.services);
        menu = scene.menu;
        ranking = menu->Part<ArenaRanking>();
        ASSERT_TRUE(ranking && ranking->windowRanking && ranking->rankingNameTxt.size() == 11u);
        // Lets the start-up run on the normal resources before the root is switched to the test's
        // folder.
        world.RunFor(0.1);
        // Clears what an earlier process with the same number may have left behind.
        fs::remove_all(root);
        // April: day 1 and 2 are reset days, day 3 is not.
        Month(4, {"Kestrel;50;60;70", "Garrow;20;30;40", "Wren;1;1;5"});
        // Switched after the scene is built, so the folder needs nothing but the ranking table. In
        // it, Wren's line comes last and its 1;1;5 marks the days: a 1 is a reset day, other
        // numbers are not.
        world.resources.SetRoot(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    void Month(int n, const std::vector<std::string>& rows) {
        fs::create_directories(root / "Ranking");
        // Binary mode writes the line ends as they are, on whatever platform the test runs.
        std::ofstream f(root / "Ranking" / ("Month_" + std::to_string(n)), std::ios::binary);
        f << "Name;1;2;3";
        for (const std::string& r : rows) f << "\n" << r;
    }
    // Opens the table on the day the server's answer names and returns the rows' names.
    std::vector<std::string> Open(const std::string& date) {
        // The answer has to be scripted before the window asks for it; an empty date stands for a
        // failed request.
        if (date.empty())
            ts.http.ScriptFailure("timed out");
        else
            ts.http.ScriptHeader(date);
        ranking->OpenRanking();
        world.RunFor(0.2);
        std::vector<std::string> shown;
        // Unused rows have an empty name and are left out. The names are read before the window is
        // closed.
        for (const Label* l : ranking->rankingNameTxt)
            if (!l->text.empty()) shown.push_back(l->text);
        ranking->CloseRanking();
        return shown;
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ArenaRankingTest, TheServersDayInLocalTimeResetsThePointsOncePerRunOfResetDays) {
    ts.clock.SetUtcOffset(2 * 3600);  // 31 March 23:30 universal is 1 April locally
    Write(ts.prefs, ArenaPoints, 300);
    // Day 1 gives 100, 40 and 2 points. The player's 300 are reset to 0, which puts the player
    // last.
    EXPECT_EQ(Open("Sun, 31 Mar 2024 23:30:00 GMT"), (std::vector<std::string>{"Kestrel", "Garrow", "Wren", "<b>Me</b>"}));
    EXPECT_EQ(ts.http.sent.back().headerName, "date");
    EXPECT_EQ(ranking->rankingValueHero->text, "0");
    // The stored 1 records that this run of reset days has already had its reset.
    EXPECT_EQ(Read(ts.prefs, isUpdateRanking), 1);
    // Points won since, and the next reset day: no second reset.
    Write(ts.prefs, ArenaPoints, 130);
    // 23:00 universal is 01:00 on 2 April in local time, so this is the second reset day in a row.
    Open("Mon, 01 Apr 2024 23:00:00 GMT");
    EXPECT_EQ(Read(ts.prefs, ArenaPoints), 130);
    // Day 2 doubles 60, 30 and 1 to 120, 60 and 2, so the 130 points the player kept are enough
    // for the first row.
    EXPECT_EQ(ranking->rankingValueTemp, (std::vector<int>{130, 120, 60, 2}));
    EXPECT_EQ(ranking->rankingNameTxt[0]->color, ranking->playerRowColor);
    // Day 3 re-arms the reset.
    Open("Wednesday, 03-Apr-24 08:00:00 GMT");
    // The date came in the older form with a full weekday and a two-digit year, and was still read
    // as day 3.
    EXPECT_EQ(Read(ts.prefs, isUpdateRanking), 0);
    EXPECT_EQ(Read(ts.prefs, ArenaPoints), 130);
    EXPECT_FALSE(menu->windowLoading->activeSelf());
}

TEST_F(ArenaRankingTest, WithoutAReadableDateTheGamesClockGivesTheDayAndAMissingMonthShowsThePlayerAlone) {
    ts.clock.Set(*DateTime::FromCivil(2024, 4, 3, 10, 0, 0));
    Write(ts.prefs, ArenaPoints, 45);
    // Day 3 gives 140, 80 and 10, and without a reset the player's 45 lands between Garrow and
    // Wren.
    EXPECT_EQ(Open(""), (std::vector<std::string>{"Kestrel", "Garrow", "<b>Me</b>", "Wren"}));
    EXPECT_TRUE(Logged("the game's own clock gives the day"));
    EXPECT_FALSE(menu->windowLoading->activeSelf());
    // The test's folder has a table for April alone, so a day in May finds none.
    ts.clock.Set(*DateTime::FromCivil(2024, 5, 3, 10, 0, 0));
    // The server does answer this time, but with text that is no date; the clock takes over as it
    // does after a failure.
    EXPECT_EQ(Open("not a date"), (std::vector<std::string>{"<b>Me</b>"}));
    EXPECT_TRUE(Logged("Ranking/Month_5 cannot be read"));
    EXPECT_TRUE(ranking->windowRanking && !menu->windowLoading->activeSelf());
}

TEST_F(ArenaRankingTest, OfflineTheNoConnectionWindowOpensAndNothingIsAsked) {
    ts.device.reachable = false;
    ranking->OpenRanking();
    world.RunFor(1);
    EXPECT_TRUE(menu->windowNoInternet->activeSelf());
    EXPECT_FALSE(ranking->windowRanking->activeSelf());
    // The connection is checked before the request, so nothing at all is sent.
    EXPECT_TRUE(ts.http.sent.empty());
}

TEST(RankingMonthsTest, EveryShippedMonthIsASeasonOfAtLeastFifteenRisingCompetitors) {
    // A fresh world with its default resource root, so the shipped tables are read and not the
    // fixture's.
    World world;
    for (int month = 1; month <= 12; ++month) {
        const std::string resource = "Ranking/Month_" + std::to_string(month);
        SCOPED_TRACE(resource);
        const auto txt = world.resources.LoadText(resource);
        ASSERT_TRUE(txt && !txt->text.empty());
        // Starts empty for each month, so day 1 is compared with nothing and the rise is asked for
        // within a month.
        std::vector<int> previous;
        for (int day = 1; day <= 31; ++day) {
            const MonthDay d = ReadMonthDay(txt->text, day, resource);
            // The text after << is evaluated only on failure, so front() is not called on an empty
            // list.
            EXPECT_TRUE(d.problems.empty()) << d.problems.front();
            ASSERT_GE(d.names.size(), 15u);
            ASSERT_TRUE(d.resetValue);
            // The last line must hold 1 on day 1 and something else on the other days, or the
            // player's points would be reset in mid-season.
            EXPECT_EQ(*d.resetValue == 1, day == 1) << "day " << day;
            // No line was skipped on either day, so the same index means the same competitor. The
            // limit below counts doubled points: 360 on day 1, 11160 on day 31.
            for (std::size_t i = 0; i < previous.size() && i < d.points.size(); ++i)
                EXPECT_GE(d.points[i], previous[i]) << d.names[i] << " on day " << day;
            // A top competitor a steady player can follow: at most 24 fights of 15 points a day.
            for (int p : d.points) EXPECT_LE(p, day * 24 * 15);
            previous = d.points;
        }
    }
}

}  // namespace
}  // namespace tf
