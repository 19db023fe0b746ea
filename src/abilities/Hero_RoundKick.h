#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Damages, stuns and knocks back every enemy in reach of the ability.
class Hero_RoundKick : public AbilityKindOf<Hero_RoundKick> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundKick>& Fields();

    float stunTime = 0;  // stun and knock-back duration, lifetime of the effects; seconds
    float distance = 0;  // knock-back length, world units

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
