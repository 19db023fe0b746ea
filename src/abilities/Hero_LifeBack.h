#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Drains life from its attack target: damages it and restores a share of its ability
// damage to itself. Every attempt spends the cast timer.
class Hero_LifeBack : public AbilityKindOf<Hero_LifeBack> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_LifeBack>& Fields();

    float percentRestoreLife = 25;
};

}  // namespace tf
