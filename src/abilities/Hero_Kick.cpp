#include "abilities/Hero_Kick.h"

namespace tf {

TENFOLD_UNIT_KIND(Hero_Kick)

const FieldTable<Hero_Kick>& Hero_Kick::Fields() {
    static const FieldTable<Hero_Kick> table =
        FieldTable<Hero_Kick>().Add("stunTime", &Hero_Kick::stunTime).Add("distance", &Hero_Kick::distance);
    return table;
}

Routine Hero_Kick::UseAbility() {
    return DirectCast("Hero_Kick", [this](HeroLogic& t) {
        t.GetStun(stunTime, this);  // a mirror sends the stun back, but not the kick
        KnockBack(t, distance, stunTime);
        if (SceneObject* effect = ShowOnSelf(KickTurn())) StartRoutine(UnspawnAbility(effect));
    });
}

Routine Hero_Kick::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, stunTime); }

}  // namespace tf
