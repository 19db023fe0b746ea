/*
 * Asks the supplied loader for the configured scene, or logs its number without one.
 */
#include "battle/effects/EmptyScene.h"

#include <string>

#include "engine/World.h"

namespace tf {

void EmptyScene::Start() {
    if (loadSceneAsync) loadSceneAsync(sceneNumber);
    else world().log.Info("No scene loader for scene " + std::to_string(sceneNumber));
}

}  // namespace tf
