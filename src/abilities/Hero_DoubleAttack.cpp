#include "abilities/AbilityFramework.h"
#include "units/BattleObserver.h"

namespace tf {

// Two ordinary strikes or shots at the attack target in a row.
class Hero_DoubleAttack : public AbilityKindOf<Hero_DoubleAttack, OnHitAbility> {
public:
    Routine UseAbility() override;
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;

private:
    Routine TwoAttacks(bool melee);
};

TENFOLD_UNIT_KIND(Hero_DoubleAttack)

// Gated on the attack target, not the ability target.
Routine Hero_DoubleAttack::UseAbility() {
    co_await NextFrame();
    if (CanActOn(targetAttack.Get(), abilityDistance)) StartForm();
    co_await NextFrame();
}

Routine Hero_DoubleAttack::MeleeAttack() { return TwoAttacks(true); }
Routine Hero_DoubleAttack::DistanceAttack() { return TwoAttacks(false); }

Routine Hero_DoubleAttack::TwoAttacks(bool melee) {
    co_await NextFrame();
    // Tested once, and without the free test: the second strike does not look again.
    if (!CanActOn(targetAttack.Get(), attackDistance, false)) co_return;
    if (BattleObserver* o = Observer()) o->OnCast(*this, targetAttack.Get(), "Hero_DoubleAttack");
    for (int i = 0; i < 2; ++i) {
        Slash();
        if (HeroLogic* t = targetAttack.Get()) {
            if (melee) {
                t->GetDamage(DoubleStrikeValue(), this);
                PlayAttackSound();
            } else {
                PlayAttackSound();
                LaunchShot(*t, *t);
            }
        }
        co_await Wait(attackTime);
        if (anim) anim->Play(AnimState::idle);
        co_await Wait(0.1);
    }
    curAbilityDelay = 0;
    ReleaseAction();
}

}  // namespace tf
