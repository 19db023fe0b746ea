#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: a wave of flame that damages and sets on fire every enemy in reach of the
// ability. Ranged: one extra shot at a random enemy.
class Hero_Fire : public AbilityKindOf<Hero_Fire, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Fire>& Fields();

    float fireTime = 0;  // burning duration and lifetime of the caster's effect, seconds

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
