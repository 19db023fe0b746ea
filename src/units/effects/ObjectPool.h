#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace tf {

class BattleContext;
class ObjectPool;

// Hidden ready-made copies of one template.
struct ObjectCache {
    ObjectCache() = default;
    ObjectCache(const SceneObject* sourceTemplate, int cacheSize = 10)
        : sourceTemplate(sourceTemplate), cacheSize(cacheSize) {}

    const SceneObject* sourceTemplate = nullptr;
    int cacheSize = 10;
    // Scene data: readies each copy as it is made, with what it needs of this scene that a
    // template shared by several scenes cannot hold.
    std::function<void(SceneObject&)> prepare;
    int cacheIndex = 0;  // where the next search starts
    std::vector<ObjectRef> objects;
};

// Marks a copy made by a pool, so that a copy can be handed back knowing only itself.
class PooledObject : public ComponentOf<PooledObject> {
public:
    Ref<ObjectPool> pool;
};

// Keeps hidden copies of effect, projectile, number, list-entry and sound-player
// templates and hands them out instead of creating objects. One per scene: it registers
// itself with the battle (`BattleContext::RegisterPool`), through which units and menus
// reach it. Pooled copies live as long as the pool and are only shown and hidden.
class ObjectPool : public ComponentOf<ObjectPool> {
public:
    BattleContext* battlePool = nullptr;  // collects the pooled ability effects
    BattleContext* battle = nullptr;      // scene data, copied into battlePool at creation
    std::vector<ObjectCache> caches;    // scene data: one per pooled template
    std::unordered_map<uint64_t, bool> activeCachedObjects;  // every live copy; true while handed out

    // The creation steps: the copies of every cache and the registration with the battle
    // controller. The scene calls it once the caches are set; Start and the first Spawn
    // call it if nobody did.
    void Initialise();
    void Start() override;

    // A copy of `sourceTemplate` at the position and rotation, shown. Without a pool, or
    // for a template the pool has no cache for, a new untracked copy.
    static SceneObject& Spawn(World& world, ObjectPool* pool, const SceneObject& sourceTemplate, Vec3 position,
                              Vec3 rotation);
    // The same, shown under `parent` at `localPosition` in the parent's space: for copies
    // placed relative to their parent, no world position is worked out only to be replaced.
    static SceneObject& SpawnUnder(World& world, ObjectPool* pool, const SceneObject& sourceTemplate,
                                   SceneObject& parent, Vec3 localPosition, Vec3 rotation);
    // Hides a copy of a pool and records it as back; destroys any other object.
    static void Unspawn(SceneObject& objectToDestroy);
    // The scene's pool as the battle knows it, or null.
    static ObjectPool* Of(const BattleContext* battle);

    SceneObject& SpawnObject(const SceneObject& sourceTemplate, Vec3 position, Vec3 rotation);
    void UnspawnObject(SceneObject& objectToDestroy);
    // Whether the object is one of this pool's copies and handed out right now.
    bool IsHandedOut(const SceneObject& o) const;
    bool IsInitialised() const { return initialised; }

    static uint64_t Key(const SceneObject& o) { return (static_cast<uint64_t>(o.Index()) << 32) | o.Generation(); }
    static uint64_t Key(const ObjectRef& r) { return (static_cast<uint64_t>(r.Index()) << 32) | r.Generation(); }

private:
    ObjectCache* FindCache(const SceneObject& sourceTemplate);
    // The next copy of the template's cache, its last use's tweens ended; null without a cache.
    SceneObject* HandOut(const SceneObject& sourceTemplate);
    SceneObject& GetNextObjectInCache(ObjectCache& cache);
    SceneObject& MakeCopy(ObjectCache& cache, int index);

    bool initialised = false;
};

}  // namespace tf
