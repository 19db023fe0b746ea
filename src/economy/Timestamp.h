#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "profile/SaveKeys.h"

namespace tf {

class Log;

// The stored form of an end time: a signed 64-bit integer in decimal. Bits 0..61 hold the
// universal instant in 100 ns ticks since 0001-01-01, bit 62 is clear and bit 63 set (the
// mark of a local time, which makes the number negative). "0" means no end time.
int64_t TimestampBits(DateTime universal);
std::string TimestampText(DateTime universal);

// The instant a stored text encodes. nullopt for "0" (nothing stored) and for a text that is
// no 64-bit decimal integer or whose instant lies outside the calendar; then `problem` (when
// given) says which.
std::optional<DateTime> ParseTimestamp(std::string_view text, std::string* problem = nullptr);

// The two operations the features use. Both work on universal instants.
void WriteTimestamp(PreferenceStore& prefs, const TextKey& key, DateTime universal);
// `defaultValue` when the key reads "0" or is absent; a damaged text reads as "0" too and
// logs one line naming the key.
DateTime ReadTimestamp(const PreferenceStore& prefs, const TextKey& key, DateTime defaultValue,
                       Log* log = nullptr, bool* stored = nullptr);

// A remaining time as the cool-down labels show it: total hours, minutes and seconds,
// "26:05:09"; a negative time reads "0:00:00".
std::string CountdownText(int64_t remainingTicks);

}  // namespace tf
