/*
 * Carries out requests on colliders, bodies, characters and joints in one Bullet world held behind
 * state_. Callers hold ids, which are looked up again on each call; an unknown id makes a setter
 * do nothing and a getter give a neutral value. Adding builds a record that owns the shape and the
 * Bullet object, then registers it. Setters such as SetMass write the record first and let state_
 * carry it over to Bullet. Step banks frame time and spends it in fixed steps, and the unspent
 * rest drives InterpolatedPose. Queries and character moves refresh the bounds before they search.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/JointFactory.h"
#include "platform/physics/WorldQueries.h"

namespace vq {
namespace {

// NaN and infinity are kept out because a single such value would spread through the solver to the
// bodies touching this one.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// Returns void so that a caller can log and leave in one statement: in `return Refuse(...),
// ColliderId{}` the comma operator yields the invalid id.
void Refuse(const std::string& what, const std::string& why) { log::Error("physics: " + what + " refused: " + why); }

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<BulletWorld>()) {}
// Defined here and not in the header because unique_ptr can destroy a BulletWorld only where its
// full type is known.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!Finite(gravity)) return;
    state_->gravity = gravity;
    state_->dynamics.setGravity(ToBt(gravity));
    // A sleeping body is not integrated and would stay where it rests, so bodies that follow
    // gravity are woken. Those that ignore it may sleep on.
    for (auto& [id, record] : state_->records)
        if (record->IsDynamic() && record->body.useGravity) record->Rigid()->activate(true);
}
Vec3 PhysicsWorld::Gravity() const { return state_->gravity; }

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& matrix) {
    state_->matrix = matrix;
    // Bullet takes an object's collision filter when the object is added, so existing colliders
    // are put in again to meet the new matrix.
    for (auto& [id, record] : state_->records) state_->Reinsert(*record);
}
const LayerMatrix& PhysicsWorld::Layers() const { return state_->matrix; }

// Worked example from an empty accumulator: a frame of 0.02 s runs one step and leaves about
// 0.0033 s, so InterpolationFactor gives 0.2. The events are cleared before the time is checked,
// so a call with zero or unusable time still empties the list.
int PhysicsWorld::Step(double frameSeconds) {
    state_->events.clear();
    // The negated comparison also turns away NaN, for which every comparison is false.
    if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) return 0;
    state_->accumulator += frameSeconds;
    int steps = 0;
    // The tolerance keeps a frame of exactly 1/60 s from falling a rounding error short.
    while (state_->accumulator + 1e-9 >= kFixedStep) {
        // A ninth step is due, so the backlog is dropped. A frame of 0.5 s holds 30 steps: 8 run
        // and the time of the other 22 is lost, which slows the simulation instead of letting it
        // fall further behind each frame.
        if (steps == kMaxStepsPerFrame) {
            state_->accumulator = 0;
            break;
        }
        state_->SingleStep();
        state_->accumulator -= kFixedStep;
        ++steps;
    }
    // The tolerance can let a step run on slightly too little time, which leaves a tiny negative
    // rest.
    state_->accumulator = std::max(0.0, state_->accumulator);
    return steps;
}

float PhysicsWorld::InterpolationFactor() const { return static_cast<float>(Clamp01(state_->accumulator / kFixedStep)); }
const std::vector<ContactEvent>& PhysicsWorld::Events() const { return state_->events; }
void PhysicsWorld::SetReportStay(bool report) { state_->reportStay = report; }

// All checks come before Register, so a refused description leaves the world as it was and returns
// an id that tests false.
ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    if (!LayerMatrix::Valid(desc.layer)) return Refuse("collider", "layer " + std::to_string(desc.layer) + " is not 0..31"), ColliderId{};
    if (!Finite(desc.position) || !Finite(desc.rotation)) return Refuse("collider", "pose is not finite"), ColliderId{};
    if (desc.body) {
        // Bullet's triangle mesh shape is for static geometry and has no usable inertia. The test
        // comes before the kinematic flag is looked at, so kinematic bodies are refused a mesh
        // too.
        if (std::holds_alternative<MeshShape>(desc.shape))
            return Refuse("collider", "a triangle mesh cannot carry a rigid body"), ColliderId{};
        // Comparing with !(mass > 0 ...) also catches a NaN mass.
        if (!desc.body->kinematic && !(desc.body->mass > 0 && std::isfinite(desc.body->mass)))
            return Refuse("collider", "a dynamic body needs a positive mass"), ColliderId{};
    }
    std::string error;
    auto record = std::make_unique<ColliderRecord>();
    record->shape = ShapeFactory::Build(desc.shape, error);
    // Build signals failure by an empty shape and puts the reason in error.
    if (!record->shape.shape) return Refuse("collider", error), ColliderId{};

    record->user = desc.user;
    record->layer = desc.layer;
    record->tag = desc.tag;
    record->trigger = desc.trigger;
    // Starting at the present pose keeps InterpolatedPose from sweeping the body in from the
    // origin before its first step.
    record->previous = {desc.position, desc.rotation.Normalized()};
    btTransform transform = ToBt(desc.position, desc.rotation);
    if (desc.body) {
        record->kind = ColliderKind::Body;
        record->body = *desc.body;
        record->motion = std::make_unique<btDefaultMotionState>(transform);
        // Mass 0 is not the wanted mass: that one sits in record->body, the field SetMass changes
        // before it calls ApplyFlags. Bullet keeps the motion state and shape as raw pointers, so
        // the record has to own both for as long as the body exists.
        btRigidBody::btRigidBodyConstructionInfo info(0, record->motion.get(), record->shape.shape.get());
        record->object = std::make_unique<btRigidBody>(info);
    } else {
        record->object = std::make_unique<btCollisionObject>();
        record->object->setCollisionShape(record->shape.shape.get());
        record->object->setWorldTransform(transform);
    }
    return state_->Register(std::move(record));
}

// Like AddCollider, it checks everything before registering. A character gets a plain collision
// object without mass or velocity, so the solver does not move it; Move does.
ColliderId PhysicsWorld::AddCharacter(const CharacterDesc& desc) {
    if (!LayerMatrix::Valid(desc.layer)) return Refuse("character", "layer " + std::to_string(desc.layer) + " is not 0..31"), ColliderId{};
    if (!Finite(desc.position) || !Finite(desc.center)) return Refuse("character", "position is not finite"), ColliderId{};
    if (!(desc.stepOffset >= 0) || !std::isfinite(desc.slopeLimit))
        return Refuse("character", "step offset and slope limit must be numbers, the step not negative"), ColliderId{};
    std::string error;
    auto record = std::make_unique<ColliderRecord>();
    // The capsule is built without an offset because desc.center goes into the object's transform
    // instead. With position y = 0 and center y = 1 the Bullet object sits at y = 1, which is the
    // capsule centre that Move starts from, while record->previous keeps the caller's position.
    record->shape = ShapeFactory::Build(CapsuleShape{desc.radius, desc.height, {}}, error);
    if (!record->shape.shape) return Refuse("character", error), ColliderId{};
    record->kind = ColliderKind::Character;
    record->user = desc.user;
    record->layer = desc.layer;
    record->tag = desc.tag;
    record->character.desc = desc;
    record->previous = {desc.position, Quat::Identity()};
    record->object = std::make_unique<btCollisionObject>();
    record->object->setCollisionShape(record->shape.shape.get());
    record->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(desc.position + desc.center)));
    return state_->Register(std::move(record));
}

void PhysicsWorld::Remove(ColliderId id) {
    ColliderRecord* record = state_->Find(id);
    if (!record) return;
    // Joints go first: a constraint refers to both bodies and must not outlive either. Each is
    // taken out of the Bullet world before its entry, which owns the constraint, is erased.
    std::erase_if(state_->joints, [&](const auto& entry) {
        const JointRecord& joint = entry.second;
        if (joint.a != id && joint.b != id) return false;
        state_->dynamics.removeConstraint(joint.constraint.get());
        return true;
    });
    // A disabled collider was already withdrawn by SetEnabled, so it must not be withdrawn again.
    if (record->enabled) state_->Withdraw(*record);
    state_->tracker.Forget(id);
    state_->dynamicIds.erase(id.value);
    // Last, because this destroys the record and the Bullet object with it; the pointer found
    // above is dangling from here on.
    state_->records.erase(id.value);
}

bool PhysicsWorld::Exists(ColliderId id) const { return state_->Find(id) != nullptr; }

std::optional<ColliderRef> PhysicsWorld::Describe(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    if (!record) return std::nullopt;
    return record->Ref();
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord* record = state_->Find(id);
    if (!record) return;
    if (!LayerMatrix::Valid(layer)) return log::Error("physics: layer " + std::to_string(layer) + " is not 0..31");
    // The layer decides which colliders this one meets, so the record is changed first and then
    // put in again under the new layer.
    record->layer = layer;
    state_->Reinsert(*record);
}
// Changes the record alone. Contact events already reported hold their own copy and keep the old
// tag.
void PhysicsWorld::SetTag(ColliderId id, const std::string& tag) {
    if (ColliderRecord* record = state_->Find(id)) record->tag = tag;
}
void PhysicsWorld::SetUser(ColliderId id, std::uintptr_t user) {
    if (ColliderRecord* record = state_->Find(id)) record->user = user;
}
void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord* record = state_->Find(id);
    // Characters cannot be made triggers. An unchanged value returns early, which spares the
    // collider a needless trip out of the world and back.
    if (!record || record->kind == ColliderKind::Character || record->trigger == trigger) return;
    record->trigger = trigger;
    // The flags go first so that the object already carries them when it is inserted again.
    state_->ApplyFlags(*record);
    state_->Reinsert(*record);
}
void PhysicsWorld::SetShape(ColliderId id, const Shape& shape) {
    ColliderRecord* record = state_->Find(id);
    if (!record || record->kind == ColliderKind::Character) return;
    if (record->Rigid() && std::holds_alternative<MeshShape>(shape)) return Refuse("shape", "a triangle mesh cannot carry a rigid body");
    std::string error;
    // Built before anything is touched, so a refusal leaves the old shape in use.
    BuiltShape built = ShapeFactory::Build(shape, error);
    if (!built.shape) return Refuse("shape", error);
    // Out of the world while the shape changes hands: its pairs and bounds go with it.
    if (record->enabled) state_->Withdraw(*record);
    // Holds the old shape until the function ends. Assigning straight over record->shape would
    // free it while the Bullet object still pointed to it.
    BuiltShape old = std::move(record->shape);
    record->shape = std::move(built);
    record->object->setCollisionShape(record->shape.shape.get());
    // A body's inertia depends on its shape, so its settings are applied anew before it returns to
    // the world.
    state_->ApplyFlags(*record);
    if (record->enabled) state_->Insert(*record);
}
void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* record = state_->Find(id);
    // Returning when nothing changes keeps Insert and Withdraw strictly paired, so an object is
    // not added twice or removed twice. The record and its id live on while the collider is
    // disabled.
    if (!record || record->enabled == enabled) return;
    record->enabled = enabled;
    if (enabled) {
        state_->Insert(*record);
        if (btRigidBody* rigid = record->Rigid()) rigid->activate(true);
    } else {
        state_->Withdraw(*record);
        state_->tracker.Forget(id);
    }
}
bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    return record && record->enabled;
}

Pose PhysicsWorld::GetPose(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    return record ? state_->CurrentPose(*record) : Pose{};
}
// Blends from the pose before the last step to the present one, so drawing runs up to one step
// behind. With a factor of 0.25, a body that went from x = 1.0 to x = 1.4 is drawn at 1.1.
// Anything that is not dynamic is returned where it stands.
Pose PhysicsWorld::InterpolatedPose(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    if (!record) return {};
    Pose now = state_->CurrentPose(*record);
    if (!record->IsDynamic()) return now;
    float t = InterpolationFactor();
    return {Lerp(record->previous.position, now.position, t), Quat::Slerp(record->previous.rotation, now.rotation, t)};
}
void PhysicsWorld::SetPose(ColliderId id, Pose pose) {
    ColliderRecord* record = state_->Find(id);
    if (!record) return;
    if (!Finite(pose.position) || !Finite(pose.rotation)) return log::Error("physics: pose is not finite");
    // Bullet expects unit quaternions; one that has drifted in length would scale the collider as
    // well as turn it.
    pose.rotation = pose.rotation.Normalized();
    state_->Place(*record, pose);
}
// Reads the whole pose and writes it back with one half replaced, so the checks in SetPose apply
// here and to SetRotation.
void PhysicsWorld::SetPosition(ColliderId id, Vec3 position) { SetPose(id, {position, GetPose(id).rotation}); }
void PhysicsWorld::SetRotation(ColliderId id, Quat rotation) { SetPose(id, {GetPose(id).position, rotation}); }

// Walks the live set of ids, so visit must not remove a body: Remove erases from this same set
// during the walk.
void PhysicsWorld::ForEachDynamicBody(const std::function<void(ColliderId)>& visit) const {
    for (std::uint32_t id : state_->dynamicIds) visit(ColliderId{id});
}

bool PhysicsWorld::HasBody(ColliderId id) const { return state_->Body(id) != nullptr; }
// Velocities are read through Body but written through Dynamic, so a collider without a body reads
// as zero and ignores a write.
Vec3 PhysicsWorld::Velocity(ColliderId id) const {
    btRigidBody* rigid = state_->Body(id);
    return rigid ? FromBt(rigid->getLinearVelocity()) : Vec3{};
}
void PhysicsWorld::SetVelocity(ColliderId id, Vec3 velocity) {
    if (btRigidBody* rigid = state_->Dynamic(id); rigid && Finite(velocity)) {
        rigid->setLinearVelocity(ToBt(velocity));
        // Bullet does not wake a body when its velocity is set; left asleep, it would not move.
        rigid->activate(true);
    }
}
Vec3 PhysicsWorld::AngularVelocity(ColliderId id) const {
    btRigidBody* rigid = state_->Body(id);
    return rigid ? FromBt(rigid->getAngularVelocity()) : Vec3{};
}
void PhysicsWorld::SetAngularVelocity(ColliderId id, Vec3 velocity) {
    if (btRigidBody* rigid = state_->Dynamic(id); rigid && Finite(velocity)) {
        rigid->setAngularVelocity(ToBt(velocity));
        rigid->activate(true);
    }
}
// Comes from the record and not from Bullet, so the value survives a switch to kinematic and back.
float PhysicsWorld::Mass(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    return record && record->Rigid() ? record->body.mass : 0.0f;
}
void PhysicsWorld::SetMass(ColliderId id, float mass) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid()) return;
    if (!(mass > 0) || !std::isfinite(mass)) return log::Error("physics: mass must be positive");
    record->body.mass = mass;
    state_->ApplyFlags(*record);
}
bool PhysicsWorld::UsesGravity(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    return record && record->Rigid() && record->body.useGravity;
}
void PhysicsWorld::SetUseGravity(ColliderId id, bool useGravity) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.useGravity = useGravity;
    state_->ApplyFlags(*record);
}
bool PhysicsWorld::IsKinematic(ColliderId id) const {
    const ColliderRecord* record = state_->Find(id);
    return record && record->Rigid() && record->body.kinematic;
}
void PhysicsWorld::SetKinematic(ColliderId id, bool kinematic) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid() || record->body.kinematic == kinematic) return;
    btRigidBody* rigid = record->Rigid();
    if (kinematic) {
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
        // Bullet reads the pose of a kinematic body from its motion state at each step. Without
        // this copy it would jump to whatever pose was stored there before.
        record->motion->setWorldTransform(rigid->getWorldTransform());
    } else {
        // Starts falling from where it was last placed, at rest.
        btTransform placed;
        record->motion->getWorldTransform(placed);
        rigid->setWorldTransform(placed);
        // Bullet keeps a second transform for interpolation, which would otherwise still hold an
        // old pose.
        rigid->setInterpolationWorldTransform(placed);
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
    }
    // The record changes first because the calls below work from it.
    record->body.kinematic = kinematic;
    state_->ApplyFlags(*record);
    state_->Reinsert(*record);
    state_->NoteKind(*record);
    // Both poses now agree, so InterpolatedPose does not blend across the change of kind.
    record->previous = state_->CurrentPose(*record);
}
void PhysicsWorld::SetContinuous(ColliderId id, bool continuous) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.continuous = continuous;
    state_->ApplyContinuous(*record);
}
void PhysicsWorld::SetDamping(ColliderId id, float linear, float angular) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid() || !std::isfinite(linear) || !std::isfinite(angular)) return;
    record->body.linearDamping = linear;
    record->body.angularDamping = angular;
    // Bullet scales velocity by (1 - damping) raised to the elapsed seconds: with 0.5, a speed of
    // 8 is down to 4 after one second. Values outside 0..1 are clamped on the way in, so 1.5 acts
    // as 1.
    record->Rigid()->setDamping(Clamp01(linear), Clamp01(angular));
}
void PhysicsWorld::SetCanSleep(ColliderId id, bool canSleep) {
    ColliderRecord* record = state_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.canSleep = canSleep;
    state_->ApplyFlags(*record);
}
bool PhysicsWorld::IsSleeping(ColliderId id) const {
    btRigidBody* rigid = state_->Dynamic(id);
    // A body that is merely about to fall asleep still counts as awake.
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeUp(ColliderId id) {
    if (btRigidBody* rigid = state_->Dynamic(id)) rigid->activate(true);
}

// Acting at the centre of mass makes the arm zero, so the body is pushed without being turned.
void PhysicsWorld::AddForce(ColliderId id, Vec3 force, ForceMode mode) {
    if (btRigidBody* rigid = state_->Dynamic(id))
        AddForceAtPosition(id, force, FromBt(rigid->getCenterOfMassPosition()), mode);
}
void PhysicsWorld::AddForceAtPosition(ColliderId id, Vec3 force, Vec3 point, ForceMode mode) {
    btRigidBody* rigid = state_->Dynamic(id);
    if (!rigid || !Finite(force) || !Finite(point)) return;
    // Bullet wants the point relative to the centre of mass, in world axes.
    btVector3 arm = ToBt(point) - rigid->getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    // For a body of mass 2, a Force of 60 over one step of 1/60 s adds 0.5 to the speed, and an
    // Impulse of 60 adds 30 at once. VelocityChange multiplies by the mass so that Bullet's
    // division cancels it: 3 becomes an impulse of 6 and adds 3.
    switch (mode) {
        case ForceMode::Force: rigid->applyForce(f, arm); break;
        case ForceMode::Impulse: rigid->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: rigid->applyImpulse(f * state_->Find(id)->body.mass, arm); break;
    }
    rigid->activate(true);
}
void PhysicsWorld::AddExplosionForce(ColliderId id, float force, Vec3 center, float radius, float upwardsModifier,
                                     ForceMode mode) {
    const ColliderRecord* record = state_->Find(id);
    if (!record || !record->IsDynamic()) return;
    const btTransform& transform = record->object->getWorldTransform();
    // Distance is measured to the middle of the shape, which may lie off the body's origin.
    Vec3 body = FromBt(transform * ToBt(record->shape.center));
    float distance = Distance(center, body);
    if (radius > 0 && distance > radius) return;
    // With force 100 and radius 10, a body 4 away gets a falloff of 0.6 and a push of 60.
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vec3 direction = (body - (center - Vec3::Up() * upwardsModifier)).Normalized();
    // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
    // up.
    if (direction == Vec3{}) direction = Vec3::Up();
    AddForce(id, direction * (force * falloff), mode);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                Triggers triggers) const {
    // Colliders may have been moved since the last step, so their bounds are refreshed before the
    // search. The final true asks for the nearest hit only; RaycastAll passes false and returns
    // the full list.
    state_->RefreshBounds();
    auto hits = WorldQueries(state_->dynamics, state_->broadphase).Ray(origin, direction, maxDistance, {mask, triggers}, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                Triggers triggers, const std::function<bool(ColliderId)>& accept) const {
    state_->RefreshBounds();
    // The filter keeps only a pointer to accept, which is enough because the query finishes within
    // this statement.
    auto hits = WorldQueries(state_->dynamics, state_->broadphase).Ray(origin, direction, maxDistance, {mask, triggers, &accept}, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 Triggers triggers) const {
    state_->RefreshBounds();
    return WorldQueries(state_->dynamics, state_->broadphase).Ray(origin, direction, maxDistance, {mask, triggers}, false);
}
std::optional<RaycastHit> PhysicsWorld::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) const {
    // The segment's length becomes the reach: from the origin to (3, 4, 0) the ray stops at 5.
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}
std::vector<ColliderRef> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                     Triggers triggers) const {
    state_->RefreshBounds();
    return WorldQueries(state_->dynamics, state_->broadphase).Sphere(center, radius, {mask, triggers});
}

// The motor works out where the capsule ends up, and this method writes the result back. A refused
// call returns no flags but leaves the stored flags and grounded state of the previous move.
std::uint32_t PhysicsWorld::Move(ColliderId character, Vec3 delta) {
    ColliderRecord* record = state_->Find(character);
    if (!record || record->kind != ColliderKind::Character || !record->enabled || !Finite(delta)) return kCollidedNone;
    state_->RefreshBounds();
    btCollisionObject& object = *record->object;
    CharacterMotor motor(state_->dynamics, object, record->character.desc, state_->matrix.Row(record->layer));
    CharacterMotor::Result result = motor.Move(object.getWorldTransform().getOrigin(), ToBt(delta));
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), result.center));
    // Bounds follow at once, so that a search before the next step does not meet the character at
    // its old place.
    state_->dynamics.updateSingleAabb(&object);
    record->character.flags = result.flags;
    record->character.grounded = result.grounded;
    return result.flags;
}
// Reflects the last Move; simulation steps in between do not change it here.
bool PhysicsWorld::IsGrounded(ColliderId character) const {
    const ColliderRecord* record = state_->Find(character);
    return record && record->kind == ColliderKind::Character && record->character.grounded;
}
std::uint32_t PhysicsWorld::LastCollisionFlags(ColliderId character) const {
    const ColliderRecord* record = state_->Find(character);
    return record && record->kind == ColliderKind::Character ? record->character.flags : kCollidedNone;
}

JointId PhysicsWorld::AddJoint(const JointDesc& desc) {
    btRigidBody* a = state_->Body(desc.a);
    btRigidBody* b = state_->Body(desc.b);
    if (!a || !b || a == b) return Refuse("joint", "it needs two different bodies"), JointId{};
    if (!Finite(desc.anchor) || !Finite(desc.axis)) return Refuse("joint", "anchor and axis must be finite"), JointId{};
    std::string error;
    auto constraint = JointFactory::Build(desc, *a, *b, error);
    if (!constraint) return Refuse("joint", error), JointId{};
    // Bullet's second argument disables collisions between the linked bodies, hence the negation.
    state_->dynamics.addConstraint(constraint.get(), !desc.collideConnected);
    a->activate(true);
    b->activate(true);
    JointId id{state_->nextJoint++};
    // The two collider ids are kept so that Remove can find the joints of a collider.
    state_->joints[id.value] = {std::move(constraint), desc.a, desc.b};
    return id;
}
void PhysicsWorld::RemoveJoint(JointId joint) {
    auto it = state_->joints.find(joint.value);
    if (it == state_->joints.end()) return;
    state_->dynamics.removeConstraint(it->second.constraint.get());
    // A sleeping body that hung from this joint would stay in the air, so both sides are woken.
    // The entry is erased last because its ids are still needed here.
    if (btRigidBody* a = state_->Body(it->second.a)) a->activate(true);
    if (btRigidBody* b = state_->Body(it->second.b)) b->activate(true);
    state_->joints.erase(it);
}
bool PhysicsWorld::Exists(JointId joint) const { return state_->joints.count(joint.value) != 0; }

}  // namespace vq
