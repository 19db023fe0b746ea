#include "abilities/AbilityFramework.h"

namespace tf {

// Damages, stuns and knocks back every enemy in reach of the ability.
class Hero_RoundKick : public AbilityKindOf<Hero_RoundKick> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundKick>& Fields();

    float stunTime = 0;  // stun and knock-back duration, lifetime of the effects; seconds
    float distance = 0;  // knock-back length, world units

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_RoundKick)

const FieldTable<Hero_RoundKick>& Hero_RoundKick::Fields() {
    static const FieldTable<Hero_RoundKick> table =
        FieldTable<Hero_RoundKick>().Add("stunTime", &Hero_RoundKick::stunTime).Add("distance", &Hero_RoundKick::distance);
    return table;
}

Routine Hero_RoundKick::UseAbility() {
    return DirectCast("Hero_RoundKick", [this](HeroLogic&) {
        ForEachEnemyInReach(abilityDistance, [this](HeroLogic& u) {
            u.GetDamage(static_cast<float>(abilityDamage), this);
            u.GetStun(stunTime, this);
            KnockBack(u, distance, stunTime);
            if (SceneObject* effect = ShowOnSelf(KickTurn())) StartRoutine(UnspawnAbility(effect));
        });
    });
}

Routine Hero_RoundKick::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, stunTime); }

}  // namespace tf
