#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Hypnotises a random living enemy, redrawn every tenth of a second. Every attempt spends
// the cast timer, in reach or not.
class Hero_Hypnosis : public AbilityKindOf<Hero_Hypnosis> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Hypnosis>& Fields();

    float timeHypnosis = 2;
};

TENFOLD_UNIT_KIND(Hero_Hypnosis)

const FieldTable<Hero_Hypnosis>& Hero_Hypnosis::Fields() {
    static const FieldTable<Hero_Hypnosis> table =
        FieldTable<Hero_Hypnosis>().Add("timeHypnosis", &Hero_Hypnosis::timeHypnosis);
    return table;
}

Routine Hero_Hypnosis::UseAbility() {
    curAbilityDelay = 0;  // spent on every attempt
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_Hypnosis", t);
    t->GetHypnosis(timeHypnosis, this);
    t->SetupAbilityEffect(this, abilityPrebab, Anchor(*t), Anchor(*this), {});
    co_await EndCast(abilityTime);
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Hypnosis::SetupTarget() {
    return SupportCasts::AbilityTargetChoice(*this, [this]() -> HeroLogic* {
        return !allEnemies.empty() ? SupportCasts::RandomOf(world(), LivingEnemies()) : nullptr;
    });
}

}  // namespace tf
