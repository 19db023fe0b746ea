/*
 * Keeps UTC as a pair of readings taken together, one wall and one monotonic; the present is the
 * wall part plus the monotonic time elapsed since. The constructor lifts the wall part to the time
 * kept in storage, a network date may then replace the pair, and Record writes the result back for
 * the next page load. Milliseconds since 1970 are doubles here, ticks are whole numbers, 10,000 to
 * the millisecond.
 */
#include "app/web/WebClock.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/KeyValueStorage.h"

extern "C" {
double tf_clock_wall_ms();
double tf_clock_monotonic_ms();
int tf_clock_utc_offset(double unixMs);
}

namespace tf {
namespace {

DateTime UniversalFromUnixMs(double ms) {
    // Part ticks are dropped downwards: 1.5 ms lands 15,000 ticks after the epoch.
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + static_cast<int64_t>(std::floor(ms * 10'000.0)));
}

// The latest time recorded, in milliseconds since 1970; 0 when none is kept or it is not one
// a clock can give.
double LatestMs(KeyValueStorage& storage, Log* log) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!storage.Entries(WebClock::kLatestKey, entries)) return 0;
    for (const auto& [key, value] : entries) {
        // Entries matches by prefix, so a longer key that begins the same way may come back too.
        if (key != WebClock::kLatestKey) continue;
        const auto ticks = DateTime::ParseInt64(value);
        if (!ticks || *ticks < DateTime::kUnixEpochTicks || *ticks > DateTime::kMaxTicks) {
            if (log) log->Warning("Clock: the latest time kept (" + value.substr(0, 40) + ") is no time; it is left out");
            return 0;
        }
        return static_cast<double>(*ticks - DateTime::kUnixEpochTicks) / 10'000.0;
    }
    return 0;
}

}  // namespace

WebClock::WebClock(KeyValueStorage* s, Log* l)
    : storage(s), log(l), anchorWallMs(tf_clock_wall_ms()), anchorMonotonicMs(tf_clock_monotonic_ms()) {
    if (!storage) return;
    floorMs = LatestMs(*storage, log);
    if (floorMs > anchorWallMs) {
        if (log)
            log->Warning("Clock: the device clock is behind the latest time recorded (" +
                         UniversalFromUnixMs(floorMs).ToString() + " UTC); the clock goes on from that");
        anchorWallMs = floorMs;
    }
    Record();
}

void WebClock::AnchorOnNetwork(DateTime universal) {
    // The flag goes up before the date is judged, so a date that yields no anchor still uses up
    // this page load's one turn.
    if (fromNetwork) return;
    fromNetwork = true;
    Log quiet;
    quiet.SetQuiet(true);
    const int64_t floor = UniversalFromUnixMs(floorMs).Ticks();
    if (const auto at = NetworkAnchorTicks(UniversalNow().Ticks(), floor, universal.Ticks(), log ? *log : quiet)) {
        // Both halves of the anchor change together; a new wall time with the old monotonic
        // reading would count the time since page load twice.
        anchorWallMs = static_cast<double>(*at - DateTime::kUnixEpochTicks) / 10'000.0;
        anchorMonotonicMs = tf_clock_monotonic_ms();
        ++anchorings;
        Record();
    }
}

DateTime WebClock::UniversalNow() const {
    return UniversalFromUnixMs(anchorWallMs + (tf_clock_monotonic_ms() - anchorMonotonicMs));
}

DateTime WebClock::DeviceNow() const { return ToLocal(UniversalFromUnixMs(tf_clock_wall_ms())); }

int64_t WebClock::UtcOffsetSeconds(DateTime universal) const {
    return tf_clock_utc_offset(static_cast<double>(universal.Ticks() - DateTime::kUnixEpochTicks) / 10'000.0);
}

void WebClock::Record() {
    if (storage) storage->Set(kLatestKey, std::to_string(UniversalNow().Ticks()));
}

}  // namespace tf
