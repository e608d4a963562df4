#pragma once
// Plain records of the physics server: what a collider is made of, what a query or a
// contact reports. No physics library type appears here.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace vq {

/// Names one collider (with or without a body) or character controller of a world.
/// Ids are never reused, so an id kept after its collider was removed finds nothing.
struct ColliderId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const ColliderId&) const = default;
    constexpr auto operator<=>(const ColliderId&) const = default;
};

/// Bit n set: layer n is included. Layers are numbered 0..31.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;
constexpr LayerMask LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

/// Whether a query reports trigger colliders.
enum class Triggers { Include, Ignore };

enum class ForceMode {
    Force,           ///< continuous: spread over the next step, Δv = f × step / mass
    Impulse,         ///< at once, Δv = f / mass
    VelocityChange,  ///< at once, Δv = f whatever the mass
};

struct BoxShape {
    Vec3 size{1, 1, 1};
    Vec3 center{};
};
struct SphereShape {
    float radius = 0.5f;
    Vec3 center{};
};
/// Upright capsule: `height` is the full height including both caps.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{};
};
/// Static triangle mesh: three indices per triangle, counter-clockwise or not.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

struct RigidBodyDesc {
    float mass = 1.0f;
    bool useGravity = true;
    /// Moved only by SetPose; pushes dynamic bodies on its way.
    bool kinematic = false;
    /// Swept collision for fast bodies (projectiles) so they cannot pass through thin walls.
    bool continuous = false;
    /// Fraction of velocity lost per second, 0..1.
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool canSleep = true;
};

struct ColliderDesc {
    Shape shape = BoxShape{};
    Vec3 position{};
    Quat rotation{};
    int layer = 0;
    std::string tag = "Untagged";
    std::uintptr_t user = 0;
    bool trigger = false;
    /// No body: a static collider. Mesh colliders are always static.
    std::optional<RigidBodyDesc> body;
};

/// Who a hit or a contact is about, copied so it stays valid after the collider is gone.
struct ColliderRef {
    ColliderId id;
    std::uintptr_t user = 0;
    int layer = 0;
    std::string tag;
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    ColliderRef collider;
};

/// Nearest first; hits at equal distances keep their order.
inline void SortNearestFirst(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

struct ContactPoint {
    Vec3 point;
    /// Points from the other collider towards this one.
    Vec3 normal;
};

enum class ContactPhase { Enter, Stay, Exit };

/// One side of a contact: `self` touched `other`. Each touching pair gives two events.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    /// True when either collider is a trigger (no push, only the report).
    bool trigger = false;
    ColliderRef self;
    ColliderRef other;
    std::vector<ContactPoint> contacts;  // empty for Exit
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct CharacterDesc {
    float radius = 0.5f;
    float height = 2.0f;
    /// Ledges up to this height are climbed while walking.
    float stepOffset = 0.3f;
    /// Steepest walkable slope, in degrees.
    float slopeLimit = 45.0f;
    /// Capsule centre relative to `position`.
    Vec3 center{};
    Vec3 position{};
    int layer = 0;
    std::string tag = "Untagged";
    std::uintptr_t user = 0;
};

/// Where the last Move of a character controller touched something.
enum CollisionFlags : std::uint32_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

}  // namespace vq
