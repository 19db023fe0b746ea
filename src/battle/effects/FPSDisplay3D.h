#pragma once
#include "engine/Component.h"

namespace tf {

struct Label;

// The frames-per-second label: sampled every `frequency` seconds, shown every frame.
class FPSDisplay3D : public ComponentOf<FPSDisplay3D> {
public:
    FPSDisplay3D() { wantsUpdate = true; }

    float frequency = 1;
    int fps = 0;
    Label* fpsString = nullptr;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Routine FPS();
};

}  // namespace tf
