/*
 * Keeps collider records and the Bullet world in step. Register takes ownership of a record, sets
 * its flags and inserts it; Withdraw and Insert take it out and put it back. Place moves a
 * collider at once but only lists its bounds as stale, and RefreshBounds or the next SingleStep
 * brings the broadphase up to date. The stale list holds plain pointers into the records, so a
 * record must leave it before it is destroyed.
 */
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <unordered_set>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace vq {

// Called for every overlap the broadphase finds, many thousands a step in a crowd: it reads the
// flags Bullet keeps on its own objects (ApplyFlags sets them) rather than our records.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Both layers must accept each other; one side's consent is not enough.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    // Two still objects, such as a static floor and a kinematic lift, make no pair unless one is a
    // trigger, which saves the work of contacts that could move nothing.
    constexpr int kStill = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    int a = static_cast<const btCollisionObject*>(p0->m_clientObject)->getCollisionFlags();
    int b = static_cast<const btCollisionObject*>(p1->m_clientObject)->getCollisionFlags();
    // A body forces move, or a trigger, on either side.
    return ((a & kStill) == 0) || ((b & kStill) == 0) || ((a | b) & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Lowers what each world allocates in advance. By default Bullet turns to the general allocator
// when a pool is full, so 256 is not a limit on contacts.
btDefaultCollisionConstructionInfo BulletWorld::SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

BulletWorld::BulletWorld() {
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    // Bodies asleep keep their bounds (and rest in the broadphase's set of still proxies).
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(ToBt(gravity));
}

BulletWorld::~BulletWorld() {
    // Emptying the list first spares each Withdraw a search through it. Joints go before the
    // bodies they refer to, and disabled records are skipped because they are not in the world.
    ForgetStale();
    for (auto& [id, joint] : joints) dynamics.removeConstraint(joint.constraint.get());
    for (auto& [id, record] : records)
        if (record->enabled) Withdraw(*record);
}

ColliderRecord* BulletWorld::Find(ColliderId id) const {
    auto it = records.find(id.value);
    return it == records.end() ? nullptr : it->second.get();
}

btRigidBody* BulletWorld::Body(ColliderId id) const {
    ColliderRecord* record = Find(id);
    return record ? record->Rigid() : nullptr;
}

btRigidBody* BulletWorld::Dynamic(ColliderId id) const {
    ColliderRecord* record = Find(id);
    return record && record->IsDynamic() ? record->Rigid() : nullptr;
}

// Bullet keeps the group and mask given here with the broadphase proxy, so a change of layer or
// matrix row reaches an inserted collider only through Reinsert.
void BulletWorld::Insert(ColliderRecord& record) {
    int group = static_cast<int>(LayerBit(record.layer));
    int mask = static_cast<int>(matrix.Row(record.layer));
    if (btRigidBody* rigid = record.Rigid())
        dynamics.addRigidBody(rigid, group, mask);
    else
        dynamics.addCollisionObject(record.object.get(), group, mask);
}

void BulletWorld::Withdraw(ColliderRecord& record) {
    // Whatever rests on it must not stay asleep in the air once it is gone.
    // A manifold can still name a fast body removed since the last step (the contacts
    // predicted for swept bodies are only released by the next step): wake only live objects.
    const btCollisionObject* object = record.object.get();
    // Only addresses are compared, so a pointer to a removed body is never followed.
    std::unordered_set<const btCollisionObject*> live;
    const btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) live.insert(objects[i]);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = manifold->getBody0() == object   ? manifold->getBody1()
                                         : manifold->getBody1() == object ? manifold->getBody0()
                                                                          : nullptr;
        if (other && live.count(other)) const_cast<btCollisionObject*>(other)->activate(true);
    }
    // Otherwise RefreshBounds would later update an object that is no longer in the world.
    if (record.stale) {
        std::erase(stale, &record);
        record.stale = false;
    }
    if (btRigidBody* rigid = record.Rigid())
        dynamics.removeRigidBody(rigid);
    else
        dynamics.removeCollisionObject(record.object.get());
}

// Leaves a disabled collider out, as it is not in the world. For an enabled one, the trip through
// Withdraw also wakes whatever touches it.
void BulletWorld::Reinsert(ColliderRecord& record) {
    if (!record.enabled) return;
    Withdraw(record);
    Insert(record);
}

