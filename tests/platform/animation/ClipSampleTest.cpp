#include <gtest/gtest.h>

#include "platform/animation/AnimationClip.h"

namespace vq {
namespace {

// Clips made in code, as models' clips are: each channel blends or holds its keys.
TEST(ClipSample, StepChannelsHoldEachKeyAndLinearOnesBlend) {
    AnimationClip::Curve curve;
    curve.position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}};
    curve.scale = {{0, {1, 1, 1}}, {1, {3, 3, 3}}};
    curve.scaleStep = true;
    // The second key is the same turn as the first written the other way round: made into a
    // clip, the two lie on the same side, so nothing turns in between.
    Quat turn = Quat::AngleAxis(90, Vec3::Up());
    curve.rotation = {{0, turn}, {1, {-turn.x, -turn.y, -turn.z, -turn.w}}};
    auto clip = AnimationClip::Make("Hop", {curve}, -1, true);
    EXPECT_FLOAT_EQ(clip->length(), 1);
    EXPECT_TRUE(clip->loop());

    LocalPose pose;
    clip->Sample(0, 0.5f, pose);
    EXPECT_NEAR(pose.position.x, 1, 1e-5f);
    EXPECT_EQ(pose.scale, Vec3::One());
    EXPECT_NEAR(Quat::AngleBetween(pose.rotation, turn), 0, 0.01f);
    clip->Sample(0, 1.0f, pose);
    EXPECT_EQ(pose.scale, (Vec3{3, 3, 3}));
}

}  // namespace
}  // namespace vq
