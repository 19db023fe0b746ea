#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Motivates an ally of its own choosing: a random living one, drawn while the cast timer is full.
class Hero_Motivation : public AbilityKindOf<Hero_Motivation> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Motivation>& Fields();

    float timeMotivation = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Motivation)

const FieldTable<Hero_Motivation>& Hero_Motivation::Fields() {
    static const FieldTable<Hero_Motivation> table =
        FieldTable<Hero_Motivation>().Add("timeMotivation", &Hero_Motivation::timeMotivation);
    return table;
}

Routine Hero_Motivation::UseAbility() {
    return DirectCast("Hero_Motivation", [this](HeroLogic& t) {
        t.GetMotivation(timeMotivation);
        if (SceneObject* fx =
                SupportCasts::Show(*this, abilityPrebab, Anchor(t), SupportCasts::TemplateRotation(abilityPrebab), &t))
            StartRoutine(UnspawnAbility(fx));
    });
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Motivation::SetupTarget() {
    return SupportCasts::AbilityTargetChoice(*this, [this]() -> HeroLogic* {
        return !allHeroes.empty() && curAbilityDelay >= abilityDelay ? SupportCasts::RandomOf(world(), SupportCasts::LivingOnce(allHeroes)) : nullptr;
    });
}

Routine Hero_Motivation::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, timeMotivation); }

}  // namespace tf
