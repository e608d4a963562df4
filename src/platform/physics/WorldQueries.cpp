/*
 * Answers ray and sphere queries by letting Bullet find candidates and collecting the hits in
 * callbacks that know ColliderRecords. A ray is cut to the extent of the world, walked through
 * SplitBroadphase tree by tree by a RayWalker, and its hits gather in a RayCollector, whose
 * closest fraction in turn shortens the walk. A sphere is a temporary object handed to Bullet's
 * contact test, with a SphereCollector noting what it touches. Both filter by record before any
 * exact shape test. `world_` and `broadphase_` must belong together, since the ray's length comes
 * from one and its candidates from the other.
 */
#include "platform/physics/WorldQueries.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderRecord.h"

namespace vq {
namespace {

// Objects without a record or with a disabled one never pass. `accept` is not consulted here: the
// ray collector asks it once there is a hit, the sphere query not at all.
bool Passes(const ColliderRecord* record, QueryFilter filter) {
    return record && record->enabled && (filter.mask & LayerBit(record->layer)) != 0 &&
           (filter.triggers == Triggers::Include || !record->trigger);
}

struct FoundRay {
    const ColliderRecord* record;
    btScalar fraction;
    btVector3 normal;
};

// Gathers ray hits in one of two ways. With `nearestOnly` it holds at most one hit and lowers
// m_closestHitFraction, which makes Bullet drop anything farther. Otherwise the fraction stays at
// 1, so colliders behind others are still tested, and one hit per collider is kept.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, bool nearestOnly) : filter_(filter), nearestOnly_(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(ColliderRecord::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)), filter_);
    }

    // `record` is used unchecked because needsCollision has already turned away objects without
    // one.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const ColliderRecord* record = ColliderRecord::Of(object);
        // Returning the fraction unchanged leaves the ray as long as it was, so a refused collider
        // hides nothing behind it.
        if (filter_.accept && !(*filter_.accept)(record->id)) return m_closestHitFraction;
        // Shapes may report the normal in the object's own axes; the object's rotation brings it
        // into the world's.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = object;
        if (nearestOnly_) {
            if (found_.empty() || result.m_hitFraction < found_.front().fraction)
                found_.assign(1, {record, result.m_hitFraction, normal});
            m_closestHitFraction = found_.front().fraction;
            return m_closestHitFraction;
        }
        // A mesh reports each triangle it is hit on: keep the collider's nearest.
        auto same = std::find_if(found_.begin(), found_.end(), [&](const FoundRay& f) { return f.record == record; });
        // If a mesh answers at 0.6 and then at 0.4, the second replaces the first; a later 0.5
        // changes nothing.
        if (same == found_.end())
            found_.push_back({record, result.m_hitFraction, normal});
        else if (result.m_hitFraction < same->fraction)
            *same = {record, result.m_hitFraction, normal};
        return m_closestHitFraction;
    }

    const std::vector<FoundRay>& Found() const { return found_; }

private:
    QueryFilter filter_;
    bool nearestOnly_;
    std::vector<FoundRay> found_;
};

// Walks one tree's candidates along the ray and tests each against the collector, as Bullet's
// own world ray does, but tree by tree.
class RayWalker : public btBroadphaseRayCallback {
public:
    // Prepares what Bullet's box test reads: the inverse direction, and signs that pick the near
    // side of a box on each axis. A ray straight down has direction (0, -1, 0), which gives
    // inverses (large, -1, large) and signs 0, 1, 0; the large value stands in for a division by
    // zero. `from` and `to` must differ, or there is no direction to normalize.
    RayWalker(const btVector3& from, const btVector3& to, RayCollector& collector)
        : from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to), collector_(collector) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        length_ = direction.dot(to - from);
        // The reach in world units, not a fraction. With length 10 and a nearest hit at 0.25,
        // ShortenToNearest brings it down to 2.5.
        m_lambda_max = length_;
    }

    /// Trees walked after a hit need not look beyond it.
    void ShortenToNearest() { m_lambda_max = length_ * collector_.m_closestHitFraction; }

    bool process(const btBroadphaseProxy* proxy) override {
        // A hit at fraction 0 lies at the ray's start, and nothing can be nearer. This happens
        // only when the nearest hit alone is wanted, as otherwise the fraction stays at 1.
        if (collector_.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (collector_.needsCollision(object->getBroadphaseHandle()))
            btCollisionWorld::rayTestSingle(from_, to_, object, object->getCollisionShape(), object->getWorldTransform(),
                                            collector_);
        return true;
    }

private:
    btTransform from_, to_;
    RayCollector& collector_;
    btScalar length_ = 0;
};

