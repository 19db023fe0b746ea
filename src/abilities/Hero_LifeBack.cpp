#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Drains life from its attack target: damages it and restores a share of its ability
// damage to itself. Every attempt spends the cast timer.
class Hero_LifeBack : public AbilityKindOf<Hero_LifeBack> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_LifeBack>& Fields();

    float percentRestoreLife = 25;
};

TENFOLD_UNIT_KIND(Hero_LifeBack)

const FieldTable<Hero_LifeBack>& Hero_LifeBack::Fields() {
    static const FieldTable<Hero_LifeBack> table =
        FieldTable<Hero_LifeBack>().Add("percentRestoreLife", &Hero_LifeBack::percentRestoreLife);
    return table;
}

Routine Hero_LifeBack::UseAbility() {
    curAbilityDelay = 0;  // spent whether or not the drain happens
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_LifeBack", t);
    t->GetDamage(static_cast<float>(abilityDamage), this);
    t->SetupAbilityEffect(this, abilityPrebab, Anchor(*this), Anchor(*t), {});
    // Follows the ability damage, not what the target actually took.
    RestoreLife(percentRestoreLife * static_cast<float>(abilityDamage) / 100.f, t);
    co_await EndCast(abilityTime);
}

}  // namespace tf
