#include "abilities/AbilityFramework.h"
#include "units/BattleObserver.h"

namespace tf {

// One strike or shot with doubled damage: the cast leaves a double pending
// (`nowIsDouble`), which the next strike or landing of the unit uses up.
class Hero_DoubleDamage : public AbilityKindOf<Hero_DoubleDamage, OnHitAbility> {
public:
    Routine UseAbility() override;
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
};

TENFOLD_UNIT_KIND(Hero_DoubleDamage)

Routine Hero_DoubleDamage::UseAbility() {
    co_await NextFrame();
    if (!CanActOn(targetAbility.Get(), abilityDistance)) co_return;
    nowIsDouble = true;
    StartForm();
}

Routine Hero_DoubleDamage::MeleeAttack() {
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!CanActOn(t, attackDistance)) co_return;  // the double stays pending
    BeginCast("Hero_DoubleDamage", t);
    const bool doubled = nowIsDouble;
    const float value = DoubleStrikeValue();
    if (doubled) t->SetupAbilityEffect(this, abilityPrebab, Raised(*t), Raised(*this), {0, 0, 0});
    t->GetDamage(value, this);
    PlayAttackSound();
    co_await EndCast(attackTime);
}

// An ordinary shot; the doubling is applied where it lands.
Routine Hero_DoubleDamage::DistanceAttack() { return MarkedShot("Hero_DoubleDamage", attackDistance); }

}  // namespace tf
