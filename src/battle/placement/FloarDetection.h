#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace tf {

class HeroLogic;
struct Collider2D;

// A placement cell: occupied by the first hero whose collider enters its trigger area,
// free again when that hero (or anyone, while it has no target) leaves.
class FloarDetection : public ComponentOf<FloarDetection> {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    HeroLogic* Target() const;
    void Occupy(HeroLogic* hero);
    void Free();

    bool isEmpty = true;
    Ref<HeroLogic> target;
    Collider2D* coll = nullptr;
};

}  // namespace tf
