/*
 * Gives the physics world malformed colliders, ids of removed bodies and numbers that are not
 * finite, and checks that it stays usable. A refused collider must yield an empty id, exactly one
 * error line and no trace in later queries. Bad calls on existing bodies must leave pose and
 * velocity untouched. The log is captured through a global sink for the length of a scope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/core/Log.h"

namespace vq {
namespace {

// Hands its own address to the global log sink, so it must outlive the calls that log, and only
// one can be active at a time. The destructor unhooks it before lines is destroyed.
struct LogCapture {
    LogCapture() { log::SetTestSink([](std::string_view line, void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(line); }, this); }
    ~LogCapture() { log::SetTestSink(nullptr, nullptr); }
    std::vector<std::string> lines;
};

TEST(PhysicsBadInput, MalformedCollidersAreRefusedWithAnError) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        ColliderDesc desc;
    };
    // Builds an otherwise usable description, so that a row fails for its one bad part. Without a
    // body the collider is static.
    auto with = [](Shape shape, std::optional<RigidBodyDesc> body = std::nullopt, int layer = 0) {
        ColliderDesc desc;
        desc.shape = std::move(shape);
        desc.body = body;
        desc.layer = layer;
        return desc;
    };
    RigidBodyDesc massless = test::Dynamic(0);
    ColliderDesc nanPose = with(BoxShape{});
    nanPose.position.x = nan;
    // The mesh rows differ from a good triangle in one point each: index 3 where three vertices
    // allow 0 to 2, four indices where triangles need a multiple of three, or a dynamic body on a
    // valid mesh.
    const Case cases[] = {
        {"flat box", with(BoxShape{{1, 0, 1}, {}})},
        {"negative sphere", with(SphereShape{-1, {}})},
        {"capsule of no number", with(CapsuleShape{nan, 2, {}})},
        {"centre of no number", with(SphereShape{1, {0, nan, 0}})},
        {"mesh index past its vertices", with(MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}})},
        {"mesh of a partial triangle", with(MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2, 0}})},
        {"empty mesh", with(MeshShape{})},
        {"moving mesh", with(MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}}, test::Dynamic())},
        {"massless dynamic body", with(SphereShape{}, massless)},
        {"layer 32", with(BoxShape{}, std::nullopt, 32)},
        {"pose of no number", nanPose},
    };
    for (const Case& c : cases) {
        // A new world for each row means the empty queries below can only speak of this collider.
        PhysicsWorld world;
        LogCapture log;
        EXPECT_FALSE(world.AddCollider(c.desc)) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("[error]"), std::string::npos) << log.lines[0];
        // The ray runs down through the origin, where a collider left behind by a refused call
        // would be.
        EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0})) << c.what;
        EXPECT_TRUE(world.OverlapSphere({}, 5).empty()) << c.what;
    }
}

TEST(PhysicsBadInput, StaleIdsAndOddValuesDoNothing) {
    PhysicsWorld world;
    // Gravity is off for both balls, so the exact position checks after a step hold.
    ColliderId ball = test::AddSphere(world, {0, 5, 0}, 0.5f, test::Dynamic(1, false));
    world.Remove(ball);
    world.Remove(ball);
    world.AddForce(ball, {1, 0, 0});
    world.SetPose(ball, {});
    EXPECT_FALSE(world.Exists(ball));
    EXPECT_EQ(world.Move(ball, {1, 0, 0}), kCollidedNone);
    EXPECT_FALSE(world.Describe(ball));

    ColliderId other = test::AddSphere(world, {0, 5, 0}, 0.5f, test::Dynamic(1, false));
    EXPECT_NE(other, ball) << "ids are not reused";
    LogCapture log;
    // Each value would spread through the simulation once stored. The step below brings out
    // anything that was taken in, since the ball must still be exactly at its start and at rest.
    world.SetPose(other, {{std::nanf(""), 0, 0}, {}});
    world.SetVelocity(other, {INFINITY, 0, 0});
    world.AddForce(other, {std::nanf(""), 0, 0}, ForceMode::Impulse);
    world.Step(test::kFrame);
    EXPECT_EQ(world.GetPose(other).position, (Vec3{0, 5, 0}));
    EXPECT_EQ(world.Velocity(other), Vec3{});
    // The ball lies on this ray at y = 5, so only the unusable distance explains the miss. The
    // overlap query below is centred on the ball for the same reason.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}, std::nanf("")));
    EXPECT_TRUE(world.OverlapSphere({0, 5, 0}, -1).empty());
}

}  // namespace
}  // namespace vq
