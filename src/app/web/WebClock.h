#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace tf {

class KeyValueStorage;
class Log;

// The browser's clocks. UniversalNow() = the device time read when the page loaded + the
// monotonic time elapsed since (performance.now), so moving the device clock while the game
// runs does not move it; each page load takes a fresh reading, as the page cannot tell a
// reboot from a reload, but never one before the latest time the clock recorded (kept in
// the storage beside the profile, which the game's reset leaves alone). DeviceNow() is the
// plain device clock; the time zone is the browser's.
class WebClock : public Clock {
public:
    static constexpr const char* kLatestKey = "tenfold/clock/latest";

    // `storage` null: nothing is recorded (the bench).
    explicit WebClock(KeyValueStorage* storage = nullptr, Log* log = nullptr);
    DateTime Now() const override { return ToLocal(UniversalNow()); }
    // Read straight from the anchor, never through local time (an hour off in the hour the
    // clocks go back).
    DateTime UniversalNow() const override;
    DateTime DeviceNow() const override;
    int64_t UtcOffsetSeconds(DateTime universal) const override;

    // Keeps the current time as the latest one (every few seconds and when the tab hides).
    void Record();

private:
    KeyValueStorage* storage = nullptr;
    double anchorWallMs = 0;
    double anchorMonotonicMs = 0;
};

}  // namespace tf
