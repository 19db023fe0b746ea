#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: damages and stuns the ability target. Ranged: a stunning shot (its landing
// reads `stunTime` by name).
class Hero_Stun : public AbilityKindOf<Hero_Stun, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Stun>& Fields();

    float stunTime = 0;  // seconds
};

TENFOLD_UNIT_KIND(Hero_Stun)

const FieldTable<Hero_Stun>& Hero_Stun::Fields() {
    static const FieldTable<Hero_Stun> table = FieldTable<Hero_Stun>().Add("stunTime", &Hero_Stun::stunTime);
    return table;
}

// In reach of the attack target, it strikes the ability target.
Routine Hero_Stun::MeleeAttack() {
    co_await NextFrame();
    if (!CanActOn(targetAttack.Get(), attackDistance)) co_return;
    HeroLogic* t = targetAbility.Get();
    BeginCast("Hero_Stun", t);
    if (IsAlive(t)) {  // the ability target may have fallen since the cast was started
        t->GetDamage(static_cast<float>(abilityDamage), this);
        t->SetupAbilityEffect(this, abilityPrebab, Anchor(*t), Anchor(*this), {0, 0, 0});
        t->GetStun(stunTime, this);
    }
    co_await EndCast(abilityTime);
}

Routine Hero_Stun::DistanceAttack() { return MarkedShot("Hero_Stun", attackDistance, {.stun = true}); }

}  // namespace tf
