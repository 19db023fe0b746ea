#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: a frost wave that damages and chills every enemy in reach of the ability.
// Ranged: one extra shot at a random enemy.
class Hero_Cold : public AbilityKindOf<Hero_Cold, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Cold>& Fields();

    float coldTime = 0;  // chill duration and lifetime of the caster's effect, seconds

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Cold)

const FieldTable<Hero_Cold>& Hero_Cold::Fields() {
    static const FieldTable<Hero_Cold> table = FieldTable<Hero_Cold>().Add("coldTime", &Hero_Cold::coldTime);
    return table;
}

Routine Hero_Cold::MeleeAttack() {
    co_await NextFrame();
    if (!CanActOn(targetAttack.Get(), attackDistance)) co_return;
    BeginCast("Hero_Cold", targetAbility.Get());
    // Everyone in reach, whether or not the ability target is among them.
    ForEachEnemyInReach(abilityDistance, [this](HeroLogic& u) {
        u.GetDamage(static_cast<float>(abilityDamage), this);
        u.GetCold(coldTime, this);
    });
    if (SceneObject* effect = ShowOnSelf()) StartRoutine(UnspawnAbility(effect));
    co_await EndCast(abilityTime);
}

// The reach of this shot is the ability's, not the attack's.
Routine Hero_Cold::DistanceAttack() { return ExtraShot("Hero_Cold", abilityDistance); }

Routine Hero_Cold::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, coldTime); }

}  // namespace tf
