#include "engine/Camera.h"

#include "engine/World.h"

namespace tf {

void Camera::Awake() {
    if (!world().mainCamera) world().mainCamera = this;
}

void Camera::OnDestroy() {
    if (world().mainCamera == this) world().mainCamera = nullptr;
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const { return WorldToScreenPoint(p, gameObject().world().screen); }

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    const Screen& s = gameObject().world().screen;
    const Vec3 c = gameObject().transform.position();
    const float unitsPerPixel = 1.f / PixelsPerUnit(s);
    return {(p.x - s.width * 0.5f) * unitsPerPixel + c.x, (p.y - s.height * 0.5f) * unitsPerPixel + c.y, p.z + c.z};
}

}  // namespace tf
