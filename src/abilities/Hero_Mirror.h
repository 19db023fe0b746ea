#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Gives a mirror to the first ally below full life (else the first ally).
class Hero_Mirror : public AbilityKindOf<Hero_Mirror> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Mirror>& Fields();

    float timeMirror = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
