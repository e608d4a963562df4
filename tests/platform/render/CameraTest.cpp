/*
 * Projects points to the screen and back through cameras in several poses and compares the results
 * with the geometry they came from. The first two tests build each camera from the pose table,
 * place points in the camera's own space and carry them into the world, so the depth they should
 * get is known beforehand. The others start from a default camera and check pixel rectangles, axis
 * directions and layer masks against fixed numbers.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"

namespace vq {
namespace {

// Half of this, 640 and 360, is written out in the axis test below, so the two change together.
constexpr Vec2 kScreen{1280, 720};

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct Pose {
    const char* name;
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
    Rect viewport;
};

const Pose kPoses[] = {
    {"at origin", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}},
    {"turned and raised", {3, 1.7f, -4}, {15, 40, 0}, 70, {0, 0, 1, 1}},
    {"looking down, narrow", {-2, 10, 5}, {80, -120, 0}, 20, {0, 0, 1, 1}},
    {"right half viewport", {1, 2, 3}, {-10, 200, 5}, 60, {0.5f, 0, 0.5f, 1}},
    {"small corner viewport", {0, 1, 0}, {0, 90, 0}, 45, {0.1f, 0.6f, 0.3f, 0.25f}},
};

// Whatever a pose does not name, such as the near plane, keeps the camera's default.
Camera Make(const Pose& pose) {
    Camera camera;
    camera.position = pose.position;
    camera.rotation = Quat::Euler(pose.euler);
    camera.fieldOfView = pose.fieldOfView;
    camera.viewport = pose.viewport;
    return camera;
}

TEST(Camera, WorldToScreenAndBackReturnTheSamePoint) {
    // These are in camera space with z along the view, so local.z is the depth that the projection
    // must report.
    const Vec3 offsets[] = {{0, 0, 5}, {1, -0.5f, 12}, {-3, 2, 40}, {0.2f, 0.1f, 0.9f}};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Camera camera = Make(pose);
        for (Vec3 local : offsets) {
            Vec3 world = camera.position + camera.rotation * local;
            Vec3 screen = camera.WorldToScreenPoint(world, kScreen);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << "depth is the distance along the view";
            // The tolerance grows with depth, because the same rounding error in pixels covers
            // more of the world farther away: 0.08 at depth 40 but 0.0018 at 0.9.
            ExpectNear(camera.ScreenToWorldPoint(screen, kScreen), world, 2e-3f * local.z);
        }
    }
}

TEST(Camera, RayThroughAProjectedPixelPassesThroughThePoint) {
    const Vec3 offsets[] = {{0, 0, 5}, {2, 1, 8}, {-4, -3, 20}};
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Camera camera = Make(pose);
        for (Vec3 local : offsets) {
            Vec3 world = camera.position + camera.rotation * local;
            Vec3 screen = camera.WorldToScreenPoint(world, kScreen);
            Ray ray = camera.ScreenPointToRay({screen.x, screen.y}, kScreen);
            EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-4f);
            // The dot product is a distance along the ray only because the direction has unit
            // length, checked just above. PointAt(along) is then the point of the ray nearest to
            // the target.
            float along = Dot(world - ray.origin, ray.direction);
            EXPECT_GT(along, 0);
            ExpectNear(ray.PointAt(along), world, 2e-3f * local.z);
            // Measured along the view axis, not along the ray: a slanted ray starts farther from
            // the camera than nearClip, yet still on the near plane.
            EXPECT_NEAR(Dot(ray.origin - camera.position, camera.Forward()), camera.nearClip, 1e-3f)
                << "rays start on the near plane";
        }
    }
}

// The viewport is given in fractions of the screen. In the last case x is 0.25 * 1280 = 320 and y
// is 0.5 * 720 = 360, at 640 by 360 pixels, so the centre falls at (640, 540).
TEST(Camera, ViewportRectangleInPixels) {
    struct Case {
        Rect viewport;
        Rect pixels;
        float aspect;
    } cases[] = {
        {{0, 0, 1, 1}, {0, 0, 1280, 720}, 1280.0f / 720},
        {{0.5f, 0, 0.5f, 1}, {640, 0, 640, 720}, 640.0f / 720},
        {{0.25f, 0.5f, 0.5f, 0.5f}, {320, 360, 640, 360}, 640.0f / 360},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.viewport = c.viewport;
        EXPECT_EQ(camera.PixelRect(kScreen), c.pixels);
        EXPECT_FLOAT_EQ(camera.Aspect(kScreen), c.aspect);
        // Straight ahead lands in the middle of the viewport, not of the screen.
        Vec3 centre = camera.WorldToScreenPoint(Vec3{0, 0, 10}, kScreen);
        EXPECT_NEAR(centre.x, c.pixels.x + c.pixels.width / 2, 1e-3f);
        EXPECT_NEAR(centre.y, c.pixels.y + c.pixels.height / 2, 1e-3f);
    }
}

TEST(Camera, ScreenAxesFollowTheEngineConvention) {
    Camera camera;
    Vec3 upRight = camera.WorldToScreenPoint({1, 1, 10}, kScreen);
    EXPECT_GT(upRight.x, 640) << "+x is right on screen";
    EXPECT_GT(upRight.y, 360) << "+y is up, screen y counts from the bottom";
    Vec3 behind = camera.WorldToScreenPoint({0, 0, -5}, kScreen);
    EXPECT_LT(behind.z, 0) << "a point behind the camera has negative depth";
    // The top edge of the view is fieldOfView / 2 above the axis.
    float top = std::tan(30 * kDeg2Rad) * 10;
    // With the default 60 degree view, tan(30°) * 10 is about 5.77, the highest visible point at
    // depth 10, which must land on the top row at 720.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}, kScreen).y, 720, 1e-2f);
}

TEST(Camera, CullingMaskSelectsLayers) {
    Camera camera;
    camera.cullingMask = (1u << 0) | (1u << 8);
    EXPECT_TRUE(camera.SeesLayer(0));
    EXPECT_TRUE(camera.SeesLayer(8));
    EXPECT_FALSE(camera.SeesLayer(5));
    // Layers outside 0 to 31 have no bit in the mask, and shifting a 32-bit value by such an
    // amount is undefined in C++, so they have to give a plain false.
    EXPECT_FALSE(camera.SeesLayer(-1));
    EXPECT_FALSE(camera.SeesLayer(32));
}

}  // namespace
}  // namespace vq
