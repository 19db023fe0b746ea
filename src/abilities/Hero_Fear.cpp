#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"

namespace tf {

// Frightens its ability target; a mirroring target sends the fear and the effect back.
class Hero_Fear : public AbilityKindOf<Hero_Fear> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Fear>& Fields();

    float fearTime = 0;
};

TENFOLD_UNIT_KIND(Hero_Fear)

const FieldTable<Hero_Fear>& Hero_Fear::Fields() {
    static const FieldTable<Hero_Fear> table = FieldTable<Hero_Fear>().Add("fearTime", &Hero_Fear::fearTime);
    return table;
}

Routine Hero_Fear::UseAbility() {
    return DirectCast("Hero_Fear", [this](HeroLogic& t) {
        t.GetFear(fearTime, this);
        t.SetupAbilityEffect(this, abilityPrebab, Anchor(t) + Vec3{0, 1, 0}, Anchor(*this) + Vec3{0, 1, 0}, {});
    });
}

}  // namespace tf
