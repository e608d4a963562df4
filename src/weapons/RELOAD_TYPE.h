#pragma once
// Which clip sequence a weapon's reload plays.
enum class RELOAD_TYPE : int {
    MAGAZINE = 0,
    ROCKET_LAUNCHER_BULLET = 1,
    SHOTGUN_BULLET = 2,
    SNIPER_BULLET = 3,
};
