#pragma once
#include "engine/Component.h"

namespace tf {

struct Transform;

// A coin or crystal icon flying to its counter, or dropping into place on a set path.
class FlyCrystall : public ComponentOf<FlyCrystall> {
public:
    Transform* parent = nullptr;
    Transform* target = nullptr;
    Transform* partRotate = nullptr;  // the part that spins while the icon grows or shrinks
    float speedMin = 0.05f;
    float speedMax = 0.1f;
    float speedRotateMin = 1;
    float speedRotateMax = 10;
    float speedScale = 0.01f;
    float ampl = 5;
    float freq = 5;
    float maxCsale = 1;
    float speed = 0;
    float speedRotate = 0;
    float step = 0;
    float startPosX = 0;
    float startPosY = 0;
    bool isBack = false;  // shrink first, grow near the target

    void SetPath(float timeToSetUpMission);
    // The flight to `target`, one step per frame; the icon goes back to the pool on arrival.
    Routine SetPathMoney();

    void RemapReferences(const CloneMap& map) override;

private:
    Routine HideAfter(float time);
    // One grow or shrink step of the flight; the spinning part turns with it.
    void ScaleStep(float by);
};

}  // namespace tf
