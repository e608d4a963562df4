#pragma once
// The physics server of one scene: colliders, rigid bodies, character controllers, joints,
// queries and contact reports, simulated at a fixed 60 Hz. Knows nothing of scene objects:
// the owner keeps ids and copies poses to and from its transforms.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/JointTypes.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace vq {

class BulletWorld;

class PhysicsWorld {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    /// Steps run in one Step call at most; time beyond that is dropped (no spiral of death).
    static constexpr int kMaxStepsPerFrame = 8;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- world ---
    void SetGravity(Vec3 gravity);
    Vec3 Gravity() const;
    /// Which layers touch which; applies to existing colliders at once.
    void SetLayerMatrix(const LayerMatrix& matrix);
    const LayerMatrix& Layers() const;

    /// Adds frame time and runs as many fixed steps as it now holds. Returns the steps run.
    /// Contact events of those steps are in Events() until the next Step.
    int Step(double frameSeconds);
    /// Fraction (0..1) of a step left over after Step: where to draw between two steps.
    float InterpolationFactor() const;
    /// Contacts that began, lasted or ended during the last Step, in a fixed order.
    /// Removing colliders while reading them is allowed.
    const std::vector<ContactEvent>& Events() const;
    /// Stay events for every pair still touching after each step; off by default (costly).
    void SetReportStay(bool report);

    // --- colliders and bodies ---
    /// Gives an invalid id (and logs why) for a malformed shape or body.
    ColliderId AddCollider(const ColliderDesc& desc);
    void Remove(ColliderId id);
    bool Exists(ColliderId id) const;
    std::optional<ColliderRef> Describe(ColliderId id) const;

    void SetLayer(ColliderId id, int layer);
    void SetTag(ColliderId id, const std::string& tag);
    void SetUser(ColliderId id, std::uintptr_t user);
    void SetTrigger(ColliderId id, bool trigger);
    /// Gives a collider or body a new shape (a body's mass stays, its inertia follows the shape);
    /// a malformed shape is refused and the old one kept.
    void SetShape(ColliderId id, const Shape& shape);
    /// A disabled collider takes no part in simulation, queries or contacts.
    void SetEnabled(ColliderId id, bool enabled);
    bool IsEnabled(ColliderId id) const;

    Pose GetPose(ColliderId id) const;
    /// Pose between the last two steps by InterpolationFactor(), for drawing bodies.
    Pose InterpolatedPose(ColliderId id) const;
    /// Teleports a static or dynamic collider or a character. A kinematic body is found there
    /// by queries at once and moves there during the next step, pushing what is in its way.
    void SetPose(ColliderId id, Pose pose);
    void SetPosition(ColliderId id, Vec3 position);
    void SetRotation(ColliderId id, Quat rotation);

    bool HasBody(ColliderId id) const;
    /// Each body forces move (not kinematic), in the order of their ids.
    void ForEachDynamicBody(const std::function<void(ColliderId)>& visit) const;
    Vec3 Velocity(ColliderId id) const;
    void SetVelocity(ColliderId id, Vec3 velocity);
    /// Radians per second about each world axis.
    Vec3 AngularVelocity(ColliderId id) const;
    void SetAngularVelocity(ColliderId id, Vec3 velocity);
    float Mass(ColliderId id) const;
    void SetMass(ColliderId id, float mass);
    bool UsesGravity(ColliderId id) const;
    void SetUseGravity(ColliderId id, bool useGravity);
    bool IsKinematic(ColliderId id) const;
    void SetKinematic(ColliderId id, bool kinematic);
    void SetContinuous(ColliderId id, bool continuous);
    /// Fraction of velocity lost per second, 0..1.
    void SetDamping(ColliderId id, float linear, float angular);
    void SetCanSleep(ColliderId id, bool canSleep);
    bool IsSleeping(ColliderId id) const;
    void WakeUp(ColliderId id);

    void AddForce(ColliderId id, Vec3 force, ForceMode mode = ForceMode::Force);
    /// Also turns the body: the force acts at a world point.
    void AddForceAtPosition(ColliderId id, Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Push away from `center` moved down by `upwardsModifier`, fading linearly to nothing at
    /// `radius` (measured from `center` itself); a radius of 0 reaches everywhere at full force.
    void AddExplosionForce(ColliderId id, float force, Vec3 center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // --- queries ---
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                      LayerMask mask = kAllLayers, Triggers triggers = Triggers::Include) const;
    /// The nearest hit on a collider that `accept` takes; the ray passes through the others.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers,
                                      const std::function<bool(ColliderId)>& accept) const;
    /// Every collider on the ray (its nearest hit), nearest first; ties keep the order found.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                       LayerMask mask = kAllLayers, Triggers triggers = Triggers::Include) const;
    /// Nearest hit on the segment from `from` to `to`.
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers,
                                       Triggers triggers = Triggers::Include) const;
    /// Every collider whose surface comes within `radius` of `center`, in the order found.
    std::vector<ColliderRef> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                           Triggers triggers = Triggers::Include) const;

    // --- character controllers ---
    /// An upright capsule that only Move moves. Its pose is `position` (the capsule centre less
    /// `center`) with no rotation; rays and bodies meet it like a kinematic collider.
    ColliderId AddCharacter(const CharacterDesc& desc);
    /// Moves by `delta`, sliding along walls and climbing ledges up to the step offset.
    /// Returns the CollisionFlags bits of this move.
    std::uint32_t Move(ColliderId character, Vec3 delta);
    bool IsGrounded(ColliderId character) const;
    std::uint32_t LastCollisionFlags(ColliderId character) const;

    // --- joints ---
    /// Gives an invalid id (and logs why) when either side has no dynamic-capable body.
    JointId AddJoint(const JointDesc& desc);
    void RemoveJoint(JointId joint);
    bool Exists(JointId joint) const;

private:
    std::unique_ptr<BulletWorld> state_;
};

}  // namespace vq
