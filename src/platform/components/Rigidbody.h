#pragma once
// A body that physics moves ("Rigidbody" in scene files), made of the collider on its object.
//   {"type": "Rigidbody", "mass": 1, "useGravity": true, "isKinematic": false,
//    "continuous": false, "drag": 0, "angularDrag": 0.05}
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace vq {

class Collider;

class Rigidbody : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;

    RigidBodyDesc desc() const { return desc_; }
    float mass() const { return desc_.mass; }
    void SetMass(float mass);
    bool useGravity() const { return desc_.useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return desc_.kinematic; }
    void SetKinematic(bool kinematic);
    void SetContinuous(bool continuous);
    /// Share of the speed (and of the turning) lost each second, 0..1.
    float drag() const { return desc_.linearDamping; }
    float angularDrag() const { return desc_.angularDamping; }
    void SetDrag(float drag, float angularDrag);

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    void WakeUp();

private:
    ColliderId Body() const;
    RigidBodyDesc desc_;
};

}  // namespace vq
