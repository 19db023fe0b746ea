#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Weakens a random living enemy, redrawn every tenth of a second.
class Hero_Weakness : public AbilityKindOf<Hero_Weakness> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Weakness>& Fields();

    float timeWeakness = 2;
};

TENFOLD_UNIT_KIND(Hero_Weakness)

const FieldTable<Hero_Weakness>& Hero_Weakness::Fields() {
    static const FieldTable<Hero_Weakness> table =
        FieldTable<Hero_Weakness>().Add("timeWeakness", &Hero_Weakness::timeWeakness);
    return table;
}

Routine Hero_Weakness::UseAbility() {
    return DirectCast("Hero_Weakness", [this](HeroLogic& t) {
        t.SetupAbilityEffect(this, abilityPrebab, Anchor(t), Anchor(*this), {});
        t.GetWeakness(timeWeakness, this);
    });
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Weakness::SetupTarget() {
    return SupportCasts::AbilityTargetChoice(*this, [this]() -> HeroLogic* {
        return !allEnemies.empty() ? SupportCasts::RandomOf(world(), LivingEnemies()) : nullptr;
    });
}

}  // namespace tf
