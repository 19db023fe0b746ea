#include "engine/Animator.h"

#include "engine/World.h"

namespace tf {

void Animator::Play(const std::string& s) {
    state = s;
    stateTime = 0;
}

void Animator::Update() { stateTime += world().time.deltaTime() * speed; }

}  // namespace tf
