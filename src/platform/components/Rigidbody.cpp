/*
 * Keeps the body's settings in desc_ and passes changes on to the physics world, where the body is
 * addressed by the id of the collider on the same object. Setters of settings store the value
 * first, so the getters and desc() show it even when there is no id to pass it to. Velocities,
 * forces and wake-ups are not stored: without an id they are dropped.
 */
#include "platform/components/Rigidbody.h"

#include "platform/components/Collider.h"
#include "platform/components/Physics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace vq {

VQ_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Load(const Json& f, const LoadContext& context) {
    Component::Load(f, context);
    // A field that is absent keeps the value desc_ already has. Only desc_ is written here; the
    // physics world is not told.
    desc_.mass = f.Get("mass", desc_.mass);
    desc_.useGravity = f.Get("useGravity", desc_.useGravity);
    desc_.kinematic = f.Get("isKinematic", desc_.kinematic);
    desc_.continuous = f.Get("continuous", desc_.continuous);
    desc_.linearDamping = f.Get("drag", desc_.linearDamping);
    desc_.angularDamping = f.Get("angularDrag", desc_.angularDamping);
}

ColliderId Rigidbody::Body() const {
    // Looked up on every call instead of being kept, so a collider added or replaced later is
    // found. Without one, callers get a default id, which they test before touching the world.
    Collider* c = gameObject().GetComponent<Collider>();
    return c ? c->id() : ColliderId{};
}

static PhysicsWorld& W() { return PhysicsSystem::Instance().world(); }

void Rigidbody::SetMass(float mass) {
    desc_.mass = mass;
    if (auto id = Body()) W().SetMass(id, mass);
}
void Rigidbody::SetUseGravity(bool use) {
    desc_.useGravity = use;
    if (auto id = Body()) W().SetUseGravity(id, use);
}
void Rigidbody::SetKinematic(bool kinematic) {
    desc_.kinematic = kinematic;
    if (auto id = Body()) W().SetKinematic(id, kinematic);
}
void Rigidbody::SetContinuous(bool continuous) {
    desc_.continuous = continuous;
    if (auto id = Body()) W().SetContinuous(id, continuous);
}
// Both values are replaced together, so to change one, pass the other's present value.
void Rigidbody::SetDrag(float drag, float angularDrag) {
    desc_.linearDamping = drag;
    desc_.angularDamping = angularDrag;
    if (auto id = Body()) W().SetDamping(id, drag, angularDrag);
}
// Zero also stands for a body without an id, so a caller can't tell that from one at rest.
Vec3 Rigidbody::velocity() const { auto id = Body(); return id ? W().Velocity(id) : Vec3{}; }
void Rigidbody::SetVelocity(Vec3 v) { if (auto id = Body()) W().SetVelocity(id, v); }
Vec3 Rigidbody::angularVelocity() const { auto id = Body(); return id ? W().AngularVelocity(id) : Vec3{}; }
void Rigidbody::SetAngularVelocity(Vec3 v) { if (auto id = Body()) W().SetAngularVelocity(id, v); }
void Rigidbody::AddForce(Vec3 force, ForceMode mode) { if (auto id = Body()) W().AddForce(id, force, mode); }
void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (auto id = Body()) W().AddForceAtPosition(id, force, point, mode);
}
void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float up, ForceMode mode) {
    if (auto id = Body()) W().AddExplosionForce(id, force, center, radius, up, mode);
}
void Rigidbody::WakeUp() { if (auto id = Body()) W().WakeUp(id); }

}  // namespace vq
