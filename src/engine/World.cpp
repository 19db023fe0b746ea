/*
 * Makes, copies, starts, updates and destroys the objects of a scene. Objects live in numbered
 * slots that are used again after a destroy, each reuse under a new generation number. Instantiate
 * copies a tree, remaps its references and wakes it, which queues its components in pendingStart;
 * Frame starts those that are shown and enabled and joins them to the update lists. Destroy only
 * marks and queues an object, and FlushDestroyed takes it apart after the late updates.
 */
#include "engine/World.h"

#include <algorithm>
#include <new>
#include <utility>

namespace tf {

World::World() = default;

World::~World() {
    // Routines first: their frames may refer to objects.
    scheduler.StopAll();
    // A full pass before any object dies, because a routine on one object may refer to another.
    for (SceneObject* s : slots)
        if (s)
            for (auto& c : s->components) c->StopAllRoutines();
    for (SceneObject*& s : slots)
        if (s) {
            // Objects are built by placement new in raw bytes, so freeing the blocks would not run
            // their destructors.
            s->~SceneObject();
            s = nullptr;
        }
    slots.clear();
    roots.clear();
}

SceneObject& World::NewObject(std::string&& name, bool asTemplate) {
    uint32_t index;
    if (!freeSlots.empty()) {
        // The slot freed last is used first, and its bytes are built over again without a new
        // block.
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        // Slots grow one at a time, so a block is added exactly when the last is full: index 64
        // opens the second block, and index 70 is place 6 in it.
        if (index % kBlockObjects == 0) blocks.emplace_back(new ObjectPlace[kBlockObjects]);
        slots.push_back(nullptr);
        roots.push_back(0);
        generations.push_back(1);
    }
    void* place = blocks[index / kBlockObjects][index % kBlockObjects].bytes;
    slots[index] = new (place) SceneObject(*this, std::move(name));
    SceneObject& o = *slots[index];
    o.index = index;
    // DestroyNow raises the slot's generation, so this object carries another number than the one
    // that held the slot before.
    o.gen = generations[index];
    o.isTemplate = asTemplate;
    // Needs index and isTemplate set. There is no parent yet, so anything but a template is marked
    // as a root here.
    NoteParent(o);
    o.serial = ++nextSerial;
    ++liveObjects;
    return o;
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
    // A child made under a template is itself a template, so it is not marked as a root or found
    // by name or tag.
    SceneObject& o = NewObject(std::move(name), parent && parent->isTemplate);
    // A new object holds nothing that waits to start, so it need not be looked at again as
    // a moved one is.
    if (parent) o.JoinParent(parent);
    return o;
}

SceneObject& World::CreateTemplate(std::string name) { return NewObject(std::move(name), true); }

// Copies the object and everything below it, noting each original and its copy in map. Nothing is
// woken here: references inside the copies still need remapping, which can only be done once the
// whole tree is in the map.
SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent, CloneMap& map, bool asTemplate) {
    SceneObject& copy = NewObject(std::string(original.name), asTemplate);
    map[&original] = &copy;
    copy.tag = original.tag;
    copy.active = original.active;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localEulerAngles = original.transform.localEulerAngles;
    copy.transform.localScale = original.transform.localScale;
    if (parent) {
        copy.parentObj = parent;
        // NewObject marked the copy as a root; with the parent set, this clears the mark.
        NoteParent(copy);
        parent->children.push_back(&copy);
    }
    copy.components.reserve(original.components.size());
    copy.children.reserve(original.children.size());
    for (const auto& c : original.components) {
        std::unique_ptr<Component> cc = c->Clone();
        // A clone must not keep the original's owner, routines or progress; with both flags false
        // it is woken and started on its own.
        cc->owner = &copy;
        cc->routines.clear();
        cc->started = false;
        cc->awoken = false;
        copy.components.push_back(std::move(cc));
    }
    for (const SceneObject* ch : original.children) CopyTree(*ch, &copy, map, asTemplate);
    return copy;
}

