/*
 * Returns an object to the pool after a delay, keeping one pending timer per object.
 */
#include "units/effects/DestroyAfterTime.h"

#include "units/effects/ObjectPool.h"
#include "engine/SceneObject.h"

namespace tf {

Routine DestroyAfterTime::ReturnAfter(float time) {
    co_await Wait(time);
    ObjectPool::Unspawn(gameObject());
}

RoutineHandle DestroyAfterTime::Start(SceneObject& object, float time) {
    DestroyAfterTime* d = object.GetComponent<DestroyAfterTime>();
    if (!d) d = &object.AddComponent<DestroyAfterTime>();
    // Without this, an earlier and shorter wait would still run out and return the object too
    // soon.
    d->pending.Stop();
    d->pending = d->StartRoutine(d->ReturnAfter(time));
    return d->pending;
}

}  // namespace tf
