#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// One strike or shot with doubled damage: the cast leaves a double pending
// (`nowIsDouble`), which the next strike or landing of the unit uses up.
class Hero_DoubleDamage : public AbilityKindOf<Hero_DoubleDamage, OnHitAbility> {
public:
    Routine UseAbility() override;
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
};

}  // namespace tf
