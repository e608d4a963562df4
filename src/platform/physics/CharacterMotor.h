#pragma once
// Moves a character's capsule through a Bullet world by convex sweeps: slide along what it
// meets, climb ledges up to the step offset, keep a thin skin away from every surface. Internal.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace vq {

class CharacterMotor {
public:
    /// `self` is the character's own collision object, posed at the capsule centre.
    CharacterMotor(btCollisionWorld& world, btCollisionObject& self, const CharacterDesc& desc, LayerMask solid);

    struct Result {
        btVector3 center;
        std::uint32_t flags = kCollidedNone;
        bool grounded = false;
        /// Lifted to climb, but did not come down standing on something a step high at most.
        bool stepRefused = false;
    };
    Result Move(const btVector3& center, const btVector3& delta);

private:
    struct Hit {
        bool hit = false;
        btScalar fraction = 1;
        btVector3 normal{0, 1, 0};
        btVector3 point{0, 0, 0};
    };
    Hit Sweep(const btVector3& from, const btVector3& to) const;
    /// Moves straight until something is met; returns the part of `motion` not travelled.
    btVector3 Advance(btVector3& center, const btVector3& motion, Hit& hit) const;
    /// `walking`: slopes too steep to walk are treated as walls, never climbed.
    btVector3 Slide(btVector3 center, btVector3 motion, bool walking, std::uint32_t& flags) const;
    Result Travel(const btVector3& start, const btVector3& delta, bool climb) const;
    btVector3 PushOut(btVector3 center) const;
    bool Walkable(const btVector3& normal) const;
    /// Whether a capsule coming down onto `hit` stands there: on walkable ground, or on the
    /// edge of walkable ground such as the rim of a stair.
    bool Stands(const btVector3& center, const Hit& hit) const;

    btCollisionWorld& world_;
    btCollisionObject& self_;
    btCapsuleShape shape_;
    /// From the capsule centre down to its lowest point.
    float halfHeight_;
    float stepOffset_;
    float minWalkableY_;
    LayerMask solid_;
};

}  // namespace vq
