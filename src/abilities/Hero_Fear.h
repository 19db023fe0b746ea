#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Frightens its ability target; a mirroring target sends the fear and the effect back.
class Hero_Fear : public AbilityKindOf<Hero_Fear> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Fear>& Fields();

    float fearTime = 0;
};

}  // namespace tf
