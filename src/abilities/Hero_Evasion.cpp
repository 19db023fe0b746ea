/*
 * The cast works on the caster itself: the callback leaves the target from DirectCast unused, and
 * timeEvasion sets both the length of the evasion and the lifetime of its visual.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Gives itself evasion when its ability target is in reach.
class Hero_Evasion : public AbilityKindOf<Hero_Evasion> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Evasion>& Fields();

    float timeEvasion = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Evasion)

const FieldTable<Hero_Evasion>& Hero_Evasion::Fields() {
    static const FieldTable<Hero_Evasion> table =
        FieldTable<Hero_Evasion>().Add("timeEvasion", &Hero_Evasion::timeEvasion);
    return table;
}

Routine Hero_Evasion::UseAbility() {
    return DirectCast("Hero_Evasion", [this](HeroLogic&) {
        // Given before the visual is made, so a null from Show costs only the picture.
        GetEvasion(timeEvasion);
        if (SceneObject* fx =
                SupportCasts::Show(*this, abilityPrebab, transform().position(), transform().localEulerAngles, this)) {
            fx->transform.localPosition.z = 20;  // behind the unit
            StartRoutine(UnspawnAbility(fx));
        }
    });
}

// With the default timeEvasion, UnspawnAfter gets 2 seconds.
Routine Hero_Evasion::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, timeEvasion); }

}  // namespace tf
