#include "abilities/Hero_Berserk.h"

#include "abilities/SupportCasts.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_Berserk)

const FieldTable<Hero_Berserk>& Hero_Berserk::Fields() {
    static const FieldTable<Hero_Berserk> table = FieldTable<Hero_Berserk>().Add("rageTime", &Hero_Berserk::rageTime);
    return table;
}

Routine Hero_Berserk::UseAbility() {
    return DirectCast("Hero_Berserk", [this](HeroLogic&) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*this),
                                                 SupportCasts::TemplateRotation(abilityPrebab), this)) {
            StartRoutine(UnspawnAbility(fx));
        }
        GetRage(rageTime);
    });
}

Routine Hero_Berserk::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, rageTime); }

}  // namespace tf
