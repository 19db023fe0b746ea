#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace tf {

// Where flying coins and crystals head: a group under the menu's canvas that stays on the
// counter it stands for, wherever the screen's shape lays that counter out. Icons fly only
// on the player's doing, in a world that is drawn; one that is not leaves it in place.
struct FlightTarget : ComponentOf<FlightTarget> {
    FlightTarget() {
        wantsLateUpdate = true;
        wantsStart = false;
        updatesOnlyLooks = true;
    }
    ObjectRef counter;
    void LateUpdate() override;
};

}  // namespace tf
