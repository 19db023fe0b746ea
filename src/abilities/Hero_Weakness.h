#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Weakens a random living enemy, redrawn every tenth of a second.
class Hero_Weakness : public AbilityKindOf<Hero_Weakness> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Weakness>& Fields();

    float timeWeakness = 2;
};

}  // namespace tf
