/*
 * Hangs a dynamic arm from a kinematic torso by a shoulder joint and checks its droop after
 * swinging, its release when the joint or torso is removed, and the refusal of unusable joints.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace vq {
namespace {

using test::AddBox;
using test::Dynamic;
using test::kFrame;

// `world` is declared first because the initialisers of the other members add to it. The shoulder
// at x = 0.5 lies in the gap between the torso's side at 0.2 and the arm's end at 0.6.
struct Ragdoll {
    PhysicsWorld world;
    ColliderId torso = AddBox(world, {0, 5, 0}, {0.4f, 0.4f, 0.4f}, test::Kinematic());
    ColliderId arm = AddBox(world, {1, 5, 0}, {0.8f, 0.2f, 0.2f}, Dynamic(1));

    /// Angle of the arm below the horizontal after it has had time to swing, in degrees.
    float DroopAfter(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
        Vec3 arm = world.GetPose(this->arm).position - Vec3{0.5f, 5, 0};
        // A level arm gives 0 and one hanging straight down gives 90; y is negated so that
        // drooping counts as positive.
        return std::atan2(-arm.y, arm.x) * kRad2Deg;
    }
    float ShoulderGap() const { return Distance(world.GetPose(arm).position, {0.5f, 5, 0}); }
};

TEST(PhysicsJoints, EachKindHoldsTheArmWithinItsLimits) {
    struct Case {
        JointKind kind;
        float lower, upper, swing;
        float minDroop, maxDroop;
    };
    // Gravity swings the arm down to its limit, so 20 and 30 degrees stop it early. With 100 the
    // limit is out of reach and it hangs at about 90.
    const Case cases[] = {
        {JointKind::Fixed, 0, 0, 0, -2, 2},
        {JointKind::Hinge, -20, 20, 0, 15, 25},
        {JointKind::Hinge, -100, 100, 0, 80, 100},
        {JointKind::ConeTwist, 0, 0, 30, 25, 36},
    };
    for (const Case& c : cases) {
        Ragdoll doll;
        JointDesc joint;
        joint.kind = c.kind;
        joint.a = doll.torso;
        joint.b = doll.arm;
        joint.anchor = {0.5f, 5, 0};
        joint.axis = c.kind == JointKind::Hinge ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        joint.lowerAngle = c.lower;
        joint.upperAngle = c.upper;
        joint.swingAngle = c.swing;
        joint.twistAngle = 10;
        ASSERT_TRUE(doll.world.AddJoint(joint));
        float droop = doll.DroopAfter(180);
        EXPECT_GE(droop, c.minDroop) << static_cast<int>(c.kind) << " " << c.upper << " " << c.swing;
        EXPECT_LE(droop, c.maxDroop) << static_cast<int>(c.kind) << " " << c.upper << " " << c.swing;
        EXPECT_NEAR(doll.ShoulderGap(), 0.5f, 0.05f) << "still attached";
    }
}

TEST(PhysicsJoints, RemovingTheJointOrABodyLetsThePartFall) {
    for (bool removeBody : {false, true}) {
        Ragdoll doll;
        JointDesc joint;
        joint.kind = JointKind::Fixed;
        joint.a = doll.torso;
        joint.b = doll.arm;
        joint.anchor = {0.5f, 5, 0};
        JointId id = doll.world.AddJoint(joint);
        doll.DroopAfter(30);
        if (removeBody)
            doll.world.Remove(doll.torso);
        else
            doll.world.RemoveJoint(id);
        // Removing a body must take its joint with it, so the id is gone either way.
        EXPECT_FALSE(doll.world.Exists(id));
        doll.DroopAfter(60);
        EXPECT_LT(doll.world.GetPose(doll.arm).position.y, 4.0f);
    }
}

TEST(PhysicsJoints, RefusesJointsWithoutTwoBodies) {
    Ragdoll doll;
    ColliderId wall = AddBox(doll.world, {5, 0, 0}, {1, 1, 1});
    JointDesc joint;
    joint.a = doll.arm;
    for (ColliderId other : {wall, doll.arm, ColliderId{999}}) {
        joint.b = other;
        EXPECT_FALSE(doll.world.AddJoint(joint));
    }
    joint.b = doll.torso;
    // Both bodies are valid now, so the zero axis alone must cause the refusal.
    joint.axis = {};
    EXPECT_FALSE(doll.world.AddJoint(joint));
}

}  // namespace
}  // namespace vq
