/*
 * Turns instants into the decimal text kept in the preferences and back, and formats remaining
 * times for labels. Writing sets the top bit over the tick count; reading masks the two top bits
 * off and falls back to a default when the text holds no usable instant.
 */
#include "economy/Timestamp.h"

#include <cstdio>

#include "engine/Log.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;  // bits 0..61
}  // namespace

// One second after the calendar's start, 10000000 ticks, becomes -9223372036844775808.
int64_t TimestampBits(DateTime universal) {
    const uint64_t bits = (static_cast<uint64_t>(universal.Ticks()) & kTicksMask) | kLocalKindBit;
    return static_cast<int64_t>(bits);
}

std::string TimestampText(DateTime universal) { return std::to_string(TimestampBits(universal)); }

std::optional<DateTime> ParseTimestamp(std::string_view text, std::string* problem) {
    const auto value = DateTime::ParseInt64(text);
    if (!value) {
        if (problem) *problem = "is not a 64-bit decimal number";
        return std::nullopt;
    }
    // Tested before masking and without a problem text, so a plain 0 gives the default without a
    // warning.
    if (*value == 0) return std::nullopt;
    // Masking also accepts a number stored without the local mark. 62 bits can exceed the
    // calendar's last tick, hence the check below.
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(*value) & kTicksMask);
    if (ticks > DateTime::kMaxTicks) {
        if (problem) *problem = "lies after the end of the calendar";
        return std::nullopt;
    }
    return DateTime::FromTicks(ticks);
}

void WriteTimestamp(PreferenceStore& prefs, const TextKey& key, DateTime universal) {
    Write(prefs, key, TimestampText(universal));
}

DateTime ReadTimestamp(const PreferenceStore& prefs, const TextKey& key, DateTime defaultValue, Log* log,
                       bool* stored) {
    const std::string text = Read(prefs, key);
    std::string problem;
    const auto time = ParseTimestamp(text, &problem);
    if (stored) *stored = time.has_value();
    if (time) return *time;
    if (!problem.empty() && log)
        log->Warning("ReadTimestamp: " + key.name + " = \"" + text + "\" " + problem + "; read as \"0\"");
    return defaultValue;
}

std::string CountdownText(int64_t remainingTicks) {
    // Fractions of a second are cut and hours do not wrap at 24: 93909 s gives 26:05:09.
    const int64_t total = remainingTicks > 0 ? remainingTicks / DateTime::kTicksPerSecond : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02d:%02d", static_cast<long long>(total / 3600),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return buffer;
}

}  // namespace tf
