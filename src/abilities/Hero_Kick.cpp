#include "abilities/AbilityFramework.h"

namespace tf {

// Stuns the ability target and knocks it back; no damage.
class Hero_Kick : public AbilityKindOf<Hero_Kick> {
public:
    Routine UseAbility() override;
    static const FieldTable<Hero_Kick>& Fields();

    float stunTime = 0;  // stun and knock-back duration, lifetime of the effect; seconds
    float distance = 0;  // knock-back length, world units

private:
    Routine UnspawnAbility(ObjectRef effect);
};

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
