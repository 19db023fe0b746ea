#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Raises a shield on every ally in reach, itself included.
class Hero_RoundArmorUp : public AbilityKindOf<Hero_RoundArmorUp> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundArmorUp>& Fields();

    float armorUpTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
