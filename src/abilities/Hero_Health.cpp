#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Heals the first ally below full life by a share of its maximum life; an undead healer
// looks after undead allies only, any other healer only after the living.
class Hero_Health : public AbilityKindOf<Hero_Health> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Health>& Fields();

    float valueHealth = 20;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Health)

const FieldTable<Hero_Health>& Hero_Health::Fields() {
    static const FieldTable<Hero_Health> table =
        FieldTable<Hero_Health>().Add("valueHealth", &Hero_Health::valueHealth);
    return table;
}

Routine Hero_Health::UseAbility() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance) || t->curLife == t->allLife) co_return;  // a full ally is not healed
    BeginCast("Hero_Health", t);
    if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, Anchor(*t), {}, t)) StartRoutine(UnspawnAbility(fx));
    t->GetHealth(SupportCasts::PercentOfLife(valueHealth, t->allLife));
    PlayRandom(abilitySnd);
    co_await EndCast(abilityTime);
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Health::SetupTarget() {
    while (!SupportCasts::ChoiceEnds(*this)) {
        const bool undead = factionCard == Faction::undead;
        auto looksAfter = [undead](const HeroLogic& u) { return (u.factionCard == Faction::undead) == undead; };
        if (HeroLogic* t = SupportCasts::LowestLifeShare(allHeroes, looksAfter)) {
            SupportCasts::SetAbilityTarget(*this, t);
            SupportCasts::Face(*this, t);
        }
        co_await Wait(0.1);
    }
}

Routine Hero_Health::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
