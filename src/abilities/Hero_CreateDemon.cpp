#include "abilities/AbilityFramework.h"
#include "abilities/SummonSupport.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Summons a new demon for its side every time its cast timer fills, a few units toward
// the opposing side.
class Hero_CreateDemon : public AbilityKindOf<Hero_CreateDemon>, public SummonColours {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "demon" ? &demon : HeroLogic::TemplateSlot(name);
    }
    static const FieldTable<Hero_CreateDemon>& Fields();

    const SceneObject* demon = nullptr;  // the unit template of the summoned demon

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_CreateDemon)

const FieldTable<Hero_CreateDemon>& Hero_CreateDemon::Fields() {
    static const FieldTable<Hero_CreateDemon> table = SummonColours::Fields<Hero_CreateDemon>();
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

    SummonSupport::CreateAndJoin(demon, transform().position() + offset, *this, Life(player), BackLife(player));
    co_await EndCast(abilityTime);
}

Routine Hero_CreateDemon::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
