"""The seventeen weapons as the models see them: class (how they are held and kick), reload type
(which reload clips they play) and the clip lengths the weapon scripts wait on."""

# index: (name, class, reload type, Fire clip seconds)
WEAPONS = {
    10000: ("M1911", "pistol", "MAGAZINE", 0.2),
    10001: ("Desert Eagle", "pistol", "MAGAZINE", 0.25),
    10002: ("AK 74", "rifle", "MAGAZINE", 0.11),
    10003: ("MP5", "smg", "MAGAZINE", 0.08),
    10004: ("Super 90", "shotgun", "SHOTGUN_BULLET", 0.3),
    10005: ("UMP45", "smg", "MAGAZINE", 0.09),
    10006: ("M4A1", "rifle", "MAGAZINE", 0.1),
    10007: ("Remington 870", "shotgun", "SHOTGUN_BULLET", 0.7),
    10008: ("P90", "smg", "MAGAZINE", 0.07),
    10009: ("SCAR-H", "rifle", "MAGAZINE", 0.13),
    10010: ("SVD", "sniper", "SNIPER_BULLET", 0.3),
    10011: ("AA-12", "shotgun", "SHOTGUN_BULLET", 0.2),
    10012: ("M249", "rifle", "MAGAZINE", 0.08),
    10013: ("AWM", "sniper", "SNIPER_BULLET", 1.0),
    10014: ("M32 MGL", "launcher", "MAGAZINE", 0.3),
    10015: ("RPG-7", "rpg", "ROCKET_LAUNCHER_BULLET", 0.4),
    10016: ("Barrett M82", "sniper", "SNIPER_BULLET", 0.3),
}

SHARED_CLIPS = {"Idle": (2.0, True), "Walk": (0.6, True), "Take_Out": (0.5, False), "Zoom_In": (0.25, False),
                "Zoom_Out": (0.25, False), "Zoom_Idle": (1.0, True), "Zoom_Fire": (0.2, False),
                "Knife_Attack": (0.6, False), "Grenade": (0.85, False)}
RELOAD_CLIPS = {
    "MAGAZINE": {"Reload": 1.5},
    "ROCKET_LAUNCHER_BULLET": {"Reload": 1.8},
    "SHOTGUN_BULLET": {"Reload_1": 0.4, "Reload_2": 0.45, "Reload_3": 0.4},
    "SNIPER_BULLET": {"Reload_1": 0.4, "Reload_2": 0.45, "Reload_3": 0.4},
}


def clips(index):
    """Every clip of a weapon: name -> (seconds, loops)."""
    _, _, reload_type, fire = WEAPONS[index]
    out = dict(SHARED_CLIPS)
    out["Fire"] = (fire, False)
    for name, seconds in RELOAD_CLIPS[reload_type].items():
        out[name] = (seconds, False)
    return out
