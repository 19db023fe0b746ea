#pragma once
#include <functional>

#include "engine/Component.h"

namespace tf {

// The tiny start-up scene: as soon as it runs it starts loading the game scene in the
// background. The frontend supplies the loader.
class EmptyScene : public ComponentOf<EmptyScene> {
public:
    int sceneNumber = 1;
    std::function<void(int sceneNumber)> loadSceneAsync;

    void Start() override;
};

}  // namespace tf
