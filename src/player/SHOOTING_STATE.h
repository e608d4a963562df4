/*
 * Numbers the steps of firing, reloading, knife, grenade and zoom with fixed integer values.
 */
#pragma once
// The player's combat state.
enum class SHOOTING_STATE : int {
    IDLE = 0,
    SHOOTING = 1,
    SHOT_END = 2,
    RELOAD_INIT = 3,
    RELOADING = 4,
    KNIFE_ATTACK = 5,
    GRENADE_ATTACK = 6,
    ZOOM_IN_START = 7,
    ZOOM_IN_OK = 8,
    ZOOM_OUT_START = 9,
    ZOOM_OUT_OK = 10,
};
