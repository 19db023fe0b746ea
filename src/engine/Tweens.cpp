#include "engine/Tweens.h"

#include <algorithm>

#include "engine/World.h"

namespace tf {

float Tweens::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::linear: return t;
        case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    }
    return t;
}

uint64_t Tweens::Start(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply,
                       std::function<void()> onComplete) {
    const uint64_t id = nextId++;
    items.push_back({id, ObjectRef(target), target != nullptr, duration, 0.f, ease, std::move(apply),
                     std::move(onComplete), false});
    // A zero-length tween lands at once, as if it had run its whole time.
    if (duration <= 0.f) {
        Item& it = items.back();
        it.dead = true;
        if (it.apply) it.apply(1.f);
        auto done = std::move(it.onComplete);
        if (done) done();
    }
    return id;
}

void Tweens::Kill(uint64_t id) {
    for (Item& it : items)
        if (it.id == id) it.dead = true;
}

void Tweens::KillAllOn(const SceneObject* target) {
    ObjectRef r(target);
    for (Item& it : items)
        if (it.hasTarget && it.target == r) it.dead = true;
}

void Tweens::Step() {
    const float dt = world.time.deltaTime();
    // Tweens started by a completion take part from the next frame.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (items[i].dead) continue;
        if (items[i].hasTarget && !items[i].target.Get()) {
            items[i].dead = true;  // its object is gone: end quietly
            continue;
        }
        items[i].elapsed += dt;
        const float t = items[i].elapsed >= items[i].duration ? 1.f : items[i].elapsed / items[i].duration;
        if (items[i].apply) {
            auto apply = items[i].apply;  // may start tweens (and grow the list)
            apply(Evaluate(items[i].ease, t));
        }
        if (t >= 1.f && !items[i].dead) {
            items[i].dead = true;
            auto done = std::move(items[i].onComplete);
            if (done) done();
        }
    }
    std::erase_if(items, [](const Item& it) { return it.dead; });
}

}  // namespace tf
