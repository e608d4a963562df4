#pragma once
// Builds the Bullet constraint for a joint description. Internal.
#include <memory>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/JointTypes.h"

namespace vq {

class JointFactory {
public:
    /// Null and a reason in `error` when the description is unusable.
    static std::unique_ptr<btTypedConstraint> Build(const JointDesc& desc, btRigidBody& a, btRigidBody& b,
                                                    std::string& error);
};

}  // namespace vq
