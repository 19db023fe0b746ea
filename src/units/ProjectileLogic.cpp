#include "units/ProjectileLogic.h"

#include <cmath>

#include "battle/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

ProjectileLogic& SpawnProjectile(World& world, const SceneObject* prefab, Vec3 position, Vec3 eulerAngles) {
    SceneObject& o = prefab ? world.Instantiate(*prefab, position, eulerAngles) : world.Create("Projectile");
    if (!prefab) {
        o.transform.SetPosition(position);
        o.transform.localEulerAngles = eulerAngles;
    }
    ProjectileLogic* p = o.GetComponent<ProjectileLogic>();
    return p ? *p : o.AddComponent<ProjectileLogic>();
}

Vec3 ProjectileLogic::AimPoint(const SceneObject& t) const { return t.transform.position() + Vec3{0, 2, 0}; }

void ProjectileLogic::FlyProjectile(Transform* tempTarget) {
    target = tempTarget ? tempTarget->object().GetComponent<HeroLogic>() : nullptr;
    fly.Stop();
    fly = StartRoutine(Fly(tempTarget ? ObjectRef(&tempTarget->object()) : ObjectRef()));
}

Routine ProjectileLogic::Fly(ObjectRef tempTarget) {
    while (true) {
        step = speed * world().time.deltaTime();
        SceneObject* t = tempTarget.Get();
        if (!t) {
            world().Destroy(&gameObject());
            co_return;
        }
        const Vec3 aim = AimPoint(*t);
        Vec3 p = transform().position();
        p = MoveTowards(p, {aim.x, aim.y, aim.z}, step);
        transform().SetPosition(p);
        const float angle = std::atan2(aim.y - p.y, aim.x - p.x) * 180.f / 3.14159265f;
        transform().localEulerAngles = {0, 0, angle};
        if (Distance2D(p, aim) < 2.f) {
            StartRoutine(DestroyAfterTime());
            co_return;
        }
        co_await NextFrame();
    }
}

float ProjectileLogic::RangedDamage(HeroLogic& h) {
    Random& random = h.world().random;
    const int a = h.abilityDamage;
    float v;
    if (h.nowIsWeakness) {
        v = static_cast<float>(a / 2);
        if (h.nowIsMotivation) v = random.Range(0.5f * static_cast<float>(a), static_cast<float>(a));
    } else if (h.nowIsMotivation) {
        v = static_cast<float>(a);
    } else {
        v = random.Range(0.5f * static_cast<float>(a), static_cast<float>(a));
    }
    if (h.nowIsDouble) v = 2.f * static_cast<float>(a);
    if (h.nowIsFire) v /= 1.5f;
    if (h.nowIsFear) v *= 0.5f;
    if (h.isHalfDamage) v *= 0.5f;
    if (a == 0 || v == 0) h.world().log.Info(h.gameObject().name);
    return v;
}

Routine ProjectileLogic::DestroyAfterTime() {
    fly.Stop();
    co_await NextFrame();
    if (HeroLogic* h = hero.Get()) {
        HeroLogic& shooter = *h;
        const float v = RangedDamage(shooter);
        HeroLogic* t = target.Get();
        if (BattleObserver* o = shooter.Observer()) o->OnLand(shooter, t);
        if (shooter.typeHero == HeroLogic::heroType::wizard) {
            abilityTime = 2;
            // Splash: everyone of the shooter's enemies near the spot, the target included.
            const std::vector<HeroLogic*> around = shooter.allEnemies;
            for (HeroLogic* u : around)
                if (HeroLogic::IsAlive(u) && t && u->DistanceTo(*t) <= abilityDistance) u->GetDamage(v, &shooter);
        } else {
            if (shooter.nowIsDouble) {
                abilityTime = 2;
                shooter.nowIsDouble = false;
            }
            if (!shooter.abilitySnd.empty() && shooter.isLife) {
                const int i = shooter.world().random.Range(0, static_cast<int>(shooter.abilitySnd.size()));
                shooter.InstSound(shooter.abilitySnd[static_cast<std::size_t>(i)]);
            }
            if (HeroLogic::IsAlive(t)) t->GetDamage(v, &shooter);
            isStormArrow = false;
        }
    }
    transform().localScale = {0, 0, 0};
    co_await Wait(abilityTime + 1);
    world().Destroy(&gameObject());
}

}  // namespace tf
