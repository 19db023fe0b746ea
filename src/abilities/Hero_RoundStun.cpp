/*
 * Area damage and stun around the caster, run as a DirectCast callback that ignores the unit it is
 * given and handles enemies one by one through ForEachEnemyInReach.
 */
#include "abilities/AbilityFramework.h"

namespace tf {

// Damages and stuns every enemy in reach of the ability.
class Hero_RoundStun : public AbilityKindOf<Hero_RoundStun> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundStun>& Fields();

    float stunTime = 0;  // seconds
};

TENFOLD_UNIT_KIND(Hero_RoundStun)

const FieldTable<Hero_RoundStun>& Hero_RoundStun::Fields() {
    static const FieldTable<Hero_RoundStun> table = FieldTable<Hero_RoundStun>().Add("stunTime", &Hero_RoundStun::stunTime);
    return table;
}

Routine Hero_RoundStun::UseAbility() {
    return DirectCast("Hero_RoundStun", [this](HeroLogic&) {
        ForEachEnemyInReach(abilityDistance, [this](HeroLogic& u) {
            u.GetDamage(static_cast<float>(abilityDamage), this);
            // The effect is set up through the struck unit, once per enemy; this class starts no
            // removal routine for it.
            u.SetupAbilityEffect(this, abilityPrebab, Anchor(u), Anchor(*this), {0, 0, 0});
            u.GetStun(stunTime, this);
        });
    });
}

}  // namespace tf
