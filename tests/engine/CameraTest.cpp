#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/World.h"

namespace tf {
namespace {

TEST(CameraTest, WorldAndScreenPointsRoundTrip) {
    World world;
    world.screen = {1280, 720};
    SceneObject& o = world.Create("camera");
    o.transform.localPosition = {3, 1, -10};
    Camera& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 5;
    EXPECT_EQ(world.mainCamera, &cam);

    const Vec3 centre = cam.WorldToScreenPoint({3, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    const Vec3 top = cam.WorldToScreenPoint({3, 6, 0});  // half the height above the centre
    EXPECT_FLOAT_EQ(top.y, 720);

    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.5f, 3.25f, 0}, Vec3{38.25f, 8.76f, 0}}) {
        for (float size : {5.f, 2.5f}) {
            cam.orthographicSize = size;
            const Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-4f);
            EXPECT_NEAR(back.y, p.y, 1e-4f);
        }
    }
    // Screen origin bottom left: the bottom-left pixel is below and left of the camera.
    const Vec3 corner = cam.ScreenToWorldPoint({0, 0, 0});
    EXPECT_LT(corner.x, 3);
    EXPECT_LT(corner.y, 1);
}

}  // namespace
}  // namespace tf
