#pragma once
#include <cstdint>

#include "platform/Clock.h"
#include "platform/NetworkAnchor.h"

namespace tf {
class Log;
}

namespace tf::script {

// The timer clock of a script's games: the true time (the world's clock, which `elapse` and
// the frames move and whose time a server's "date" header tells by default) plus the error
// of its anchor. As the desktop's on a machine's first start, the first game anchors it on
// the device clock, so a `clockShift` made before then is believed, until a network date
// (the first answer with a date) corrects it. The `clock` step gives a new machine.
class ScriptClock : public Clock, public NetworkAnchoredClock {
public:
    explicit ScriptClock(const ManualClock& world) : world(world) {}

    DateTime Now() const override { return ToLocal(UniversalNow()); }
    DateTime UniversalNow() const override;
    DateTime DeviceNow() const override { return world.DeviceNow(); }
    int64_t UtcOffsetSeconds(DateTime universal) const override { return world.UtcOffsetSeconds(universal); }
    int Anchorings() const override { return anchorings; }

    bool WantsNetworkTime() const override { return !fromNetwork; }
    void AnchorOnNetwork(DateTime universal) override;

    // A game starts: the first one anchors on the device clock.
    void AnchorOnDevice();
    // The `clock` step: a new machine, no anchor yet.
    void NewMachine();
    // Where the anchoring is logged (the running game's log; none between games).
    Log* log = nullptr;

private:
    const ManualClock& world;
    int64_t errorTicks = 0;  // the timer clock minus the true time
    bool anchored = false;
    bool fromNetwork = false;
    int anchorings = 0;
};

}  // namespace tf::script
