#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// A calendar date and time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00
// (proleptic Gregorian). The value carries no time zone: the clock says whether it is a
// local time or a universal one.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(Clamp(ticks)); }
    // Out-of-range fields are not normalised; invalid dates give nullopt.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime FromUnixSeconds(double seconds);

    constexpr int64_t Ticks() const { return ticks; }
    double UnixSeconds() const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // day of the month, 1..31
    int Hour() const { return static_cast<int>(TicksOfDay() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TicksOfDay() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TicksOfDay() / kTicksPerSecond % 60); }
    int DayOfWeek() const;  // 0 = Sunday
    static int DaysInMonth(int year, int month);

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    // this − earlier, in seconds (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const;

    // "2024-03-05 14:07:09": the general text form (never empty).
    std::string ToString() const;
    // The tick count in decimal.
    std::string TicksText() const { return std::to_string(ticks); }
    static std::optional<int64_t> ParseInt64(std::string_view text);

    // An HTTP date (universal time): "Sun, 06 Nov 1994 08:49:37 GMT", and the two obsolete
    // forms "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994".
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    // The preferred HTTP form of this (universal) time: "Sun, 06 Nov 1994 08:49:37 GMT".
    std::string ToHttpDate() const;
    // "2024-03-05 14:07:09", the form ToString writes; nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    constexpr explicit DateTime(int64_t t) : ticks(t) {}
    static constexpr int64_t Clamp(int64_t t) { return t < 0 ? 0 : t > kMaxTicks ? kMaxTicks : t; }
    int64_t TicksOfDay() const { return ticks % kTicksPerDay; }
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks = 0;
};

}  // namespace tf
