#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: damages and poisons the ability target. Ranged: a poisoned shot.
class Hero_Poison : public AbilityKindOf<Hero_Poison, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Poison>& Fields();

    float poisonTime = 5;  // read by no rule: poison always lasts three ticks
};

}  // namespace tf
