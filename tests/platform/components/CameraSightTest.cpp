// Whether a camera may see a sphere: what Animators with a culling sphere ask before posing.
#include <gtest/gtest.h>

#include "platform/components/CameraComponent.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

struct Sight_Case {
    const char* what;
    Vec3 center;
    float radius;
    bool seen;
};

class CameraSight : public ::testing::TestWithParam<Sight_Case> {
protected:
    // AnySees asks the cameras in the shared World, so one left behind would change the next
    // case's answer.
    void TearDown() override { World::Main().Clear(); }
};

TEST_P(CameraSight, SpheresInAroundOrOutOfTheView) {
    const Sight_Case& c = GetParam();
    GameObject* eye = World::Main().CreateObject("Eye");
    auto* camera = eye->AddComponent<CameraComponent>();
    // 30 degrees to each side of the axis. The eye is left where it was created, looking along +z.
    camera->settings().fieldOfView = 60;
    // The row at 130 with radius 5 begins at 125, well past this plane.
    camera->settings().farClip = 100;
    EXPECT_EQ(CameraComponent::AnySees(c.center, c.radius, 0), c.seen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraSight,
                         ::testing::Values(Sight_Case{"straight ahead", {0, 0, 10}, 1, true},
                                           Sight_Case{"behind", {0, 0, -10}, 1, false},
                                           Sight_Case{"far to the side", {40, 0, 10}, 1, false},
                                           Sight_Case{"its centre out, its edge in", {7.5f, 0, 10}, 2, true},
                                           Sight_Case{"beyond the far plane", {0, 0, 130}, 5, false},
                                           Sight_Case{"around the eye itself", {0, 0, -0.5f}, 1, true}));

// A plain case on the parameterised fixture: it has no parameter, so GetParam must not be called
// here.
TEST_F(CameraSight, OnlyCamerasThatDrawTheLayerCountAndNoCameraSeesAll) {
    // With no camera at all the answer is yes, so objects are still posed when there is no view to
    // rule them out.
    EXPECT_TRUE(CameraComponent::AnySees({0, 0, -10}, 1, 0)) << "nothing to judge by";
    GameObject* eye = World::Main().CreateObject("Eye");
    auto* camera = eye->AddComponent<CameraComponent>();
    // Bit 5 alone is set, so layer 0 is left out even straight ahead, and layer 5 is seen.
    camera->settings().cullingMask = 1u << 5;
    EXPECT_FALSE(CameraComponent::AnySees({0, 0, 10}, 1, 0));
    EXPECT_TRUE(CameraComponent::AnySees({0, 0, 10}, 1, 5));
    // A switched-off camera does not count, which brings back the no-camera answer for a sphere
    // behind the eye.
    eye->SetActive(false);
    EXPECT_TRUE(CameraComponent::AnySees({0, 0, -10}, 1, 0));
}

}  // namespace