void BulletWorld::ApplyFlags(ColliderRecord& record) {
    btCollisionObject& object = *record.object;
    // Both flags are cleared and then set from the record, so turning a trigger or kinematic body
    // back works too. The static flag is left as it is.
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
    // Mass 0 tells Bullet that forces cannot move the body, and setMassProps marks it static; a
    // mass above 0 takes that mark away again.
    if (body.kinematic) {
        rigid->setMassProps(0, inertia);
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        record.shape.Primitive()->calculateLocalInertia(body.mass, inertia);
        rigid->setMassProps(body.mass, inertia);
    }
    // setMassProps sets only the local inertia; the tensor in world space follows from it and the
    // rotation here.
    rigid->updateInertiaTensor();
    rigid->setDamping(Clamp01(body.linearDamping), Clamp01(body.angularDamping));
    int bodyFlags = rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // Without this flag, Bullet would give the body the world's gravity again when it is added or
    // when the world's gravity is set.
    rigid->setFlags(body.useGravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(body.useGravity && !body.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    ApplyContinuous(record);
    if (!body.kinematic) {
        if (body.canSleep) {
            // Only the forced call leaves DISABLE_DEACTIVATION; a plain change of state is ignored
            // there. Other states are kept, and the activate call below wakes a sleeping body so
            // that it feels its new settings.
            if (rigid->getActivationState() == DISABLE_DEACTIVATION) rigid->forceActivationState(ACTIVE_TAG);
        } else {
            rigid->forceActivationState(DISABLE_DEACTIVATION);
        }
        rigid->activate(true);
    }
}

// Needs a record with a rigid body, which ApplyFlags has checked before calling. A threshold of 0
// turns sweeping off.
void BulletWorld::ApplyContinuous(ColliderRecord& record) {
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
    // For bounds of 1 by 0.2 by 1 the half sizes are 0.5, 0.1 and 0.5, so the thinnest is 0.1: a
    // step longer than 0.05 is swept, with a sphere of radius 0.09 that stays within the shape's
    // thickness.
    btScalar thinnest = std::min({extent.x(), extent.y(), extent.z()});
    rigid->setCcdMotionThreshold(thinnest * 0.5f);
    rigid->setCcdSweptSphereRadius(thinnest * 0.9f);
}

Pose BulletWorld::CurrentPose(const ColliderRecord& record) const {
    btTransform transform = record.object->getWorldTransform();
    // A kinematic body's motion state holds the pose it was last sent to, which Bullet takes up at
    // the next step.
    if (record.Rigid() && record.body.kinematic) record.motion->getWorldTransform(transform);
    if (record.kind == ColliderKind::Character) {
        Vec3 center = FromBt(transform.getOrigin());
        // Bullet holds the middle of a character, the record its position: with a center offset of
        // (0, 1, 0), an object at height 5 gives position 4. Place adds the same offset and drops
        // the rotation, as characters stay upright.
        return {center - record.character.desc.center, Quat::Identity()};
    }
    return {FromBt(transform.getOrigin()), FromBt(transform.getRotation())};
}

void BulletWorld::Place(ColliderRecord& record, Pose pose) {
    btTransform transform = ToBt(pose.position, pose.rotation);
    if (record.kind == ColliderKind::Character)
        transform = btTransform(btQuaternion::getIdentity(), ToBt(pose.position + record.character.desc.center));
    if (btRigidBody* rigid = record.Rigid()) {
        record.motion->setWorldTransform(transform);
        // A kinematic body keeps its last-step pose as the start of its travel.
        if (!record.body.kinematic) {
            // The interpolation pose and the previous pose jump along, so the body does not appear
            // to glide from its old place.
            rigid->setInterpolationWorldTransform(transform);
            rigid->activate(true);
            record.previous = pose;
        }
    } else {
        record.previous = pose;
    }
    record.object->setWorldTransform(transform);
    if (record.kind == ColliderKind::Static && !record.moved) {
        // It moves with its object from now on: out of the scenery's tree.
        record.moved = true;
        // This happens once, at the first move. Inserting again computes fresh bounds, so the
        // collider need not join the stale list; a disabled one gets them when it is next
        // inserted.
        if (record.enabled) {
            dynamics.removeCollisionObject(record.object.get());
            Insert(record);
        }
        return;
    }
    // The flag keeps a collider from being listed twice, however often it is placed between steps.
    if (record.enabled && !record.stale) {
        record.stale = true;
        stale.push_back(&record);
    }
}

void BulletWorld::ForgetStale() {
    for (ColliderRecord* record : stale) record->stale = false;
    stale.clear();
}

// For lookups between steps: until this runs, the broadphase still has moved colliders at their
// old bounds.
void BulletWorld::RefreshBounds() {
    for (ColliderRecord* record : stale) {
        dynamics.updateSingleAabb(record->object.get());
        record->stale = false;
    }
    stale.clear();
}

ColliderId BulletWorld::Register(std::unique_ptr<ColliderRecord> record) {
    record->id = ColliderId{nextId++};
    record->object->setUserPointer(record.get());
    ColliderId id = record->id;
    ColliderRecord& kept = *record;
    // Moving the pointer into the map leaves the record at its address, so the user pointer and
    // the reference stay good. The flags come before Insert because Bullet reads them when it adds
    // the object.
    records[id.value] = std::move(record);
    ApplyFlags(kept);
    Insert(kept);
    NoteKind(kept);
    return id;
}

// Has to run again whenever a record becomes dynamic or stops being so, since SingleStep visits
// only the ids in this set.
void BulletWorld::NoteKind(const ColliderRecord& record) {
    if (record.IsDynamic())
        dynamicIds.insert(record.id.value);
    else
        dynamicIds.erase(record.id.value);
}

void BulletWorld::SingleStep() {
    // Poses are saved before the step, so that previous and current enclose exactly one step. The
    // lookup throws for an unknown id, so a removed record must leave dynamicIds too.
    for (std::uint32_t id : dynamicIds) {
        ColliderRecord& record = *records.at(id);
        record.previous = CurrentPose(record);
    }
    // The step brings the bounds of every awake collider up to date.
    for (ColliderRecord* record : stale)
        if (!record->object->isActive()) dynamics.updateSingleAabb(record->object.get());
    ForgetStale();
    // With 0 substeps Bullet advances by exactly the time given and keeps no remainder of its own.
    dynamics.stepSimulation(static_cast<btScalar>(PhysicsWorld::kFixedStep), 0, static_cast<btScalar>(PhysicsWorld::kFixedStep));
    // Contacts are read after the step, when the manifolds describe the new poses.
    tracker.Collect(dispatcher, reportStay, events);
}

}  // namespace vq