// Wakes an object's components before its children's, parents first.
void World::AwakeTree(SceneObject& o) {
    for (auto& c : o.components) {
        RegisterComponent(c.get());
        // DestroyNow calls OnDestroy only on components with this flag, so copies inside
        // templates, which never wake, get none.
        c->awoken = true;
        c->Awake();
    }
    // Walks a copy of the list, as an Awake may add or move children.
    for (SceneObject* ch : std::vector<SceneObject*>(o.children)) AwakeTree(*ch);
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    const bool asTemplate = parent && parent->isTemplate;
    SceneObject& root = CopyTree(original, parent, map, asTemplate);
    // Runs over all copies before the first Awake, so that no Awake sees a reference still
    // pointing into the original.
    for (auto& [from, to] : map)
        for (auto& c : to->components) c->RemapReferences(map);
    if (!asTemplate) AwakeTree(root);
    return root;
}

SceneObject& World::Instantiate(const SceneObject& original, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    CloneMap map;
    const bool asTemplate = parent && parent->isTemplate;
    SceneObject& root = CopyTree(original, parent, map, asTemplate);
    // Placed before AwakeTree, so Awake already finds the final position and angles.
    root.transform.SetPosition(position);
    root.transform.localEulerAngles = eulerAngles;
    for (auto& [from, to] : map)
        for (auto& c : to->components) c->RemapReferences(map);
    if (!asTemplate) AwakeTree(root);
    return root;
}

void World::RegisterComponent(Component* c) {
    // In an undrawn world a component that updates only looks counts as having no updates; without
    // a Start either, it is never queued.
    const bool updates = (c->wantsUpdate || c->wantsLateUpdate) && (drawn || !c->updatesOnlyLooks);
    if (!c->wantsStart && !updates) {
        c->started = true;  // nothing to start, nothing to update: no need to watch it
        return;
    }
    // Updates are joined at Start: pooled copies that are never shown never cost a frame.
    pendingStart.push_back(c);
}

void World::Destroy(SceneObject* object) {
    // The flag makes repeated requests harmless. It also keeps the object's own components from
    // starting or updating for the rest of the frame.
    if (!object || object->destroyRequested) return;
    object->destroyRequested = true;
    pendingDestroy.push_back(object);
}

std::vector<SceneObject*> World::FindObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* s : slots)
        if (s && !s->isTemplate && s->tag == tag && s->activeInHierarchy()) out.push_back(s);
    return out;
}

// If several shown objects share the name, the one in the lowest slot is returned, which need not
// be the oldest, as slots are reused.
SceneObject* World::Find(const std::string& name) const {
    for (SceneObject* s : slots)
        if (s && !s->isTemplate && s->name == name && s->activeInHierarchy()) return s;
    return nullptr;
}

void World::CollectWaiting(SceneObject& root, std::vector<Component*>& out) {
    // Depth first, each object's components before its children, children in order.
    walk.clear();
    walk.push_back(&root);
    while (!walk.empty()) {
        SceneObject& o = *walk.back();
        walk.pop_back();
        for (auto& c : o.components)
            if (c->waitingToStart) {
                // Cleared on collection, so an object reached twice, by itself and through a shown
                // parent, adds its components once.
                c->waitingToStart = false;
                out.push_back(c.get());
            }
        // Pushed in reverse because the stack pops from the back: children A, B go in as B, A, and
        // A's whole subtree comes out before B.
        walk.insert(walk.end(), o.children.rbegin(), o.children.rend());
    }
}

bool World::TakesUpdate(const Component* c) {
    // A component joins the update lists as it starts, so every one there has started; a
    // destroyed one is left as null until the end of the frame.
    return c && c->enabled && !c->owner->destroyRequested && c->owner->activeInHierarchy();
}

