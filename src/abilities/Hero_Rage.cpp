/*
 * Self-buff that still needs an ability target: DirectCast is given a callback that ignores the
 * unit passed in and works on the caster, granting berserk and showing the effect for the same
 * berserkTime.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Makes itself berserk when its ability target is in reach; the target is not touched.
class Hero_Rage : public AbilityKindOf<Hero_Rage> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Rage>& Fields();

    float berserkTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Rage)

const FieldTable<Hero_Rage>& Hero_Rage::Fields() {
    static const FieldTable<Hero_Rage> table = FieldTable<Hero_Rage>().Add("berserkTime", &Hero_Rage::berserkTime);
    return table;
}

Routine Hero_Rage::UseAbility() {
    return DirectCast("Hero_Rage", [this](HeroLogic&) {
        GetBerserk(berserkTime);
        // Berserk is already granted here, so a null from Show costs only the visual, and no
        // removal routine is started.
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*this),
                                                 SupportCasts::TemplateRotation(abilityPrebab), this)) {
            StartRoutine(UnspawnAbility(fx));
        }
    });
}

Routine Hero_Rage::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, berserkTime); }

}  // namespace tf
