#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Heals the first ally below full life by a share of its maximum life; an undead healer
// looks after undead allies only, any other healer only after the living.
class Hero_Health : public AbilityKindOf<Hero_Health> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Health>& Fields();

    float valueHealth = 20;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
