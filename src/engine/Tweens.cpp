/*
 * Runs timed callables on the game clock. Once a frame Step adds the frame's time to the running
 * tweens, and Advance turns elapsed over duration into eased progress, calls the tween's callable
 * and, at the end, its completion. Both may start or kill tweens while they run, so killing only
 * marks an item, items are reached by index after a call, and removal waits for the end of Step.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "engine/World.h"

namespace tf {

float Tweens::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::linear: return t;
        // The two halves meet at 0.5: a t of 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    }
    return t;
}

uint64_t Tweens::Start(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply,
                       std::function<void()> onComplete) {
    const uint64_t id = nextId++;
    const int64_t micros = duration > 0.f ? GameTime::ToMicros(duration) : 0;
    const uint32_t slot = StoreApply(std::move(apply));
    items.push_back({id, ObjectRef(target), target != nullptr, false, false, ease, micros, handOver,
                     world.time.frameCount(), slot, std::move(onComplete)});
    // When a completion runs 10 ms late, a 50 ms tween it starts is already 10 ms in and is
    // applied here at t = 0.2, not a frame later. A tween that ends here is dead before its id is
    // returned, so SetOnComplete can't reach it; its completion must be passed to Start.
    if (handOver > 0 || micros == 0) Advance(items.size() - 1);
    return id;
}

uint64_t Tweens::StartLook(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply) {
    if (world.drawn) return Start(target, duration, ease, std::move(apply));
    if (apply) apply(Evaluate(ease, 1.f));
    return 0;
}

uint32_t Tweens::StoreApply(std::function<void(float)> apply) {
    if (!freeApplies.empty()) {
        const uint32_t slot = freeApplies.back();
        freeApplies.pop_back();
        applies[slot] = std::move(apply);
        return slot;
    }
    applies.push_back(std::move(apply));
    return static_cast<uint32_t>(applies.size() - 1);
}

Tweens::Item* Tweens::Find(uint64_t id) {
    for (Item& it : items)
        if (it.id == id && !it.dead) return &it;
    return nullptr;
}

const Tweens::Item* Tweens::Find(uint64_t id) const {
    for (const Item& it : items)
        if (it.id == id && !it.dead) return &it;
    return nullptr;
}

// Erasing the item here would shift the indexes that Step and Advance are working with. Its
// callable and captures live on until a sweep in Step.
void Tweens::Kill(uint64_t id) {
    if (Item* it = Find(id)) it->dead = true;
}

void Tweens::KillAllOn(const SceneObject* target) {
    ObjectRef r(target);
    // hasTarget leaves out tweens that were started without an object.
    for (Item& it : items)
        if (it.hasTarget && it.target == r) it.dead = true;
}

bool Tweens::IsActive(uint64_t id) const { return Find(id) != nullptr; }

void Tweens::SetIgnoreTimeScale(uint64_t id, bool ignore) {
    if (Item* it = Find(id)) it->ignoreTimeScale = ignore;
}

void Tweens::SetOnComplete(uint64_t id, std::function<void()> onComplete) {
    if (Item* it = Find(id)) it->onComplete = std::move(onComplete);
}

std::size_t Tweens::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](const Item& it) { return !it.dead; }));
}

bool Tweens::AnyOn(const SceneObject* target) const {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& it) { return !it.dead && it.hasTarget && it.target.Get() == target; });
}

// Looks items[i] up again after each call, because a tween started there may reallocate the
// vector. The reference to apply stays valid in the deque, and its slot isn't reused before Step's
// sweep.
void Tweens::Advance(std::size_t i) {
    const bool done = items[i].elapsed >= items[i].duration;
    const float t = done ? 1.f : static_cast<float>(static_cast<double>(items[i].elapsed) / items[i].duration);
    if (const auto& apply = applies[items[i].apply]) apply(Evaluate(items[i].ease, t));
    // apply may have killed its own tween, in which case no completion follows.
    if (!done || items[i].dead) return;
    // Marked dead first, so IsActive is already false inside the completion. The callable is moved
    // out because items may be reallocated while it runs.
    items[i].dead = true;
    std::function<void()> onComplete = std::move(items[i].onComplete);
    if (!onComplete) return;
    // Completions can nest: a tween started in one may end at once and complete inside it, so the
    // outer value has to come back afterwards.
    const int64_t saved = handOver;
    handOver = items[i].elapsed - items[i].duration;
    onComplete();
    handOver = saved;
}

void Tweens::Step() {
    const int64_t scaled = world.time.DeltaMicros();
    const int64_t real = world.time.RealDeltaMicros();
    const int64_t frame = world.time.frameCount();
    bool anyDead = false;
    // Tweens started during this step take part from the next frame.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Item& it = items[i];
        if (it.dead) {
            anyDead = true;
            continue;
        }
        if (it.hasTarget && !it.target.Get()) {
            it.dead = anyDead = true;  // its object is gone: end quietly
            continue;
        }
        if (it.startFrame == frame) continue;  // started this frame: its time begins now
        it.elapsed += it.ignoreTimeScale ? real : scaled;
        Advance(i);
        anyDead = anyDead || items[i].dead;
    }
    if (!anyDead) return;
    // The predicate also gives the slot back; setting it to nullptr releases what the callable
    // captured.
    std::erase_if(items, [this](const Item& it) {
        if (!it.dead) return false;
        applies[it.apply] = nullptr;
        freeApplies.push_back(it.apply);
        return true;
    });
}

}  // namespace tf
