#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Puts the first ally below full life (else the first ally) in astral form.
class Hero_Astral : public AbilityKindOf<Hero_Astral> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Astral>& Fields();

    float timeAstral = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
