#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Stuns the ability target and knocks it back; no damage.
class Hero_Kick : public AbilityKindOf<Hero_Kick> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Kick>& Fields();

    float stunTime = 0;  // stun and knock-back duration, lifetime of the effect; seconds
    float distance = 0;  // knock-back length, world units

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
