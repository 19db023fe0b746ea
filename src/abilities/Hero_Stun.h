#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: damages and stuns the ability target. Ranged: a stunning shot (its landing
// reads `stunTime` by name).
class Hero_Stun : public AbilityKindOf<Hero_Stun, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Stun>& Fields();

    float stunTime = 0;  // seconds
};

}  // namespace tf
