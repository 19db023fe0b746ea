#include <algorithm>

#include "abilities/AbilityFramework.h"
#include "units/ProjectileLogic.h"

namespace tf {

// Strikes its ability target; the hit then bounces on to up to `countTarget` further
// living enemies, each the nearest one not yet hit within the ability's reach of the last.
class Hero_Ricochet : public AbilityKindOf<Hero_Ricochet> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Ricochet>& Fields();

    int countTarget = 2;  // bounces after the first hit
};

TENFOLD_UNIT_KIND(Hero_Ricochet)

const FieldTable<Hero_Ricochet>& Hero_Ricochet::Fields() {
    static const FieldTable<Hero_Ricochet> table = FieldTable<Hero_Ricochet>().Add("countTarget", &Hero_Ricochet::countTarget);
    return table;
}

// Each hit is the caster's ranged damage value as a landing shot would compute it, drawn
// anew for every unit struck.
Routine Hero_Ricochet::UseAbility() {
    return DirectCast("Hero_Ricochet", [this](HeroLogic& first) {
        std::vector<HeroLogic*> struck;
        HeroLogic* last = &first;
        for (int bounce = 0; last; ++bounce) {
            struck.push_back(last);
            last->SetupAbilityEffect(this, abilityPrebab, Raised(*last), Raised(*this), {0, 0, 0});
            last->GetDamage(ProjectileLogic::RangedDamage(*this), this);
            if (bounce >= countTarget) break;
            HeroLogic* next = nullptr;
            float best = abilityDistance;
            for (HeroLogic* u : allEnemies) {
                if (!IsAlive(u) || std::find(struck.begin(), struck.end(), u) != struck.end()) continue;
                const float d = u->DistanceTo(*last);
                if (d <= best && (!next || d < best)) {
                    next = u;
                    best = d;
                }
            }
            last = next;
        }
        PlayAbilitySound();
    });
}

}  // namespace tf
