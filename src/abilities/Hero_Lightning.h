#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Strikes a random enemy and every enemy near it, marking each with lightning first so
// that the mark raises the very hit.
class Hero_Lightning : public AbilityKindOf<Hero_Lightning> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Lightning>& Fields();

    float lightningTime = 0;     // mark duration, seconds
    float damageDistance = 2.5f;  // radius around the struck enemy
};

}  // namespace tf
