#include "abilities/Hero_Rage.h"

#include "abilities/SupportCasts.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_Rage)

const FieldTable<Hero_Rage>& Hero_Rage::Fields() {
    static const FieldTable<Hero_Rage> table = FieldTable<Hero_Rage>().Add("berserkTime", &Hero_Rage::berserkTime);
    return table;
}

Routine Hero_Rage::UseAbility() {
    return DirectCast("Hero_Rage", [this](HeroLogic&) {
        GetBerserk(berserkTime);
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*this),
                                                 SupportCasts::TemplateRotation(abilityPrebab), this)) {
            StartRoutine(UnspawnAbility(fx));
        }
    });
}

Routine Hero_Rage::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, berserkTime); }

}  // namespace tf
