#pragma once
#include <vector>

#include "abilities/AbilityFramework.h"

namespace tf {

// Storm arrows: one each at up to `countTarget` different random living enemies.
class Hero_RoundDamageDistance : public AbilityKindOf<Hero_RoundDamageDistance> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundDamageDistance>& Fields();

    int countTarget = 2;                  // arrows per cast
    std::vector<HeroLogic*> tempEnemies;  // enemies not yet aimed at in this cast
};

}  // namespace tf
