#pragma once
#include <array>

#include "engine/RoutineHandle.h"
#include "units/HeroLogic.h"

namespace tf {

// The statuses a unit can carry, in the order of the Get... operations.
enum class Status {
    stun, rage, armorUp, berserk, evasion, fear, poison, provocation, astral,
    mirror, hypnosis, motivation, weakness, damageBack, cold, fire, lightning,
};

// What ends a status when its time is up.
enum class StatusEnd {
    flag,            // its flag goes off
    flagAndTarget,   // its flag goes off and the unit chooses a target again (stun, provocation)
    ownRoutine,      // its own timer undoes what it did (rage, berserk, cold, poison, hypnosis)
};

// One status: its flag and timer on the unit (the fields keep the game's names), the name
// the observer reports, whether a mirroring unit sends it back to a caster without a
// mirror, what ends it, and whether ResetPerson clears its flag.
struct StatusRule {
    Status status;
    const char* name;
    bool HeroLogic::*flag;
    RoutineHandle HeroLogic::*timer;
    bool reflected;
    StatusEnd end;
    bool clearedByReset;
};

// Every status, in the order of the enumeration.
const std::array<StatusRule, 17>& StatusRules();
inline const StatusRule& RuleOf(Status s) { return StatusRules()[static_cast<std::size_t>(s)]; }

}  // namespace tf
