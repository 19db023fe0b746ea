#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: a wave of flame that damages and sets on fire every enemy in reach of the
// ability. Ranged: one extra shot at a random enemy.
class Hero_Fire : public AbilityKindOf<Hero_Fire, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Fire>& Fields();

    float fireTime = 0;  // burning duration and lifetime of the caster's effect, seconds

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Fire)

const FieldTable<Hero_Fire>& Hero_Fire::Fields() {
    static const FieldTable<Hero_Fire> table = FieldTable<Hero_Fire>().Add("fireTime", &Hero_Fire::fireTime);
    return table;
}

Routine Hero_Fire::MeleeAttack() {
    co_await NextFrame();
    if (!CanActOn(targetAttack.Get(), attackDistance)) co_return;
    BeginCast("Hero_Fire", targetAbility.Get());
    ForEachEnemyInReach(abilityDistance, [this](HeroLogic& u) {
        u.GetDamage(static_cast<float>(abilityDamage), this);
        u.GetFire(fireTime, this);
    });
    if (SceneObject* effect = ShowOnSelf()) StartRoutine(UnspawnAbility(effect));
    co_await EndCast(abilityTime);
}

Routine Hero_Fire::DistanceAttack() { return ExtraShot("Hero_Fire", attackDistance); }

Routine Hero_Fire::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, fireTime); }

}  // namespace tf
