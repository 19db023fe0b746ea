#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Jumps to a random enemy and strikes it, landing one unit beyond it on the far side.
class Hero_Teleport : public AbilityKindOf<Hero_Teleport> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
