/*
 * Holds the steps that ability casts are put together from. DirectCast is the full path: it waits
 * a frame, checks the target, marks the caster busy, runs the kind's own action, then resets the
 * timer and releases the caster after the busy time. Effects and knock-backs outlast the call that
 * starts them, so they look their object or unit up again through a reference before the late
 * step.
 */
#include "abilities/AbilityKind.h"

#include <algorithm>
#include <cmath>

#include "abilities/AbilityEffect.h"
#include "abilities/SupportCasts.h"
#include "units/BattleObserver.h"
#include "engine/World.h"

namespace tf {

// Empty, so a field lookup for a kind without its own table falls through to the unit's fields.
const FieldTable<AbilityKind>& AbilityKind::Fields() {
    static const FieldTable<AbilityKind> none;
    return none;
}

// The life test stands first because it also has to turn away a null `t` before DistanceTo
// dereferences it.
bool AbilityKind::CanActOn(const HeroLogic* t, float reach, bool mustBeFree) const {
    if (!IsAlive(t) || !isLife || nowIsStun) return false;
    if (mustBeFree && !isCanAttackCast) return false;
    return DistanceTo(*t) <= reach;
}

void AbilityKind::Slash() {
    if (anim) {
        anim->speed = 1;
        anim->Play(AnimState::slashing);
    }
    // Set even without an animator; EndCast's release is the counterpart.
    isCanAttackCast = false;
}

void AbilityKind::BeginCast(const char* kind, const HeroLogic* target) {
    Slash();
    if (BattleObserver* o = Observer()) o->OnCast(*this, target, kind);
}

Routine AbilityKind::EndCast(float busy) {
    curAbilityDelay = 0;
    co_await Wait(busy);
    ReleaseAction();
}

// The target is read after the frame's wait, so one that died or moved out of reach meanwhile is
// refused. `act` is taken by value and so lives in the routine's frame across the waits.
Routine AbilityKind::DirectCast(const char* kind, std::function<void(HeroLogic& target)> act) {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast(kind, t);
    act(*t);
    co_await EndCast(abilityTime);
}

std::vector<HeroLogic*> AbilityKind::LivingEnemies() const { return SupportCasts::LivingOnce(allEnemies); }

SceneObject* AbilityKind::ShowOnSelf(float zTurn) {
    SceneObject* o = AbilityEffects::Spawn(*this, abilityPrebab, transform().position(), {0, 0, 0});
    if (!o) return nullptr;
    o->SetParent(&gameObject());
    o->transform.localPosition.z = 20;
    o->transform.localEulerAngles.z += zTurn;
    return o;
}

Routine AbilityKind::UnspawnAfter(ObjectRef effect, float seconds) {
    co_await NextFrame();
    if (SceneObject* o = effect.Get()) AbilityEffects::ReturnAfter(*o, seconds);
}

void AbilityKind::KnockBack(HeroLogic& u, float distance, float seconds) {
    const Vec3 from = u.transform().position();
    const Vec3 me = transform().position();
    // On the battle plane: z is the drawing depth, which the unit keeps setting itself.
    const float dx = from.x - me.x, dy = from.y - me.y;
    // With the caster at (0, 0), the unit at (3, 4) and a distance of 10, the length is 5 and the
    // unit ends at (9, 12).
    const float len = std::hypot(dx, dy);
    if (len == 0) return;  // no direction to push in
    const float toX = from.x + dx / len * distance, toY = from.y + dy / len * distance;
    SceneObject* o = &u.gameObject();
    // Each step reads the current position and replaces only x and y, so depth changes made during
    // the push survive.
    world().tweens.Start(o, seconds, Ease::inOutQuad, [o, from, toX, toY](float t) {
        Vec3 p = o->transform.position();
        p.x = Lerp(from.x, toX, t);
        p.y = Lerp(from.y, toY, t);
        o->transform.SetPosition(p);
    }, [unit = Ref<HeroLogic>(&u)] {
        if (HeroLogic* h = unit.Get())
            if (BattleObserver* obs = h->Observer()) obs->OnMove(*h);
    });
}

float AbilityKind::KickTurn() const { return body && body->localEulerAngles.y != 0 ? 90.f : -90.f; }

Vec3 AbilityKind::Raised(const HeroLogic& u) { return u.transform().position() + Vec3{0, 1, 0}; }

Vec3 AbilityKind::Anchor(const HeroLogic& u) { return u.damagePos ? u.damagePos->position() : u.transform().position(); }

}  // namespace tf
