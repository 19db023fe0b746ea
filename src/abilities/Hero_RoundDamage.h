#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Damages every enemy in reach of the caster.
class Hero_RoundDamage : public AbilityKindOf<Hero_RoundDamage> {
public:
    Routine UseAbility() override;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
