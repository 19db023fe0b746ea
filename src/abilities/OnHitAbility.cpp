/*
 * Turns a cast into the unit's melee or ranged form and supplies what those forms share: launching
 * a shot and working out a double strike. UseAbility checks the ability target, while the ranged
 * helpers wait a frame of their own and then check the attack target. In those helpers the shot
 * leaves between BeginCast and EndCast.
 */
#include "abilities/OnHitAbility.h"

#include <algorithm>

#include "units/BattleContext.h"
#include "engine/World.h"
#include "units/ProjectileLogic.h"

namespace tf {

Routine OnHitAbility::UseAbility() {
    co_await NextFrame();
    if (!CanActOn(targetAbility.Get(), abilityDistance)) co_return;
    StartForm();
}

void OnHitAbility::StartForm() { StartRoutine(typeHero == heroType::melee ? MeleeAttack() : DistanceAttack()); }

ProjectileLogic& OnHitAbility::LaunchShot(HeroLogic& at, const HeroLogic& facing, ShotMarks marks) {
    ProjectileLogic& shot = SpawnProjectile(*this, transform().position() + Vec3{0, 1, 0}, transform().localEulerAngles);
    shot.transform().localScale = {0.6f, 0.6f, 0.6f};
    if (battle) battle->KeepFlyWeapon(shot.gameObject());
    shot.hero = this;
    shot.isPoison = marks.poison;
    shot.isStun = marks.stun;
    const bool left = transform().position().x > facing.transform().position().x;
    shot.transform().localEulerAngles = left ? Vec3{0, 180, 0} : Vec3{0, 0, 0};
    // Flight starts last, once owner, marks and facing are set on the shot.
    shot.FlyProjectile(&at.transform());
    return shot;
}

Routine OnHitAbility::MarkedShot(const char* kind, float reach, ShotMarks marks) {
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!CanActOn(t, reach, false)) co_return;
    BeginCast(kind, t);
    PlayAttackSound();
    LaunchShot(*t, *t, marks);
    co_await EndCast(attackTime);
}

Routine OnHitAbility::ExtraShot(const char* kind, float reach) {
    co_await NextFrame();
    HeroLogic* t = targetAttack.Get();
    if (!CanActOn(t, reach, false)) co_return;
    const std::vector<HeroLogic*> enemies = LivingEnemies();
    BeginCast(kind, t);
    PlayAttackSound();
    // With no living enemy the cast still plays and takes its time, but no shot leaves.
    if (!enemies.empty()) {
        const int j = world().random.Range(0, static_cast<int>(enemies.size()));
        LaunchShot(*enemies[static_cast<std::size_t>(j)], *t);
    }
    co_await EndCast(attackTime);
}

float OnHitAbility::DoubleStrikeValue() {
    const int M = attackDamageMax;
    auto drawn = [&] { return static_cast<float>(world().random.Range(M / 2, M)); };
    float v;
    // With M = 9 a weakened unit gives 4, or a draw from 4 up when motivated; an unweakened one
    // gives 9 when motivated, else the draw.
    if (nowIsWeakness) v = nowIsMotivation ? drawn() : static_cast<float>(M / 2);
    else v = nowIsMotivation ? static_cast<float>(M) : drawn();
    // A pending double replaces the value (18 for M = 9) and is used up by this one strike.
    if (nowIsDouble) {
        v = 2.f * static_cast<float>(M);
        nowIsDouble = false;
    }
    return OutgoingDamage(v);
}

}  // namespace tf
