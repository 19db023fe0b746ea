#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Gives itself evasion when its ability target is in reach.
class Hero_Evasion : public AbilityKindOf<Hero_Evasion> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Evasion>& Fields();

    float timeEvasion = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
