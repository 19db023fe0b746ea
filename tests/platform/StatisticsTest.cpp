/*
 * Checks two receivers of usage events. The JSON lines writer appends to a file while collection
 * is on, and is read back here by parsing the file line by line. The recording double keeps the
 * calls in memory whatever the setting, and marks whether collection was on at the time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/RecordingStatistics.h"
#include "platform/native/JsonLinesStatistics.h"

namespace tf {
namespace {

TEST(JsonLinesStatistics, AppendsOneJsonLinePerEventOnlyWhileCollecting) {
    testing_support::TempDir dir;
    Log log;
    const std::string file = dir.File("stats/usage-events.jsonl");
    JsonLinesStatistics stats(file, log);
    stats.LogEvent("StartArena");  // collection is off until switched on
    stats.SetEnabled(true);
    stats.LogEvent("StartLevel", "LevelNumber", 3);
    stats.LogEvent("AddToSquad", "HeroName", "Ava \"the\" Bold\n");
    stats.LogEvent("DoubleSpeed");
    stats.SetEnabled(false);
    stats.LogEvent("WinLevel");

    std::istringstream lines(testing_support::ReadFile(file));
    std::vector<nlohmann::json> rows;
    // Parsing by line also tests the escaping: a raw newline from the hero's name would split its
    // row in two and make the parse throw.
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["event"], "StartLevel");
    EXPECT_EQ(rows[0]["parameter"], "LevelNumber");
    EXPECT_EQ(rows[0]["value"], 3);
    EXPECT_EQ(rows[1]["value"], "Ava \"the\" Bold\n");
    EXPECT_EQ(rows[2]["event"], "DoubleSpeed");
    EXPECT_FALSE(rows[2].contains("parameter"));
    // The time differs from run to run, so only its length is checked; 19 characters fit a form
    // such as 2024-03-01T12:00:00.
    EXPECT_EQ(rows[2]["time"].get<std::string>().size(), 19u);
}

TEST(JsonLinesStatistics, AnUnwritableFileIsLoggedOnceAndNeverThrows) {
    std::vector<std::string> lines;
    Log log;
    log.SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    JsonLinesStatistics stats("/proc/tenfold-nowhere/usage.jsonl", log);
    stats.SetEnabled(true);
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(stats.LogEvent("StartLevel", "LevelNumber", i));
    // Three failing events give one line, so a lasting fault does not flood the log.
    EXPECT_EQ(lines.size(), 1u);
}

TEST(RecordingStatistics, KeepsEveryCallWithTheCollectionState) {
    RecordingStatistics stats;
    stats.LogEvent("LevelUpHero", "levelHero", 5);
    stats.SetEnabled(true);
    stats.LogEvent("LevelUpHeroName", "levelHeroName", "Avenger");
    ASSERT_EQ(stats.events.size(), 2u);
    EXPECT_FALSE(stats.events[0].collected);
    EXPECT_EQ(stats.events[0].intValue, 5);
    EXPECT_TRUE(stats.events[1].isText);
    EXPECT_EQ(stats.events[1].textValue, "Avenger");
    EXPECT_EQ(stats.Names(), (std::vector<std::string>{"LevelUpHero", "LevelUpHeroName"}));
}

}  // namespace
}  // namespace tf
