#pragma once
// A walking capsule ("CharacterController" in scene files): moved by Move(delta), it slides
// along walls, climbs ledges up to its step offset and knows whether it stands on the ground.
//   {"type": "CharacterController", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0],
//    "stepOffset": 0.3, "slopeLimit": 45}
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace vq {

class CharacterController : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Moves the object by `delta` as far as the world allows; returns the collision flags.
    std::uint32_t Move(Vec3 delta);
    bool isGrounded() const;
    std::uint32_t collisionFlags() const { return flags_; }
    float radius() const { return desc_.radius; }
    float height() const { return desc_.height; }
    ColliderId id() const { return id_; }

private:
    void Create();
    CharacterDesc desc_;
    ColliderId id_;
    std::uint32_t flags_ = 0;
    Vec3 lastPosition_;
};

}  // namespace vq
