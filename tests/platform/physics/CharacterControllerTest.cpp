/*
 * Drives a capsule character through small scenes and checks where it stops, whether it counts as
 * grounded and what it touched. Each test builds its own world, adds geometry, then the character,
 * and mostly advances through Walk, which moves the character by one frame's displacement before
 * stepping the world. Poses are read at the feet, so the expected stop at a wall is its near face
 * less the 0.4 radius. Tests that call Move without Step check what the move does on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"

namespace vq {
namespace {

using test::AddBox;
using test::AddFloor;
using test::kFrame;

constexpr float kDt = static_cast<float>(kFrame);
// At 60 frames a second this is 0.1 m per frame; it does not build up, so a walked fall has
// constant speed.
constexpr float kFall = 6.0f;  // metres per second of downward push each frame, as walking code does

/// A player-sized capsule standing with its feet at `feet`.
ColliderId AddPlayer(PhysicsWorld& world, Vec3 feet) {
    CharacterDesc desc;
    desc.radius = 0.4f;
    desc.height = 1.8f;
    desc.stepOffset = 0.3f;
    desc.slopeLimit = 45.0f;
    // Half the height above the pose, which puts the lowest point of the capsule at `feet`.
    desc.center = {0, 0.9f, 0};
    desc.position = feet;
    desc.tag = "Player";
    desc.layer = 7;
    desc.user = 1;
    return world.AddCharacter(desc);
}

/// Walks at `velocity` along the ground for `frames`, falling as it goes; gives the flags seen.
std::uint32_t Walk(PhysicsWorld& world, ColliderId player, Vec3 velocity, int frames) {
    std::uint32_t seen = 0;
    for (int i = 0; i < frames; ++i) {
        // Any vertical part of `velocity` is dropped in favour of the push. The flags are gathered
        // with OR, so a touch in a single frame still shows in the result.
        seen |= world.Move(player, Vec3{velocity.x, -kFall, velocity.z} * kDt);
        world.Step(kFrame);
    }
    return seen;
}

ColliderId AddMeshFloor(PhysicsWorld& world) {
    ColliderDesc desc;
    desc.shape = MeshShape{{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, {0, 1, 2, 0, 2, 3}};
    return world.AddCollider(desc);
}

TEST(CharacterController, StandsStillAndGroundedOnBoxAndMeshFloors) {
    for (bool mesh : {false, true}) {
        PhysicsWorld world;
        mesh ? AddMeshFloor(world) : AddFloor(world);
        ColliderId player = AddPlayer(world, {0, 0.5f, 0});
        Walk(world, player, {}, 30);
        EXPECT_TRUE(world.IsGrounded(player)) << "mesh " << mesh;
        EXPECT_TRUE(world.LastCollisionFlags(player) & kCollidedBelow);
        float settled = world.GetPose(player).position.y;
        EXPECT_NEAR(settled, 0.0f, 0.03f);
        float low = settled, high = settled;
        for (int i = 0; i < 120; ++i) {
            Walk(world, player, i % 2 ? Vec3{3, 0, 0} : Vec3{}, 1);
            low = std::min(low, world.GetPose(player).position.y);
            high = std::max(high, world.GetPose(player).position.y);
            ASSERT_TRUE(world.IsGrounded(player)) << "frame " << i;
        }
        EXPECT_LT(high - low, 0.025f) << "no bobbing on a flat floor, mesh " << mesh;
    }
}

TEST(CharacterController, InTheAirItIsNotGrounded) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderId player = AddPlayer(world, {0, 3, 0});
    // No Step follows, so the height must come from the move alone: 3 - 0.1 = 2.9, with no gravity
    // added.
    world.Move(player, {0, -0.1f, 0});
    EXPECT_FALSE(world.IsGrounded(player));
    EXPECT_EQ(world.LastCollisionFlags(player), kCollidedNone);
    EXPECT_NEAR(world.GetPose(player).position.y, 2.9f, 1e-4f);
}

TEST(CharacterController, SlidesAlongAWallItWalksInto) {
    PhysicsWorld world;
    AddFloor(world);
    AddBox(world, {0, 1.5f, 3}, {40, 3, 0.5f}, std::nullopt, 0, "Wall");  // near face at z = 2.75
    ColliderId player = AddPlayer(world, {0, 0, 0});
    // Unhindered this would go 4.5 m along both axes; the wall should hold z at 2.75 - 0.4 = 2.35
    // while x carries on.
    std::uint32_t flags = Walk(world, player, {3, 0, 3}, 90);
    Vec3 feet = world.GetPose(player).position;
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_LT(feet.z, 2.75f - 0.4f + 0.01f) << "kept out of the wall";
    EXPECT_GT(feet.z, 2.75f - 0.4f - 0.1f) << "pressed against it";
    EXPECT_GT(feet.x, 4.0f) << "slid along it";
    EXPECT_NEAR(feet.y, 0.0f, 0.03f);
}

TEST(CharacterController, ClimbsLedgesUpToTheStepOffsetOnly) {
    struct Case {
        float ledge;
        bool climbs;
    };
    // 0.3 equals the step offset, so the limit itself must still be climbable.
    for (Case c : {Case{0.15f, true}, Case{0.3f, true}, Case{0.45f, false}, Case{1.0f, false}}) {
        PhysicsWorld world;
        AddFloor(world);
        AddBox(world, {0, c.ledge * 0.5f, 5}, {10, c.ledge, 6});  // from z = 2 onwards
        ColliderId player = AddPlayer(world, {0, 0, 0});
        Walk(world, player, {0, 0, 3}, 90);
        Vec3 feet = world.GetPose(player).position;
        if (c.climbs) {
            EXPECT_NEAR(feet.y, c.ledge, 0.03f) << "ledge " << c.ledge;
            EXPECT_GT(feet.z, 3.5f) << "ledge " << c.ledge;
            EXPECT_TRUE(world.IsGrounded(player));
        } else {
            EXPECT_NEAR(feet.y, 0.0f, 0.03f) << "ledge " << c.ledge;
            EXPECT_LT(feet.z, 2.0f - 0.4f + 0.01f) << "ledge " << c.ledge;
            // Pressing on, it stays put instead of bouncing off the rim.
            for (int i = 0; i < 20; ++i) {
                Walk(world, player, {0, 0, 3}, 1);
                EXPECT_NEAR(world.GetPose(player).position.z, feet.z, 1e-3f) << "ledge " << c.ledge << " frame " << i;
            }
        }
    }
}

TEST(CharacterController, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{20, true}, Case{60, false}}) {
        PhysicsWorld world;
        AddFloor(world);
        float rise = std::tan(c.degrees * kDeg2Rad) * 10;
        ColliderDesc ramp;
        ramp.shape = MeshShape{{{-5, 0, 2}, {5, 0, 2}, {5, rise, 12}, {-5, rise, 12}}, {0, 1, 2, 0, 2, 3}};
        world.AddCollider(ramp);
        ColliderId player = AddPlayer(world, {0, 0, 0});
        // 6 m of walking along z would end 4 m past the foot of the gentle ramp, at a height near
        // 4 * tan(20 degrees) = 1.46, which clears the 1.0 asked for below.
        Walk(world, player, {0, 0, 3}, 120);
        Vec3 feet = world.GetPose(player).position;
        if (c.climbs) {
            EXPECT_GT(feet.y, 1.0f) << c.degrees;
            EXPECT_TRUE(world.IsGrounded(player));
        } else {
            EXPECT_LT(feet.y, 0.35f) << c.degrees;
            EXPECT_LT(feet.z, 2.6f) << c.degrees;
        }
    }
}

TEST(CharacterController, DoesNotTunnelThroughThinWallsAtRunningSpeed) {
    for (bool mesh : {false, true}) {
        PhysicsWorld world;
        AddFloor(world);
        if (mesh) {
            ColliderDesc sheet;
            sheet.shape = MeshShape{{{-5, 0, 3}, {5, 0, 3}, {5, 3, 3}, {-5, 3, 3}}, {0, 1, 2, 0, 2, 3}};
            world.AddCollider(sheet);
        } else {
            AddBox(world, {0, 1.5f, 3}, {10, 3, 0.02f});
        }
        ColliderId player = AddPlayer(world, {0, 0, 0});
        for (int i = 0; i < 60; ++i) {
            // One frame covers 0.167 m, over eight times the box's 0.02 thickness, and the mesh
            // sheet has no thickness at all, so testing end positions would not be enough. Step is
            // not called: Move must stop the capsule itself.
            world.Move(player, Vec3{0, -kFall, 10} * kDt);
            ASSERT_LT(world.GetPose(player).position.z, 3.0f - 0.4f) << "frame " << i << " mesh " << mesh;
        }
        world.Move(player, {0, 0, 2});  // a single leap across
        EXPECT_LT(world.GetPose(player).position.z, 3.0f - 0.4f) << "mesh " << mesh;
    }
}

// Runs about a cluttered yard at 10 m/s, turning often: it never crosses a wall between two
// frames and never ends a frame inside one.
TEST(CharacterController, NeverPassesIntoWallsWhileRunningAround) {
    PhysicsWorld world;
    AddFloor(world);
    const int kWalls = 3;
    std::uint32_t seed = 12345;
    auto random = [&seed](float low, float high) {
        // The unsigned product wraps, which is well defined, so the yard and the route are the
        // same in each run. The top 24 bits fit a float exactly and give a fraction from 0 up to
        // but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 40; ++i) {
        ColliderDesc wall;
        // Braces evaluate their elements left to right, so the draws come in a fixed order; the
        // same values passed as function arguments could be drawn in another order.
        wall.shape = BoxShape{{random(1, 6), random(0.4f, 3), random(0.05f, 0.5f)}, {}};
        wall.position = {random(-12, 12), 0.5f, random(-12, 12)};
        wall.rotation = Quat::AngleAxis(random(0, 180), Vec3::Up());
        wall.layer = kWalls;
        world.AddCollider(wall);
    }
    for (Vec3 side : {Vec3{14, 0, 0}, Vec3{-14, 0, 0}, Vec3{0, 0, 14}, Vec3{0, 0, -14}})
        AddBox(world, side + Vec3{0, 1.5f, 0}, side.x != 0 ? Vec3{0.2f, 3, 28} : Vec3{28, 3, 0.2f}, std::nullopt, kWalls);
    int framesAgainstWalls = 0;
    // Walls are centred at 0.5 and at most 3 high, so their tops reach y = 2 at the most; starting
    // at 3 keeps the player from spawning inside one.
    ColliderId player = AddPlayer(world, {0, 3, 0});
    Vec3 heading{};
    Vec3 previous = world.GetPose(player).position + Vec3{0, 0.9f, 0};
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 25 == 0) heading = Vec3{random(-1, 1), 0, random(-1, 1)}.Normalized() * 10.0f;
        if (Walk(world, player, heading, 1) & kCollidedSides) ++framesAgainstWalls;
        Vec3 center = world.GetPose(player).position + Vec3{0, 0.9f, 0};
        // The centre line between frames catches a wall thinner than one frame's travel, which the
        // overlap check at the end position would miss.
        ASSERT_FALSE(world.Linecast(previous, center, LayerBit(kWalls))) << "crossed a wall at frame " << frame;
        // The capsule's round ends are centred 0.9 - 0.4 = 0.5 from its middle. The spheres are
        // 0.03 smaller than its radius, so touching a wall passes while sinking in deeper fails.
        for (float end : {-0.5f, 0.5f})
            ASSERT_TRUE(world.OverlapSphere(center + Vec3{0, end, 0}, 0.37f, LayerBit(kWalls)).empty())
                << "inside a wall at frame " << frame;
        ASSERT_GT(center.y, 0.87f) << "sank into the floor at frame " << frame;
        previous = center;
    }
    EXPECT_GT(framesAgainstWalls, 100) << "the run must really press against walls";
}

TEST(CharacterController, IsPushedOutOfGeometryItStartsIn) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderId player = AddPlayer(world, {0, -0.3f, 0});
    world.Move(player, {0, -0.01f, 0});
    EXPECT_GT(world.GetPose(player).position.y, -0.01f);
    EXPECT_TRUE(world.IsGrounded(player));
}

TEST(CharacterController, WalksThroughTriggersAndIsReported) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderDesc zone;
    zone.shape = BoxShape{{4, 2, 1}, {}};
    zone.position = {0, 1, 3};
    zone.trigger = true;
    ColliderId trigger = world.AddCollider(zone);
    ColliderId player = AddPlayer(world, {0, 0, 0});
    std::vector<ContactPhase> seen;
    // The zone spans z = 2.5 to 3.5 and the walk covers 6 m, so the character goes right through.
    // Frames are walked singly because the events are read after each step.
    for (int i = 0; i < 120; ++i) {
        Walk(world, player, {0, 0, 3}, 1);
        for (const ContactEvent& e : world.Events())
            if (e.self.id == trigger && e.other.tag == "Player") seen.push_back(e.phase);
    }
    EXPECT_GT(world.GetPose(player).position.z, 5.0f);
    EXPECT_EQ(seen, (std::vector<ContactPhase>{ContactPhase::Enter, ContactPhase::Exit}));
}

TEST(CharacterController, IsSeenByRaysAndHitByBodies) {
    PhysicsWorld world;
    AddFloor(world);
    ColliderId player = AddPlayer(world, {0, 0, 0});
    auto ray = world.Raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider.id, player);
    EXPECT_EQ(ray->collider.tag, "Player");

    RigidBodyDesc spit = test::Dynamic(0.2f, false);
    spit.continuous = true;
    ColliderDesc bullet;
    bullet.shape = SphereShape{0.1f, {}};
    bullet.position = {0, 1.2f, -4};
    bullet.body = spit;
    ColliderId shot = world.AddCollider(bullet);
    // An impulse of 5 on a mass of 0.2 gives 25 m/s, or about 0.42 m per frame. That is more than
    // the ball's 0.2 diameter, hence the continuous flag.
    world.AddForce(shot, Vec3{0, 0, 500} * 0.2f * 0.05f, ForceMode::Impulse);
    bool hitPlayer = false;
    for (int i = 0; i < 60 && !hitPlayer; ++i) {
        world.Step(kFrame);
        for (const ContactEvent& e : world.Events())
            hitPlayer |= e.phase == ContactPhase::Enter && e.self.id == shot && e.other.tag == "Player";
    }
    EXPECT_TRUE(hitPlayer);
    EXPECT_NEAR(world.GetPose(player).position.z, 0.0f, 1e-4f) << "bodies do not shove the controller";
}

}  // namespace
}  // namespace vq
