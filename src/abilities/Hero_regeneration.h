#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Restores its own life by a share of its maximum life; needs no target.
class Hero_regeneration : public AbilityKindOf<Hero_regeneration> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_regeneration>& Fields();

    float valueHealth = 3;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
