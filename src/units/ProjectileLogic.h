#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"

namespace tf {

class HeroLogic;
class ObjectPool;

// A pooled shot: homes on its target one frame at a time and deals the shooter's ranged
// damage when it arrives, computed from the shooter's state at that moment, so statuses
// that change in flight count. Wizards' shots splash; ability shots carry marks.
class ProjectileLogic : public ComponentOf<ProjectileLogic> {
public:
    float speed = 12;
    float step = 0;
    Ref<HeroLogic> hero;  // the shooter; set by the launcher
    bool isPoison = false;
    bool isStormArrow = false;
    bool isStun = false;
    std::vector<HeroLogic*> allCurrentEnemy;
    int countTargets = 0;
    Ref<HeroLogic> target;
    float abilityDistance = 3;  // splash radius of a wizard's shot
    RoutineHandle fly;
    // How long the landed shot stays hidden before it goes back, minus 1 second; kept
    // from the previous use unless the landing sets it.
    float abilityTime = 0;

    void FlyProjectile(Transform* tempTarget);
    // The ranged damage of the shooter as it stands now (before rounding).
    static float RangedDamage(HeroLogic& shooter);
    // The marks the shot carries, for the battle's event log: "poison", "stun", "storm".
    std::string Marks() const;

private:
    Routine Fly(ObjectRef tempTarget);
    Routine DestroyAfterTime();
    void ReportLaunch();
    void LandWizard(HeroLogic& shooter, HeroLogic* t, float v);
    void LandMarks(HeroLogic& shooter, HeroLogic* t);

    bool launchReported = false;
};

// A projectile of the shooter's `attackPrebab` from the scene's pool, at the position and
// rotation, shown, with no marks (a bare projectile when the shooter has no template).
// Launchers set `hero` and any mark, then call FlyProjectile.
ProjectileLogic& SpawnProjectile(HeroLogic& shooter, Vec3 position, Vec3 eulerAngles);
// The same from a given pool (null: no pool, a new untracked copy).
ProjectileLogic& SpawnProjectile(World& world, ObjectPool* pool, const SceneObject* prefab, Vec3 position,
                                 Vec3 eulerAngles);
// Without a pool. Prefer the shooter's form, which takes the shot from the pool.
ProjectileLogic& SpawnProjectile(World& world, const SceneObject* prefab, Vec3 position, Vec3 eulerAngles);

}  // namespace tf
