#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Gives a mirror to the first ally below full life (else the first ally).
class Hero_Mirror : public AbilityKindOf<Hero_Mirror> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Mirror>& Fields();

    float timeMirror = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Mirror)

const FieldTable<Hero_Mirror>& Hero_Mirror::Fields() {
    static const FieldTable<Hero_Mirror> table = FieldTable<Hero_Mirror>().Add("timeMirror", &Hero_Mirror::timeMirror);
    return table;
}

Routine Hero_Mirror::UseAbility() {
    return DirectCast("Hero_Mirror", [this](HeroLogic& t) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Raised(t), {}, &t))
            StartRoutine(UnspawnAbility(fx));
        t.GetMirror(timeMirror);
    });
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Mirror::SetupTarget() {
    return SupportCasts::AbilityTargetChoice(*this, [this]() -> HeroLogic* {
        return !allHeroes.empty() ? SupportCasts::LowestLifeShare(allHeroes) : nullptr;
    });
}

Routine Hero_Mirror::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, timeMirror); }

}  // namespace tf
