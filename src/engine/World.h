#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameTime.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"

namespace tf {

struct Camera;

// One running game: the scene objects and the engine services they use.
// Nothing here is global; every component reaches its world through its object.
//
// A frame: input (fed by the frontend before Frame), component updates, due routines,
// tweens, late updates, then the deferred destroys. Drawing happens after Frame.
class World : public ObjectSlots {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // A template is never shown, updated or found by tag; Instantiate copies it.
    SceneObject& CreateTemplate(std::string name);
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, Vec3 eulerAngles,
                             SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its children go together.
    void Destroy(SceneObject* object);
    // Every shown object with the tag, in creation order.
    std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
    SceneObject* Find(const std::string& name) const;
    std::size_t ObjectCount() const { return liveObjects; }
    // Calls f(SceneObject&) for every live object without a parent (templates excluded).
    template <class F>
    void ForEachRoot(F&& f) const {
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i]) f(*slots[i]);
    }

    // ---- frame
    void Frame(double deltaSeconds);
    void RunFrames(int n, double frameTime = 1.0 / 60.0);
    void RunFor(double gameSeconds, double frameTime = 1.0 / 60.0);
    template <class Pred>
    bool RunUntil(Pred done, double limitSeconds, double frameTime = 1.0 / 60.0) {
        const int64_t limit = time.RealNowMicros() + GameTime::ToMicros(limitSeconds);
        while (!done()) {
            if (time.RealNowMicros() >= limit) return false;
            Frame(frameTime);
        }
        return true;
    }

    // ---- services
    Log log;
    GameTime time;
    Scheduler scheduler{time};
    Random random;
    Screen screen;
    Input input;
    Tweens tweens{*this};
    Physics2D physics{*this};
    Audio audio;
    Resources resources{&log};
    Camera* mainCamera = nullptr;
    // False for a world no frame of which is ever drawn (headless runs); set it before the
    // scene is built. Looks that only place, sort or animate what is drawn skip their work
    // then: components marked updatesOnlyLooks are not updated, look tweens land at once.
    // No rule may read it.
    bool drawn = true;

    // Called at once with every object that SetActive(true) shows (not for one already
    // shown). Listeners see the object; whether it is now seen is activeInHierarchy.
    void AddShownListener(std::function<void(SceneObject&)> listener) { shownListeners.push_back(std::move(listener)); }
    // Grows whenever an object is shown or moved in the tree: the only ways an object that is
    // not seen (activeInHierarchy) comes to be seen, other than being made.
    const uint64_t& ShowingsCounter() const { return showings; }

private:
    friend class SceneObject;
    friend class Component;
    SceneObject& NewObject(std::string&& name, bool asTemplate);  // the name is moved in once
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, CloneMap& map, bool asTemplate);
    void RegisterComponent(Component* c);
    void AwakeTree(SceneObject& o);
    void FlushDestroyed();
    void DestroyNow(SceneObject* o);
    static bool TakesUpdate(const Component* c);

    // Objects are made in place in blocks that never move, one place a slot, so that making
    // and destroying them allocates nothing for the object itself once its slot has been
    // used, and the objects of a scene lie together in memory.
    static constexpr std::size_t kBlockObjects = 64;
    struct alignas(SceneObject) ObjectPlace {
        std::byte bytes[sizeof(SceneObject)];
    };
    std::vector<std::unique_ptr<ObjectPlace[]>> blocks;
    // A byte a slot: a live object without a parent that is not a template. Walking these
    // instead of the objects themselves spares a cache miss an object (thousands of pooled
    // copies and templates) each time the roots are visited.
    std::vector<uint8_t> roots;
    void NoteParent(const SceneObject& o) { roots[o.index] = !o.isTemplate && !o.parentObj; }
    std::vector<uint32_t> freeSlots;
    std::vector<Component*> starting;
    std::size_t liveObjects = 0;
    uint64_t nextSerial = 0;
    std::vector<ObjectRef> pendingDestroy;
    std::vector<Component*> updaters, lateUpdaters, pendingStart;
    // Components that could not start yet: hidden ones carry a flag and are looked at
    // again when an object above them is shown or moved in the tree; disabled ones every frame.
    std::vector<Component*> waitingDisabled;
    std::vector<ObjectRef> shownObjects;
    std::vector<std::function<void(SceneObject&)>> shownListeners;
    uint64_t showings = 0;
    void NoteShown(SceneObject* o) {
        ++showings;
        // Shown and then moved in one go (a pooled copy put under its parent): walking the
        // same object twice in a row would find nothing the second time.
        const ObjectRef r(o);
        if (shownObjects.empty() || !(shownObjects.back() == r)) shownObjects.push_back(r);
    }
    void CollectWaiting(SceneObject& o, std::vector<Component*>& out);
    std::vector<SceneObject*> walk;  // CollectWaiting's own stack, kept between frames
    bool updaterListsDirty = false;
};

}  // namespace tf
