#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"

namespace tf {

class HeroLogic;

// A shot in flight: homes on its target one frame at a time and deals the shooter's
// ranged damage when it arrives, computed from the shooter's state at that moment.
class ProjectileLogic : public ComponentOf<ProjectileLogic> {
public:
    float speed = 12;
    float step = 0;
    Ref<HeroLogic> hero;  // the shooter
    bool isPoison = false;
    bool isStormArrow = false;
    bool isStun = false;
    std::vector<HeroLogic*> allCurrentEnemy;
    int countTargets = 0;
    Ref<HeroLogic> target;
    float abilityDistance = 3;  // splash radius of a wizard's shot
    RoutineHandle fly;
    float abilityTime = 0;

    void FlyProjectile(Transform* tempTarget);
    // The ranged damage of the shooter as it stands now (before rounding).
    static float RangedDamage(HeroLogic& shooter);

private:
    Routine Fly(ObjectRef tempTarget);
    Routine DestroyAfterTime();
    Vec3 AimPoint(const SceneObject& t) const;
};

// Puts a projectile of `prefab` into the world (a bare one when there is no prefab).
ProjectileLogic& SpawnProjectile(World& world, const SceneObject* prefab, Vec3 position, Vec3 eulerAngles);

}  // namespace tf