void World::Frame(double deltaSeconds) {
    time.Step(deltaSeconds);

    // Start before the first update; components added during this frame start next frame.
    starting.clear();
    // The swap leaves pendingStart empty, so objects made inside a Start queue there and not in
    // the list being walked.
    starting.swap(pendingStart);
    starting.insert(starting.end(), waitingDisabled.begin(), waitingDisabled.end());
    waitingDisabled.clear();
    for (const ObjectRef& r : shownObjects)
        if (SceneObject* o = r.Get()) CollectWaiting(*o, starting);
    shownObjects.clear();
    for (Component* c : starting) {
        if (c->started) continue;
        if (!c->owner || c->owner->destroyRequested) continue;
        if (!c->owner->activeInHierarchy()) {
            // The component is now in no list; only the flag remembers it until CollectWaiting
            // passes its object.
            c->waitingToStart = true;  // starts once it is shown
            continue;
        }
        if (!c->enabled) {
            waitingDisabled.push_back(c);
            continue;
        }
        // Set before Start, and the lists are joined first too, so the first Update can follow in
        // this same frame.
        c->started = true;
        const bool updates = drawn || !c->updatesOnlyLooks;
        if (c->wantsUpdate && updates) updaters.push_back(c);
        if (c->wantsLateUpdate && updates) lateUpdaters.push_back(c);
        c->Start();
    }

    // Updaters registered during the walk take part from the next frame.
    const std::size_t n = updaters.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = updaters[i]; TakesUpdate(c)) c->Update();
    scheduler.RunDue();
    tweens.Step();
    physics.Step();
    const std::size_t m = lateUpdaters.size();
    for (std::size_t i = 0; i < m; ++i)
        if (Component* c = lateUpdaters[i]; TakesUpdate(c)) c->LateUpdate();
    // Last of the object work, so pointers to objects destroyed during this frame hold until here.
    FlushDestroyed();
    input.EndFrame();
}

void World::RunFrames(int n, double frameTime) {
    for (int i = 0; i < n; ++i) Frame(frameTime);
}

void World::RunFor(double gameSeconds, double frameTime) {
    // For gameSeconds 2 the loop ends after 2 s of game time, or at 2 * 1000 + 10 = 2010 s on the
    // real clock.
    const int64_t end = time.NowMicros() + GameTime::ToMicros(gameSeconds);
    // Bounded so a paused game (time scale 0) cannot hang a test.
    const int64_t realLimit = time.RealNowMicros() + GameTime::ToMicros(gameSeconds * 1000 + 10);
    while (time.NowMicros() < end && time.RealNowMicros() < realLimit) Frame(frameTime);
}

void World::DestroyNow(SceneObject* o) {
    // Children go before their parent, from a copy of the list so that changes to it cannot upset
    // the walk.
    for (SceneObject* ch : std::vector<SceneObject*>(o->children)) DestroyNow(ch);
    for (auto& c : o->components) {
        c->StopAllRoutines();
        if (c->awoken) c->OnDestroy();
        // Stopped a second time because OnDestroy may have started new routines.
        c->StopAllRoutines();
    }
    for (auto& c : o->components) {
        // Nulled, not erased, so the other entries keep their positions; FlushDestroyed closes the
        // gaps.
        std::replace(updaters.begin(), updaters.end(), c.get(), static_cast<Component*>(nullptr));
        std::replace(lateUpdaters.begin(), lateUpdaters.end(), c.get(), static_cast<Component*>(nullptr));
        std::erase(pendingStart, c.get());
        std::erase(waitingDisabled, c.get());
    }
    updaterListsDirty = true;
    tweens.KillAllOn(o);
    const uint32_t idx = o->index;
    ++generations[idx];
    freeSlots.push_back(idx);
    --liveObjects;
    // The slot is emptied before the destructor runs, so a search from there no longer finds the
    // object.
    std::exchange(slots[idx], nullptr)->~SceneObject();
    // ForEachRoot dereferences the slot of every marked root, so an empty slot must not stay
    // marked.
    roots[idx] = 0;
}

void World::FlushDestroyed() {
    // An OnDestroy may request more destroys; they form the next batch and still go this frame. A
    // queued object that already went with its parent gives null.
    while (!pendingDestroy.empty()) {
        std::vector<ObjectRef> batch;
        batch.swap(pendingDestroy);
        // Detach every requested object first, so each goes exactly once even when
        // a parent and its child were both requested.
        for (ObjectRef& r : batch) {
            SceneObject* o = r.Get();
            if (!o) continue;
            if (o->parentObj) std::erase(o->parentObj->children, o);
            o->parentObj = nullptr;
            NoteParent(*o);
        }
        for (ObjectRef& r : batch)
            if (SceneObject* o = r.Get()) DestroyNow(o);
    }
    if (updaterListsDirty) {
        std::erase(updaters, nullptr);
        std::erase(lateUpdaters, nullptr);
        updaterListsDirty = false;
    }
}

}  // namespace tf
