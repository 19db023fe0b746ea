#pragma once
#include <cstdint>

#include "platform/Clock.h"
#include "platform/NetworkAnchor.h"

namespace tf {

class KeyValueStorage;
class Log;

// The browser's clocks. UniversalNow() = the device time read when the page loaded + the
// monotonic time elapsed since (performance.now), so moving the device clock while the game
// runs does not move it; each page load takes a fresh reading, as the page cannot tell a
// reboot from a reload, but never one before the latest time the clock recorded (kept in
// the storage beside the profile, which the game's reset leaves alone). Once a network date
// comes in (the page's own server, once per load) it replaces the device reading, again
// never before that latest time. DeviceNow() is the plain device clock; the time zone is
// the browser's.
class WebClock : public Clock, public NetworkAnchoredClock {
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
    int Anchorings() const override { return anchorings; }

    bool WantsNetworkTime() const override { return !fromNetwork; }
    void AnchorOnNetwork(DateTime universal) override;

    // Keeps the current time as the latest one (every few seconds and when the tab hides).
    void Record();

private:
    KeyValueStorage* storage = nullptr;
    Log* log = nullptr;
    double anchorWallMs = 0;
    double anchorMonotonicMs = 0;
    double floorMs = 0;  // the latest time recorded before this page load
    bool fromNetwork = false;
    int anchorings = 0;
};

}  // namespace tf
