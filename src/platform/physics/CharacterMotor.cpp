/*
 * Works out where a character's capsule ends up for one requested displacement, using sweeps, rays
 * and contact tests against the world. Move first frees the capsule from overlaps, lets Travel try
 * the path with a step climb, and runs Travel again level if that climb was refused; it then frees
 * the result again and probes for ground. Travel goes up, across and down, with Advance making
 * each straight move and Slide turning what is left along the surfaces met. The three collectors
 * share one filter, so their queries agree on what is solid.
 */
#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderRecord.h"

namespace vq {
namespace {

// Gap kept between the capsule and every surface, so that each sweep starts clear of contact.
constexpr btScalar kSkin = 0.02f;
// Each pass deals with one contact; motion still left after the fourth, as in a tight corner, is
// dropped.
constexpr int kSlideIterations = 4;
constexpr int kPushOutIterations = 4;
const btVector3 kUp(0, 1, 0);

// The capsule's own object has to be excluded because every query starts inside it. Objects
// without a record, triggers and layers outside the mask do not block either.
bool Solid(const btCollisionObject* object, const btCollisionObject& self, LayerMask solid) {
    const ColliderRecord* record = ColliderRecord::Of(object);
    return object != &self && record && !record->trigger && (solid & LayerBit(record->layer)) != 0;
}

class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCollector(const btVector3& from, const btVector3& to, const btCollisionObject& self, LayerMask solid)
        : ClosestConvexResultCallback(from, to), motion_(to - from), self_(self), solid_(solid) {}

    // Replaces Bullet's group and mask test, so the character's solid mask alone decides which
    // layers count.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_, solid_);
    }

    // Returning the unchanged closest fraction discards a hit without shortening the sweep. Motion
    // parallel to a surface gives a dot product of 0 and is discarded too, so floors do not stop
    // level walking.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces we are leaving do not stop us.
        if (normal.dot(motion_) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    btVector3 motion_;
    const btCollisionObject& self_;
    LayerMask solid_;
};

class RayCollector : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCollector(const btVector3& from, const btVector3& to, const btCollisionObject& self, LayerMask solid)
        : ClosestRayResultCallback(from, to), self_(self), solid_(solid) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_, solid_);
    }

private:
    const btCollisionObject& self_;
    LayerMask solid_;
};

class PenetrationCollector : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCollector(const btCollisionObject& self, LayerMask solid) : self_(self), solid_(solid) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Solid(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_, solid_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        btScalar depth = -point.getDistance();
        // Only the deepest contact is kept. Depths up to the initial 1e-4 leave the push at
        // exactly zero, which is what ends PushOut's loop.
        if (depth <= deepest_) return 0;
        deepest_ = depth;
        // Bullet's normal points from the second object towards the first.
        push_ = (a->getCollisionObject() == &self_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * depth;
        return 0;
    }

    btVector3 Push() const { return push_; }

private:
    const btCollisionObject& self_;
    LayerMask solid_;
    btScalar deepest_ = 1e-4f;
    btVector3 push_{0, 0, 0};
};

}  // namespace

CharacterMotor::CharacterMotor(btCollisionWorld& world, btCollisionObject& self, const CharacterDesc& desc,
                               LayerMask solid)
    : world_(world),
      self_(self),
      shape_(desc.radius, std::max(0.0f, desc.height - 2.0f * desc.radius)),
      halfHeight_(std::max(desc.height * 0.5f, desc.radius)),
      stepOffset_(std::max(0.0f, desc.stepOffset)),
      minWalkableY_(std::cos(Clamp(desc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad)),
      solid_(solid) {}

bool CharacterMotor::Walkable(const btVector3& normal) const { return normal.y() >= minWalkableY_ - 1e-4f; }

CharacterMotor::Hit CharacterMotor::Sweep(const btVector3& from, const btVector3& to) const {
    Hit hit;
    if ((to - from).length2() < 1e-14f) return hit;
    SweepCollector collector(from, to, self_, solid_);
    btTransform start(btQuaternion::getIdentity(), from);
    btTransform end(btQuaternion::getIdentity(), to);
    world_.convexSweepTest(&shape_, start, end, collector);
    if (collector.hasHit()) {
        hit.hit = true;
        hit.fraction = collector.m_closestHitFraction;
        hit.normal = collector.m_hitNormalWorld.normalized();
        hit.point = collector.m_hitPointWorld;
    }
    return hit;
}

// Updates `center` in place and resets `hit`. The returned rest includes the distance held back
// for the skin: a head-on hit halfway along a motion of 1 travels 0.48 and returns 0.52.
btVector3 CharacterMotor::Advance(btVector3& center, const btVector3& motion, Hit& hit) const {
    btScalar length = motion.length();
    hit = Hit{};
    if (length < 1e-7f) return {0, 0, 0};
    hit = Sweep(center, center + motion);
    if (!hit.hit) {
        center += motion;
        return {0, 0, 0};
    }
    btVector3 direction = motion / length;
    // The skin is measured along the normal, so a slanting approach must stop earlier on its path:
    // at facing 0.5 it backs off 0.04 to keep a gap of 0.02. The floor of 0.1 limits this to 0.2
    // for grazing hits.
    btScalar facing = std::max(-direction.dot(hit.normal), btScalar(0.1));
    btScalar travel = std::max(btScalar(0), hit.fraction * length - kSkin / facing);
    center += direction * travel;
    return direction * (length - travel);
}

bool CharacterMotor::Stands(const btVector3& center, const Hit& hit) const {
    if (Walkable(hit.normal)) return true;
    // The rounded bottom meets a rim with a slanted normal: look at the surface just past it.
    btVector3 outward = hit.point - center;
    outward.setY(0);
    // Contact straight below the axis is no rim, so the steep normal already describes the
    // surface.
    if (outward.length2() < 1e-8f) return false;
    btVector3 probe = hit.point + outward.normalized() * 0.02f;
    // A short vertical ray, 0.05 either side of the contact height, reads the flat normal of a
    // stair's tread where the sweep saw only its edge.
    RayCollector ray(probe + kUp * 0.05f, probe - kUp * 0.05f, self_, solid_);
    world_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    return ray.hasHit() && Walkable(ray.m_hitNormalWorld.normalized());
}

btVector3 CharacterMotor::Slide(btVector3 center, btVector3 motion, bool walking, std::uint32_t& flags) const {
    for (int i = 0; i < kSlideIterations && motion.length2() > 1e-12f; ++i) {
        Hit hit;
        btVector3 rest = Advance(center, motion, hit);
        if (!hit.hit) break;
        btVector3 normal = hit.normal;
        if (Walkable(normal)) {
            flags |= kCollidedBelow;
        } else if (normal.y() < -0.1f) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
            // Walking, a slope too steep to walk is a wall: slide along it, never up it.
            btVector3 flat(normal.x(), 0, normal.z());
            if (walking && flat.length2() > 1e-6f) normal = flat.normalized();
        }
        // Removes the part of the rest that runs into the surface: (1, 0, 0) against normal
        // (-0.707, 0, 0.707) becomes (0.5, 0, 0.5).
        motion = rest - normal * rest.dot(normal);
    }
    return center;
}

