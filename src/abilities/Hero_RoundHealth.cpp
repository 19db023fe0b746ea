/*
 * Area heal that starts only when the ability target passes CanActOn, although the healed units
 * come from allHeroes, whatever that target is. It walks the living allies and gives each one that
 * qualifies an effect and its own amount. UnspawnAbility then removes the effects, one routine per
 * effect.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Heals every hurt ally in reach by a share of its maximum life; never itself.
class Hero_RoundHealth : public AbilityKindOf<Hero_RoundHealth> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundHealth>& Fields();

    float valueHealth = 5;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_RoundHealth)

const FieldTable<Hero_RoundHealth>& Hero_RoundHealth::Fields() {
    static const FieldTable<Hero_RoundHealth> table =
        FieldTable<Hero_RoundHealth>().Add("valueHealth", &Hero_RoundHealth::valueHealth);
    return table;
}

Routine Hero_RoundHealth::UseAbility() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_RoundHealth", t);
    for (HeroLogic* u : SupportCasts::LivingOnce(allHeroes)) {
        // Allies at full life get neither effect nor heal, while one exactly at abilityDistance
        // still counts as in reach.
        if (DistanceTo(*u) > abilityDistance || !IsAlive(u) || u->curLife == u->allLife || u == this) continue;
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*u), {}, u))
            StartRoutine(UnspawnAbility(fx));
        // The share is taken from the healed ally's allLife, not the caster's, so the amount
        // scales with each unit.
        u->GetHealth(SupportCasts::PercentOfLife(valueHealth, u->allLife));
    }
    co_await EndCast(abilityTime);  // spent even when nobody was healed
}

Routine Hero_RoundHealth::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
