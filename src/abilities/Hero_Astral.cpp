#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Puts the first ally below full life (else the first ally) in astral form.
class Hero_Astral : public AbilityKindOf<Hero_Astral> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Astral>& Fields();

    float timeAstral = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Astral)

const FieldTable<Hero_Astral>& Hero_Astral::Fields() {
    static const FieldTable<Hero_Astral> table = FieldTable<Hero_Astral>().Add("timeAstral", &Hero_Astral::timeAstral);
    return table;
}

Routine Hero_Astral::UseAbility() {
    return DirectCast("Hero_Astral", [this](HeroLogic& t) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Raised(t), {}, &t))
            StartRoutine(UnspawnAbility(fx));
        t.GetAstral(timeAstral);
    });
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Astral::SetupTarget() {
    return SupportCasts::AbilityTargetChoice(*this, [this]() -> HeroLogic* {
        return !allHeroes.empty() ? SupportCasts::LowestLifeShare(allHeroes) : nullptr;
    });
}

Routine Hero_Astral::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, timeAstral); }

}  // namespace tf
