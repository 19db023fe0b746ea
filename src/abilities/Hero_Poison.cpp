#include "abilities/AbilityFramework.h"

namespace tf {

// Melee: damages and poisons the ability target. Ranged: a poisoned shot.
class Hero_Poison : public AbilityKindOf<Hero_Poison, OnHitAbility> {
public:
    Routine MeleeAttack() override;
    Routine DistanceAttack() override;
    static const FieldTable<Hero_Poison>& Fields();

    float poisonTime = 5;  // read by no rule: poison always lasts three ticks
};

TENFOLD_UNIT_KIND(Hero_Poison)

const FieldTable<Hero_Poison>& Hero_Poison::Fields() {
    static const FieldTable<Hero_Poison> table = FieldTable<Hero_Poison>().Add("poisonTime", &Hero_Poison::poisonTime);
    return table;
}

Routine Hero_Poison::MeleeAttack() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_Poison", t);
    t->GetDamage(static_cast<float>(abilityDamage), this);
    t->GetPoison(static_cast<float>(5 * (t->allLife / 100)), this);  // whole percent steps
    t->SetupAbilityEffect(this, abilityPrebab, Raised(*t), Raised(*this), {0, 0, 0});
    co_await EndCast(abilityTime);
}

Routine Hero_Poison::DistanceAttack() { return MarkedShot("Hero_Poison", attackDistance, {.poison = true}); }

}  // namespace tf
