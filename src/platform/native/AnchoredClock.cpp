#include "platform/native/AnchoredClock.h"

#include <time.h>

#include <algorithm>
#include <fstream>

#include "engine/Log.h"

namespace tf {
namespace {
constexpr const char* kOldFileHeader = "tenfold-clock 1";

int64_t ReadClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

bool InCalendar(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::kMaxTicks; }

std::string Text(int64_t ticks) { return DateTime::FromTicks(ticks).ToString(); }
}  // namespace

DateTime OsTimeSource::DeviceUniversal() const {
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + ReadClock(CLOCK_REALTIME) / 100);
}

int64_t OsTimeSource::SinceBootNanos() const { return ReadClock(CLOCK_BOOTTIME); }

std::string OsTimeSource::BootId() const {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

int64_t OsTimeSource::UtcOffsetSeconds(DateTime universal) const {
    const time_t t = static_cast<time_t>((universal.Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

AnchoredClock::AnchoredClock(std::unique_ptr<TimeSource> src, ClockRecordStore* recordStore, Log& l,
                             std::string oldAnchorFile)
    : source(std::move(src)), store(recordStore), log(l) {
    const std::string bootId = source->BootId();
    std::optional<ClockRecord> kept = store ? store->ReadClockRecord() : std::nullopt;
    if (kept && !Usable(*kept, "profile")) kept.reset();
    if (!kept && !oldAnchorFile.empty()) {
        kept = ReadOldFile(oldAnchorFile);
        carriedOver = kept.has_value();
    }

    if (kept && !bootId.empty() && kept->bootId == bootId) {
        // The same boot: go on from its anchor.
        record = *kept;
        reused = true;
    } else {
        // A new boot (or nothing kept): the device clock, but never before the latest time
        // recorded.
        const int64_t floor = kept ? std::max({kept->lastTicks, kept->anchorTicks, kept->floorTicks}) : 0;
        const int64_t device = source->DeviceUniversal().Ticks();
        if (device < floor)
            log.Warning("Clock: the device clock (" + Text(device) + " UTC) is behind the latest time recorded (" +
                        Text(floor) + " UTC); the clock goes on from that");
        record = ClockRecord{bootId, std::max(device, floor), source->SinceBootNanos(), 0, floor, false};
    }
    Record();
}

DateTime AnchoredClock::UniversalNow() const {
    // Both ends are checked (0 <= anchor boot time, anchor ticks <= the last day), so neither
    // the difference nor the sum can overflow; a boot clock that went back counts as none.
    const int64_t since = source->SinceBootNanos();
    const int64_t elapsedTicks = since > record.anchorBootNanos ? (since - record.anchorBootNanos) / 100 : 0;
    const int64_t room = DateTime::kMaxTicks - record.anchorTicks;
    return DateTime::FromTicks(record.anchorTicks + std::min(elapsedTicks, room));
}

void AnchoredClock::Record() {
    record.lastTicks = std::max(record.lastTicks, UniversalNow().Ticks());
    if (store && !record.bootId.empty()) store->WriteClockRecord(record);
}

void AnchoredClock::AnchorOnNetwork(DateTime universal) {
    if (record.fromNetwork) return;
    record.fromNetwork = true;
    if (const auto at = NetworkAnchorTicks(UniversalNow().Ticks(), record.floorTicks, universal.Ticks(), log)) {
        record.anchorTicks = *at;
        record.anchorBootNanos = source->SinceBootNanos();
        // The latest time is the new one, even if the device anchor ran ahead of it.
        record.lastTicks = 0;
        ++anchorings;
    }
    Record();
}

bool AnchoredClock::Usable(const ClockRecord& r, const std::string& where) const {
    // Only what the clocks can give: dates within the calendar, and a boot time between the
    // boot and now when the record is of this boot.
    const bool sameBoot = r.bootId == source->BootId();
    const bool ok = r.anchorTicks > 0 && InCalendar(r.anchorTicks) && InCalendar(r.lastTicks) &&
                    InCalendar(r.floorTicks) && r.anchorBootNanos >= 0 &&
                    (!sameBoot || r.anchorBootNanos <= source->SinceBootNanos());
    if (!ok)
        log.Warning("Clock: the time anchor in the " + where + " holds values no clock gives (" +
                    std::to_string(r.anchorTicks) + ", " + std::to_string(r.anchorBootNanos) + ", " +
                    std::to_string(r.lastTicks) + ", " + std::to_string(r.floorTicks) + "); a new anchor is taken");
    return ok;
}

std::optional<ClockRecord> AnchoredClock::ReadOldFile(const std::string& path) const {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string header, id, ticksText, bootText;
    if (!std::getline(in, header) || header != kOldFileHeader || !std::getline(in, id) ||
        !std::getline(in, ticksText) || !std::getline(in, bootText)) {
        log.Warning("Clock: the old time anchor " + path + " is not readable; a new anchor is taken");
        return std::nullopt;
    }
    const auto ticks = DateTime::ParseInt64(ticksText);
    const auto boot = DateTime::ParseInt64(bootText);
    if (!ticks || !boot) {
        log.Warning("Clock: the old time anchor " + path + " holds no numbers (" + ticksText + ", " + bootText +
                    "); a new anchor is taken");
        return std::nullopt;
    }
    ClockRecord r{id, *ticks, *boot, 0, 0, false};
    if (!Usable(r, "file " + path)) return std::nullopt;
    // The file knew only its anchor: that is the latest time it proves.
    r.lastTicks = r.anchorTicks;
    log.Info("Clock: the time anchor of " + path + " is carried over into the profile");
    return r;
}

}  // namespace tf
