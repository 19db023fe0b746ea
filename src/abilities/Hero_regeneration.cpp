#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Restores its own life by a share of its maximum life; needs no target.
class Hero_regeneration : public AbilityKindOf<Hero_regeneration> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_regeneration>& Fields();

    float valueHealth = 3;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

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
