/*
 * Turns a joint description into a Bullet constraint between two bodies. Build makes one world
 * frame from the anchor and axis, then expresses it in each body's space, so the bodies' current
 * poses become the joint's rest pose. The constraint refers to both bodies, which must outlive it,
 * and adding it to a world is left to the caller.
 */
#include "platform/physics/JointFactory.h"

#include <cmath>

#include "platform/physics/BulletMath.h"

namespace vq {
namespace {

/// A world frame at `anchor` whose x axis is `axis`, as cone-twist and fixed joints expect.
btTransform FrameAt(Vec3 anchor, Vec3 axis) {
    btVector3 x = ToBt(axis.Normalized());
    // An axis close to vertical would make the cross product nearly vanish, so (0, 1, 0) uses the
    // x axis as helper and yields z = (0, 0, -1), y = (1, 0, 0).
    btVector3 helper = std::abs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
    btVector3 z = x.cross(helper).normalized();
    btVector3 y = z.cross(x);
    // btMatrix3x3 takes its values row by row, so x, y and z end up as columns.
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, ToBt(anchor));
}

float Radians(float degrees) { return degrees * kDeg2Rad; }

}  // namespace

std::unique_ptr<btTypedConstraint> JointFactory::Build(const JointDesc& desc, btRigidBody& a, btRigidBody& b,
                                                       std::string& error) {
    if (desc.axis.Normalized() == Vec3{}) {
        error = "joint axis must not be zero";
        return nullptr;
    }
    btTransform world = FrameAt(desc.anchor, desc.axis);
    btTransform inA = a.getWorldTransform().inverse() * world;
    btTransform inB = b.getWorldTransform().inverse() * world;
    switch (desc.kind) {
        case JointKind::Fixed:
            return std::make_unique<btFixedConstraint>(a, b, inA, inB);
        case JointKind::Hinge: {
            // A hinge turns about the z axis of its frames.
            btTransform hingeWorld = world;
            // The new z column is the old x, which is the joint axis, and the new x is the old z
            // negated, keeping the frame right-handed.
            hingeWorld.setBasis(world.getBasis() * btMatrix3x3(0, 0, 1, 0, 1, 0, -1, 0, 0));
            auto hinge = std::make_unique<btHingeConstraint>(a, b, a.getWorldTransform().inverse() * hingeWorld,
                                                             b.getWorldTransform().inverse() * hingeWorld);
            hinge->setLimit(Radians(desc.lowerAngle), Radians(desc.upperAngle));
            return hinge;
        }
        case JointKind::ConeTwist: {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
            // Equal limits for both swing directions make the cone round.
            cone->setLimit(Radians(desc.swingAngle), Radians(desc.swingAngle), Radians(desc.twistAngle));
            return cone;
        }
    }
    error = "unknown joint kind";
    return nullptr;
}

}  // namespace vq
