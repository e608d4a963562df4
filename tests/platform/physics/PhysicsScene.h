/*
 * Wraps the collider and body descriptions in short calls, so a test states just what it cares
 * about. A collider built without a body is static; passing Dynamic or Kinematic gives it one.
 */
#pragma once
// Small builders shared by the physics tests.
#include <optional>

#include "platform/physics/PhysicsWorld.h"

namespace vq::test {

// A double for Step; code working in floats has to convert it.
constexpr double kFrame = 1.0 / 60.0;

// `size` is the full edge length: a box 1 high centred at y = -0.5 has its top at 0.
inline ColliderId AddBox(PhysicsWorld& world, Vec3 position, Vec3 size, std::optional<RigidBodyDesc> body = std::nullopt,
                         int layer = 0, const char* tag = "Untagged") {
    ColliderDesc desc;
    desc.shape = BoxShape{size, {}};
    desc.position = position;
    desc.body = body;
    desc.layer = layer;
    desc.tag = tag;
    return world.AddCollider(desc);
}

inline ColliderId AddSphere(PhysicsWorld& world, Vec3 position, float radius, std::optional<RigidBodyDesc> body = std::nullopt) {
    ColliderDesc desc;
    desc.shape = SphereShape{radius, {}};
    desc.position = position;
    desc.body = body;
    return world.AddCollider(desc);
}

/// A large floor whose top is y = 0.
inline ColliderId AddFloor(PhysicsWorld& world) { return AddBox(world, {0, -0.5f, 0}, {100, 1, 100}, std::nullopt, 0, "Floor"); }

inline RigidBodyDesc Dynamic(float mass = 1.0f, bool gravity = true) {
    RigidBodyDesc body;
    body.mass = mass;
    body.useGravity = gravity;
    body.angularDamping = 0;
    return body;
}

inline RigidBodyDesc Kinematic() {
    RigidBodyDesc body;
    body.kinematic = true;
    return body;
}

}  // namespace vq::test
