#pragma once
// The Bullet side of a PhysicsWorld: the dynamics world, every collider's record and joint,
// and the bookkeeping that keeps them in step. Internal to the physics server.
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/SplitBroadphase.h"

namespace vq {

// Pairs that nothing would answer (static against kinematic, say) are never narrow-phased;
// triggers still are, so they can report what passes through them.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct JointRecord {
    std::unique_ptr<btTypedConstraint> constraint;
    ColliderId a, b;
};

class BulletWorld {
public:
    /// Pools sized for a scene's usual contacts rather than Bullet's 4096 of each (megabytes
    /// cleared at every start); beyond them Bullet allocates as it goes.
    static btDefaultCollisionConstructionInfo SmallPools();

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// Null for an unknown or removed id.
    ColliderRecord* Find(ColliderId id) const;
    /// The rigid body of a body collider, kinematic or not.
    btRigidBody* Body(ColliderId id) const;
    /// The rigid body only when forces move it.
    btRigidBody* Dynamic(ColliderId id) const;
    /// Adds to the dynamics world with the layer's collision mask.
    void Insert(ColliderRecord& record);
    void Withdraw(ColliderRecord& record);
    /// Re-enters the world so that its pairs are filtered anew after a layer or kind change.
    void Reinsert(ColliderRecord& record);
    /// Pushes the record's trigger, kinematic, mass, gravity, damping and sleep settings to Bullet.
    void ApplyFlags(ColliderRecord& record);
    void ApplyContinuous(ColliderRecord& record);
    /// For a kinematic body, where it was last placed (it gets there during the next step).
    Pose CurrentPose(const ColliderRecord& record) const;
    void Place(ColliderRecord& record, Pose pose);
    /// Keeps dynamicIds in step with the record's kind.
    void NoteKind(const ColliderRecord& record);
    /// Gives the record its id and puts it in the world.
    ColliderId Register(std::unique_ptr<ColliderRecord> record);
    /// Brings the broadphase bounds of colliders placed since up to date, for a query.
    void RefreshBounds();
    /// Drops the wait when the bounds are brought up to date some other way.
    void ForgetStale();
    /// One fixed step, then its contact events.
    void SingleStep();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    SplitBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    LayerMatrix matrix;
    Vec3 gravity{0, -9.81f, 0};

    std::unordered_map<std::uint32_t, std::unique_ptr<ColliderRecord>> records;
    /// The ids of the bodies forces move, which are all that a step moves.
    std::set<std::uint32_t> dynamicIds;
    /// Placed colliders whose bounds wait for the next query or step (a crowd is placed
    /// every frame right before the step, which refreshes the bounds of everything awake).
    std::vector<ColliderRecord*> stale;
    std::uint32_t nextId = 1;
    std::map<std::uint32_t, JointRecord> joints;
    std::uint32_t nextJoint = 1;

    double accumulator = 0;
    std::vector<ContactEvent> events;
    ContactTracker tracker;
    bool reportStay = false;
};

}  // namespace vq
