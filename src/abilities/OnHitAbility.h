#pragma once
#include "abilities/AbilityKind.h"

namespace tf {

class ProjectileLogic;

// Marks an ability shot carries to its landing.
struct ShotMarks {
    bool poison = false;
    bool stun = false;
};

// Base of the on-hit kinds: the cast only picks a form by the unit's attack type, and the
// form (MeleeAttack for melee units, DistanceAttack for archers and wizards) does the work
// and resets the cast timer. The two forms follow the unit's own virtual operations.
class OnHitAbility : public AbilityKind {
public:
    // Wait one frame; with `targetAbility` in reach of the ability (the shared
    // preconditions), start the form.
    Routine UseAbility() override;
    virtual Routine MeleeAttack() = 0;
    virtual Routine DistanceAttack() = 0;

protected:
    void StartForm();

    // An ordinary shot (as the ranged attack launches it: `attackPrebab` at the unit's
    // position + (0, 1, 0), scale 0.6, listed in the controller's projectiles), sent at
    // `at` and turned by the x of `facing`.
    ProjectileLogic& LaunchShot(HeroLogic& at, const HeroLogic& facing, ShotMarks marks = {});
    // A marked ordinary shot as a ranged form: wait one frame; the ordinary shot's
    // preconditions on `targetAttack` within `reach`; "Slashing", busy, a random clip of
    // `attackSnd`, the shot; the cast timer back to 0; busy `attackTime`; release.
    Routine MarkedShot(const char* kind, float reach, ShotMarks marks = {});
    // As MarkedShot, but the (unmarked) shot goes at a random living enemy; it is still
    // turned by the x of `targetAttack`.
    Routine ExtraShot(const char* kind, float reach);
    // The melee strike value of the double kinds: differs from the ordinary strike when
    // the unit is weakened. Clears a pending double.
    float DoubleStrikeValue();
};

}  // namespace tf
