#include <vector>

#include "abilities/AbilityFramework.h"
#include "units/effects/ObjectPool.h"
#include "engine/World.h"
#include "units/ProjectileLogic.h"

namespace tf {

// Storm arrows: one each at up to `countTarget` different random living enemies.
class Hero_RoundDamageDistance : public AbilityKindOf<Hero_RoundDamageDistance> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_RoundDamageDistance>& Fields();

    int countTarget = 2;                  // arrows per cast
    std::vector<HeroLogic*> tempEnemies;  // enemies not yet aimed at in this cast
};

TENFOLD_UNIT_KIND(Hero_RoundDamageDistance)

const FieldTable<Hero_RoundDamageDistance>& Hero_RoundDamageDistance::Fields() {
    static const FieldTable<Hero_RoundDamageDistance> table =
        FieldTable<Hero_RoundDamageDistance>().Add("countTarget", &Hero_RoundDamageDistance::countTarget);
    return table;
}

Routine Hero_RoundDamageDistance::UseAbility() {
    co_await NextFrame();
    if (!CanActOn(targetAbility.Get(), abilityDistance)) co_return;
    tempEnemies = LivingEnemies();
    int sent = 0;
    for (int i = 1; i <= countTarget; ++i) {  // the count is read again after each arrow
        if (tempEnemies.empty()) continue;
        const int j = world().random.Range(0, static_cast<int>(tempEnemies.size()));
        HeroLogic* enemy = tempEnemies[static_cast<std::size_t>(j)];
        targetAbility = enemy;
        // Not listed among the controller's projectiles.
        ProjectileLogic& arrow = SpawnProjectile(world(), ObjectPool::Of(battle), abilityPrebab,
                                                 transform().position() + Vec3{0, 1, 20}, transform().localEulerAngles);
        arrow.transform().localScale = {0.6f, 0.6f, 0.6f};
        arrow.isStormArrow = true;
        arrow.hero = this;
        arrow.FlyProjectile(&enemy->transform());
        tempEnemies.erase(tempEnemies.begin() + j);
        ++sent;
    }
    if (sent == 0) {
        co_await NextFrame();
        co_return;
    }
    BeginCast("Hero_RoundDamageDistance", targetAbility.Get());
    PlayAttackSound();
    co_await EndCast(attackTime);
}

}  // namespace tf
