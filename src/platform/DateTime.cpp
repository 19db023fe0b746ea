/*
 * Does calendar arithmetic on a count of ticks that starts at 0001-01-01, and reads and writes
 * dates as text. Two helpers convert between day numbers and year, month and day; FromCivil and
 * Civil shift their 1970-based days by kEpochDays. The parsers walk the text with a cursor that
 * checks its shape, then leave the ranges to FromCivil, so an impossible date such as 30 February
 * comes back as nullopt.
 */
#include "platform/DateTime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tf {
namespace {

constexpr int64_t kEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;  // 719162

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Division truncates towards zero; taking off 399 first makes it round down for negative
    // years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, 1 January gives 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1970-01-01 the era is 4 and doe is 135080: 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same March-based eras.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. For day 0, doe is 135080, which gives
    // (135080 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year: 369 + 1600 + 1 = 1970.
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A small cursor over the header text.
struct Scan {
    std::string_view s;
    // Stays within 0 to s.size(). A failed step may already have moved it, so callers chain steps
    // with && and give up instead of trying another reading from there.
    size_t i = 0;
    void Spaces() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
    bool Char(char c) {
        if (i < s.size() && s[i] == c) return ++i, true;
        return false;
    }
    // Stops at maxDigits even if more digits follow: two digits of "123" read 12 and leave the 3
    // for the next step to refuse. `out` is written on failure too.
    bool Number(int minDigits, int maxDigits, int& out) {
        int n = 0, v = 0;
        while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0'), ++n;
        out = v;
        return n >= minDigits;
    }
    bool Word(std::string_view& out) {
        size_t b = i;
        while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) ++i;
        out = s.substr(b, i - b);
        return i > b;
    }
    // Exactly three letters in the case of kMonths: "Nov" is 11, while "nov" and "November" fail.
    bool Month(int& out) {
        std::string_view w;
        if (!Word(w) || w.size() != 3) return false;
        for (size_t m = 0; m < kMonths.size(); ++m)
            if (kMonths[m] == w) return out = static_cast<int>(m) + 1, true;
        return false;
    }
    bool Clock(int& h, int& mi, int& se) {
        return Number(2, 2, h) && Char(':') && Number(2, 2, mi) && Char(':') && Number(2, 2, se);
    }
    // Succeeds only if `text` comes next and nothing but spaces follows it.
    bool Rest(std::string_view text) {
        Spaces();
        if (s.substr(i, text.size()) != text) return false;
        i += text.size();
        Spaces();
        return i == s.size();
    }
};

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth is asked for its length, which also settles 29
    // February by the year.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Rounds to the nearest tick instead of cutting, as a decimal fraction is seldom exact in a
    // double.
    return FromTicks(kUnixEpochTicks + std::llround(seconds * kTicksPerSecond));
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // The whole-day division drops the time of day.
    CivilFromDays(ticks / kTicksPerDay - kEpochDays, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfWeek() const {
    // Counts from Sunday as 0, the order of the weekday names in ToHttpDate. Day 0 gives (0 + 1) %
    // 7 = 1, Monday.
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * kTicksPerSecond);
    // Compared as doubles before the cast, because casting a value outside the int64_t range is
    // undefined. A step this large ends at the last or the first tick.
    if (delta >= static_cast<double>(kMaxTicks)) return FromTicks(kMaxTicks);
    if (delta <= -static_cast<double>(kMaxTicks)) return FromTicks(0);
    return FromTicks(ticks + static_cast<int64_t>(delta));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

// The same layout Parse accepts; fractions of a second are left out.
std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

// Writes "GMT" without converting anything, so the caller must pass a universal time. The names
// are fixed English ones and do not depend on the locale.
std::string DateTime::ToHttpDate() const {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    int y, m, d;
    Civil(y, m, d);
    const std::string_view month = kMonths[static_cast<std::size_t>(m - 1)];
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s, %02d %.3s %04d %02d:%02d:%02d GMT", kDays[DayOfWeek()], d, month.data(), y,
                  Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scan sc{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // Every field has a fixed width and the cursor must end at the end of the text, so "2024-3-1
    // 12:00:00" and trailing spaces are refused.
    const bool good = sc.Number(4, 4, y) && sc.Char('-') && sc.Number(2, 2, mo) && sc.Char('-') &&
                      sc.Number(2, 2, d) && sc.Char(' ') && sc.Clock(h, mi, se) && sc.i == text.size();
    if (!good || se > 59) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, se);
}

std::optional<int64_t> DateTime::ParseInt64(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Rejects an empty text, characters after the number and values beyond 64 bits. from_chars
    // also takes no leading space or plus sign.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    Scan sc{text};
    sc.Spaces();
    std::string_view weekday;
    if (!sc.Word(weekday)) return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    bool good = false;
    // The comma tells the two GMT forms from the third, and the length of the weekday tells those
    // two apart. The weekday is not compared with the date.
    if (sc.Char(',')) {
        sc.Spaces();
        if (weekday.size() == 3) {  // Sun, 06 Nov 1994 08:49:37 GMT
            good = sc.Number(1, 2, d) && sc.Char(' ') && sc.Month(mo) && sc.Char(' ') && sc.Number(4, 4, y) &&
                   sc.Char(' ') && sc.Clock(h, mi, se) && sc.Rest("GMT");
        } else {  // Sunday, 06-Nov-94 08:49:37 GMT
            good = sc.Number(2, 2, d) && sc.Char('-') && sc.Month(mo) && sc.Char('-') && sc.Number(2, 2, y) &&
                   sc.Char(' ') && sc.Clock(h, mi, se) && sc.Rest("GMT");
            // Two-digit years from 70 belong to the 1900s and lower ones to the 2000s: 94 becomes
            // 1994, 24 becomes 2024.
            y += y < 70 ? 2000 : 1900;
        }
    } else {  // Sun Nov  6 08:49:37 1994
        sc.Spaces();
        good = sc.Month(mo);
        // A day below 10 is padded with a second space in this form, so the gap is skipped
        // whatever its width.
        sc.Spaces();
        good = good && sc.Number(1, 2, d) && sc.Char(' ') && sc.Clock(h, mi, se) && sc.Char(' ') &&
               sc.Number(4, 4, y);
        sc.Spaces();
        good = good && sc.i == text.size();
    }
    if (!good) return std::nullopt;
    // Leap second "60" is folded into the last second of the minute.
    return FromCivil(y, mo, d, h, mi, se == 60 ? 59 : se);
}

}  // namespace tf
