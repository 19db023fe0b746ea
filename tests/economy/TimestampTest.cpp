/*
 * Checks how a moment is packed into 64 bits, kept as decimal text and read back, and how a
 * remaining time is shown. A reader gets its default both for a missing value and for a damaged
 * one, but only damage leaves a line in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/Timestamp.h"
#include "engine/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

const DateTime kNoon = *DateTime::FromCivil(2024, 3, 1, 12, 0, 0);

TEST(Timestamp, BitsHoldTheUniversalTicksWithTheLocalMark) {
    const int64_t bits = TimestampBits(kNoon);
    EXPECT_LT(bits, 0);  // bit 63
    // The shift is done on the unsigned value, so the two top bits come out as binary 10, which is
    // 2; a signed shift would drag the sign along.
    EXPECT_EQ(static_cast<uint64_t>(bits) >> 62, 2u);  // bit 62 clear
    EXPECT_EQ(static_cast<uint64_t>(bits) & ((uint64_t{1} << 62) - 1), static_cast<uint64_t>(kNoon.Ticks()));
    EXPECT_EQ(TimestampText(kNoon), std::to_string(bits));
    EXPECT_EQ(ParseTimestamp(TimestampText(kNoon)), kNoon);
}

TEST(Timestamp, ReadGivesTheDefaultForNothingStoredAndForDamage) {
    const DateTime fallback = kNoon.AddDays(1);
    // The last row has a correct mark but all 62 tick bits set, so it parses as a number and fails
    // only on its range.
    const struct {
        std::optional<std::string> stored;  // nullopt: absent
        bool logged;
    } cases[] = {
        {std::nullopt, false},
        {"0", false},
        {"", true},
        {"soon", true},
        {"-8584000000000000000x", true},
        {"99999999999999999999", true},                    // past 64 bits
        {std::to_string(INT64_MIN | ((int64_t{1} << 62) - 1)), true},  // after year 9999
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        MemoryPreferenceStore prefs;
        if (c.stored) prefs.SetString("AdsChest", *c.stored);
        std::vector<std::string> lines;
        Log log;
        log.SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
        // Starts as true, so the false expected below can only come from the call.
        bool stored = true;
        EXPECT_EQ(ReadTimestamp(prefs, SaveKeys::AdsChest, fallback, &log, &stored), fallback);
        EXPECT_FALSE(stored);
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(lines[0].find("AdsChest"), std::string::npos);
        }
    }
}

TEST(Timestamp, WriteThenReadRoundTrips) {
    MemoryPreferenceStore prefs;
    // The quarter second shows that fractions survive storing.
    const DateTime end = kNoon.AddSeconds(28800.25);
    WriteTimestamp(prefs, SaveKeys::AdsCrystal, end);
    EXPECT_EQ(ReadTimestamp(prefs, SaveKeys::AdsCrystal, kNoon), end);
}

TEST(Timestamp, CountdownShowsTotalHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {26 * 3600 + 5 * 60 + 9, "26:05:09"}, {86400, "24:00:00"}, {59.9, "0:00:59"},
        {0.4, "0:00:00"},                      {-5, "0:00:00"},    {3600, "1:00:00"},
    };
    // The text drops fractions, so 59.9 s shows 0:00:59. Hours do not wrap at a day: 93909 s gives
    // 26:05:09. A negative rest shows as zero.
    for (const auto& c : cases)
        EXPECT_EQ(CountdownText(static_cast<int64_t>(c.seconds * DateTime::kTicksPerSecond)), c.text) << c.seconds;
}

}  // namespace
}  // namespace tf
