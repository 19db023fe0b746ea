/*
 * Casts a timed rage on the caster through DirectCast, with the effect anchored on and attached to
 * the caster too. rageTime is used twice, for the rage and for the effect's return timer.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Puts itself in rage when its ability target is in reach; the target is not touched.
class Hero_Berserk : public AbilityKindOf<Hero_Berserk> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Berserk>& Fields();

    float rageTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Berserk)

const FieldTable<Hero_Berserk>& Hero_Berserk::Fields() {
    static const FieldTable<Hero_Berserk> table = FieldTable<Hero_Berserk>().Add("rageTime", &Hero_Berserk::rageTime);
    return table;
}

Routine Hero_Berserk::UseAbility() {
    // The target goes unused here, yet DirectCast still demands a living one within
    // abilityDistance; without it there is no rage and the timer is not reset.
    return DirectCast("Hero_Berserk", [this](HeroLogic&) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*this),
                                                 SupportCasts::TemplateRotation(abilityPrebab), this)) {
            StartRoutine(UnspawnAbility(fx));
        }
        GetRage(rageTime);
    });
}

// The return timer starts a frame after the cast, so the effect is due back slightly later than
// rageTime counted from the cast.
Routine Hero_Berserk::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, rageTime); }

}  // namespace tf
