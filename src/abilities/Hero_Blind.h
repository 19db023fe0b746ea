#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Blinds (stuns) a ranged enemy. Remembers every archer and wizard it has seen among its
// enemies and draws its target from the living ones; it never picks a melee unit.
class Hero_Blind : public AbilityKindOf<Hero_Blind> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Blind>& Fields();

    float blindTime = 0;
    std::vector<Ref<HeroLogic>> allDistamceEnemy;  // grows during the fight, never emptied
};

}  // namespace tf
