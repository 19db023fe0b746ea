#include "abilities/Hero_CreateSkeleton.h"

#include <algorithm>

#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "units/BattleContext.h"
#include "engine/World.h"

namespace tf {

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
