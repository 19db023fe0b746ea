#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace tf {

class SceneObject;
class World;
struct Transform;
struct Collider2D;

// Maps template objects to their copies while a tree is being copied, so that a
// component that refers to an object inside its own tree can point at the copy.
using CloneMap = std::unordered_map<const SceneObject*, SceneObject*>;

// Base of everything attached to a scene object: unit logic, widgets, effects.
// A component owns its routines: stopping them, or destroying the object, cancels them.
class Component {
public:
    Component() = default;
    Component(const Component& o)
        : enabled(o.enabled),
          wantsUpdate(o.wantsUpdate),
          wantsLateUpdate(o.wantsLateUpdate),
          wantsStart(o.wantsStart),
          updatesOnlyLooks(o.updatesOnlyLooks) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Components come from a pool in the order they are made, so the components of a scene
    // lie together and the resumes of their routines, which run in start order, walk memory
    // forward instead of hopping about the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* block, std::size_t size, std::align_val_t a) noexcept {
        ::operator delete(block, size, a);
    }

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap&) {}

    // Lifecycle, grouped as the frame runs them.
    virtual void Awake() {}       // once, when the object enters the scene
    virtual void Start() {}       // once, before the first frame update it takes part in
    virtual void Update() {}      // every frame, if wantsUpdate
    virtual void LateUpdate() {}  // every frame after routines and tweens, if wantsLateUpdate
    virtual void OnDestroy() {}
    // Trigger areas: called on the components of both objects when the overlap of their
    // colliders begins or ends (Physics2D::Step; an ending also when a collider goes away).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() {
        if (!routines.empty()) StopRunning();
    }

    SceneObject& gameObject() const { return *owner; }
    // Inline (engine/SceneObject.h): read by most components every frame.
    inline Transform& transform() const;
    inline World& world() const;
    bool HasOwner() const { return owner != nullptr; }

    bool enabled = true;

protected:
    // Set in a subclass constructor to take part in the frame updates.
    bool wantsUpdate = false;
    bool wantsLateUpdate = false;
    // Plain data components (widgets, renderers) clear it: they have no Start to wait for.
    bool wantsStart = true;
    // Set when the updates only place, tint or animate what is drawn and no rule or log
    // reads what they change: a world that is never drawn (World::drawn) does not run them.
    bool updatesOnlyLooks = false;

private:
    friend class SceneObject;
    friend class World;
    void StopRunning();
    SceneObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool started = false;
    bool waitingToStart = false;  // hidden when it was due to start: looked at when shown
    bool awoken = false;
};

// Gives a component type its copy operation: class Foo : public ComponentOf<Foo> {...}.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace tf
