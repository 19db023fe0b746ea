/*
 * Area hit around the caster: the DirectCast callback ignores the unit it receives and passes
 * abilityDamage to each enemy that ForEachEnemyInReach finds.
 */
#include "abilities/AbilityFramework.h"

namespace tf {

// Damages every enemy in reach of the caster.
class Hero_RoundDamage : public AbilityKindOf<Hero_RoundDamage> {
public:
    Routine UseAbility() override;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_RoundDamage)

Routine Hero_RoundDamage::UseAbility() {
    return DirectCast("Hero_RoundDamage", [this](HeroLogic&) {
        // Shown once per cast, not per enemy, and before the search, so it does not depend on
        // anybody being in reach.
        if (SceneObject* effect = ShowOnSelf()) StartRoutine(UnspawnAbility(effect));
        ForEachEnemyInReach(abilityDistance, [this](HeroLogic& u) { u.GetDamage(static_cast<float>(abilityDamage), this); });
    });
}

Routine Hero_RoundDamage::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
