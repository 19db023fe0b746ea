/*
 * Runs a clock for the current state: Play zeroes it, Update advances it, and NormalizedTime
 * divides it by the state's fixed length.
 */
#include "engine/Animator.h"

#include "engine/World.h"

namespace tf {

void Animator::Play(std::string_view s) {
    state.assign(s.data(), s.size());
    stateTime = 0;
}

float Animator::StateLength(const std::string& s) const {
    struct Length {
        const char* state;
        float seconds;
    };
    static const Length lengths[] = {
        {AnimState::idle, 1.f},     {AnimState::idleBlinking, 1.f}, {AnimState::walking, 0.8f},
        {AnimState::slashing, 0.5f}, {AnimState::hurt, 0.3f},        {AnimState::dying, 0.8f},
    };
    for (const Length& l : lengths)
        if (s == l.state) return l.seconds;
    return 1.f;
}

// Dying at 0.4 seconds gives 0.4 / 0.8 = 0.5; the divisor is never zero, since unknown or empty
// names count as 1 second.
float Animator::NormalizedTime() const { return stateTime / StateLength(state); }

void Animator::Update() {
    if (!enabled) return;
    stateTime += world().time.deltaTime() * speed;
}

}  // namespace tf