btVector3 CharacterMotor::PushOut(btVector3 center) const {
    for (int i = 0; i < kPushOutIterations; ++i) {
        // contactTest reads the object's own transform, so each pass must pose it first. Despite
        // being const, this method therefore moves self_.
        self_.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        PenetrationCollector collector(self_, solid_);
        world_.contactTest(&self_, collector);
        if (collector.Push().length2() == 0) break;
        // The extra one percent clears the surface despite rounding, so the next pass can find
        // nothing and stop.
        center += collector.Push() * 1.01f;
    }
    return center;
}

CharacterMotor::Result CharacterMotor::Move(const btVector3& start, const btVector3& delta) {
    btVector3 center = PushOut(start);
    Result result = Travel(center, delta, true);
    // A climb that did not end standing on something low enough was no step: walk level.
    if (result.stepRefused) result = Travel(center, delta, false);
    result.center = PushOut(result.center);
    // The probe reaches 0.05, beyond the resting gap of 0.02, which grows to 0.04 when measured
    // vertically on a 60 degree slope.
    Hit ground = Sweep(result.center, result.center - kUp * (2 * kSkin + 0.01f));
    result.grounded = (result.flags & kCollidedBelow) != 0 || (ground.hit && Stands(result.center, ground));
    return result;
}

// Changes no member and leaves self_ where it is, so Move can discard a climbing attempt and start
// over from the same centre.
CharacterMotor::Result CharacterMotor::Travel(const btVector3& start, const btVector3& delta, bool climb) const {
    Result result;
    btVector3 center = start;
    btVector3 horizontal(delta.x(), 0, delta.z());
    btScalar rise = std::max(delta.y(), btScalar(0));
    btScalar fall = std::max(-delta.y(), btScalar(0));

    // Up by the step offset (and any upward motion), across, then back down: a ledge lower
    // than the step offset is walked onto, a higher one blocks the way across.
    btScalar lift = climb && horizontal.length2() > 1e-12f ? stepOffset_ : 0;
    Hit up;
    Advance(center, kUp * (lift + rise), up);
    // A ceiling met only by the step lift is not reported, since the caller asked for no upward
    // motion.
    if (up.hit && rise > 0) result.flags |= kCollidedAbove;
    btScalar raised = center.y() - start.y();

    center = Slide(center, horizontal, true, result.flags);

    // Takes back the lift but keeps the requested rise: lift 0.3 with rise 0.2 raises 0.5 and
    // drops 0.3. A ceiling that stops the climb below the rise leaves nothing to take back.
    btScalar drop = std::max(btScalar(0), raised - rise) + fall;
    Hit down;
    btVector3 rest = Advance(center, -kUp * drop, down);
    // Highest contact accepted as a step, measured from the feet at the start: centre 1.0, half
    // height 0.9 and step 0.3 give 0.44 with the skin allowance.
    btScalar highestStep = start.y() - halfHeight_ + stepOffset_ + 2 * kSkin;
    bool stands = down.hit && Stands(center, down) && down.point.y() <= highestStep;
    // Also true when the capsule comes down on nothing, as when walking off an edge. The level
    // pass has no lift, so it is not refused in turn.
    result.stepRefused = raised > rise + 1e-5f && !stands;
    if (down.hit) {
        if (stands) {
            result.flags |= kCollidedBelow;
        } else {
            result.flags |= kCollidedSides;
            // Walking is false here, so the rest of the fall follows a steep slope downwards
            // instead of treating it as a vertical wall.
            center = Slide(center, rest, false, result.flags);
        }
    }
    result.center = center;
    return result;
}

}  // namespace vq
