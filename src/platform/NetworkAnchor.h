#pragma once
#include <cstdint>
#include <optional>

#include "platform/DateTime.h"

namespace tf {

class Log;

// A timer clock that a network date can correct: the desktop's after a reboot, the browser's
// after a page load, the script's on its first start. It takes one date per boot (or load).
class NetworkAnchoredClock {
public:
    virtual ~NetworkAnchoredClock() = default;
    // True until a network date was taken.
    virtual bool WantsNetworkTime() const = 0;
    // A network date (universal) for the anchor; ignored once one was taken.
    virtual void AnchorOnNetwork(DateTime universal) = 0;
};

// Where a network date puts a timer clock that reads `nowTicks` (universal ticks): never
// before `floorTicks`, the latest time recorded before this boot, so a server cannot wind the
// clock back past what it already gave; and nowhere (nullopt) when within a few seconds of
// now, as the header has whole seconds and the answer takes its time. Logs what it decides.
std::optional<int64_t> NetworkAnchorTicks(int64_t nowTicks, int64_t floorTicks, int64_t networkTicks, Log& log);

}  // namespace tf
