#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Provokes a random living enemy in reach into attacking it; an enemy in astral form is
// not provoked, though the cast counts. Walks and attacks like an ordinary unit.
class Hero_Provocation : public AbilityKindOf<Hero_Provocation> {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "provocationPrebab" ? &provocationPrebab : HeroLogic::TemplateSlot(name);
    }
    Routine SetupTarget() override;
    static const FieldTable<Hero_Provocation>& Fields();

    float provocationTime = 0;                       // also the lifetime of both effects
    const SceneObject* provocationPrebab = nullptr;  // the effect shown on the provoked unit

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Provocation)

const FieldTable<Hero_Provocation>& Hero_Provocation::Fields() {
    static const FieldTable<Hero_Provocation> table =
        FieldTable<Hero_Provocation>().Add("provocationTime", &Hero_Provocation::provocationTime);
    return table;
}

Routine Hero_Provocation::UseAbility() {
    co_await NextFrame();
    if (!allEnemies.empty())
        if (HeroLogic* drawn = SupportCasts::RandomOf(world(), LivingEnemies())) targetAbility = drawn;
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;  // the next attempt draws again
    BeginCast("Hero_Provocation", t);
    if (!t->nowIsAstral) {
        t->GetProvocation(provocationTime);
        const Vec3 turn = transform().localEulerAngles;
        if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab,
                                                 SupportCasts::LifeBackPosition(*this) + Vec3{0, 1, 0}, turn, this))
            StartRoutine(UnspawnAbility(fx));
        if (SceneObject* fx = SupportCasts::Show(*this, provocationPrebab,
                                                 SupportCasts::LifeBackPosition(*t) + Vec3{0, 1, 0}, turn, t))
            StartRoutine(UnspawnAbility(fx));
        t->targetAttack = this;
        t->targetAbility = this;
    }
    co_await EndCast(abilityTime);
}

// Chooses the attack target only, as the ordinary choice does; the cast draws its own target.
Routine Hero_Provocation::SetupTarget() {
    while (!SupportCasts::ChoiceEnds(*this)) {
        distanceTarget = 999;
        if (HeroLogic* t = SupportCasts::StickyNearest(*this, allEnemies, distanceTarget)) {
            targetAttack = t;
            isHalfDamage = typeHero != heroType::melee && distanceTarget <= distanceToHalfDamage;
        }
        FaceTarget();
        co_await Wait(0.1);
    }
}

Routine Hero_Provocation::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, provocationTime); }

}  // namespace tf
