#include <algorithm>

#include "abilities/AbilityFramework.h"
#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "units/BattleContext.h"
#include "engine/World.h"

namespace tf {

// Brings a dead unit of its own side back as a fresh copy of its hero, once per body.
class Hero_BackToLife : public AbilityKindOf<Hero_BackToLife> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_BackToLife>& Fields();

    float timeRessurected = 0;
    ObjectRef tempHero;  // the scene object of the unit raised last

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_BackToLife)

const FieldTable<Hero_BackToLife>& Hero_BackToLife::Fields() {
    static const FieldTable<Hero_BackToLife> table =
        FieldTable<Hero_BackToLife>().Add("timeRessurected", &Hero_BackToLife::timeRessurected);
    return table;
}

Routine Hero_BackToLife::UseAbility() {
    co_await NextFrame();
    curAbilityDelay = 0;  // every attempt spends the timer
    const bool player = heroSide == Person::hero;
    if (!SummonSupport::CanSummon(*this) || !battle) co_return;
    const Person side = player ? Person::hero : Person::enemy;
    std::vector<HeroLogic*>& sideDead = battle->AllDieOfSide(side);
    if (sideDead.empty()) co_return;
    BeginCast("Hero_BackToLife", nullptr);

    const int n = static_cast<int>(sideDead.size());
    HeroLogic* corpse = sideDead[static_cast<std::size_t>(std::clamp(world().random.Range(0, n), 0, n - 1))];
    const Vec3 at = corpse ? corpse->transform().position() : transform().position();
    if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, at + Vec3{0, 0, 20},
                                             SupportCasts::TemplateRotation(abilityPrebab), nullptr))
        StartRoutine(UnspawnAbility(fx));

    const SceneObject* heroTemplate = corpse ? battle->HeroTemplateNamed(corpse->personName) : nullptr;
    if (heroTemplate && !heroTemplate->GetComponent<HeroLogic>()) heroTemplate = nullptr;
    // The body leaves its lists before the wait, so no other caster can choose it meanwhile.
    std::erase(battle->AllDiePersons(), corpse);
    std::erase(sideDead, corpse);
    if (!heroTemplate) {
        // A name without a template cannot come back; the body is off its lists for good.
        world().log.Info(gameObject().name + ": no hero template named \"" + (corpse ? corpse->personName : "") +
                         "\" to bring back");
        co_await EndCast(abilityTime);
        co_return;
    }

    SceneObject& o = world().Instantiate(*heroTemplate, at, {});
    o.transform.localScale = {0.6f, 0.6f, 0.6f};
    tempHero = &o;
    HeroLogic& u = *o.GetComponent<HeroLogic>();
    u.countHero = corpse->countHero;
    u.level = corpse->level;
    SummonSupport::Link(u, *this);
    SummonSupport::SetSideAndSetUp(u, *this, battle->LifeColor(side), battle->BackLifeColor(side),
                                   "Ressurected");
    u.isCanRessurected = false;  // a unit brought back cannot be brought back again
    SummonSupport::AddToController(u, *this);
    o.SetActive(false);
    Ref<HeroLogic> raised(&u);
    co_await Wait(0.5);

    if (HeroLogic* r = raised.Get()) {
        r->gameObject().SetActive(true);
        SummonSupport::Start(*r, *this);
        SummonSupport::LinkToUnits(*r, *this);
        SummonSupport::AddToSideLife(*r, *this);
    }
    co_await EndCast(abilityTime);
}

Routine Hero_BackToLife::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
