#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Puts itself in rage when its ability target is in reach; the target is not touched.
class Hero_Berserk : public AbilityKindOf<Hero_Berserk> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Berserk>& Fields();

    float rageTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
