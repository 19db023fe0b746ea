#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: a frost wave that damages and chills every enemy in reach of the ability.
// Ranged: one extra shot at a random enemy.
class Hero_Cold : public AbilityKindOf<Hero_Cold, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Cold>& Fields();

    float coldTime = 0;  // chill duration and lifetime of the caster's effect, seconds

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
