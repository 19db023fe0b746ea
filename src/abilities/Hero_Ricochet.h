#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Strikes its ability target; the hit then bounces on to up to `countTarget` further
// living enemies, each the nearest one not yet hit within the ability's reach of the last.
class Hero_Ricochet : public AbilityKindOf<Hero_Ricochet> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Ricochet>& Fields();

    int countTarget = 2;  // bounces after the first hit
};

}  // namespace tf
