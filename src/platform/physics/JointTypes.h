#pragma once
// Joints between two bodies, as ragdolls use them.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace vq {

struct JointId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const JointId&) const = default;
};

enum class JointKind {
    Fixed,      ///< holds the two bodies in their present relative pose
    Hinge,      ///< turns about `axis` between the two angle limits
    ConeTwist,  ///< ball joint: swings inside a cone about `axis` and twists about it
};

/// Anchor and axis are in world space, taken at the moment the joint is made.
struct JointDesc {
    JointKind kind = JointKind::ConeTwist;
    ColliderId a;
    ColliderId b;
    Vec3 anchor{};
    Vec3 axis{1, 0, 0};
    /// Hinge limits in degrees; equal limits lock it, lower > upper frees it.
    float lowerAngle = -45.0f;
    float upperAngle = 45.0f;
    /// Cone-twist limits in degrees.
    float swingAngle = 45.0f;
    float twistAngle = 20.0f;
    /// Whether the two joined bodies still collide with each other.
    bool collideConnected = false;
};

}  // namespace vq
