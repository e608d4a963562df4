#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <map>

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointFactory.h"
#include "platform/physics/WorldQueries.h"

namespace vq {
namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

void Refuse(const std::string& what, const std::string& why) { log::Error("physics: " + what + " refused: " + why); }

// Pairs that nothing would answer (static against kinematic, say) are never narrow-phased;
// triggers still are, so they can report what passes through them.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const ColliderRecord* a = ColliderRecord::Of(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ColliderRecord* b = ColliderRecord::Of(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        return a->IsDynamic() || b->IsDynamic() || a->trigger || b->trigger;
    }
};

struct JointRecord {
    std::unique_ptr<btTypedConstraint> constraint;
    ColliderId a, b;
};

}  // namespace

class PhysicsWorld::Impl {
public:
    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBt(gravity));
    }
    ~Impl() {
        for (auto& [id, joint] : joints) world.removeConstraint(joint.constraint.get());
        for (auto& [id, record] : records)
            if (record->enabled) Withdraw(*record);
    }

    ColliderRecord* Find(ColliderId id) const {
        auto it = records.find(id.value);
        return it == records.end() ? nullptr : it->second.get();
    }
    btRigidBody* Body(ColliderId id) const {
        ColliderRecord* record = Find(id);
        return record ? record->Rigid() : nullptr;
    }
    btRigidBody* Dynamic(ColliderId id) const {
        ColliderRecord* record = Find(id);
        return record && record->IsDynamic() ? record->Rigid() : nullptr;
    }

    void Insert(ColliderRecord& record) {
        int group = static_cast<int>(LayerBit(record.layer));
        int mask = static_cast<int>(matrix.Row(record.layer));
        if (btRigidBody* rigid = record.Rigid())
            world.addRigidBody(rigid, group, mask);
        else
            world.addCollisionObject(record.object.get(), group, mask);
    }
    void Withdraw(ColliderRecord& record) {
        if (btRigidBody* rigid = record.Rigid())
            world.removeRigidBody(rigid);
        else
            world.removeCollisionObject(record.object.get());
    }
    /// Re-enters the world so that its pairs are filtered anew after a layer or kind change.
    void Reinsert(ColliderRecord& record) {
        if (!record.enabled) return;
        Withdraw(record);
        Insert(record);
    }

    void ApplyFlags(ColliderRecord& record) {
        btCollisionObject& object = *record.object;
        int flags = object.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
        bool kinematic = record.kind == ColliderKind::Character || (record.Rigid() && record.body.kinematic);
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        if (kinematic) object.forceActivationState(DISABLE_DEACTIVATION);

        btRigidBody* rigid = record.Rigid();
        if (!rigid) return;
        const RigidBodyDesc& body = record.body;
        btVector3 inertia(0, 0, 0);
        if (body.kinematic) {
            rigid->setMassProps(0, inertia);
            object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            record.shape.Primitive()->calculateLocalInertia(body.mass, inertia);
            rigid->setMassProps(body.mass, inertia);
        }
        rigid->updateInertiaTensor();
        rigid->setDamping(Clamp01(body.linearDamping), Clamp01(body.angularDamping));
        int bodyFlags = rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        rigid->setFlags(body.useGravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(body.useGravity && !body.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
        ApplyContinuous(record);
        if (!body.kinematic) {
            if (body.canSleep) {
                if (rigid->getActivationState() == DISABLE_DEACTIVATION) rigid->forceActivationState(ACTIVE_TAG);
            } else {
                rigid->forceActivationState(DISABLE_DEACTIVATION);
            }
            rigid->activate(true);
        }
    }
    void ApplyContinuous(ColliderRecord& record) {
        btRigidBody* rigid = record.Rigid();
        if (!record.body.continuous) {
            rigid->setCcdMotionThreshold(0);
            rigid->setCcdSweptSphereRadius(0);
            return;
        }
        // Swept when a step moves it farther than about half its thickness.
        btVector3 low, high;
        record.shape.Primitive()->getAabb(btTransform::getIdentity(), low, high);
        btVector3 extent = (high - low) * 0.5f;
        btScalar thinnest = std::min({extent.x(), extent.y(), extent.z()});
        rigid->setCcdMotionThreshold(thinnest * 0.5f);
        rigid->setCcdSweptSphereRadius(thinnest * 0.9f);
    }

    Pose CurrentPose(const ColliderRecord& record) const {
        btTransform transform = record.object->getWorldTransform();
        if (record.Rigid() && record.body.kinematic) record.motion->getWorldTransform(transform);
        if (record.kind == ColliderKind::Character) {
            Vec3 center = FromBt(transform.getOrigin());
            return {center - record.character.desc.center, Quat::Identity()};
        }
        return {FromBt(transform.getOrigin()), FromBt(transform.getRotation())};
    }
    void Place(ColliderRecord& record, Pose pose) {
        btTransform transform = ToBt(pose.position, pose.rotation);
        if (record.kind == ColliderKind::Character)
            transform = btTransform(btQuaternion::getIdentity(), ToBt(pose.position + record.character.desc.center));
        if (btRigidBody* rigid = record.Rigid()) {
            record.motion->setWorldTransform(transform);
            // A kinematic body keeps its last-step pose as the start of its travel.
            if (!record.body.kinematic) {
                rigid->setInterpolationWorldTransform(transform);
                rigid->activate(true);
                record.previous = pose;
            }
        } else {
            record.previous = pose;
        }
        record.object->setWorldTransform(transform);
        if (record.enabled) world.updateSingleAabb(record.object.get());
    }

    ColliderId Register(std::unique_ptr<ColliderRecord> record) {
        record->id = ColliderId{nextId++};
        record->object->setUserPointer(record.get());
        ColliderId id = record->id;
        ColliderRecord& kept = *record;
        records[id.value] = std::move(record);
        ApplyFlags(kept);
        Insert(kept);
        return id;
    }

    void SingleStep() {
        for (auto& [id, record] : records)
            if (record->kind == ColliderKind::Body) record->previous = CurrentPose(*record);
        world.stepSimulation(static_cast<btScalar>(kFixedStep), 0, static_cast<btScalar>(kFixedStep));
        tracker.Collect(dispatcher, reportStay, events);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerMatrix matrix;
    Vec3 gravity{0, -9.81f, 0};

    std::map<std::uint32_t, std::unique_ptr<ColliderRecord>> records;
    std::uint32_t nextId = 1;
    std::map<std::uint32_t, JointRecord> joints;
    std::uint32_t nextJoint = 1;

    double accumulator = 0;
    std::vector<ContactEvent> events;
    ContactTracker tracker;
    bool reportStay = false;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!Finite(gravity)) return;
    impl_->gravity = gravity;
    impl_->world.setGravity(ToBt(gravity));
    for (auto& [id, record] : impl_->records)
        if (record->IsDynamic() && record->body.useGravity) record->Rigid()->activate(true);
}
Vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& matrix) {
    impl_->matrix = matrix;
    for (auto& [id, record] : impl_->records) impl_->Reinsert(*record);
}
const LayerMatrix& PhysicsWorld::Layers() const { return impl_->matrix; }

