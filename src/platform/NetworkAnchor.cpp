/*
 * Chooses the time a network date sets the clock to: the date is first raised to the floor, then
 * compared with the clock.
 */
#include "platform/NetworkAnchor.h"

#include <string>

#include "engine/Log.h"

namespace tf {
namespace {
constexpr int64_t kToleranceTicks = 10 * DateTime::kTicksPerSecond;

std::string Text(int64_t ticks) { return DateTime::FromTicks(ticks).ToString(); }
}  // namespace

std::optional<int64_t> NetworkAnchorTicks(int64_t now, int64_t floor, int64_t network, Log& log) {
    int64_t at = network;
    if (at < floor) {
        log.Warning("Clock: the network date (" + Text(at) + " UTC) is before the latest time recorded (" +
                    Text(floor) + " UTC); the clock goes on from that");
        at = floor;
    }
    // Ten seconds either way, the limit included, leaves the clock alone. The raised value is
    // compared, so an old network date can still move a clock that lies behind the floor.
    if (at - now <= kToleranceTicks && now - at <= kToleranceTicks) return std::nullopt;
    log.Info("Clock: anchored on the network date " + Text(at) + " UTC (the clock said " + Text(now) + " UTC)");
    return at;
}

}  // namespace tf
