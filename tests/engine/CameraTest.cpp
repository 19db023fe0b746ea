#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Camera.h"
#include "engine/Random.h"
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

// The units' screen clamp asks OnScreen instead of mapping every unit every frame: it must give
// the mapping's answer to the bit, also a float away from an edge, and follow the camera when it
// moves or zooms and the screen when it turns.
TEST(CameraTest, OnScreenAnswersAsTheMappingDoes) {
    World world;
    SceneObject& o = world.Create("camera");
    Camera& cam = o.AddComponent<Camera>();
    Random random(5);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    auto mapped = [&](Vec3 p) {
        const Vec3 q = cam.WorldToScreenPoint(p, world.screen);
        const float w = static_cast<float>(world.screen.width), h = static_cast<float>(world.screen.height);
        return !(q.x > w) && !(q.x < 0) && !(q.y > h) && !(q.y < 0) && !std::isnan(q.x) && !std::isnan(q.y);
    };
    const Screen screens[] = {{1280, 720}, {720, 1280}, {1024, 1024}, {1, 1}, {0, 0}};
    for (int view = 0; view < 300; ++view) {
        world.screen = screens[view % 5];
        o.transform.localPosition = {random.Range(-40.f, 40.f), random.Range(-15.f, 15.f), -10};
        cam.orthographicSize = view % 17 == 0 ? 0.f : view % 29 == 0 ? nan : random.Range(0.5f, 12.f);
        cam.minAspect = view % 2 ? 1.6f : 0.f;
        const Vec3 lo = cam.ScreenToWorldPoint({0, 0, 0});
        const Vec3 hi = cam.ScreenToWorldPoint({static_cast<float>(world.screen.width),
                                                static_cast<float>(world.screen.height), 0});
        std::vector<float> xs{lo.x, hi.x, -inf, inf, nan, 0.f, -0.f}, ys{lo.y, hi.y, -inf, inf, nan, 0.f, -0.f};
        for (int i = 0; i < 20; ++i) {
            xs.push_back(random.Range(lo.x - 3, hi.x + 3));
            ys.push_back(random.Range(lo.y - 3, hi.y + 3));
        }
        for (std::vector<float>* axis : {&xs, &ys})  // up to four floats either side of each edge
            for (float edge : {(*axis)[0], (*axis)[1]}) {
                float up = edge, down = edge;
                for (int k = 0; k < 4; ++k) {
                    axis->push_back(up = std::nextafter(up, inf));
                    axis->push_back(down = std::nextafter(down, -inf));
                }
            }
        for (float x : xs)
            for (float y : ys) {
                const Vec3 p{x, y, 0};
                ASSERT_EQ(cam.OnScreen(p, world.screen), mapped(p)) << view << ": " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace tf
