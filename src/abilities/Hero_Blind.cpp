#include <algorithm>

#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Blinds (stuns) a ranged enemy. Remembers every archer and wizard it has seen among its
// enemies and draws its target from the living ones; it never picks a melee unit.
class Hero_Blind : public AbilityKindOf<Hero_Blind> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;
    static const FieldTable<Hero_Blind>& Fields();

    float blindTime = 0;
    std::vector<Ref<HeroLogic>> allDistamceEnemy;  // grows during the fight, never emptied
};

TENFOLD_UNIT_KIND(Hero_Blind)

const FieldTable<Hero_Blind>& Hero_Blind::Fields() {
    static const FieldTable<Hero_Blind> table = FieldTable<Hero_Blind>().Add("blindTime", &Hero_Blind::blindTime);
    return table;
}

Routine Hero_Blind::UseAbility() {
    return DirectCast("Hero_Blind", [this](HeroLogic& t) {
        t.GetStun(blindTime, this);
        t.SetupAbilityEffect(this, abilityPrebab, Anchor(t), Anchor(*this), transform().localEulerAngles);
    });
}

// Chooses only the ability target; the unit gets no attack target of its own.
Routine Hero_Blind::SetupTarget() {
    while (!SupportCasts::ChoiceEnds(*this)) {
        distanceTarget = 999;
        for (HeroLogic* u : allEnemies)
            if (u && u->typeHero != heroType::melee &&
                std::find(allDistamceEnemy.begin(), allDistamceEnemy.end(), u) == allDistamceEnemy.end())
                allDistamceEnemy.emplace_back(u);
        if (!allDistamceEnemy.empty()) {
            std::vector<HeroLogic*> living;
            for (const Ref<HeroLogic>& r : allDistamceEnemy)
                if (IsAlive(r.Get())) living.push_back(r.Get());
            if (HeroLogic* t = SupportCasts::RandomOf(world(), living)) {
                SupportCasts::SetAbilityTarget(*this, t);
                SupportCasts::Face(*this, t);
            }
        }
        co_await Wait(0.1);
    }
}

}  // namespace tf
