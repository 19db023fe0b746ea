/*
 * A cast on the caster itself: DirectCast hands the callback a target that it ignores, and one
 * duration drives both the state and the removal of its visual.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Gives itself damage back when its ability target is in reach.
class Hero_DamageBack : public AbilityKindOf<Hero_DamageBack> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_DamageBack>& Fields();

    // Seconds; given to GetDamageBack and to UnspawnAfter alike, so a value of 2 sets both to 2.
    float backDamageTime = 2;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_DamageBack)

const FieldTable<Hero_DamageBack>& Hero_DamageBack::Fields() {
    static const FieldTable<Hero_DamageBack> table =
        FieldTable<Hero_DamageBack>().Add("backDamageTime", &Hero_DamageBack::backDamageTime);
    return table;
}

Routine Hero_DamageBack::UseAbility() {
    return DirectCast("Hero_DamageBack", [this](HeroLogic&) {
        // Show may yield null; only the visual is skipped then, and the damage back below is still
        // given.
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, transform().position(),
                                                 SupportCasts::TemplateRotation(abilityPrebab), this)) {
            fx->transform.localPosition.z = 20;  // behind the unit
            StartRoutine(UnspawnAbility(fx));
        }
        GetDamageBack(backDamageTime);
    });
}

Routine Hero_DamageBack::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, backDamageTime); }

}  // namespace tf
