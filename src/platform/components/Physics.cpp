/*
 * Links scene colliders with the bodies of the physics world through their ids. Each frame
 * BeginFrame carries moved objects into the world, steps it, and after a step writes dynamic
 * bodies back to their objects and reports new contacts. The pose last exchanged is kept on each
 * collider, which is how a move by the game is told from one by the simulation. The queries at the
 * end run in the same world and translate its ids back into colliders.
 */
#include "platform/components/Physics.h"

#include <algorithm>

#include "platform/components/Collider.h"
#include "platform/components/Collision.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace vq {

// Needs a collider, which is null in a default-made hit; ToHit fills it in.
GameObject& PhysicsHit::gameObject() const { return collider->gameObject(); }
Transform& PhysicsHit::transform() const { return collider->transform(); }

PhysicsSystem& PhysicsSystem::Instance() {
    static PhysicsSystem system;
    return system;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

namespace {
// Needs the list sorted by id. Returns the place of the id or, if it is absent, where it belongs:
// for 7 in 2, 5, 9 that is the 9.
std::vector<Collider*>::iterator ById(std::vector<Collider*>& colliders, ColliderId id) {
    return std::lower_bound(colliders.begin(), colliders.end(), id.value,
                            [](const Collider* c, std::uint32_t value) { return c->id().value < value; });
}
}  // namespace

void PhysicsSystem::Unregister(ColliderId id) {
    // Must come before the erase, since Find looks in the map; otherwise the pointer would stay in
    // active_.
    if (Collider* c = Find(id)) SetActive(c, false);
    colliders_.erase(id.value);
}

void PhysicsSystem::SetActive(Collider* collider, bool active) {
    // Inserting at the found place keeps the list sorted, and the listed check makes repeated
    // calls harmless.
    auto at = ById(active_, collider->id());
    const bool listed = at != active_.end() && *at == collider;
    if (active && !listed) active_.insert(at, collider);
    else if (!active && listed) active_.erase(at);
}

Collider* PhysicsSystem::Find(ColliderId id) const {
    auto it = colliders_.find(id.value);
    return it == colliders_.end() ? nullptr : it->second;
}

std::optional<PhysicsHit> PhysicsSystem::ToHit(const RaycastHit& hit) const {
    Collider* c = Find(hit.collider.id);
    if (!c) return std::nullopt;  // a character controller or a body without a scene object
    return PhysicsHit{hit.point, hit.normal, hit.distance, c};
}

namespace {

// The world pose in one walk up the parents (the transform's own getters walk them for each).
Pose WorldPose(const Transform& t) {
    Vec3 p = t.localPosition();
    Quat r = t.localRotation();
    for (const Transform* a = t.parent(); a; a = a->parent()) {
        // Each parent scales the point, then turns it, then shifts it. A local (1, 0, 0) under an
        // unturned parent of scale 2 at (5, 0, 0) ends at (7, 0, 0).
        p = a->localRotation() * Scale(p, a->localScale()) + a->localPosition();
        r = a->localRotation() * r;
    }
    // Normalized because rounding errors build up over a chain of products.
    return {p, r.Normalized()};
}

}  // namespace

// The layer is compared before the pose, because an object that has not moved is skipped from
// there on.
void PhysicsSystem::SyncToWorld() {
    for (Collider* c : active_) {
        if (!c->isActiveAndEnabled()) continue;
        // A layer changed on the object reaches its collider too (a dead zombie's parts move
        // to another layer).
        if (int layer = c->gameObject().layer(); layer != c->syncedLayer_) {
            world_->SetLayer(c->id(), layer);
            c->syncedLayer_ = layer;
        }
        auto [p, r] = WorldPose(c->transform());
        // The distance is squared, so a shift counts from about 1e-6 units. Poses within both
        // limits are not sent to the world.
        bool moved = (p - c->syncedPosition_).SqrLength() > 1e-12f || Quat::AngleBetween(r, c->syncedRotation_) > 1e-3f;
        if (!moved) continue;
        // Static and kinematic colliders follow their objects; a dynamic body only when the
        // game placed it by hand.
        world_->SetPose(c->id(), {p, r});
        c->syncedPosition_ = p;
        c->syncedRotation_ = r;
    }
}

void PhysicsSystem::SyncFromWorld() {
    world_->ForEachDynamicBody([&](ColliderId id) {
        Collider* c = Find(id);
        if (!c || !c->isActiveAndEnabled()) return;
        Pose pose = world_->GetPose(id);
        c->transform().SetPosition(pose.position);
        c->transform().SetRotation(pose.rotation);
        // Records the pose just written, so the next SyncToWorld does not take the simulated
        // movement for a placement by hand.
        c->syncedPosition_ = c->transform().position();
        c->syncedRotation_ = c->transform().rotation();
    });
}

void PhysicsSystem::Dispatch() {
    // Copies: a handler may destroy colliders, which changes the world's event list.
    std::vector<ContactEvent> events = world_->Events();
    for (const ContactEvent& e : events) {
        // Only the start of a contact is reported; other phases have no handler here.
        if (e.phase != ContactPhase::Enter) continue;
        // Looked up anew for each event: a collider unregistered by an earlier handler is no
        // longer found, and its events are dropped.
        Collider* self = Find(e.self.id);
        Collider* other = Find(e.other.id);
        if (!self || !other) continue;
        // The handlers below may destroy either collider; the loops stop once one of these refs is
        // empty. They run by index and ask for the size each time, as a handler may also change
        // the component list.
        Ref<Collider> selfRef(self), otherRef(other);
        GameObject& object = self->gameObject();
        if (e.trigger) {
            for (std::size_t i = 0; i < object.components().size() && selfRef && otherRef; ++i)
                object.components()[i]->OnTriggerEnter(*other);
        } else {
            Collision collision{other, {}};
            for (const ContactPoint& p : e.contacts) collision.contacts.push_back({p.point, p.normal});
            for (std::size_t i = 0; i < object.components().size() && selfRef && otherRef; ++i)
                object.components()[i]->OnCollisionEnter(collision);
        }
    }
}

void PhysicsSystem::BeginFrame(float dt) {
    SyncToWorld();
    // When no step ran, the bodies have not moved and the event list holds nothing new to report.
    if (world_->Step(dt) > 0) {
        SyncFromWorld();
        Dispatch();
    }
}

std::optional<PhysicsHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    PhysicsSystem& s = PhysicsSystem::Instance();
    // Colliders without a scene object (characters) are passed through.
    static const std::function<bool(ColliderId)> onSceneObject = [](ColliderId id) {
        return PhysicsSystem::Instance().Find(id) != nullptr;
    };
    auto hit = s.world().Raycast(origin, direction, maxDistance, mask, triggers, onSceneObject);
    return hit ? s.ToHit(*hit) : std::nullopt;
}

std::vector<PhysicsHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    PhysicsSystem& s = PhysicsSystem::Instance();
    std::vector<PhysicsHit> out;
    // Filtering afterwards is enough here, because the hits behind a dropped one are in the list
    // too.
    for (const RaycastHit& h : s.world().RaycastAll(origin, direction, maxDistance, mask, triggers))
        if (auto hit = s.ToHit(h)) out.push_back(*hit);
    return out;
}

std::optional<PhysicsHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    Vec3 d = to - from;
    float length = d.Length();
    // Points this close give no usable direction, and the division below could be by zero.
    // Otherwise (0, 0, 0) to (0, 0, 4) becomes direction (0, 0, 1) with a reach of 4.
    if (length < 1e-6f) return std::nullopt;
    return Raycast(from, d / length, length, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    PhysicsSystem& s = PhysicsSystem::Instance();
    std::vector<Collider*> out;
    // Shapes without a scene collider, such as character controllers, are left out, so the result
    // holds no null pointers.
    for (const ColliderRef& r : s.world().OverlapSphere(center, radius, mask, triggers))
        if (Collider* c = s.Find(r.id)) out.push_back(c);
    return out;
}

}  // namespace vq
