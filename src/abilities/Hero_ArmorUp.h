#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Raises a shield on its ability target (a friend, by its template).
class Hero_ArmorUp : public AbilityKindOf<Hero_ArmorUp> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_ArmorUp>& Fields();

    float armorUpTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
