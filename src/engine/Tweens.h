#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace tf {

class World;

enum class Ease { linear, inOutQuad };

// Tweening on game time. A tween on an object that has been destroyed ends quietly.
class Tweens {
public:
    explicit Tweens(World& world) : world(world) {}

    // The general form: `apply(t)` is called with the eased progress 0..1 every frame.
    // Returns an id that Kill() takes.
    uint64_t Start(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply,
                   std::function<void()> onComplete = {});
    void Kill(uint64_t id);
    void KillAllOn(const SceneObject* target);
    std::size_t ActiveCount() const { return items.size(); }

    void Step();  // once per frame, after routines

    static float Evaluate(Ease ease, float t);

private:
    struct Item {
        uint64_t id;
        ObjectRef target;
        bool hasTarget;
        float duration;
        float elapsed;
        Ease ease;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool dead;
    };
    World& world;
    std::vector<Item> items;
    uint64_t nextId = 1;
};

}  // namespace tf
