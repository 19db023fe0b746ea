#pragma once
#include "engine/Component.h"

namespace tf {

struct Label;

// A floating number over a unit: rises to `hightMove` while its text fades, then goes back
// to the pool. (Inside HeroLogic, whose operation of the same name shows it, write
// tf::DamageNumber for this component.)
class DamageNumber : public ComponentOf<DamageNumber> {
public:
    float timeMove = 1;
    float hightMove = 1.5f;  // local height the number rises to
    Label* textDamage = nullptr;

    // Starts the rise and fade.
    Routine Move();

    void RemapReferences(const CloneMap& map) override;
    void Awake() override;
};

}  // namespace tf
