#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace tf {

class World;

// `inOutQuad` is the default curve of every tween helper; `linear` moves evenly.
enum class Ease { linear, inOutQuad };

// What a tween changes. `looks`: only how something is drawn (a colour, a floating number's
// rise), nothing a rule or a log reads, and nothing waits for its end; in a world that is
// not drawn it lands at once. `rules`: anything else (a unit pushed back, the camera).
enum class TweenUse { rules, looks };

// Tweening on game time: a tween does not move while the time scale is 0.
// - A tween started during a frame begins at that frame's time, so one of length d that
//   starts next to a `Wait(d)` lands on the frame the wait ends.
// - A tween on an object that has been destroyed ends quietly (no completion).
// - Time past the end is handed on: tweens started by a completion begin that much in.
// - Stepping allocates nothing; starting one may (the callables).
class Tweens {
public:
    explicit Tweens(World& world) : world(world) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The general form: `apply(t)` is called with the eased progress 0..1 every frame.
    // Returns an id that Kill() and the setters take. A duration of 0 or less lands at once.
    uint64_t Start(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply,
                   std::function<void()> onComplete = {});
    // A tween of looks: where the world is not drawn it is applied at its end at once and
    // returns 0, which no tween has; otherwise it is Start without a completion.
    uint64_t StartLook(SceneObject* target, float duration, Ease ease, std::function<void(float)> apply);
    void Kill(uint64_t id);
    void KillAllOn(const SceneObject* target);
    bool IsActive(uint64_t id) const;
    // Progress on real time, for what must move while the game is paused.
    void SetIgnoreTimeScale(uint64_t id, bool ignore = true);
    void SetOnComplete(uint64_t id, std::function<void()> onComplete);
    std::size_t ActiveCount() const;
    // A live tween moves or tints this object.
    bool AnyOn(const SceneObject* target) const;

    void Step();  // once per frame, after routines

    static float Evaluate(Ease ease, float t);

private:
    struct Item {
        uint64_t id;
        ObjectRef target;
        bool hasTarget;
        bool dead;
        bool ignoreTimeScale;
        Ease ease;
        int64_t duration;  // microseconds, like the game clock, so nothing drifts
        int64_t elapsed;
        int64_t startFrame;
        uint32_t apply;  // index into `applies`
        std::function<void()> onComplete;
    };
    Item* Find(uint64_t id);
    const Item* Find(uint64_t id) const;
    // Applies the item's progress; completes it when it has reached the end.
    void Advance(std::size_t index);

    uint32_t StoreApply(std::function<void(float)> apply);

    World& world;
    std::vector<Item> items;
    // The per-frame callables live apart, in storage that keeps its place as it grows:
    // one may start tweens while it runs. Freed places are reused.
    std::deque<std::function<void(float)>> applies;
    std::vector<uint32_t> freeApplies;
    uint64_t nextId = 1;
    int64_t handOver = 0;  // time past the end of the tween completing right now
};

}  // namespace tf
