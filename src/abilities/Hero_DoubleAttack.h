#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Two ordinary strikes or shots at the attack target in a row.
class Hero_DoubleAttack : public AbilityKindOf<Hero_DoubleAttack, OnHitAbility> {
public:
    Routine UseAbility() override;
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;

private:
    Routine TwoAttacks(bool melee);
};

}  // namespace tf
