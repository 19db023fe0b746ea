#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// How a unit's figure is drawn: plain data the frontends read from the body.
struct UnitLooks {
    enum class Body { archer, warrior, wizard };
    Body body = Body::warrior;
    Color skin{0.93f, 0.78f, 0.64f, 1};
    Color primary{0.6f, 0.6f, 0.65f, 1};    // armour / robe
    Color secondary{0.35f, 0.25f, 0.2f, 1};  // trim, belt, boots
    Color weapon{0.8f, 0.8f, 0.85f, 1};
    int rarityTrim = 0;  // 0 common, 1 rare, 2 epic: how much gold trim the figure wears
    // A creature drawn instead of the body's figure ("rat", "wolf", "spider", "drake",
    // "gargoyle", "elemental", "ghost", "troll", "giant"; content/looks/CreatureDrawing.h);
    // empty: a figure of the body. The body still says how the unit fights.
    std::string creature{};
};

const char* BodyName(UnitLooks::Body body);  // "archer", "warrior", "wizard"

// Sits on the body next to its sprite rig.
struct UnitLook : ComponentOf<UnitLook> {
    UnitLooks looks;
};

}  // namespace tf
