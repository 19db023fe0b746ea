#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"

namespace tf {

class ProjectileLogic;

// Common ground of the ability kinds: the shapes their casts share. It adds no virtual
// operation, so every kind keeps the unit's slot order; the on-hit kinds add theirs in
// OnHitAbility.
class AbilityKind : public HeroLogic {
public:
    // A kind without fields of its own; kinds with fields declare their own Fields().
    static const FieldTable<AbilityKind>& Fields();

protected:
    // The preconditions every action shares: `t` exists and lives, the caster lives, `t`
    // lies within `reach` (two-dimensional, inclusive), the caster is not stunned and,
    // when `mustBeFree`, free.
    bool CanActOn(const HeroLogic* t, float reach, bool mustBeFree = true) const;
    // "Slashing" at animation speed 1, and the unit busy.
    void Slash();
    // The start of a cast that passed: Slash, and the cast reported as `kind`.
    void BeginCast(const char* kind, const HeroLogic* target);
    // The end of every cast: the cast timer back to 0, busy for `busy` seconds, release.
    Routine EndCast(float busy);
    // The whole shape of a direct cast on `targetAbility`: wait one frame, the shared
    // preconditions within `abilityDistance` (else nothing, the timer stays full),
    // BeginCast, `act`, then EndCast(abilityTime).
    Routine DirectCast(const char* kind, std::function<void(HeroLogic& target)> act);

    // The living units of `allEnemies`, each once, in list order.
    std::vector<HeroLogic*> LivingEnemies() const;
    // The area rule: the living enemies are collected once; each of them that is still
    // alive and within `reach` of the caster when its turn comes gets `f`, in list order.
    template <class F>
    void ForEachEnemyInReach(float reach, F f) {
        for (HeroLogic* u : LivingEnemies())
            if (IsAlive(u) && DistanceTo(*u) <= reach) f(*u);
    }
    // An effect from `abilityPrebab` on the caster itself: at its position, parented,
    // local z 20 (behind the unit), turned about z by `zTurn` degrees. Null without one.
    // The kind then starts its own UnspawnAbility on it.
    SceneObject* ShowOnSelf(float zTurn = 0);
    // What a kind's own UnspawnAbility does: after one frame the effect gets its return
    // timer of `seconds`.
    Routine UnspawnAfter(ObjectRef effect, float seconds);
    // The position raised by 1 in y, where effects on a unit are shown.
    static Vec3 Raised(const HeroLogic& u);
    // The floating-number anchor of a unit (its position when it has none).
    static Vec3 Anchor(const HeroLogic& u);

    void PlayAttackSound() { PlayRandom(attackSnd); }
    void PlayAbilitySound() { PlayRandom(abilitySnd); }

    // Pushes `u` in a straight line `distance` further along the direction from the caster
    // to it, over `seconds`, eased; the screen rule still keeps it on screen.
    void KnockBack(HeroLogic& u, float distance, float seconds);
    // The turn of a kick effect about z: 90 degrees while the body faces left, else -90.
    float KickTurn() const;
};

// Gives a kind its copy operation and its named fields: the kind's own Fields() table
// is looked up first, then the unit's.
//   class Hero_Cold : public AbilityKindOf<Hero_Cold, OnHitAbility> { ... static const FieldTable<Hero_Cold>& Fields(); };
template <class Kind, class Base = AbilityKind>
class AbilityKindOf : public ComponentOf<Kind, Base> {
public:
    const FieldInfo* FindField(std::string_view name) const override {
        if (const FieldInfo* f = Kind::Fields().Find(name)) return f;
        return Base::FindField(name);
    }
    void ListFields(std::vector<const FieldInfo*>& out) const override {
        for (const FieldInfo& f : Kind::Fields().All()) out.push_back(&f);
        Base::ListFields(out);
    }
};

}  // namespace tf
