#pragma once
// Ray and sphere queries over a Bullet world whose objects carry ColliderRecords. Internal.
#include <functional>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/SplitBroadphase.h"

namespace vq {

struct QueryFilter {
    LayerMask mask = kAllLayers;
    Triggers triggers = Triggers::Include;
    /// When set, rays pass through the colliders it refuses.
    const std::function<bool(ColliderId)>* accept = nullptr;
};

class WorldQueries {
public:
    WorldQueries(btCollisionWorld& world, SplitBroadphase& broadphase) : world_(world), broadphase_(broadphase) {}

    /// One hit per collider (its nearest), in the order Bullet found them; only the nearest
    /// hit overall when `nearestOnly`, which stops looking beyond the nearest found so far.
    std::vector<RaycastHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter,
                                bool nearestOnly) const;
    std::vector<ColliderRef> Sphere(Vec3 center, float radius, QueryFilter filter) const;

private:
    /// How far a ray can go before it has left everything in the world.
    float ReachFrom(const btVector3& origin) const;

    btCollisionWorld& world_;
    SplitBroadphase& broadphase_;
};

}  // namespace vq
