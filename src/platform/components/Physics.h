#pragma once
// The game's view of physics: queries that answer with scene colliders, and the system that
// steps the world once per frame and keeps bodies and objects in step.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace vq {

class Collider;
class GameObject;
class Transform;

struct PhysicsHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    GameObject& gameObject() const;
    Transform& transform() const;
};

class Physics {
public:
    static std::optional<PhysicsHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                             LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);
    /// Every collider on the ray, nearest first; equal distances keep the order found.
    static std::vector<PhysicsHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                              LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);
    static std::optional<PhysicsHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                                Triggers triggers = Triggers::Ignore);
};

class PhysicsSystem : public EngineSystem {
public:
    static PhysicsSystem& Instance();

    PhysicsWorld& world() { return *world_; }
    /// Syncs moved objects into the world, steps it, writes bodies back, reports contacts.
    void BeginFrame(float dt) override;

    // Colliders register themselves while they are in the world.
    void Register(ColliderId id, Collider* collider) { colliders_[id.value] = collider; }
    void Unregister(ColliderId id);
    /// A registered collider switched on or off: only those on are placed each frame.
    void SetActive(Collider* collider, bool active);
    Collider* Find(ColliderId id) const;
    std::optional<PhysicsHit> ToHit(const RaycastHit& hit) const;

private:
    PhysicsSystem();
    void SyncToWorld();
    void SyncFromWorld();
    void Dispatch();
    std::unique_ptr<PhysicsWorld> world_;
    std::unordered_map<std::uint32_t, Collider*> colliders_;
    std::vector<Collider*> active_;  // switched on, by id
};

}  // namespace vq