int PhysicsWorld::Step(double frameSeconds) {
    impl_->events.clear();
    if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) return 0;
    impl_->accumulator += frameSeconds;
    int steps = 0;
    // The tolerance keeps a frame of exactly 1/60 s from falling a rounding error short.
    while (impl_->accumulator + 1e-9 >= kFixedStep) {
        if (steps == kMaxStepsPerFrame) {
            impl_->accumulator = 0;
            break;
        }
        impl_->SingleStep();
        impl_->accumulator -= kFixedStep;
        ++steps;
    }
    impl_->accumulator = std::max(0.0, impl_->accumulator);
    return steps;
}

float PhysicsWorld::InterpolationFactor() const { return static_cast<float>(Clamp01(impl_->accumulator / kFixedStep)); }
const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->events; }
void PhysicsWorld::SetReportStay(bool report) { impl_->reportStay = report; }

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    if (!LayerMatrix::Valid(desc.layer)) return Refuse("collider", "layer " + std::to_string(desc.layer) + " is not 0..31"), ColliderId{};
    if (!Finite(desc.position) || !Finite(desc.rotation)) return Refuse("collider", "pose is not finite"), ColliderId{};
    if (desc.body) {
        if (std::holds_alternative<MeshShape>(desc.shape))
            return Refuse("collider", "a triangle mesh cannot carry a rigid body"), ColliderId{};
        if (!desc.body->kinematic && !(desc.body->mass > 0 && std::isfinite(desc.body->mass)))
            return Refuse("collider", "a dynamic body needs a positive mass"), ColliderId{};
    }
    std::string error;
    auto record = std::make_unique<ColliderRecord>();
    record->shape = ShapeFactory::Build(desc.shape, error);
    if (!record->shape.shape) return Refuse("collider", error), ColliderId{};

    record->user = desc.user;
    record->layer = desc.layer;
    record->tag = desc.tag;
    record->trigger = desc.trigger;
    record->previous = {desc.position, desc.rotation.Normalized()};
    btTransform transform = ToBt(desc.position, desc.rotation);
    if (desc.body) {
        record->kind = ColliderKind::Body;
        record->body = *desc.body;
        record->motion = std::make_unique<btDefaultMotionState>(transform);
        btRigidBody::btRigidBodyConstructionInfo info(0, record->motion.get(), record->shape.shape.get());
        record->object = std::make_unique<btRigidBody>(info);
    } else {
        record->object = std::make_unique<btCollisionObject>();
        record->object->setCollisionShape(record->shape.shape.get());
        record->object->setWorldTransform(transform);
    }
    return impl_->Register(std::move(record));
}

