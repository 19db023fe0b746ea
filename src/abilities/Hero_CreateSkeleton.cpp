#include <algorithm>

#include "abilities/AbilityFramework.h"
#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "units/BattleContext.h"
#include "engine/World.h"

namespace tf {

// Raises a skeleton for its side where a dead unit lies. Takes the chosen body off the
// list at once; a skeleton rises only while a second body is still listed.
class Hero_CreateSkeleton : public AbilityKindOf<Hero_CreateSkeleton>, public SummonColours {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "skeleton" ? &skeleton : HeroLogic::TemplateSlot(name);
    }
    static const FieldTable<Hero_CreateSkeleton>& Fields();

    const SceneObject* skeleton = nullptr;  // the unit template of the raised skeleton

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_CreateSkeleton)

const FieldTable<Hero_CreateSkeleton>& Hero_CreateSkeleton::Fields() {
    static const FieldTable<Hero_CreateSkeleton> table = SummonColours::Fields<Hero_CreateSkeleton>();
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
        SummonSupport::CreateAndJoin(skeleton, at, *this, Life(player), BackLife(player));
    }
    co_await EndCast(abilityTime);
}

Routine Hero_CreateSkeleton::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 5.f); }

}  // namespace tf
