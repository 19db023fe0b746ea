#include <algorithm>

#include "abilities/AbilityFramework.h"
#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "units/BattleContext.h"
#include "engine/World.h"

namespace tf {

// Raises a skeleton for its side where a dead unit lies. Takes the chosen body off the
// list at once; a skeleton rises only while a second body is still listed.
class Hero_CreateSkeleton : public AbilityKindOf<Hero_CreateSkeleton> {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "skeleton" ? &skeleton : HeroLogic::TemplateSlot(name);
    }
    static const FieldTable<Hero_CreateSkeleton>& Fields();

    const SceneObject* skeleton = nullptr;  // the unit template of the raised skeleton
    Color tempColorLifeHero{0.2f, 0.8f, 0.2f, 1};
    Color tempColorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color tempColorLifeEnemy{0.9f, 0.2f, 0.2f, 1};
    Color tempColorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_CreateSkeleton)

const FieldTable<Hero_CreateSkeleton>& Hero_CreateSkeleton::Fields() {
    using K = Hero_CreateSkeleton;
    static const FieldTable<K> table = FieldTable<K>()
                                           .Add("tempColorLifeHero", &K::tempColorLifeHero)
                                           .Add("tempColorBackLifeHero", &K::tempColorBackLifeHero)
                                           .Add("tempColorLifeEnemy", &K::tempColorLifeEnemy)
                                           .Add("tempColorBackLifeEnemy", &K::tempColorBackLifeEnemy);
    return table;
}

Routine Hero_CreateSkeleton::UseAbility() {
    co_await NextFrame();
    curAbilityDelay = 0;  // every attempt spends the timer
    if (!SummonSupport::CanSummon(*this) || !battle || battle->AllDiePersons().empty()) co_return;
    BeginCast("Hero_CreateSkeleton", nullptr);

    std::vector<HeroLogic*>& dead = battle->AllDiePersons();
    const int n = static_cast<int>(dead.size());
    const int i = std::clamp(world().random.Range(0, n), 0, n - 1);
    HeroLogic* corpse = dead[static_cast<std::size_t>(i)];
    const Vec3 at = corpse ? corpse->transform().position() : transform().position();
    if (SceneObject* fx = SupportCasts::Show(*this, abilityPrebab, at + Vec3{0, 0, 20},
                                             SupportCasts::TemplateRotation(abilityPrebab), nullptr))
        StartRoutine(UnspawnAbility(fx));
    dead.erase(dead.begin() + i);  // never raised twice
    co_await Wait(0.5);

    // The body taken is already off the list: a skeleton needs a second one listed.
    if (battle && !battle->AllDiePersons().empty()) {
        const bool player = heroSide == Person::hero;
        SummonSupport::CreateAndJoin(skeleton, at, *this, player ? tempColorLifeHero : tempColorLifeEnemy,
                                     player ? tempColorBackLifeHero : tempColorBackLifeEnemy);
    }
    co_await EndCast(abilityTime);
}

Routine Hero_CreateSkeleton::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 5.f); }

}  // namespace tf
