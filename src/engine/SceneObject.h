#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Math.h"

namespace tf {

class World;
class SceneObject;

// Position, rotation (Euler degrees) and scale relative to the parent.
struct Transform {
    Vec3 localPosition{};
    Vec3 localEulerAngles{};
    Vec3 localScale{1, 1, 1};

    SceneObject& object() const { return *owner; }
    Transform* parent() const;
    int childCount() const;
    Transform& GetChild(int index) const;

    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localEulerAngles, localScale); }
    Mat4 WorldMatrix() const;
    // World position. Units and most moving things are roots, so those read their own
    // position inline; only objects under a parent walk it.
    inline Vec3 position() const;
    inline void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    // Rotation about z in world space (2D), degrees.
    float worldRotationZ() const;

private:
    friend class SceneObject;
    Vec3 PositionUnderParent() const;
    void SetPositionUnderParent(Vec3 world);
    SceneObject* owner = nullptr;
};

// A world's objects by slot and each slot's generation, which grows when its object goes:
// what references read through (the world is one).
class ObjectSlots {
public:
    SceneObject* Resolve(uint32_t index, uint32_t gen) const {
        return index < slots.size() && generations[index] == gen ? slots[index] : nullptr;
    }

protected:
    std::vector<SceneObject*> slots;  // null for a free slot
    std::vector<uint32_t> generations;
};

// Refers to a scene object; reads as null once the object has been destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    inline ObjectRef(const SceneObject* o);  // NOLINT: implicit from a live object
    SceneObject* Get() const { return objects ? objects->Resolve(index, gen) : nullptr; }  // inline: read everywhere
    SceneObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return objects == o.objects && index == o.index && gen == o.gen; }
    // What the reference was made from, whether or not that object still lives.
    bool IsSet() const { return objects != nullptr; }
    uint32_t Index() const { return index; }
    uint32_t Generation() const { return gen; }

private:
    const ObjectSlots* objects = nullptr;  // the object's world
    uint32_t index = 0;
    uint32_t gen = 0;
};

class SceneObject {
public:
    SceneObject(World& world, std::string&& name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;

    World& world() const { return *owner; }
    uint32_t Index() const { return index; }
    uint32_t Generation() const { return gen; }
    // Grows with every object the world creates: ties in drawing order go by it.
    uint64_t CreationSerial() const { return serial; }
    bool IsTemplate() const { return isTemplate; }
    bool IsDestroyRequested() const { return destroyRequested; }

    // Shown flag of this object, and whether it and every parent are shown.
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const {  // inline: the frame asks it of every updater, every frame
        for (const SceneObject* o = this; o; o = o->parentObj)
            if (!o->active) return false;
        return true;
    }
    void SetActive(bool shown);

    // Hierarchy. Children keep their order; SetParent appends at the end.
    SceneObject* parent() const { return parentObj; }
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    SceneObject* GetChild(int i) const;
    const std::vector<SceneObject*>& Children() const { return children; }
    // First direct child with the tag, or null.
    SceneObject* ChildWithTag(const std::string& t) const;
    // Depth-first search of the subtree (this object excluded) by name.
    SceneObject* FindInChildren(const std::string& childName) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {  // this object first, then depth-first
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* ch : children)
            if (T* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (SceneObject* ch : children) ch->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void StopAllRoutines();

private:
    friend class World;
    friend class ObjectRef;
    friend class Component;
    friend struct Transform;
    void Attach(std::unique_ptr<Component> c);
    // Puts this object last under `newParent` (or among the roots) and nothing else.
    void JoinParent(SceneObject* newParent);

    World* owner;
    const ObjectSlots* slotTable;  // the same world, as references read it
    uint32_t index = 0;
    uint32_t gen = 0;
    uint64_t serial = 0;
    bool active = true;
    bool isTemplate = false;
    bool destroyRequested = false;
    SceneObject* parentObj = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

inline ObjectRef::ObjectRef(const SceneObject* o) {
    if (o) {
        objects = o->slotTable;
        index = o->index;
        gen = o->gen;
    }
}

inline Transform& Component::transform() const { return owner->transform; }
inline World& Component::world() const { return owner->world(); }

inline Vec3 Transform::position() const { return owner->parentObj ? PositionUnderParent() : localPosition; }

inline void Transform::SetPosition(Vec3 world) {
    if (owner->parentObj) SetPositionUnderParent(world);
    else localPosition = world;
}

// A component reference that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c) : obj(c ? &c->gameObject() : nullptr), ptr(c) {}  // NOLINT: implicit
    T* Get() const { return obj.Get() ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return ptr == o.ptr && obj == o.obj; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    ObjectRef obj;
    T* ptr = nullptr;
};

}  // namespace tf
