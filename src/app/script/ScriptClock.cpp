/*
 * Computes the script's timer clock as the world's time plus a stored error. The device clock sets
 * that error once and the first network date may correct it; NewMachine lets both happen again.
 */
#include "app/script/ScriptClock.h"

#include <algorithm>

#include "engine/Log.h"

namespace tf::script {

DateTime ScriptClock::UniversalNow() const {
    const int64_t ticks = world.UniversalNow().Ticks() + errorTicks;
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks));
}

void ScriptClock::AnchorOnDevice() {
    if (anchored) return;
    anchored = true;
    errorTicks = world.ToUniversal(world.DeviceNow()).Ticks() - world.UniversalNow().Ticks();
}

void ScriptClock::NewMachine() {
    errorTicks = 0;
    anchored = false;
    fromNetwork = false;
}

void ScriptClock::AnchorOnNetwork(DateTime universal) {
    if (fromNetwork) return;
    fromNetwork = true;
    Log quiet;
    quiet.SetQuiet(true);
    // One machine, one boot: nothing was recorded before it, so no floor.
    if (const auto at = NetworkAnchorTicks(UniversalNow().Ticks(), 0, universal.Ticks(), log ? *log : quiet)) {
        // Keeping the difference instead of the time lets the clock go on moving with the world:
        // an anchor of 500 ticks while the world reads 480 stores 20.
        errorTicks = *at - world.UniversalNow().Ticks();
        ++anchorings;
    }
}

}  // namespace tf::script
