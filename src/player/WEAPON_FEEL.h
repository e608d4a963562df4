#pragma once
// How each weapon class feels in the hands: the view's kick on a shot (a cut, a throw) and its
// way back to rest, and the pad's rumble; also the rumble of being hurt and of a blast. The
// figures are data ("3_Player_Prefab/Weapon_Feel"); a class the file leaves out, or a broken
// file, feels as nothing kicks and nothing rumbles, with an error in the log.
#include <array>
#include <string_view>

#include "weapons/WEAPON_TYPE.h"

/// The view's answer to one shot, in degrees.
struct VIEW_KICK {
    float Pitch = 0;         ///< up per shot (negative: a dip)
    float Pitch_Spread = 0;  ///< the pitch varies by up to this share either way
    float Yaw = 0;           ///< to a drawn side, at most this far
    float Climb_Max = 0;     ///< the most the view stands kicked up (or down), however long the fire
    float Yaw_Max = 0;       ///< and to a side
    float Rise_Seconds = 0;  ///< how quickly the view reaches a kick (its time constant)
    float Recover_Delay = 0; ///< after the last shot, before the view starts back
    float Recover_Per_Second = 0;  ///< the rate it returns to rest at (a share of what is left, per second)
};

/// A pad's two motors, 0 to 1 (Low the heavy one, High the light one), for a time.
struct PAD_RUMBLE {
    float Low = 0;
    float High = 0;
    int Milliseconds = 0;
};

struct WEAPON_FEEL {
    VIEW_KICK Kick;
    PAD_RUMBLE Rumble;
};

class WEAPON_FEEL_TABLE {
public:
    static constexpr const char* Resource_Path = "3_Player_Prefab/Weapon_Feel";

    /// The game's table, read from its resource on first use.
    static const WEAPON_FEEL_TABLE& Shared();
    /// A table from a file's text; each fault is logged, and what it spoils feels as nothing.
    static WEAPON_FEEL_TABLE Parse(std::string_view Text);

    const WEAPON_FEEL& Of(WEAPON_TYPE Weapon_Type) const;
    PAD_RUMBLE Hurt_Rumble;
    PAD_RUMBLE Explosion_Rumble;

private:
    std::array<WEAPON_FEEL, 9> Classes{};
};
