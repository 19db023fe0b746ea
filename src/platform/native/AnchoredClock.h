#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Clock.h"

namespace tf {

class Log;

// Where the desktop clock reads the device's time from.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual DateTime DeviceUniversal() const = 0;
    // Monotonic nanoseconds since boot, counting suspended time; a device clock change does
    // not move it.
    virtual int64_t SinceBootNanos() const = 0;
    // Changes with every boot of the machine.
    virtual std::string BootId() const = 0;
    virtual int64_t UtcOffsetSeconds(DateTime universal) const = 0;
};

// The operating system: CLOCK_REALTIME, CLOCK_BOOTTIME, the kernel's boot id and the local
// time zone.
class OsTimeSource : public TimeSource {
public:
    DateTime DeviceUniversal() const override;
    int64_t SinceBootNanos() const override;
    std::string BootId() const override;
    int64_t UtcOffsetSeconds(DateTime universal) const override;
};

// Now() = the device time read once per boot (the anchor) + the monotonic time elapsed
// since. The anchor is kept in a small file, so a restart of the game within the same boot
// goes on from it and a device clock moved between two runs is not believed either. After a
// reboot the device clock is all there is, and a fresh anchor is taken. Time zone changes do
// move the local time (the anchor is universal).
class AnchoredClock : public Clock {
public:
    // `anchorPath` empty: the anchor lives in memory only.
    AnchoredClock(std::unique_ptr<TimeSource> source, std::string anchorPath, Log& log);

    DateTime Now() const override;
    DateTime DeviceNow() const override { return ToLocal(source->DeviceUniversal()); }
    int64_t UtcOffsetSeconds(DateTime universal) const override { return source->UtcOffsetSeconds(universal); }

    bool AnchorReused() const { return reused; }

private:
    bool LoadAnchor(const std::string& bootId, Log& log);
    void SaveAnchor(const std::string& bootId, Log& log) const;

    std::unique_ptr<TimeSource> source;
    std::string path;
    int64_t anchorUniversalTicks = 0;
    int64_t anchorBootNanos = 0;
    bool reused = false;
};

}  // namespace tf
