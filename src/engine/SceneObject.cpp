/*
 * Computes world-space transforms by walking parent links, and keeps the object tree and component
 * lists in step with the world that owns them. Nothing is cached: each world query starts from the
 * local values and climbs to the root, so moving a parent needs no update of its children.
 * Reparenting and attaching change the object's own links and also notify the world.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace tf {

// ---- Transform

Transform* Transform::parent() const { return owner->parentObj ? &owner->parentObj->transform : nullptr; }
int Transform::childCount() const { return owner->childCount(); }
Transform& Transform::GetChild(int index) const { return owner->GetChild(index)->transform; }

// Each ancestor multiplies on the left, so a point passes through the local matrix first and the
// root's last.
Mat4 Transform::WorldMatrix() const {
    Mat4 m = LocalMatrix();
    for (SceneObject* p = owner->parentObj; p; p = p->parentObj) m = p->transform.LocalMatrix() * m;
    return m;
}

Vec3 Transform::PositionUnderParent() const {
    // Most parents only translate (the field, a canvas root): add offsets without matrices.
    Vec3 p = localPosition;
    for (SceneObject* o = owner->parentObj; o; o = o->parentObj) {
        const Transform& t = o->transform;
        // A turned or scaled ancestor ends the shortcut: `p` is by now in that ancestor's space,
        // so its world matrix finishes the climb. With plain offsets, (1,0,0) under a parent at
        // (5,2,0) gives (6,2,0).
        if (t.localEulerAngles != Vec3{} || t.localScale != Vec3{1, 1, 1})
            return o->transform.WorldMatrix().TransformPoint(p);
        p = p + t.localPosition;
    }
    return p;
}

// Needs a parent; SetPosition checks for one before coming here.
void Transform::SetPositionUnderParent(Vec3 world) {
    localPosition = owner->parentObj->transform.WorldMatrix().Inverse().TransformPoint(world);
}

// Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale it is
// only approximate.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (SceneObject* p = owner->parentObj; p; p = p->parentObj) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
        s.z *= p->transform.localScale.z;
    }
    return s;
}

// The angle comes back within -180 to 180: a turn of 350 reads as -10.
float Transform::worldRotationZ() const {
    const Mat4 m = WorldMatrix();
    return std::atan2(m.m[1], m.m[0]) * 180.f / 3.14159265358979f;
}

// ---- SceneObject

namespace {
// Room made for the first component or child: most objects have a few, and growing one at a
// time was a third of the allocations of building a scene.
constexpr std::size_t kFirstRoom = 4;
}  // namespace

SceneObject::SceneObject(World& world, std::string&& name)
    : name(std::move(name)), owner(&world), slotTable(&world) {
    transform.owner = this;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool shown) {
    if (active == shown) return;
    active = shown;
    if (!shown) return;
    owner->NoteShown(this);
    for (const auto& listener : owner->shownListeners) listener(*this);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parentObj) return;
    owner->NoteShown(this);
    for (SceneObject* p = newParent; p; p = p->parentObj)
        if (p == this) return;  // would make a cycle
    // Read before the links change, since it depends on the old parents. Only position is kept;
    // rotation and scale stay local and so follow the new parent.
    const Vec3 worldPos = transform.position();
    if (parentObj) std::erase(parentObj->children, this);
    JoinParent(newParent);
    if (worldPositionStays) transform.SetPosition(worldPos);
}

// Does not leave the old parent's list; SetParent erases that entry first.
void SceneObject::JoinParent(SceneObject* newParent) {
    parentObj = newParent;
    owner->NoteParent(*this);
    if (newParent) {
        if (newParent->children.capacity() == 0) newParent->children.reserve(kFirstRoom);
        newParent->children.push_back(this);
    }
}

SceneObject* SceneObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children[static_cast<std::size_t>(i)];
}

SceneObject* SceneObject::ChildWithTag(const std::string& t) const {
    for (SceneObject* c : children)
        if (c->tag == t) return c;
    return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// later direct child.
SceneObject* SceneObject::FindInChildren(const std::string& childName) const {
    for (SceneObject* c : children) {
        if (c->name == childName) return c;
        if (SceneObject* f = c->FindInChildren(childName)) return f;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->owner = this;
    Component* raw = c.get();
    if (components.capacity() == 0) components.reserve(kFirstRoom);
    components.push_back(std::move(c));
    if (!isTemplate) {
        owner->RegisterComponent(raw);
        // Set before Awake runs, so code called from there already sees it. Templates skip
        // registration and Awake.
        raw->awoken = true;
        raw->Awake();
    }
}

void SceneObject::StopAllRoutines() {
    for (auto& c : components) c->StopAllRoutines();
}

}  // namespace tf
