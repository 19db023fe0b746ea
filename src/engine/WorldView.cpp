/*
 * Copies the camera's position and scale and the screen's size, so a view goes stale once any of
 * them changes.
 */
#include "engine/WorldView.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace tf {

WorldView MakeWorldView(const Camera& camera, const Screen& screen) {
    WorldView v;
    v.cameraAt = camera.transform().position().xy();
    v.width = static_cast<float>(screen.width);
    v.height = static_cast<float>(screen.height);
    v.pixelsPerUnit = camera.PixelsPerUnit(screen);
    return v;
}

}  // namespace tf
