#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Damages and stuns every enemy in reach of the ability.
class Hero_RoundStun : public AbilityKindOf<Hero_RoundStun> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundStun>& Fields();

    float stunTime = 0;  // seconds
};

}  // namespace tf
