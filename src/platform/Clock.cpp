/*
 * Converts between local and universal time with the offset a concrete clock supplies, and packs a
 * local time into one signed number for storage. The manual clock below computes its time from a
 * base plus, when it follows a game time, the real time passed since a noted start; base and start
 * must change together.
 */
#include "platform/Clock.h"

#include "engine/GameTime.h"

namespace tf {
namespace {
constexpr int64_t kLocalKindBit = INT64_MIN;             // bit 63
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;  // bits 0..61
}  // namespace

DateTime Clock::ToLocal(DateTime universal) const {
    return universal.AddSeconds(static_cast<double>(UtcOffsetSeconds(universal)));
}

DateTime Clock::ToUniversal(DateTime local) const {
    // The offset belongs to the universal instant; two steps settle it across a change of
    // daylight saving time.
    DateTime guess = local.AddSeconds(-static_cast<double>(UtcOffsetSeconds(local)));
    // Begins again from `local`; the guess serves only to pick the offset.
    return local.AddSeconds(-static_cast<double>(UtcOffsetSeconds(guess)));
}

int64_t Clock::ToBinary(DateTime local) const {
    // The mask clears bits 62 and 63 before the kind bit is set.
    return (ToUniversal(local).Ticks() & kTicksMask) | kLocalKindBit;
}

DateTime Clock::FromBinary(int64_t binary) const {
    return ToLocal(DateTime::FromTicks(binary & kTicksMask));
}

std::optional<DateTime> Clock::FromBinaryText(const std::string& text) const {
    auto v = DateTime::ParseInt64(text);
    if (!v || *v == 0) return std::nullopt;
    return FromBinary(*v);
}

DateTime ManualClock::Now() const {
    if (!followed) return base;
    return base.AddSeconds(static_cast<double>(followed->RealNowMicros() - followedFromMicros) / 1e6);
}

void ManualClock::Set(DateTime local) {
    base = local;
    // Restarts the count; otherwise time that passed before the call would be added to the new
    // base.
    if (followed) followedFromMicros = followed->RealNowMicros();
}

void ManualClock::Follow(const GameTime* time) {
    // Must come before `followed` changes: Now() still uses the old source here, so the time
    // reached so far is kept.
    base = Now();
    followed = time;
    followedFromMicros = time ? time->RealNowMicros() : 0;
}

}  // namespace tf
