#include "abilities/Hero_Ricochet.h"

#include <algorithm>

#include "units/ProjectileLogic.h"

namespace tf {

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
