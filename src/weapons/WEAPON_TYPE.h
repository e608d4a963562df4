#pragma once
// The weapon classes; also labels knife cuts and thrown grenades in hit and kill reports.
enum class WEAPON_TYPE : int {
    RIFLE = 0,
    GRENADE_LAUNCHER = 1,
    HAND_GUN = 2,
    ROCKET_LAUNCHER = 3,
    SHOTGUN = 4,
    SUB_MACHINE_GUN = 5,
    SNIPER = 6,
    GRENADE = 7,
    KNIFE = 8,
};
