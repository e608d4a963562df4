/*
 * Finds which colliders touch after a step and reports how that differs from the step before.
 * Collect gathers Bullet's manifolds into a map keyed by the pair's ids, lower id first, and
 * compares it with touching_, the map left by the previous call. Report then turns each change
 * into two events, one from each collider's side. Collect should run once per step, since
 * touching_ is its only memory of earlier contacts.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderRecord.h"

namespace vq {
namespace {

// Resting contacts sit a hair apart; farther points are only predicted ones.
constexpr btScalar kTouchDistance = 0.01f;

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, bool reportStay, std::vector<ContactEvent>& events) {
    std::map<PairKey, Touch> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const ColliderRecord* first = ColliderRecord::Of(manifold->getBody0());
        const ColliderRecord* second = ColliderRecord::Of(manifold->getBody1());
        if (!first || !second) continue;
        // Pairs are kept with the older collider first, so the order does not depend on Bullet's.
        bool swapped = second->id < first->id;
        const ColliderRecord* a = swapped ? second : first;
        const ColliderRecord* b = swapped ? first : second;
        Touch* touch = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            // The entry is made only at the first close point, so a pair with merely predicted
            // contacts does not count as touching. Several manifolds of one pair add to the same
            // entry.
            if (!touch) {
                touch = &now[{a->id.value, b->id.value}];
                touch->a = a->Ref();
                touch->b = b->Ref();
                touch->trigger = a->trigger || b->trigger;
            }
            // Bullet's normal points from body 1 towards body 0.
            btVector3 towardsA = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            touch->contactsOnA.push_back({FromBt(middle), FromBt(towardsA)});
        }
    }
    for (const auto& [key, touch] : now) {
        bool was = touching_.count(key) != 0;
        if (!was || reportStay) Report(was ? ContactPhase::Stay : ContactPhase::Enter, touch, events);
    }
    for (auto& [key, touch] : touching_) {
        if (!now.count(key)) {
            // The stored points belong to an earlier step, so an Exit carries none.
            touch.contactsOnA.clear();
            Report(ContactPhase::Exit, touch, events);
        }
    }
    // Replaced only after both comparisons, and whether or not stays are reported, so a lasting
    // contact does not enter twice.
    touching_ = std::move(now);
}

void ContactTracker::Forget(ColliderId id) {
    // The id may be on either side of the key. Erasing the entry keeps the next Collect from
    // reporting an Exit for it.
    std::erase_if(touching_, [&](const auto& entry) { return entry.first.first == id.value || entry.first.second == id.value; });
}

void ContactTracker::Report(ContactPhase phase, const Touch& touch, std::vector<ContactEvent>& events) {
    ContactEvent onA{phase, touch.trigger, touch.a, touch.b, touch.contactsOnA};
    ContactEvent onB{phase, touch.trigger, touch.b, touch.a, touch.contactsOnA};
    // Each side's normals point towards its own first collider: (0, 1, 0) for a becomes (0, -1, 0)
    // for b.
    for (ContactPoint& contact : onB.contacts) contact.normal = -contact.normal;
    events.push_back(std::move(onA));
    events.push_back(std::move(onB));
}

}  // namespace vq