ColliderId PhysicsWorld::AddCharacter(const CharacterDesc& desc) {
    if (!LayerMatrix::Valid(desc.layer)) return Refuse("character", "layer " + std::to_string(desc.layer) + " is not 0..31"), ColliderId{};
    if (!Finite(desc.position) || !Finite(desc.center)) return Refuse("character", "position is not finite"), ColliderId{};
    if (!(desc.stepOffset >= 0) || !std::isfinite(desc.slopeLimit))
        return Refuse("character", "step offset and slope limit must be numbers, the step not negative"), ColliderId{};
    std::string error;
    auto record = std::make_unique<ColliderRecord>();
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
    return impl_->Register(std::move(record));
}

void PhysicsWorld::Remove(ColliderId id) {
    ColliderRecord* record = impl_->Find(id);
    if (!record) return;
    std::erase_if(impl_->joints, [&](const auto& entry) {
        const JointRecord& joint = entry.second;
        if (joint.a != id && joint.b != id) return false;
        impl_->world.removeConstraint(joint.constraint.get());
        return true;
    });
    if (record->enabled) impl_->Withdraw(*record);
    impl_->tracker.Forget(id);
    impl_->records.erase(id.value);
}

bool PhysicsWorld::Exists(ColliderId id) const { return impl_->Find(id) != nullptr; }

std::optional<ColliderRef> PhysicsWorld::Describe(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    if (!record) return std::nullopt;
    return record->Ref();
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord* record = impl_->Find(id);
    if (!record) return;
    if (!LayerMatrix::Valid(layer)) return log::Error("physics: layer " + std::to_string(layer) + " is not 0..31");
    record->layer = layer;
    impl_->Reinsert(*record);
}
void PhysicsWorld::SetTag(ColliderId id, const std::string& tag) {
    if (ColliderRecord* record = impl_->Find(id)) record->tag = tag;
}
void PhysicsWorld::SetUser(ColliderId id, std::uintptr_t user) {
    if (ColliderRecord* record = impl_->Find(id)) record->user = user;
}
void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || record->kind == ColliderKind::Character || record->trigger == trigger) return;
    record->trigger = trigger;
    impl_->ApplyFlags(*record);
    impl_->Reinsert(*record);
}
void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || record->enabled == enabled) return;
    record->enabled = enabled;
    if (enabled) {
        impl_->Insert(*record);
        if (btRigidBody* rigid = record->Rigid()) rigid->activate(true);
    } else {
        impl_->Withdraw(*record);
        impl_->tracker.Forget(id);
    }
}
bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    return record && record->enabled;
}

Pose PhysicsWorld::GetPose(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    return record ? impl_->CurrentPose(*record) : Pose{};
}
Pose PhysicsWorld::InterpolatedPose(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    if (!record) return {};
    Pose now = impl_->CurrentPose(*record);
    if (record->kind != ColliderKind::Body) return now;
    float t = InterpolationFactor();
    return {Lerp(record->previous.position, now.position, t), Quat::Slerp(record->previous.rotation, now.rotation, t)};
}
void PhysicsWorld::SetPose(ColliderId id, Pose pose) {
    ColliderRecord* record = impl_->Find(id);
    if (!record) return;
    if (!Finite(pose.position) || !Finite(pose.rotation)) return log::Error("physics: pose is not finite");
    pose.rotation = pose.rotation.Normalized();
    impl_->Place(*record, pose);
}
void PhysicsWorld::SetPosition(ColliderId id, Vec3 position) { SetPose(id, {position, GetPose(id).rotation}); }
void PhysicsWorld::SetRotation(ColliderId id, Quat rotation) { SetPose(id, {GetPose(id).position, rotation}); }

