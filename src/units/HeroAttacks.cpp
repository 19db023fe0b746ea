/*
 * Runs a unit's melee hit, shot and ability as routines. Each waits a frame, checks its target
 * again, clears isCanAttackCast, applies its effect, zeroes its own delay counter and waits out
 * the action before ReleaseAction sets the flag again. A failed check ends the routine with flag,
 * counter and buffs unchanged.
 */
#include <algorithm>
#include <string>

#include "units/BattleContext.h"
#include "units/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/ProjectileLogic.h"

namespace tf {

void HeroLogic::ReleaseAction() {
    isCanAttackCast = true;
    if (anim) {
        anim->speed = 1;
        // The unit may have died meanwhile, for instance from reflected damage; idle must not
        // replace its dying animation.
        if (isLife) anim->Play(AnimState::idle);
    }
}

void HeroLogic::PlayRandom(const std::vector<AudioClip>& clips) {
    if (clips.empty()) return;
    // The empty check must come first, since clamping to an upper limit of -1 is undefined. With
    // three clips the index stays within 0 to 2.
    const int i = world().random.Range(0, static_cast<int>(clips.size()));
    InstSound(clips[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(clips.size()) - 1))]);
}

namespace {
void BeginAction(Animator* anim) {
    if (!anim) return;
    anim->speed = 1;
    anim->Play(AnimState::slashing);
}
}  // namespace

// The penalties multiply: 30 becomes 20 with fire, 10 with fear as well, and 5 with isHalfDamage
// on top.
float HeroLogic::OutgoingDamage(float damage) const {
    if (nowIsFire) damage /= 1.5f;
    if (nowIsFear) damage *= 0.5f;
    if (isHalfDamage) damage *= 0.5f;
    return damage;
}

Routine HeroLogic::UseAttack() {
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!IsAlive(t) || !isLife || DistanceTo(*t) > attackDistance || nowIsStun) co_return;

    BeginAction(anim);
    isCanAttackCast = false;
    const int M = attackDamageMax;
    if (M == 0) world().log.Info(personName + "start damage " + std::to_string(M));
    const int r = world().random.Range(M / 2, M);
    float base;
    if (nowIsMotivation) base = static_cast<float>(M);
    else if (nowIsWeakness) base = static_cast<float>(r) * 0.5f;
    else base = static_cast<float>(r);
    // Double damage overrides motivation and weakness and is used up by this hit: a maximum of 10
    // gives 20, which OutgoingDamage may still reduce.
    if (nowIsDouble) {
        nowIsDouble = false;
        base = 2.f * static_cast<float>(M);
    }
    base = OutgoingDamage(base);

    if (BattleObserver* o = Observer()) o->OnAttack(*this, t);
    t->GetDamage(base, this);
    PlayRandom(attackSnd);
    curAttackDelay = 0;
    co_await Wait(attackTime);
    ReleaseAction();
}

Routine HeroLogic::UseDistanceAttack() {
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!IsAlive(t) || !isLife || DistanceTo(*t) > attackDistance || nowIsStun) co_return;

    BeginAction(anim);
    isCanAttackCast = false;
    PlayRandom(attackSnd);

    ProjectileLogic& shot =
        SpawnProjectile(*this, transform().position() + Vec3{0, 1, 0}, transform().localEulerAngles);
    shot.transform().localScale = {0.6f, 0.6f, 0.6f};
    if (battle) battle->KeepFlyWeapon(shot.gameObject());
    // This routine deals no damage itself; the projectile needs its shooter and rotation set
    // before it flies.
    shot.hero = this;
    const bool left = transform().position().x > t->transform().position().x;
    shot.transform().localEulerAngles = left ? Vec3{0, 180, 0} : Vec3{0, 0, 0};
    if (BattleObserver* o = Observer()) o->OnShot(*this, t);
    shot.FlyProjectile(&t->transform());

    curAttackDelay = 0;
    co_await Wait(attackTime);
    ReleaseAction();
}

Routine HeroLogic::UseAbility() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!IsAlive(t) || !isLife || DistanceTo(*t) > abilityDistance || nowIsStun) co_return;

    BeginAction(anim);
    isCanAttackCast = false;
    if (BattleObserver* o = Observer()) o->OnCast(*this, t, "HeroLogic");
    // Both branches use abilityDamage as it stands, with no random draw and no OutgoingDamage
    // penalties.
    if (targetForAbility == TargetCast::friend_) t->GetHealth(static_cast<float>(abilityDamage));
    else t->GetDamage(static_cast<float>(abilityDamage), this);
    PlayRandom(abilitySnd);
    curAbilityDelay = 0;
    co_await Wait(abilityTime);
    ReleaseAction();
}

}  // namespace tf
