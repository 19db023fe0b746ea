#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/NetworkAnchor.h"
#include "platform/native/ClockRecord.h"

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

// The timer clock of the desktop: UniversalNow() = an anchor + the boot clock's time since
// it. A device clock change never moves it.
// - Within one boot every run goes on from the same anchor (kept in the profile), so a
//   device clock moved between two runs is not believed either.
// - After a reboot it anchors on the device clock, but never before the latest time it
//   recorded; once a network date arrives (AnchorOnNetwork) that replaces a device anchor,
//   again never before the latest time recorded before this boot.
// - The gap: a device clock moved forward across a reboot without a connection is believed
//   until a network date comes in.
// Time zone and daylight-saving changes move the local time only (the anchor is universal).
class AnchoredClock : public Clock, public NetworkAnchoredClock {
public:
    // `store` null: the anchor lives in memory only. `oldAnchorFile`: the plain file earlier
    // versions kept the anchor in, read when the store has no record yet.
    AnchoredClock(std::unique_ptr<TimeSource> source, ClockRecordStore* store, Log& log,
                  std::string oldAnchorFile = {});

    DateTime Now() const override { return ToLocal(UniversalNow()); }
    // Read straight from the anchor: going through local time would be an hour off in the
    // hour the clocks go back.
    DateTime UniversalNow() const override;
    DateTime DeviceNow() const override { return ToLocal(source->DeviceUniversal()); }
    int64_t UtcOffsetSeconds(DateTime universal) const override { return source->UtcOffsetSeconds(universal); }
    int Anchorings() const override { return anchorings; }

    // Writes the anchor and the current time into the store (it lands with the next commit).
    void Record();
    // True until the anchor of this boot comes from a network date.
    bool WantsNetworkTime() const override { return !record.fromNetwork; }
    // A network date (universal) for the anchor; ignored once one was taken in this boot.
    void AnchorOnNetwork(DateTime universal) override;

    bool AnchorReused() const { return reused; }
    // The anchor came from the old anchor file (which the caller may now remove).
    bool CarriedOverOldFile() const { return carriedOver; }

private:
    std::optional<ClockRecord> ReadOldFile(const std::string& path) const;
    bool Usable(const ClockRecord& r, const std::string& where) const;

    std::unique_ptr<TimeSource> source;
    ClockRecordStore* store = nullptr;
    Log& log;
    ClockRecord record;
    bool reused = false;
    bool carriedOver = false;
    int anchorings = 0;
};

}  // namespace tf
