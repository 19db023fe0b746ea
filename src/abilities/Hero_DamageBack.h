#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Gives itself damage back when its ability target is in reach.
class Hero_DamageBack : public AbilityKindOf<Hero_DamageBack> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_DamageBack>& Fields();

    float backDamageTime = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
