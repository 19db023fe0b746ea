#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Makes itself berserk when its ability target is in reach; the target is not touched.
class Hero_Rage : public AbilityKindOf<Hero_Rage> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Rage>& Fields();

    float berserkTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
