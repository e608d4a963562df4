#pragma once
// Where the bot walks in a stage, as a player who knows the map would: round props towards a
// zombie it cannot see, away from a crowd into open ground, and which way a thumb slides for
// a walk in a given direction.
#include <optional>

#include "platform/core/Math.h"

class AUTOPLAY_WALK {
public:
    /// The flat unit direction to set off in to reach `target` over walkable ground; nothing
    /// when the map has no way there.
    static std::optional<vq::Vec3> Towards(vq::Vec3 From, vq::Vec3 Target);
    /// The flat unit direction away from `Threat` with open ground ahead: straight away when
    /// that is free, else the free direction nearest to it.
    static vq::Vec3 Away(vq::Vec3 From, vq::Vec3 Threat);
    /// Whether nothing solid stands between the eye and `Target` but a zombie.
    static bool Can_See(vq::Vec3 Eye, vq::Vec3 Target);
    /// The slide of the walking thumb (x right, y forward) for walking along a world direction
    /// while looking along `Yaw` (degrees).
    static vq::Vec2 Thumb(vq::Vec3 Direction, float Yaw);
};
