/*
 * Turns positions into walking decisions without keeping any state between calls. Headings come
 * from the navigation mesh and are flat, with y at 0, while sight is tested with physics rays. A
 * heading from Towards or Away can go straight into Thumb, which makes it relative to the view.
 */
#include "autoplay/AUTOPLAY_WALK.h"

#include <cmath>

#include "platform/components/NavigationSystem.h"
#include "platform/components/Physics.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float Open_Ground = 2.5f;   // how far ahead a retreat must be free
constexpr float Corner_Reached = 0.6f;

vq::Vec3 Flat(vq::Vec3 v) { return vq::Vec3{v.x, 0, v.z}.Normalized(); }

// Positive degrees turn +z towards +x, the same sense as the yaw in Thumb: {0, 0, 1} turned by 90
// gives {1, 0, 0}.
vq::Vec3 Turned(vq::Vec3 flat, float degrees) {
    float r = degrees * vq::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {flat.x * c + flat.z * s, 0, -flat.x * s + flat.z * c};
}

bool Under_Tag(vq::GameObject& object, const char* tag) {
    for (vq::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().CompareTag(tag)) return true;
    return false;
}

}  // namespace

std::optional<vq::Vec3> AUTOPLAY_WALK::Towards(vq::Vec3 From, vq::Vec3 Target) {
    const vq::NavMesh* mesh = vq::NavigationSystem::Instance().mesh();
    if (!mesh) return std::nullopt;
    vq::NavPath path = mesh->FindPath(From, Target);
    // Any status but None is followed, so a path need not be complete to give a heading.
    if (path.status == vq::NavPath::Status::None) return std::nullopt;
    for (vq::Vec3 corner : path.points) {
        vq::Vec3 to = corner - From;
        to.y = 0;
        // Corners within 0.6 on the ground are skipped, as the path may begin where the walker
        // stands; if all are that near, there is no heading.
        if (to.Length() > Corner_Reached) return to.Normalized();
    }
    return std::nullopt;
}

vq::Vec3 AUTOPLAY_WALK::Away(vq::Vec3 From, vq::Vec3 Threat) {
    vq::Vec3 away = Flat(From - Threat);
    // A unit vector this short means both points coincide on the ground, so +z stands in.
    if (away.Length() < 0.5f) away = {0, 0, 1};
    const vq::NavMesh* mesh = vq::NavigationSystem::Instance().mesh();
    if (!mesh) return away;
    // Ordered by growing turn, so the first free direction is also the least deviation.
    for (float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f}) {
        vq::Vec3 direction = Turned(away, turn);
        if (!mesh->Raycast(From, From + direction * Open_Ground).blocked) return direction;
    }
    return Turned(away, 90.0f);
}

bool AUTOPLAY_WALK::Can_See(vq::Vec3 Eye, vq::Vec3 Target) {
    vq::Vec3 to = Target - Eye;
    float distance = to.Length();
    if (distance < 0.01f) return true;
    for (const vq::PhysicsHit& hit : vq::Physics::RaycastAll(Eye, to / distance, distance)) {
        vq::GameObject& object = hit.gameObject();
        // The eye may sit inside the player's own colliders, so those hits are passed over; the
        // next hit decides.
        if (Under_Tag(object, "Player")) continue;
        return Under_Tag(object, "Zombie");
    }
    return true;
}

vq::Vec2 AUTOPLAY_WALK::Thumb(vq::Vec3 Direction, float Yaw) {
    // Walking along +x with Yaw 0 gives {1, 0}, a slide right; with Yaw 90 it gives {0, 1},
    // straight forward.
    float relative = (std::atan2(Direction.x, Direction.z) * vq::kRad2Deg - Yaw) * vq::kDeg2Rad;
    return {std::sin(relative), std::cos(relative)};
}
