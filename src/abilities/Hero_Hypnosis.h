#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Hypnotises a random living enemy, redrawn every tenth of a second. Every attempt spends
// the cast timer, in reach or not.
class Hero_Hypnosis : public AbilityKindOf<Hero_Hypnosis> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Hypnosis>& Fields();

    float timeHypnosis = 2;
};

}  // namespace tf
