#include "engine/Camera.h"

#include "engine/World.h"

namespace tf {

void Camera::Awake() {
    if (!world().mainCamera) world().mainCamera = this;
}

void Camera::OnDestroy() {
    if (world().mainCamera == this) world().mainCamera = nullptr;
}

float Camera::PixelsPerUnit(const Screen& s) const {
    if (orthographicSize <= 0 || s.height <= 0) return 1.f;
    const float byHeight = s.height / (2.f * orthographicSize);
    if (minAspect > 0 && s.width < minAspect * s.height) return s.width / (2.f * orthographicSize * minAspect);
    return byHeight;
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const Screen& s = gameObject().world().screen;
    const Vec3 c = gameObject().transform.position();
    const float pixelsPerUnit = PixelsPerUnit(s);
    return {(p.x - c.x) * pixelsPerUnit + s.width * 0.5f, (p.y - c.y) * pixelsPerUnit + s.height * 0.5f, p.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    const Screen& s = gameObject().world().screen;
    const Vec3 c = gameObject().transform.position();
    const float unitsPerPixel = 1.f / PixelsPerUnit(s);
    return {(p.x - s.width * 0.5f) * unitsPerPixel + c.x, (p.y - s.height * 0.5f) * unitsPerPixel + c.y, p.z + c.z};
}

}  // namespace tf
