/*
 * Runs a table of network dates against a fixed now and a floor two days earlier, checking both
 * the returned anchor and the log. An empty result means the clock keeps its own time. Otherwise
 * the ticks are where the clock moves to, raised to the floor when the date lies below it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/NetworkAnchor.h"

namespace tf {
namespace {

// The rule every timer clock (desktop, browser, script) applies to a network date.
TEST(NetworkAnchor, ADateMovesTheClockUnlessItOnlyConfirmsItAndNeverBelowTheFloor) {
    const DateTime now = *DateTime::FromCivil(2026, 12, 23, 10, 0, 0);
    const DateTime floor = now.AddDays(-2);
    struct Case {
        const char* name;
        DateTime network;
        std::optional<DateTime> anchor;
        const char* logged;
    } cases[] = {
        {"seconds off: the header's whole seconds", now.AddSeconds(-9), std::nullopt, nullptr},
        {"a day back, above the floor", now.AddDays(-1), now.AddDays(-1), "anchored on the network date"},
        {"a day forward", now.AddDays(1), now.AddDays(1), "anchored on the network date"},
        {"before the floor: the floor", now.AddDays(-30), floor, "before the latest time recorded"},
        {"the year 1: the floor", DateTime::FromTicks(0), floor, "before the latest time recorded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        Log log;
        log.SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
        const auto at = NetworkAnchorTicks(now.Ticks(), floor.Ticks(), c.network.Ticks(), log);
        EXPECT_EQ(at.has_value(), c.anchor.has_value());
        if (at && c.anchor) {
            EXPECT_EQ(DateTime::FromTicks(*at), *c.anchor);
        }
        if (!c.logged) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Stops the test here when nothing was logged, because the next line reads the first
        // entry.
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
    // A floor within seconds of now: a date below it only confirms the clock.
    Log quiet;
    quiet.SetQuiet(true);
    // The date five days back is first raised to the floor, three seconds before now, and so small
    // a difference gives no anchor. Comparing the raw date with now would see five days and move
    // the clock.
    EXPECT_FALSE(NetworkAnchorTicks(now.Ticks(), now.AddSeconds(-3).Ticks(), now.AddDays(-5).Ticks(), quiet));
}

}  // namespace
}  // namespace tf
