#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tf {

// What the desktop clock keeps between runs: the anchor of the current boot and the latest
// time it gave. It lives in the profile, so it is written in the same transaction as the
// end times measured with it, and the first-run reset of the game's keys leaves it alone.
struct ClockRecord {
    std::string bootId;           // the boot the anchor belongs to
    int64_t anchorTicks = 0;      // universal ticks at the anchor
    int64_t anchorBootNanos = 0;  // the boot clock at the anchor
    int64_t lastTicks = 0;        // the latest universal time the clock gave (and recorded)
    int64_t floorTicks = 0;       // the latest time recorded before this boot: the clock never goes below it
    bool fromNetwork = false;     // the anchor was set from a network date

    bool operator==(const ClockRecord&) const = default;
};

// Where the record is kept. A written record lands with the store's next commit.
class ClockRecordStore {
public:
    virtual ~ClockRecordStore() = default;
    virtual std::optional<ClockRecord> ReadClockRecord() const = 0;
    virtual void WriteClockRecord(const ClockRecord& record) = 0;
};

// A profile kept in memory only: the record lasts as long as the run.
class MemoryClockRecordStore : public ClockRecordStore {
public:
    std::optional<ClockRecord> ReadClockRecord() const override { return record; }
    void WriteClockRecord(const ClockRecord& r) override { record = r; }
    std::optional<ClockRecord> record;
};

}  // namespace tf