// Collects the colliders a probe touches, each once however many contact points it has.
class SphereCollector : public btCollisionWorld::ContactResultCallback {
public:
    SphereCollector(const btCollisionObject* probe, QueryFilter filter) : probe_(probe), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(ColliderRecord::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)), filter_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance means the surfaces are still apart; touching at exactly 0 counts as
        // a hit.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the probe as either of the two objects, so the other one has to be
        // picked out.
        const btCollisionObject* other = a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
        const ColliderRecord* record = ColliderRecord::Of(other);
        if (record && std::find(found_.begin(), found_.end(), record) == found_.end()) found_.push_back(record);
        return 0;
    }

    const std::vector<const ColliderRecord*>& Found() const { return found_; }

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
    std::vector<const ColliderRecord*> found_;
};

}  // namespace

// Takes the farther side of the world's box on each axis, which gives its farthest corner. From
// the origin with a box from (-3, 0, 0) to (1, 4, 0) that is (3, 4, 0), 5 away, so the reach is 6.
// The extra 1 keeps the length above zero even when the box is a single point at `origin`.
float WorldQueries::ReachFrom(const btVector3& origin) const {
    btVector3 low, high;
    world_.getBroadphase()->getBroadphaseAabb(low, high);
    btVector3 farthest(std::max(std::abs(origin.x() - low.x()), std::abs(origin.x() - high.x())),
                       std::max(std::abs(origin.y() - low.y()), std::abs(origin.y() - high.y())),
                       std::max(std::abs(origin.z() - low.z()), std::abs(origin.z() - high.z())));
    return farthest.length() + 1.0f;
}

std::vector<RaycastHit> WorldQueries::Ray(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter,
                                          bool nearestOnly) const {
    std::vector<RaycastHit> hits;
    Vec3 unit = direction.Normalized();
    // Written as !(maxDistance > 0) so that NaN is refused along with zero and negative lengths.
    // Infinity passes and is cut to the world's reach below.
    if (unit == Vec3{} || !(maxDistance > 0) || std::isnan(maxDistance)) return hits;
    btVector3 from = ToBt(origin);
    float length = std::min(maxDistance, ReachFrom(from));
    btVector3 to = from + ToBt(unit) * length;

    RayCollector collector(filter, nearestOnly);
    RayWalker walker(from, to, collector);
    // The callback runs before each tree visited, so a hit in the scenery already shortens the
    // walk through the bodies and moved colliders.
    broadphase_.RayTest(from, to, walker, filter.mask, [&] {
        if (nearestOnly) walker.ShortenToNearest();
    });
    for (const FoundRay& found : collector.Found()) {
        // Fractions are of the shortened ray, not of `maxDistance`: 0.25 on a ray cut to 20 is a
        // distance of 5.
        float distance = found.fraction * length;
        hits.push_back({origin + unit * distance, FromBt(found.normal.normalized()), distance, found.record->Ref()});
    }
    // The collector's order follows the walk through the trees, not the distance.
    SortNearestFirst(hits);
    return hits;
}

std::vector<ColliderRef> WorldQueries::Sphere(Vec3 center, float radius, QueryFilter filter) const {
    std::vector<ColliderRef> refs;
    if (!(radius > 0) || !std::isfinite(radius)) return refs;
    btSphereShape shape(radius);
    // The probe is never added to the world. It and its shape live on the stack, which is enough
    // because contactTest is done with them when it returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    SphereCollector collector(&probe, filter);
    world_.contactTest(&probe, collector);
    for (const ColliderRecord* record : collector.Found()) refs.push_back(record->Ref());
    return refs;
}

}  // namespace vq

