#include "units/ProjectileLogic.h"

#include <cmath>

#include "units/BattleObserver.h"
#include "units/effects/ObjectPool.h"
#include "engine/World.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

Vec3 Raised(const HeroLogic& u) { return u.transform().position() + Vec3{0, 1, 0}; }

// A unit's floating-number anchor, or its own position without one.
Vec3 Anchor(const HeroLogic& u) { return u.damagePos ? u.damagePos->position() : u.transform().position(); }

// The stun duration of a stunning shot is the shooter's own `stunTime` (a field of the
// stunning kind); a shooter without one stuns for 0 seconds.
float StunTimeOf(const HeroLogic& shooter) {
    FieldValue v;
    if (!GetField(shooter, "stunTime", v).ok()) return 0;
    if (const float* f = std::get_if<float>(&v)) return *f;
    if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0;
}

}  // namespace

ProjectileLogic& SpawnProjectile(World& world, ObjectPool* pool, const SceneObject* prefab, Vec3 position,
                                 Vec3 eulerAngles) {
    SceneObject* o = prefab ? &ObjectPool::Spawn(world, pool, *prefab, position, eulerAngles) : nullptr;
    if (!o) {
        o = &world.Create("Projectile");
        o->transform.SetPosition(position);
        o->transform.localEulerAngles = eulerAngles;
    }
    ProjectileLogic* p = o->GetComponent<ProjectileLogic>();
    if (!p) p = &o->AddComponent<ProjectileLogic>();
    // A copy coming back from the pool carries nothing of its last flight.
    p->isPoison = p->isStun = p->isStormArrow = false;
    return *p;
}

ProjectileLogic& SpawnProjectile(World& world, const SceneObject* prefab, Vec3 position, Vec3 eulerAngles) {
    return SpawnProjectile(world, nullptr, prefab, position, eulerAngles);
}

ProjectileLogic& SpawnProjectile(HeroLogic& shooter, Vec3 position, Vec3 eulerAngles) {
    return SpawnProjectile(shooter.world(), ObjectPool::Of(shooter.battle), shooter.attackPrebab, position,
                           eulerAngles);
}

std::string ProjectileLogic::Marks() const {
    std::string marks;
    auto add = [&marks](bool on, const char* name) {
        if (!on) return;
        if (!marks.empty()) marks += ",";
        marks += name;
    };
    add(isPoison, "poison");
    add(isStun, "stun");
    add(isStormArrow, "storm");
    return marks;
}

void ProjectileLogic::FlyProjectile(Transform* tempTarget) {
    target = tempTarget ? tempTarget->object().GetComponent<HeroLogic>() : nullptr;
    launchReported = false;
    fly.Stop();
    fly = StartRoutine(Fly(tempTarget ? ObjectRef(&tempTarget->object()) : ObjectRef()));
}

// Reported once the launcher has had its chance to set the marks (right after launching).
void ProjectileLogic::ReportLaunch() {
    if (launchReported) return;
    launchReported = true;
    if (HeroLogic* shooter = hero.Get())
        if (BattleObserver* o = shooter->Observer()) o->OnProjectile(*shooter, target.Get(), Marks());
}

Routine ProjectileLogic::Fly(ObjectRef tempTarget) {
    SceneObject& shot = gameObject();
    World& w = shot.world();
    for (bool first = true;; first = false) {
        if (!first && !launchReported) ReportLaunch();
        step = speed * static_cast<float>(w.time.deltaTime());
        SceneObject* t = tempTarget.Get();
        if (!t) {
            ObjectPool::Unspawn(shot);
            co_return;
        }
        const Vec3 aim = t->transform.position() + Vec3{0, 2, 0};
        const Vec3 from = shot.transform.position();
        // The right-hand axis points at the aim point; its depth does not turn the shot. Only the
        // look: no rule reads a shot's turn, and the pool sets it anew for every use.
        if (w.drawn && (aim.x != from.x || aim.y != from.y))
            shot.transform.localEulerAngles = {0, 0, std::atan2(aim.y - from.y, aim.x - from.x) * kDegrees};
        shot.transform.SetPosition(MoveTowards(from, aim, step));
        // Within 2 of the aim lands. Squares above 4 have a root above 2, which rounds to 2 or
        // more: most frames of a flight are settled without the root.
        const GroundGap gap(shot.transform.position(), aim);
        if (!(gap.squares > 4.0) && gap.Length() < 2.f) {
            // The landing ends the flight.
            StartRoutine(DestroyAfterTime());
            co_return;
        }
        co_await NextFrame();
    }
}

