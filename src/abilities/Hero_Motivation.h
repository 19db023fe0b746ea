#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Motivates an ally of its own choosing: a random living one, drawn while the cast timer is full.
class Hero_Motivation : public AbilityKindOf<Hero_Motivation> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Motivation>& Fields();

    float timeMotivation = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
