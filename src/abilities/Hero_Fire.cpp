#include "abilities/Hero_Fire.h"

namespace tf {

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
