#include "abilities/Hero_Evasion.h"

#include "abilities/SupportCasts.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_Evasion)

const FieldTable<Hero_Evasion>& Hero_Evasion::Fields() {
    static const FieldTable<Hero_Evasion> table =
        FieldTable<Hero_Evasion>().Add("timeEvasion", &Hero_Evasion::timeEvasion);
    return table;
}

Routine Hero_Evasion::UseAbility() {
    return DirectCast("Hero_Evasion", [this](HeroLogic&) {
        GetEvasion(timeEvasion);
        if (SceneObject* fx =
                SupportCasts::Show(*this, abilityPrebab, transform().position(), transform().localEulerAngles, this)) {
            fx->transform.localPosition.z = 20;  // behind the unit
            StartRoutine(UnspawnAbility(fx));
        }
    });
}

Routine Hero_Evasion::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, timeEvasion); }

}  // namespace tf
