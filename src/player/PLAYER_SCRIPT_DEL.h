#pragma once
// The player's reports to the gameplay controller.
#include <functional>

enum class PLAYER_SCRIPT_DEL_KIND : int {
    RELOAD_MISSION_COUNT = 0,
    HP_UP_MISSION_COUNT = 1,
    WEAPON_CHANGE = 2,
    DEL_4 = 3,
    DEL_5 = 4,
    SHOT_COUNT = 5,      // a bullet or a shotgun blast left the gun
    SHOT_HIT_COUNT = 6,  // the last shot struck a zombie
};

using PLAYER_SCRIPT_DEL = std::function<void(PLAYER_SCRIPT_DEL_KIND)>;