float ProjectileLogic::RangedDamage(HeroLogic& h) {
    Random& random = h.world().random;
    const int a = h.abilityDamage;
    const float af = static_cast<float>(a);
    float v;
    if (h.nowIsWeakness) {
        v = static_cast<float>(a / 2);
        if (h.nowIsMotivation) v = random.Range(0.5f * af, af);
    } else if (h.nowIsMotivation) {
        v = af;
    } else {
        v = random.Range(0.5f * af, af);
    }
    if (h.nowIsDouble) v = 2.f * af;
    v = h.OutgoingDamage(v);
    if (a == 0 || v == 0) h.world().log.Info(h.gameObject().name);
    return v;
}

void ProjectileLogic::LandWizard(HeroLogic& shooter, HeroLogic* t, float v) {
    abilityTime = 2;
    if (HeroLogic::IsAlive(t))
        t->SetupAbilityEffect(&shooter, shooter.abilityPrebab, Raised(*t), Raised(shooter), {});
    if (!t) return;
    // Everyone of the shooter's enemies around the spot, the target included while alive.
    // A copy: a unit that dies here leaves the shooter's list.
    const std::vector<HeroLogic*> around = shooter.allEnemies;
    const Vec3 spot = t->transform().position();
    for (HeroLogic* u : around)
        if (HeroLogic::IsAlive(u) && Distance2D(u->transform().position(), spot) <= abilityDistance)
            u->GetDamage(v, &shooter);
}

void ProjectileLogic::LandMarks(HeroLogic& shooter, HeroLogic* t) {
    if (shooter.nowIsDouble) {
        abilityTime = 2;
        if (HeroLogic::IsAlive(t)) {
            const HeroLogic* attackTarget = shooter.targetAttack.Get();
            t->SetupAbilityEffect(&shooter, shooter.abilityPrebab, Raised(attackTarget ? *attackTarget : *t),
                                  Raised(shooter), {});
        }
        shooter.nowIsDouble = false;
        return;
    }
    if (isStun) {
        abilityTime = StunTimeOf(shooter);
        if (HeroLogic::IsAlive(t)) {
            // The stun goes to whoever the shooter attacks now; the effect to the unit hit.
            HeroLogic* attackTarget = shooter.targetAttack.Get();
            t->SetupAbilityEffect(&shooter, shooter.abilityPrebab, Anchor(attackTarget ? *attackTarget : *t),
                                  Anchor(shooter), {});
            if (attackTarget) attackTarget->GetStun(abilityTime, &shooter);
        }
        isStun = false;
    }
    if (isPoison) {
        if (HeroLogic::IsAlive(t)) {
            t->GetDamage(static_cast<float>(shooter.abilityDamage), &shooter);
            t->GetPoison(static_cast<float>(5 * (t->allLife / 100)), &shooter);
            t->SetupAbilityEffect(&shooter, shooter.abilityPrebab, Raised(*t), Raised(shooter), {});
        }
        isPoison = false;
    }
}

Routine ProjectileLogic::DestroyAfterTime() {
    fly.Stop();
    co_await NextFrame();
    ReportLaunch();
    if (HeroLogic* shooter = hero.Get()) {
        HeroLogic* t = target.Get();
        if (BattleObserver* o = shooter->Observer()) o->OnLand(*shooter, t);
        const float v = RangedDamage(*shooter);
        if (shooter->typeHero == HeroLogic::heroType::wizard) {
            LandWizard(*shooter, t, v);
        } else {
            LandMarks(*shooter, t);
            if (!shooter->abilitySnd.empty() && shooter->isLife) {
                const int i = shooter->world().random.Range(0, static_cast<int>(shooter->abilitySnd.size()));
                shooter->InstSound(shooter->abilitySnd[static_cast<std::size_t>(i)]);
            }
            if (HeroLogic::IsAlive(t)) t->GetDamage(v, shooter);
            isStormArrow = false;
        }
    }
    transform().localScale = {0, 0, 0};
    co_await Wait(abilityTime + 1);
    ObjectPool::Unspawn(gameObject());
}

}  // namespace tf