bool PhysicsWorld::HasBody(ColliderId id) const { return impl_->Body(id) != nullptr; }
Vec3 PhysicsWorld::Velocity(ColliderId id) const {
    btRigidBody* rigid = impl_->Body(id);
    return rigid ? FromBt(rigid->getLinearVelocity()) : Vec3{};
}
void PhysicsWorld::SetVelocity(ColliderId id, Vec3 velocity) {
    if (btRigidBody* rigid = impl_->Dynamic(id); rigid && Finite(velocity)) {
        rigid->setLinearVelocity(ToBt(velocity));
        rigid->activate(true);
    }
}
Vec3 PhysicsWorld::AngularVelocity(ColliderId id) const {
    btRigidBody* rigid = impl_->Body(id);
    return rigid ? FromBt(rigid->getAngularVelocity()) : Vec3{};
}
void PhysicsWorld::SetAngularVelocity(ColliderId id, Vec3 velocity) {
    if (btRigidBody* rigid = impl_->Dynamic(id); rigid && Finite(velocity)) {
        rigid->setAngularVelocity(ToBt(velocity));
        rigid->activate(true);
    }
}
float PhysicsWorld::Mass(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    return record && record->Rigid() ? record->body.mass : 0.0f;
}
void PhysicsWorld::SetMass(ColliderId id, float mass) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid()) return;
    if (!(mass > 0) || !std::isfinite(mass)) return log::Error("physics: mass must be positive");
    record->body.mass = mass;
    impl_->ApplyFlags(*record);
}
bool PhysicsWorld::UsesGravity(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    return record && record->Rigid() && record->body.useGravity;
}
void PhysicsWorld::SetUseGravity(ColliderId id, bool useGravity) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.useGravity = useGravity;
    impl_->ApplyFlags(*record);
}
bool PhysicsWorld::IsKinematic(ColliderId id) const {
    const ColliderRecord* record = impl_->Find(id);
    return record && record->Rigid() && record->body.kinematic;
}
void PhysicsWorld::SetKinematic(ColliderId id, bool kinematic) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid() || record->body.kinematic == kinematic) return;
    btRigidBody* rigid = record->Rigid();
    if (kinematic) {
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
        record->motion->setWorldTransform(rigid->getWorldTransform());
    } else {
        // Starts falling from where it was last placed, at rest.
        btTransform placed;
        record->motion->getWorldTransform(placed);
        rigid->setWorldTransform(placed);
        rigid->setInterpolationWorldTransform(placed);
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
    }
    record->body.kinematic = kinematic;
    impl_->ApplyFlags(*record);
    impl_->Reinsert(*record);
}
void PhysicsWorld::SetContinuous(ColliderId id, bool continuous) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.continuous = continuous;
    impl_->ApplyContinuous(*record);
}
void PhysicsWorld::SetDamping(ColliderId id, float linear, float angular) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid() || !std::isfinite(linear) || !std::isfinite(angular)) return;
    record->body.linearDamping = linear;
    record->body.angularDamping = angular;
    record->Rigid()->setDamping(Clamp01(linear), Clamp01(angular));
}
void PhysicsWorld::SetCanSleep(ColliderId id, bool canSleep) {
    ColliderRecord* record = impl_->Find(id);
    if (!record || !record->Rigid()) return;
    record->body.canSleep = canSleep;
    impl_->ApplyFlags(*record);
}
bool PhysicsWorld::IsSleeping(ColliderId id) const {
    btRigidBody* rigid = impl_->Dynamic(id);
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeUp(ColliderId id) {
    if (btRigidBody* rigid = impl_->Dynamic(id)) rigid->activate(true);
}

void PhysicsWorld::AddForce(ColliderId id, Vec3 force, ForceMode mode) {
    if (btRigidBody* rigid = impl_->Dynamic(id))
        AddForceAtPosition(id, force, FromBt(rigid->getCenterOfMassPosition()), mode);
}
void PhysicsWorld::AddForceAtPosition(ColliderId id, Vec3 force, Vec3 point, ForceMode mode) {
    btRigidBody* rigid = impl_->Dynamic(id);
    if (!rigid || !Finite(force) || !Finite(point)) return;
    btVector3 arm = ToBt(point) - rigid->getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: rigid->applyForce(f, arm); break;
        case ForceMode::Impulse: rigid->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: rigid->applyImpulse(f * impl_->Find(id)->body.mass, arm); break;
    }
    rigid->activate(true);
}
void PhysicsWorld::AddExplosionForce(ColliderId id, float force, Vec3 center, float radius, float upwardsModifier,
                                     ForceMode mode) {
    const ColliderRecord* record = impl_->Find(id);
    if (!record || !record->IsDynamic()) return;
    const btTransform& transform = record->object->getWorldTransform();
    Vec3 body = FromBt(transform * ToBt(record->shape.center));
    float distance = Distance(center, body);
    if (radius > 0 && distance > radius) return;
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vec3 direction = (body - (center - Vec3::Up() * upwardsModifier)).Normalized();
    if (direction == Vec3{}) direction = Vec3::Up();
    AddForce(id, direction * (force * falloff), mode);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                Triggers triggers) const {
    auto hits = WorldQueries(impl_->world).Ray(origin, direction, maxDistance, {mask, triggers}, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 Triggers triggers) const {
    return WorldQueries(impl_->world).Ray(origin, direction, maxDistance, {mask, triggers}, false);
}
std::optional<RaycastHit> PhysicsWorld::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) const {
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}
std::vector<ColliderRef> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                     Triggers triggers) const {
    return WorldQueries(impl_->world).Sphere(center, radius, {mask, triggers});
}

