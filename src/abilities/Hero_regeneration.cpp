#include "abilities/Hero_regeneration.h"

#include "abilities/SupportCasts.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_regeneration)

const FieldTable<Hero_regeneration>& Hero_regeneration::Fields() {
    static const FieldTable<Hero_regeneration> table =
        FieldTable<Hero_regeneration>().Add("valueHealth", &Hero_regeneration::valueHealth);
    return table;
}

Routine Hero_regeneration::UseAbility() {
    co_await NextFrame();
    if (!isLife || nowIsStun || !isCanAttackCast) co_return;
    BeginCast("Hero_regeneration", this);
    // At full life the cast still plays and spends the timer.
    if (curLife != allLife) {
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*this), {}, this))
            StartRoutine(UnspawnAbility(fx));
        StartRoutine(Regeneration(SupportCasts::PercentOfLife(valueHealth, allLife)));
    }
    co_await EndCast(abilityTime);
}

Routine Hero_regeneration::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
