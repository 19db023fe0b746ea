#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Heals every hurt ally in reach by a share of its maximum life; never itself.
class Hero_RoundHealth : public AbilityKindOf<Hero_RoundHealth> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundHealth>& Fields();

    float valueHealth = 5;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
