/*
 * Pins the conventions other code builds on: left-handed axes, Euler angles in degrees and a
 * rotation applied as quaternion times vector.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using namespace vq;

static void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerYawTurnsForwardToTheRight) {
    // Left-handed, y up: a yaw of +90 degrees turns forward (z) to the right (x).
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    // A pitch of +90 degrees turns forward down.
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), -Vec3::Up());
}

TEST(Math, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{350, 100, 5}, Vec3{45, 0, 0}, Vec3{0, 270, 0}}) {
        Quat q = Quat::Euler(e);
        // The rotations are compared, not the angles, because one rotation has several spellings:
        // a pitch of 350 is also -10.
        Quat back = Quat::Euler(q.EulerAngles());
        EXPECT_LT(Quat::AngleBetween(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Math, LookRotationFacesTheTarget) {
    Vec3 dir = Vec3{1, 0.5f, -2}.Normalized();
    ExpectNear(Quat::LookRotation(dir) * Vec3::Forward(), dir);
    // Looking straight up leaves no sideways direction from a cross product with the up axis, so
    // this case needs its own answer.
    ExpectNear(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up());
}

TEST(Math, MatrixInverseUndoesTransform) {
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 2, 2});
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6}, 1e-3f);
}
