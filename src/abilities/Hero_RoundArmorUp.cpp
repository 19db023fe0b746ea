/*
 * Area buff gated by the ability target: without one that CanActOn accepts, the coroutine ends
 * before BeginCast and no ally is shielded. Otherwise it walks the living allies and gives those
 * near the caster an effect and the armor state. Both are timed by armorUpTime, passed to
 * GetArmorUp and to UnspawnAbility.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Raises a shield on every ally in reach, itself included.
class Hero_RoundArmorUp : public AbilityKindOf<Hero_RoundArmorUp> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundArmorUp>& Fields();

    float armorUpTime = 0;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_RoundArmorUp)

const FieldTable<Hero_RoundArmorUp>& Hero_RoundArmorUp::Fields() {
    static const FieldTable<Hero_RoundArmorUp> table =
        FieldTable<Hero_RoundArmorUp>().Add("armorUpTime", &Hero_RoundArmorUp::armorUpTime);
    return table;
}

Routine Hero_RoundArmorUp::UseAbility() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_RoundArmorUp", t);
    for (HeroLogic* u : SupportCasts::LivingOnce(allHeroes)) {
        // Reach is measured from the caster, not from the ability target, and the edge counts: an
        // ally exactly at abilityDistance is shielded.
        if (!IsAlive(u) || DistanceTo(*u) > abilityDistance) continue;
        if (SceneObject* fx =
                SupportCasts::Show(*this, abilityPrebab, Anchor(*u), SupportCasts::TemplateRotation(abilityPrebab), u))
            StartRoutine(UnspawnAbility(fx));
        u->GetArmorUp(armorUpTime);
    }
    co_await EndCast(abilityTime);  // spent even when nobody stood in reach
}

Routine Hero_RoundArmorUp::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, armorUpTime); }

}  // namespace tf
