/*
 * Casts a timed shield through DirectCast, which does the checks and the busy time; the action
 * passed to it shows the effect on the target and then raises the armour. One field, armorUpTime,
 * sets both the length handed to the target and the effect's return timer.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Raises a shield on its ability target (a friend, by its template).
class Hero_ArmorUp : public AbilityKindOf<Hero_ArmorUp> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_ArmorUp>& Fields();

    float armorUpTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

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
        // Outside the effect test, so a cast that shows no effect still shields the target.
        t.GetArmorUp(armorUpTime);
    });
}

Routine Hero_ArmorUp::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, armorUpTime); }

}  // namespace tf
