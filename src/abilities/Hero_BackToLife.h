#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Brings a dead unit of its own side back as a fresh copy of its hero, once per body.
class Hero_BackToLife : public AbilityKindOf<Hero_BackToLife> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_BackToLife>& Fields();

    float timeRessurected = 0;
    ObjectRef tempHero;  // the scene object of the unit raised last

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
