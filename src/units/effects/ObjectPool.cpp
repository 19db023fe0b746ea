#include "units/effects/ObjectPool.h"

#include "units/BattleContext.h"
#include "engine/World.h"

namespace tf {

namespace {

// A copy going back must not carry on with its last use: its routines (a pending
// return, a flight) end when it is handed back, as they would for an object switched off.
void StopRoutines(SceneObject& o) {
    o.StopAllRoutines();
    for (SceneObject* child : o.Children()) StopRoutines(*child);
}

// Tweens of the last use may still take their final step in the frame the copy goes
// back; they end when it is handed out again.
void KillTweens(World& world, SceneObject& o) {
    world.tweens.KillAllOn(&o);
    for (SceneObject* child : o.Children()) KillTweens(world, *child);
}

}  // namespace

void ObjectPool::Start() { Initialise(); }

void ObjectPool::Initialise() {
    if (initialised) return;
    initialised = true;
    battlePool = battle;
    if (battlePool) battlePool->RegisterPool(*this);
    // Each copy is made the first time its place comes round (GetNextObjectInCache): most
    // battles use a few of the hundreds of places, and making them all was most of a
    // battle's set-up.
    std::size_t total = 0;
    for (ObjectCache& cache : caches) {
        cache.objects.clear();
        cache.cacheIndex = 0;
        if (!cache.sourceTemplate || cache.cacheSize <= 0) continue;
        cache.objects.resize(static_cast<std::size_t>(cache.cacheSize));
        total += static_cast<std::size_t>(cache.cacheSize);
    }
    activeCachedObjects.reserve(total);
}

SceneObject& ObjectPool::MakeCopy(ObjectCache& cache, int index) {
    SceneObject& o = world().Instantiate(*cache.sourceTemplate);
    if (cache.prepare) cache.prepare(o);
    o.SetActive(false);
    o.name += std::to_string(index);
    PooledObject* mark = o.GetComponent<PooledObject>();
    if (!mark) mark = &o.AddComponent<PooledObject>();
    mark->pool = this;
    if (o.tag == "Ability" && battlePool) battlePool->KeepPoolObject(o);
    return o;
}

ObjectCache* ObjectPool::FindCache(const SceneObject& sourceTemplate) {
    ObjectCache* found = nullptr;
    for (ObjectCache& cache : caches)  // the last match wins
        if (cache.sourceTemplate == &sourceTemplate && !cache.objects.empty()) found = &cache;
    return found;
}

SceneObject& ObjectPool::GetNextObjectInCache(ObjectCache& cache) {
    const int size = static_cast<int>(cache.objects.size());
    if (cache.cacheIndex < 0 || cache.cacheIndex >= size) cache.cacheIndex = 0;
    SceneObject* obj = nullptr;
    for (int i = 0; i < size; ++i) {
        ObjectRef& place = cache.objects[static_cast<std::size_t>(cache.cacheIndex)];
        obj = place.Get();
        if (!obj) {
            // Not made yet, or destroyed by other means (a floating number goes with the
            // unit it hangs under): made in its place. The dead copy's record goes, or a
            // long session would keep one for every copy it ever made.
            if (place.IsSet()) activeCachedObjects.erase(Key(place));
            obj = &MakeCopy(cache, cache.cacheIndex);
            place = obj;
            activeCachedObjects[Key(*obj)] = false;
        }
        if (!obj->activeSelf()) break;
        cache.cacheIndex = (cache.cacheIndex + 1) % size;
    }
    if (obj->activeSelf()) {
        world().log.Warning("Spawn of " + cache.sourceTemplate->name + " exceeds cache size of " +
                            std::to_string(cache.cacheSize) + "! Reusing already active object.");
        UnspawnObject(*obj);
    }
    cache.cacheIndex = (cache.cacheIndex + 1) % size;
    return *obj;
}

SceneObject* ObjectPool::HandOut(const SceneObject& sourceTemplate) {
    Initialise();
    ObjectCache* cache = FindCache(sourceTemplate);
    if (!cache) return nullptr;
    SceneObject& o = GetNextObjectInCache(*cache);
    KillTweens(world(), o);
    return &o;
}

SceneObject& ObjectPool::SpawnObject(const SceneObject& sourceTemplate, Vec3 position, Vec3 rotation) {
    SceneObject* o = HandOut(sourceTemplate);
    if (!o) return world().Instantiate(sourceTemplate, position, rotation);
    o->transform.SetPosition(position);
    o->transform.localEulerAngles = rotation;
    o->SetActive(true);
    activeCachedObjects[Key(*o)] = true;
    return *o;
}

void ObjectPool::UnspawnObject(SceneObject& o) {
    auto it = activeCachedObjects.find(Key(o));
    if (it == activeCachedObjects.end()) {
        world().Destroy(&o);
        return;
    }
    StopRoutines(o);
    o.SetActive(false);
    it->second = false;
}

bool ObjectPool::IsHandedOut(const SceneObject& o) const {
    auto it = activeCachedObjects.find(Key(o));
    return it != activeCachedObjects.end() && it->second;
}

SceneObject& ObjectPool::Spawn(World& world, ObjectPool* pool, const SceneObject& sourceTemplate, Vec3 position,
                               Vec3 rotation) {
    if (pool) return pool->SpawnObject(sourceTemplate, position, rotation);
    return world.Instantiate(sourceTemplate, position, rotation);
}

SceneObject& ObjectPool::SpawnUnder(World& world, ObjectPool* pool, const SceneObject& sourceTemplate,
                                    SceneObject& parent, Vec3 localPosition, Vec3 rotation) {
    SceneObject* o = pool ? pool->HandOut(sourceTemplate) : nullptr;
    if (o) {
        // Shown where its last use left it, as Spawn shows it, and only then moved under the parent.
        o->transform.localEulerAngles = rotation;
        o->SetActive(true);
        pool->activeCachedObjects[Key(*o)] = true;
    } else {
        o = &world.Instantiate(sourceTemplate, localPosition, rotation);
    }
    o->SetParent(&parent, false);
    o->transform.localPosition = localPosition;
    return *o;
}

void ObjectPool::Unspawn(SceneObject& objectToDestroy) {
    const PooledObject* mark = objectToDestroy.GetComponent<PooledObject>();
    ObjectPool* pool = mark ? mark->pool.Get() : nullptr;
    if (pool) pool->UnspawnObject(objectToDestroy);
    else objectToDestroy.world().Destroy(&objectToDestroy);
}

ObjectPool* ObjectPool::Of(const BattleContext* battle) { return battle ? battle->Pool() : nullptr; }

}  // namespace tf
