#pragma once
#include "platform/Clock.h"

namespace tf {

// The browser's clocks. Now() = the device time read when the page loaded + the monotonic
// time elapsed since (performance.now), so moving the device clock while the game runs does
// not move it; each page load takes a fresh reading, as the page cannot tell a reboot from a
// reload. DeviceNow() is the plain device clock; the time zone is the browser's.
class WebClock : public Clock {
public:
    WebClock();
    DateTime Now() const override { return ToLocal(UniversalNow()); }
    // Read straight from the anchor, never through local time (an hour off in the hour the
    // clocks go back).
    DateTime UniversalNow() const override;
    DateTime DeviceNow() const override;
    int64_t UtcOffsetSeconds(DateTime universal) const override;

private:
    double anchorWallMs = 0;
    double anchorMonotonicMs = 0;
};

}  // namespace tf
