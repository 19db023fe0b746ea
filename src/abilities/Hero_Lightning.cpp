#include "abilities/AbilityFramework.h"
#include "engine/World.h"

namespace tf {

// Strikes a random enemy and every enemy near it, marking each with lightning first so
// that the mark raises the very hit.
class Hero_Lightning : public AbilityKindOf<Hero_Lightning> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Lightning>& Fields();

    float lightningTime = 0;     // mark duration, seconds
    float damageDistance = 2.5f;  // radius around the struck enemy
};

TENFOLD_UNIT_KIND(Hero_Lightning)

const FieldTable<Hero_Lightning>& Hero_Lightning::Fields() {
    static const FieldTable<Hero_Lightning> table = FieldTable<Hero_Lightning>()
                                                        .Add("lightningTime", &Hero_Lightning::lightningTime)
                                                        .Add("damageDistance", &Hero_Lightning::damageDistance);
    return table;
}

Routine Hero_Lightning::UseAbility() {
    return DirectCast("Hero_Lightning", [this](HeroLogic&) {
        const std::vector<HeroLogic*> enemies = LivingEnemies();
        if (enemies.empty()) return;
        HeroLogic* centre = enemies[static_cast<std::size_t>(world().random.Range(0, static_cast<int>(enemies.size())))];
        if (IsAlive(centre))
            centre->SetupAbilityEffect(this, abilityPrebab, centre->transform().position(), transform().position(),
                                       {0, 0, 0});
        for (HeroLogic* u : enemies) {
            if (!IsAlive(u) || u->DistanceTo(*centre) > damageDistance) continue;
            u->GetLightning(lightningTime, this);
            u->GetDamage(static_cast<float>(abilityDamage), this);
        }
    });
}

}  // namespace tf
