#pragma once
// What the physics server keeps for one collider, body or character. Internal.
#include <memory>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeFactory.h"

namespace vq {

enum class ColliderKind { Static, Body, Character };

struct CharacterState {
    CharacterDesc desc;
    std::uint32_t flags = kCollidedNone;
    bool grounded = false;
};

struct ColliderRecord {
    ColliderId id;
    ColliderKind kind = ColliderKind::Static;
    std::uintptr_t user = 0;
    int layer = 0;
    std::string tag;
    bool trigger = false;
    bool enabled = true;
    /// A static collider the game has moved since it was added: it leaves the scenery's tree.
    bool moved = false;
    /// Placed since its bounds in the broadphase were last brought up to date.
    bool stale = false;

    BuiltShape shape;
    std::unique_ptr<btDefaultMotionState> motion;
    /// A btRigidBody for bodies, a plain collision object otherwise.
    std::unique_ptr<btCollisionObject> object;
    RigidBodyDesc body;
    CharacterState character;
    /// Pose before the last step, for drawing between steps.
    Pose previous;

    btRigidBody* Rigid() const { return kind == ColliderKind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool IsDynamic() const { return kind == ColliderKind::Body && !body.kinematic; }
    ColliderRef Ref() const { return {id, user, layer, tag}; }

    static const ColliderRecord* Of(const btCollisionObject* object) {
        return object ? static_cast<const ColliderRecord*>(object->getUserPointer()) : nullptr;
    }
};

}  // namespace vq
