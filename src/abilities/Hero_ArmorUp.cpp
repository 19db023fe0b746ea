#include "abilities/Hero_ArmorUp.h"

#include "abilities/SupportCasts.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_ArmorUp)

const FieldTable<Hero_ArmorUp>& Hero_ArmorUp::Fields() {
    static const FieldTable<Hero_ArmorUp> table =
        FieldTable<Hero_ArmorUp>().Add("armorUpTime", &Hero_ArmorUp::armorUpTime);
    return table;
}

Routine Hero_ArmorUp::UseAbility() {
    return DirectCast("Hero_ArmorUp", [this](HeroLogic& t) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(t),
                                                 SupportCasts::TemplateRotation(abilityPrebab), &t)) {
            StartRoutine(UnspawnAbility(fx));
        }
        t.GetArmorUp(armorUpTime);
    });
}

Routine Hero_ArmorUp::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, armorUpTime); }

}  // namespace tf
