/*
 * Tracks whether one placement cell is taken, driven by trigger events: a "Hero" collider entering
 * an empty cell occupies it, and its leaving frees it.
 */
#include "battle/placement/FloarDetection.h"

#include "engine/Physics2D.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

HeroLogic* HeroOf(const Collider2D& c) {
    const SceneObject& o = c.gameObject();
    return o.tag == "Hero" ? o.GetComponent<HeroLogic>() : nullptr;
}

}  // namespace

HeroLogic* FloarDetection::Target() const { return target.Get(); }

void FloarDetection::Occupy(HeroLogic* hero) {
    isEmpty = false;
    target = hero;
}

void FloarDetection::Free() {
    isEmpty = true;
    target = nullptr;
}

void FloarDetection::OnTriggerEnter2D(Collider2D& other) {
    // A taken cell ignores later heroes, so dragging another unit across it does not replace the
    // target.
    if (other.gameObject().tag != "Hero" || !isEmpty) return;
    Occupy(HeroOf(other));
}

void FloarDetection::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().tag != "Hero") return;
    HeroLogic* hero = HeroOf(other);
    if (!Target() || Target() == hero) Free();
}

}  // namespace tf
