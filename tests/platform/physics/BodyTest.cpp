/*
 * Checks how bodies move: forces, gravity, explosions, kinematic motion, sweeping, sleep, and the
 * fixed step behind them all. Most tests build a small world, apply one influence, advance it by
 * whole frames and compare with a value worked out by hand. A frame equals one fixed step of 1/60
 * s, so the number of Step calls gives the simulated time. Gravity is switched off where it would
 * blur the result. The last test runs a whole scene twice and compares the poses bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsScene.h"

namespace vq {
namespace {

using test::AddBox;
using test::AddFloor;
using test::AddSphere;
using test::Dynamic;
using test::kFrame;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(PhysicsForces, EachModeChangesVelocityAsItPromises) {
    struct Case {
        ForceMode mode;
        Vec3 afterOneStep;
    };
    const float mass = 2.0f;
    const Vec3 push{12, 0, -6};
    const float step = static_cast<float>(PhysicsWorld::kFixedStep);
    // For mass 2 and a step of 1/60 s the x component of 12 becomes 0.1 as a force, 6 as an
    // impulse and 12 as a velocity change. Only the force depends on the step, and only the
    // velocity change ignores the mass.
    for (Case c : {Case{ForceMode::Force, push * step / mass}, Case{ForceMode::Impulse, push / mass},
                   Case{ForceMode::VelocityChange, push}}) {
        PhysicsWorld world;
        ColliderId body = AddSphere(world, {0, 10, 0}, 0.5f, Dynamic(mass, false));
        world.AddForce(body, push, c.mode);
        ASSERT_EQ(world.Step(kFrame), 1);
        ExpectNear(world.Velocity(body), c.afterOneStep, 1e-4f, "first step");
        // A push acts for one step only. If it stayed stored, this second step would double the
        // velocity.
        world.Step(kFrame);
        ExpectNear(world.Velocity(body), c.afterOneStep, 1e-4f, "the push does not repeat");
    }
}

TEST(PhysicsForces, ForceAtAnOffPointAlsoTurnsTheBody) {
    PhysicsWorld world;
    ColliderId body = AddBox(world, {0, 10, 0}, {1, 1, 1}, Dynamic(1, false));
    // The point lies 0.5 along x from the centre, so the turning effect is (0.5, 0, 0) x (0, 0, 5)
    // = (0, -2.5, 0): about y alone. The check below takes the absolute value and leaves the sign
    // open.
    world.AddForceAtPosition(body, {0, 0, 5}, {0.5f, 10, 0}, ForceMode::Impulse);
    ExpectNear(world.Velocity(body), {0, 0, 5}, 1e-4f);
    Vec3 spin = world.AngularVelocity(body);
    EXPECT_GT(std::abs(spin.y), 1.0f) << "a push on the +x side along z turns it about y";
    EXPECT_NEAR(spin.x, 0, 1e-4f);
}

TEST(PhysicsForces, StaticAndKinematicBodiesIgnoreForces) {
    PhysicsWorld world;
    ColliderId wall = AddBox(world, {0, 0, 0}, {1, 1, 1});
    ColliderId platform = AddBox(world, {3, 0, 0}, {1, 1, 1}, test::Kinematic());
    for (ColliderId id : {wall, platform}) {
        world.AddForce(id, {100, 0, 0}, ForceMode::Impulse);
        world.Step(kFrame);
        EXPECT_EQ(world.Velocity(id), Vec3{});
    }
    // Checked apart from the velocity, so that a platform shifted without gaining speed would be
    // caught too.
    EXPECT_EQ(world.GetPose(platform).position, (Vec3{3, 0, 0}));
}

TEST(PhysicsGravity, SwitchedOffKeepsABodyLevel) {
    PhysicsWorld world;
    ColliderId floating = AddSphere(world, {0, 5, 0}, 0.5f, Dynamic(1, false));
    ColliderId falling = AddSphere(world, {3, 5, 0}, 0.5f, Dynamic(1, true));
    ColliderId switched = AddSphere(world, {6, 5, 0}, 0.5f, Dynamic(1, true));
    world.SetUseGravity(switched, false);
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    EXPECT_FLOAT_EQ(world.GetPose(floating).position.y, 5.0f);
    EXPECT_FLOAT_EQ(world.GetPose(switched).position.y, 5.0f);
    // Sixty steps make one second, so the free fall is 0.5 * 9.81 = 4.905 and y ends near 0.095.
    // The tolerance covers the error of moving in steps.
    EXPECT_NEAR(world.GetPose(falling).position.y, 5.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_FALSE(world.UsesGravity(switched));

    // A world gravity change reaches bodies that use gravity only.
    world.SetGravity({0, 9.81f, 0});
    // Clears the speed gathered on the way down. Half a second of upward gravity then gives about
    // 4.9, clear of the limit of 4.0.
    world.SetVelocity(falling, {});
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    EXPECT_GT(world.Velocity(falling).y, 4.0f);
    EXPECT_FLOAT_EQ(world.GetPose(floating).position.y, 5.0f);
}

TEST(PhysicsExplosion, PushesAwayFromTheLoweredCentreFadingToTheRadius) {
    struct Case {
        Vec3 body;
        float upwards;
        Vec3 expectedVelocity;
    };
    const Vec3 centre{2, 0, 0};
    auto push = [](Vec3 from, Vec3 to, float magnitude) { return (to - from).Normalized() * magnitude; };
    // The strength is 20 * (1 - distance / 3), with the distance taken from the true centre: 1
    // away gives 13.3, 1.5 gives 10, 2.9 gives 0.67 and 3.5 nothing. The upwards value lowers the
    // centre by 0.5 for the direction only, which is why the first two rows have equal strength.
    const Case cases[] = {
        {{3, 0, 0}, 0.0f, {20.0f * (2.0f / 3.0f), 0, 0}},                       // a third of the radius out
        {{3, 0, 0}, 0.5f, push({2, -0.5f, 0}, {3, 0, 0}, 20.0f * (2.0f / 3.0f))},  // lifted, same strength
        {{2, 0, -1.5f}, 0.5f, push({2, -0.5f, 0}, {2, 0, -1.5f}, 10.0f)},          // half way
        {{2, 2.9f, 0}, 0.0f, {0, 20.0f * (0.1f / 3.0f), 0}},                      // near the edge
        {{5.5f, 0, 0}, 0.5f, {0, 0, 0}},                                         // beyond the radius
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        ColliderId part = AddSphere(world, c.body, 0.2f, Dynamic(1, false));
        world.AddExplosionForce(part, 20.0f, centre, 3.0f, c.upwards, ForceMode::Impulse);
        // Read without a step, so the impulse must show in the velocity at once. With a mass of 1
        // the velocity equals the impulse.
        ExpectNear(world.Velocity(part), c.expectedVelocity, 1e-3f,
                   "body at " + std::to_string(c.body.x) + "," + std::to_string(c.body.y) + "," + std::to_string(c.body.z));
    }
}

TEST(PhysicsKinematic, MovedByPoseItPushesADynamicBody) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderId pusher = AddBox(world, {0, 0.5f, 0}, {1, 1, 1}, test::Kinematic());
    ColliderId crate = AddBox(world, {2, 0.5f, 0}, {1, 1, 1}, Dynamic(1));
    for (int i = 1; i <= 90; ++i) {
        // Moving before each step lets the step derive the velocity: 0.05 per 1/60 s is the 3.0
        // checked below, and 90 moves end at 4.5.
        world.SetPosition(pusher, {0.05f * static_cast<float>(i), 0.5f, 0});
        world.Step(kFrame);
    }
    EXPECT_FLOAT_EQ(world.GetPose(pusher).position.x, 4.5f) << "nothing pushes a kinematic body back";
    EXPECT_GT(world.GetPose(crate).position.x, 4.9f) << "the crate was shoved ahead of the pusher";
    EXPECT_NEAR(world.Velocity(pusher).x, 3.0f, 0.01f) << "its velocity follows its moves";
}

TEST(PhysicsKinematic, SwitchingToDynamicLetsItFallFromWhereItWasPlaced) {
    PhysicsWorld world;
    ColliderId part = AddBox(world, {0, 5, 0}, {0.3f, 0.3f, 0.3f}, test::Kinematic());
    // Moved while still kinematic. The fall must start from this height of 6: half a second drops
    // it by about 1.2, to below 5, with x still at 1.
    world.SetPosition(part, {1, 6, 0});
    world.Step(kFrame);
    world.SetKinematic(part, false);
    EXPECT_FALSE(world.IsKinematic(part));
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    Pose pose = world.GetPose(part);
    EXPECT_NEAR(pose.position.x, 1.0f, 1e-3f);
    EXPECT_LT(pose.position.y, 5.0f);
}

TEST(PhysicsContinuous, AFastProjectileStopsAtAThinWallOnlyWhenSwept) {
    for (bool continuous : {false, true}) {
        PhysicsWorld world;
        AddBox(world, {0, 0, 5}, {4, 4, 0.05f});
        RigidBodyDesc shell = Dynamic(0.5f, false);
        shell.continuous = continuous;
        ColliderId id = AddSphere(world, {0, 0, 0}, 0.1f, shell);
        // Covers 2.5 units in one step, far more than the wall's 0.05 and the ball's 0.2 together,
        // so looking for contact only where a step ends can miss the wall.
        world.SetVelocity(id, {0, 0, 150});
        for (int i = 0; i < 10; ++i) world.Step(kFrame);
        if (continuous)
            EXPECT_LT(world.GetPose(id).position.z, 5.0f);
        else
            EXPECT_GT(world.GetPose(id).position.z, 5.0f) << "without sweeping it tunnels (shows the test is sharp)";
    }
}

TEST(PhysicsSleep, RestingBodiesSleepUnlessToldNotToAndForcesWakeThem) {
    for (bool canSleep : {true, false}) {
        PhysicsWorld world;
        AddFloor(world);
        RigidBodyDesc body = Dynamic(1);
        body.canSleep = canSleep;
        ColliderId crate = AddBox(world, {0, 0.5f, 0}, {1, 1, 1}, body);
        // Four seconds are enough for the crate to settle and, where allowed, fall asleep.
        for (int i = 0; i < 240; ++i) world.Step(kFrame);
        EXPECT_EQ(world.IsSleeping(crate), canSleep);
        world.AddForce(crate, {0, 0, 3}, ForceMode::VelocityChange);
        // Asked before the next step, so the force itself has to wake the body.
        EXPECT_FALSE(world.IsSleeping(crate));
        world.Step(kFrame);
        // At speed 3 one frame covers 0.05; the lower limit leaves room for friction with the
        // floor.
        EXPECT_GT(world.GetPose(crate).position.z, 0.02f);
    }
}

TEST(PhysicsStep, FixedStepsAccumulateFrameTime) {
    PhysicsWorld world;
    // Half a frame is too short for a step and is saved up. Adding 0.75 makes 1.25 frames: one
    // step runs and 0.25 remains, which is the interpolation factor.
    EXPECT_EQ(world.Step(0.5 * kFrame), 0);
    EXPECT_NEAR(world.InterpolationFactor(), 0.5f, 1e-4f);
    EXPECT_EQ(world.Step(0.75 * kFrame), 1);
    EXPECT_NEAR(world.InterpolationFactor(), 0.25f, 1e-4f);
    int steps = 0;
    // The quarter frame left over rides along for all 600 frames, so rounding must neither add nor
    // lose a step.
    for (int i = 0; i < 600; ++i) steps += world.Step(kFrame);
    EXPECT_EQ(steps, 600) << "a 1/60 s frame is exactly one step";
    // Five seconds would be 300 steps; the cap keeps one long frame from running them all.
    EXPECT_EQ(world.Step(5.0), PhysicsWorld::kMaxStepsPerFrame);
    EXPECT_EQ(world.Step(-1.0), 0);
}

TEST(PhysicsStep, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
    PhysicsWorld world;
    ColliderId body = AddSphere(world, {0, 0, 0}, 0.5f, Dynamic(1, false));
    world.SetVelocity(body, {6, 0, 0});
    world.Step(kFrame);
    // Runs no step, so the pose stays at 6 / 60 = 0.1, while the interpolated pose lies half way
    // between 0 and 0.1.
    world.Step(0.5 * kFrame);
    EXPECT_NEAR(world.GetPose(body).position.x, 0.1f, 1e-4f);
    EXPECT_NEAR(world.InterpolatedPose(body).position.x, 0.05f, 1e-4f);
}

/// The same inputs give bit-identical results: a stack knocked over by an explosion.
std::vector<Pose> RunScene() {
    PhysicsWorld world;
    AddFloor(world);
    std::vector<ColliderId> boxes;
    // The x offsets repeat 0, 0.1, 0.2, so the tower of twelve is uneven and its fall involves
    // many contacts.
    for (int i = 0; i < 12; ++i)
        boxes.push_back(AddBox(world, {0.1f * static_cast<float>(i % 3), 0.5f + static_cast<float>(i), 0}, {1, 1, 1}, Dynamic(1)));
    for (int frame = 0; frame < 120; ++frame) {
        // The blast comes at a fixed frame, after the stack has had 40 frames to settle. Frame
        // count and frame time are constants, so both runs get the same input.
        if (frame == 40)
            for (ColliderId box : boxes) world.AddExplosionForce(box, 30, {0.5f, 1, 0.5f}, 8, 0.5f, ForceMode::Impulse);
        world.Step(kFrame);
    }
    std::vector<Pose> poses;
    // Follows the order in which the boxes were added, so the two runs can be compared index by
    // index.
    for (ColliderId box : boxes) poses.push_back(world.GetPose(box));
    return poses;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSamePoses) {
    std::vector<Pose> first = RunScene();
    std::vector<Pose> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes, which is stricter than comparing values: even 0.0 against -0.0 would fail.
    // The size check above must come first, since the length is taken from the first run.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Pose)), 0);
}

}  // namespace
}  // namespace vq
