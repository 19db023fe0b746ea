/*
 * Checks calendar arithmetic, date texts and clocks against known instants. Most expected values
 * are built with At, so the first test, which pins FromCivil to literal tick counts, carries the
 * others. The clock tests use ManualClock, set and moved by the test, so no result depends on the
 * machine's date.
 */
#include <gtest/gtest.h>

#include "engine/GameTime.h"
#include "platform/Clock.h"

namespace tf {
namespace {

// Dereferences the optional without a check, so pass it only dates that exist; invalid ones are
// tested on FromCivil itself.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromCivil(y, mo, d, h, mi, s); }

TEST(DateTime, CivilFieldsAndTicksAgreeWithTheCalendar) {
    // Ticks are 100 ns units counted from 0001-01-01, so a second is 10,000,000 of them and the
    // last whole second of year 9999 starts 9,999,999 ticks before kMaxTicks. Weekdays count
    // Monday as 1: 2024-03-01, a Friday, is 5.
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
        int weekday;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},
        {1970, 1, 1, 0, 0, 0, DateTime::kUnixEpochTicks, 4},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000, 2},
        {2024, 3, 1, 12, 0, 0, 638'448'912'000'000'000, 5},
        {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999, 5},
    };
    for (const Case& c : cases) {
        DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(DateTime::FromTicks(c.ticks), t);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y;
    }
    EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24));
    // 1900 divides by 100 but not by 400, so it is no leap year, while 2000 above has its 29
    // February.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(At(2024, 3, 5, 14, 7, 9).ToString(), "2024-03-05 14:07:09");
}

TEST(DateTime, ArithmeticCrossesMonthsAndYears) {
    DateTime t = At(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(t.AddSeconds(45), At(2024, 1, 1, 0, 0, 15));
    // 31 December plus 31 days is 31 January, and 29 more reach 29 February, as 2024 is a leap
    // year.
    EXPECT_EQ(t.AddDays(60), At(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(t.AddSeconds(-86'400.0 * 365), At(2022, 12, 31, 23, 59, 30));
    EXPECT_DOUBLE_EQ(At(2024, 1, 2).SecondsSince(At(2024, 1, 1, 23)), 3600.0);
    EXPECT_DOUBLE_EQ(At(2024, 1, 1).SecondsSince(At(2024, 1, 2)), -86'400.0);
    // Clamped at both ends of the calendar rather than wrapping.
    EXPECT_EQ(At(1, 1, 1).AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(At(9999, 12, 31).AddDays(5).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, ParsesHttpDatesInAllThreeForms) {
    const DateTime expected = At(1994, 11, 6, 8, 49, 37);
    // The second form has a two-digit year, where 94 must become 1994; the third pads the day with
    // a space and carries no GMT. Spaces around the text are ignored.
    for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                             "Sun Nov  6 08:49:37 1994", "  Sun, 06 Nov 1994 08:49:37 GMT  "}) {
        auto parsed = DateTime::ParseHttpDate(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
    EXPECT_EQ(*DateTime::ParseHttpDate("Wed, 31 Jan 2024 23:59:59 GMT"), At(2024, 1, 31, 23, 59, 59));
    for (const char* bad : {"", "yesterday", "Sun, 31 Feb 2024 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37",
                            "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Foo 1994 08:49:37 GMT",
                            "Sun, 06 Nov 1994 08:49:37 GMT trailing"})
        EXPECT_FALSE(DateTime::ParseHttpDate(bad)) << bad;
}

TEST(DateTime, WritesTheTextsItReads) {
    for (const DateTime t : {At(1994, 11, 6, 8, 49, 37), At(2024, 2, 29, 0, 0, 0), At(2026, 12, 31, 23, 59, 59)}) {
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(DateTime::ParseHttpDate(t.ToHttpDate()), t);
        EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    }
    EXPECT_EQ(At(1994, 11, 6, 8, 49, 37).ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");
    // Parse takes just the layout of ToString: missing seconds, a T separator or one trailing
    // space gives no value, though ParseHttpDate puts up with outer spaces.
    for (const char* bad : {"", "2024-02-30 10:00:00", "2024-03-05 14:07", "2024-03-05T14:07:09", "2024-03-05 14:07:09 "})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(ClockBinary, StoresTheUniversalInstantWithTheLocalMark) {
    ManualClock clock;
    clock.SetUtcOffset(3 * 3600);  // local = universal + 3 h
    const DateTime local = At(2024, 3, 1, 15, 0, 0);
    const int64_t binary = clock.ToBinary(local);
    EXPECT_LT(binary, 0);  // bit 63 set
    EXPECT_EQ(binary & (int64_t{1} << 62), 0);
    // The low 62 bits hold universal ticks: 15:00 local less the 3 h offset is 12:00.
    EXPECT_EQ(binary & ((int64_t{1} << 62) - 1), At(2024, 3, 1, 12, 0, 0).Ticks());
    EXPECT_EQ(clock.FromBinary(binary), local);

    const std::string text = clock.ToBinaryText(local);
    EXPECT_EQ(text, std::to_string(binary));
    EXPECT_EQ(clock.FromBinaryText(text), local);
    // A device that moved to another zone reads the same instant in its new local time.
    clock.SetUtcOffset(3600);
    EXPECT_EQ(clock.FromBinaryText(text), At(2024, 3, 1, 13, 0, 0));

    // Zero counts as no stored time, and the last text is too big for 64 bits.
    for (const char* none : {"0", "", "abc", "12x", "99999999999999999999"}) EXPECT_FALSE(clock.FromBinaryText(none)) << none;
}

TEST(ManualClock, DeviceSkewAndFollowingTheWorld) {
    ManualClock clock(At(2024, 3, 1, 12, 0, 0));
    clock.SetDeviceSkew(7200);
    EXPECT_EQ(clock.Now(), At(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(clock.DeviceNow(), At(2024, 3, 1, 14, 0, 0));

    GameTime time;
    time.SetTimeScale(0);  // real time runs even when the game is paused
    clock.Follow(&time);
    // Ninety steps of 1/60 s make 1.5 s of real time, which the clock takes from GameTime; the
    // later Advance adds its 60 s on top.
    for (int i = 0; i < 90; ++i) time.Step(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), At(2024, 3, 1, 12, 0, 0).AddSeconds(1.5));
    clock.Advance(60);
    EXPECT_EQ(clock.Now(), At(2024, 3, 1, 12, 1, 0).AddSeconds(1.5));
}

}  // namespace
}  // namespace tf
