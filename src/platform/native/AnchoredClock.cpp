#include "platform/native/AnchoredClock.h"

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace tf {
namespace {
constexpr const char* kAnchorHeader = "tenfold-clock 1";

int64_t ReadClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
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

AnchoredClock::AnchoredClock(std::unique_ptr<TimeSource> src, std::string anchorPath, Log& log)
    : source(std::move(src)), path(std::move(anchorPath)) {
    const std::string bootId = source->BootId();
    if (!bootId.empty() && LoadAnchor(bootId, log)) {
        reused = true;
        return;
    }
    anchorUniversalTicks = source->DeviceUniversal().Ticks();
    anchorBootNanos = source->SinceBootNanos();
    SaveAnchor(bootId, log);
}

DateTime AnchoredClock::Now() const {
    // Both ends are checked (0 <= anchor boot time, anchor ticks <= the last day), so neither
    // the difference nor the sum can overflow; a boot clock that went back counts as none.
    const int64_t since = source->SinceBootNanos();
    const int64_t elapsedTicks = since > anchorBootNanos ? (since - anchorBootNanos) / 100 : 0;
    const int64_t room = DateTime::kMaxTicks - anchorUniversalTicks;
    return ToLocal(DateTime::FromTicks(anchorUniversalTicks + std::min(elapsedTicks, room)));
}

bool AnchoredClock::LoadAnchor(const std::string& bootId, Log& log) {
    if (path.empty()) return false;
    std::ifstream in(path);
    std::string header, id, ticksText, bootText;
    if (!std::getline(in, header) || header != kAnchorHeader || !std::getline(in, id) || id != bootId ||
        !std::getline(in, ticksText) || !std::getline(in, bootText))
        return false;
    auto ticks = DateTime::ParseInt64(ticksText);
    auto boot = DateTime::ParseInt64(bootText);
    // Only what the clocks can give: a date within the calendar, and a boot time between
    // the boot and now (an anchor from the future of this boot cannot be from this boot).
    if (!ticks || !boot || *boot < 0 || *boot > source->SinceBootNanos() || *ticks <= 0 ||
        *ticks > DateTime::kMaxTicks) {
        log.Warning("Clock: the time anchor " + path + " holds values no clock gives (" + ticksText + ", " + bootText +
                    "); a new anchor is taken");
        return false;
    }
    anchorUniversalTicks = *ticks;
    anchorBootNanos = *boot;
    return true;
}

void AnchoredClock::SaveAnchor(const std::string& bootId, Log& log) const {
    if (path.empty() || bootId.empty()) return;
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << kAnchorHeader << '\n' << bootId << '\n' << anchorUniversalTicks << '\n' << anchorBootNanos << '\n';
        out.flush();
        if (!out) {
            log.Warning("Clock: cannot write the time anchor " + temp + "; the clock is anchored for this run only");
            return;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) log.Warning("Clock: cannot store the time anchor " + path + ": " + ec.message());
}

}  // namespace tf
