#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace tf {

// The two clocks of the game. Now() is the local time used to measure waiting periods:
// a change the user makes to the device clock does not move it. DeviceNow() is the plain
// device clock (start markers, notification times).
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
    virtual DateTime DeviceNow() const = 0;
    // Now() as a universal instant: what waiting periods are measured in.
    virtual DateTime UniversalNow() const { return ToUniversal(Now()); }
    // Local time minus universal time at the given universal instant, in seconds.
    virtual int64_t UtcOffsetSeconds(DateTime universal) const = 0;
    // How often the timer clock was set anew in this run (a network date moved it): a change
    // tells whoever keeps end times to check them again.
    virtual int Anchorings() const { return 0; }

    DateTime ToLocal(DateTime universal) const;
    DateTime ToUniversal(DateTime local) const;

    // The stored form of a local time: bits 0..61 the universal instant in ticks, bit 62
    // clear, bit 63 set (so the number is negative), written in decimal.
    int64_t ToBinary(DateTime local) const;
    DateTime FromBinary(int64_t binary) const;
    std::string ToBinaryText(DateTime local) const { return std::to_string(ToBinary(local)); }
    // nullopt for "0", an empty text or anything that is not a 64-bit decimal integer.
    std::optional<DateTime> FromBinaryText(const std::string& text) const;
};

class GameTime;

// Test double: time stands still unless the test moves it. DeviceNow() is Now() plus a
// skew the test sets to play a user changing the device clock. Optionally follows a
// world's real time so that running frames also moves the clock.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = *DateTime::FromCivil(2024, 3, 1, 12, 0, 0)) : base(start) {}

    DateTime Now() const override;
    DateTime DeviceNow() const override { return Now().AddSeconds(deviceSkewSeconds); }
    int64_t UtcOffsetSeconds(DateTime) const override { return utcOffsetSeconds; }

    void Set(DateTime local);
    // Set as a network date sets a real timer clock: counted in Anchorings().
    void Reanchor(DateTime local) {
        Set(local);
        ++anchorings;
    }
    int Anchorings() const override { return anchorings; }
    void Advance(double seconds) { base = base.AddSeconds(seconds); }
    void SetDeviceSkew(double seconds) { deviceSkewSeconds = seconds; }
    void SetUtcOffset(int64_t seconds) { utcOffsetSeconds = seconds; }
    // From now on Now() also advances with `time`'s real (unscaled) time.
    void Follow(const GameTime* time);

private:
    DateTime base;
    const GameTime* followed = nullptr;
    int64_t followedFromMicros = 0;
    double deviceSkewSeconds = 0;
    int64_t utcOffsetSeconds = 0;
    int anchorings = 0;
};

}  // namespace tf
