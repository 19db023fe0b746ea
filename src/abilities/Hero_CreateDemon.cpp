#include "abilities/Hero_CreateDemon.h"

#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_CreateDemon)

const FieldTable<Hero_CreateDemon>& Hero_CreateDemon::Fields() {
    using K = Hero_CreateDemon;
    static const FieldTable<K> table = FieldTable<K>()
                                           .Add("tempColorLifeHero", &K::tempColorLifeHero)
                                           .Add("tempColorBackLifeHero", &K::tempColorBackLifeHero)
                                           .Add("tempColorLifeEnemy", &K::tempColorLifeEnemy)
                                           .Add("tempColorBackLifeEnemy", &K::tempColorBackLifeEnemy);
    return table;
}

Routine Hero_CreateDemon::UseAbility() {
    co_await NextFrame();
    curAbilityDelay = 0;  // every attempt spends the timer
    if (!SummonSupport::CanSummon(*this)) co_return;
    BeginCast("Hero_CreateDemon", nullptr);

    const bool player = heroSide == Person::hero;
    const int r = player ? world().random.Range(3, 20) : world().random.Range(-20, -3);
    const Vec3 offset{static_cast<float>(r), 0, 0};
    if (SceneObject* fx =
            SupportCasts::Show(*this, abilityPrebab, transform().position() + offset + Vec3{0, 0, 20}, {}, nullptr))
        StartRoutine(UnspawnAbility(fx));
    co_await Wait(0.5);

    SummonSupport::CreateAndJoin(demon, transform().position() + offset, *this,
                                 player ? tempColorLifeHero : tempColorLifeEnemy,
                                 player ? tempColorBackLifeHero : tempColorBackLifeEnemy);
    co_await EndCast(abilityTime);
}

Routine Hero_CreateDemon::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