std::uint32_t PhysicsWorld::Move(ColliderId character, Vec3 delta) {
    ColliderRecord* record = impl_->Find(character);
    if (!record || record->kind != ColliderKind::Character || !record->enabled || !Finite(delta)) return kCollidedNone;
    btCollisionObject& object = *record->object;
    CharacterMotor motor(impl_->world, object, record->character.desc, impl_->matrix.Row(record->layer));
    CharacterMotor::Result result = motor.Move(object.getWorldTransform().getOrigin(), ToBt(delta));
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), result.center));
    impl_->world.updateSingleAabb(&object);
    record->character.flags = result.flags;
    record->character.grounded = result.grounded;
    return result.flags;
}
bool PhysicsWorld::IsGrounded(ColliderId character) const {
    const ColliderRecord* record = impl_->Find(character);
    return record && record->kind == ColliderKind::Character && record->character.grounded;
}
std::uint32_t PhysicsWorld::LastCollisionFlags(ColliderId character) const {
    const ColliderRecord* record = impl_->Find(character);
    return record && record->kind == ColliderKind::Character ? record->character.flags : kCollidedNone;
}

JointId PhysicsWorld::AddJoint(const JointDesc& desc) {
    btRigidBody* a = impl_->Body(desc.a);
    btRigidBody* b = impl_->Body(desc.b);
    if (!a || !b || a == b) return Refuse("joint", "it needs two different bodies"), JointId{};
    if (!Finite(desc.anchor) || !Finite(desc.axis)) return Refuse("joint", "anchor and axis must be finite"), JointId{};
    std::string error;
    auto constraint = JointFactory::Build(desc, *a, *b, error);
    if (!constraint) return Refuse("joint", error), JointId{};
    impl_->world.addConstraint(constraint.get(), !desc.collideConnected);
    a->activate(true);
    b->activate(true);
    JointId id{impl_->nextJoint++};
    impl_->joints[id.value] = {std::move(constraint), desc.a, desc.b};
    return id;
}
void PhysicsWorld::RemoveJoint(JointId joint) {
    auto it = impl_->joints.find(joint.value);
    if (it == impl_->joints.end()) return;
    impl_->world.removeConstraint(it->second.constraint.get());
    if (btRigidBody* a = impl_->Body(it->second.a)) a->activate(true);
    if (btRigidBody* b = impl_->Body(it->second.b)) b->activate(true);
    impl_->joints.erase(it);
}
bool PhysicsWorld::Exists(JointId joint) const { return impl_->joints.count(joint.value) != 0; }

}  // namespace vq
