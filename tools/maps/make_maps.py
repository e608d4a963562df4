#!/usr/bin/env python3
"""Writes the five map scenes (assets/scenes/Map_Scene_1..5.json) from a few boxes,
cylinders and spheres per theme. Run it after changing a theme and commit the JSON."""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HALF = 20.0           # the arena is 40 x 40 m
PLAYER_START = [0, 1, -12]   # the player stands with its body centre 1 m up


def solid(name, pos, scale, color, mesh="box", rot=(0, 0, 0), collide=True):
    components = [{"type": "MeshRenderer", "mesh": mesh, "color": color, "static": True}]
    if collide:
        components.append({"type": "BoxCollider"})
    return {"name": name, "tag": "Wall", "position": list(pos), "rotation": list(rot),
            "scale": list(scale), "components": components}


def glow(name, pos, scale, color, mesh="box"):
    return {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color, "unlit": True, "static": True}]}


def light(name, pos, color, intensity, rng):
    return {"name": name, "position": list(pos),
            "components": [{"type": "Light", "kind": "point", "color": color, "intensity": intensity, "range": rng}]}


def arena(theme):
    """Floor and the four boundary walls."""
    f, w, h = theme["floor"], theme["wall"], theme["wall_height"]
    return [
        solid("Floor", (0, -0.5, 0), (2 * HALF, 1, 2 * HALF), f),
        solid("Wall_N", (0, h / 2, HALF), (2 * HALF + 1, h, 1), w),
        solid("Wall_S", (0, h / 2, -HALF), (2 * HALF + 1, h, 1), w),
        solid("Wall_E", (HALF, h / 2, 0), (1, h, 2 * HALF + 1), w),
        solid("Wall_W", (-HALF, h / 2, 0), (1, h, 2 * HALF + 1), w),
    ]


# Cover every map shares in shape (so spawn points stay hidden and the player can circle),
# dressed differently per theme: two long blocks in front of the far spawns, side blocks.
COVER = [((-11, 13), (8, 2.6, 1.2)), ((11, 13), (8, 2.6, 1.2)), ((-15, -4), (1.2, 2.6, 6)),
         ((15, -4), (1.2, 2.6, 6)), ((0, 3), (3, 1.8, 3)), ((-7, -16), (5, 2.6, 1)), ((7, -16), (5, 2.6, 1))]
SPAWNS = [(-16, 17), (16, 17), (-18, -4), (18, -4), (-12, -18.5), (12, -18.5), (0, 18)]


def car(name, x, z, angle, body, glass):
    return [solid(name + "_Body", (x, 0.55, z), (1.9, 1.0, 4.2), body, rot=(0, angle, 0)),
            solid(name + "_Cabin", (x, 1.35, z), (1.7, 0.7, 2.2), glass, rot=(0, angle, 0)),
            *[solid(f"{name}_Wheel_{i}", (x + dx * math.cos(math.radians(angle)) + dz * math.sin(math.radians(angle)), 0.35,
                                          z - dx * math.sin(math.radians(angle)) + dz * math.cos(math.radians(angle))),
                    (0.7, 0.3, 0.7), [0.05, 0.05, 0.05, 1], mesh="cylinder", rot=(0, angle, 90), collide=False)
              for i, (dx, dz) in enumerate([(-0.95, 1.3), (0.95, 1.3), (-0.95, -1.3), (0.95, -1.3)])]]


def crate(name, x, z, size, color, y=0.0, angle=0):
    return solid(name, (x, y + size / 2, z), (size, size, size), color, rot=(0, angle, 0))


def night_street():
    lamp_orange = [1.0, 0.62, 0.25, 1]
    props = []
    for i, (x, z) in enumerate([(-9, -6), (9, -6), (-9, 8), (9, 8)]):
        props += [solid(f"Lamp_Post_{i}", (x, 2.5, z), (0.2, 5, 0.2), [0.15, 0.15, 0.17, 1], mesh="cylinder"),
                  glow(f"Lamp_Head_{i}", (x, 5.1, z), (0.6, 0.3, 0.6), lamp_orange, mesh="sphere"),
                  light(f"Lamp_Light_{i}", (x, 4.6, z), lamp_orange, 1.6, 14)]
    props += car("Car_A", -4, -2, 20, [0.55, 0.12, 0.1, 1], [0.2, 0.25, 0.3, 1])
    props += car("Car_B", 5, 7, -70, [0.2, 0.3, 0.45, 1], [0.2, 0.25, 0.3, 1])
    props += car("Car_C", 13, -12, 90, [0.5, 0.5, 0.48, 1], [0.2, 0.25, 0.3, 1])
    props += [solid("Bus_Stop", (-17, 1.2, 6), (1.4, 2.4, 4), [0.3, 0.35, 0.4, 1]),
              solid("Dumpster", (17, 0.7, 9), (1.6, 1.4, 2.6), [0.15, 0.35, 0.2, 1]),
              solid("Road_Line_1", (0, 0.01, -8), (0.3, 0.02, 3), [0.85, 0.8, 0.4, 1], collide=False),
              solid("Road_Line_2", (0, 0.01, 9), (0.3, 0.02, 3), [0.85, 0.8, 0.4, 1], collide=False),
              solid("Barrier_1", (-3, 0.5, 11), (3, 1, 0.5), [0.8, 0.4, 0.1, 1])]
    return props


def warehouse():
    wood, hazard = [0.55, 0.4, 0.22, 1], [0.95, 0.78, 0.1, 1]
    props = []
    for i, (x, z, s) in enumerate([(-6, -4, 1.5), (-4.5, -4, 1.2), (-6, -2.5, 1.0), (6, 6, 1.6), (7.5, 6.2, 1.1),
                                   (-8, 8, 1.4), (3, -9, 1.3), (-13, 2, 1.5)]):
        props.append(crate(f"Crate_{i}", x, z, s, wood, angle=(i * 17) % 40))
    props.append(crate("Crate_Top", -6, -4, 1.0, wood, y=1.5, angle=12))
    for i, x in enumerate([-10, 10]):
        props += [solid(f"Rack_{i}_Frame", (x, 2, 2), (1.2, 4, 7), [0.2, 0.3, 0.5, 1]),
                  solid(f"Rack_{i}_Stripe", (x, 0.2, 5.6), (1.3, 0.4, 0.1), hazard, collide=False)]
    for i, x in enumerate([-6, 0, 6]):
        props += [solid(f"Pillar_{i}", (x, 3, 10), (0.8, 6, 0.8), [0.55, 0.55, 0.55, 1]),
                  solid(f"Pillar_{i}_Stripe", (x, 0.6, 10), (0.85, 0.3, 0.85), hazard, collide=False)]
    props += [solid("Forklift_Body", (12, 0.8, -9), (1.4, 1.6, 2.4), hazard),
              solid("Forklift_Mast", (12, 1.8, -7.6), (1.2, 3.6, 0.2), [0.2, 0.2, 0.2, 1])]
    for i, x in enumerate([-12, 0, 12]):
        props.append(light(f"Ceiling_Light_{i}", (x, 6, 0), [1, 0.95, 0.85, 1], 1.3, 16))
    return props


def graveyard():
    stone, dark_stone = [0.5, 0.53, 0.5, 1], [0.35, 0.38, 0.36, 1]
    props = []
    for row, z in enumerate([-6, -2, 2, 6]):
        for col, x in enumerate([-9, -6, -3, 3, 6, 9]):
            if (row + col) % 3 == 2:
                props.append(solid(f"Cross_{row}_{col}", (x, 0.9, z), (0.25, 1.8, 0.25), dark_stone))
                props.append(solid(f"Cross_{row}_{col}_Arm", (x, 1.3, z), (0.9, 0.22, 0.22), dark_stone, collide=False))
            else:
                props.append(solid(f"Gravestone_{row}_{col}", (x, 0.55, z), (0.9, 1.1, 0.3), stone, rot=(0, (row * 7 + col * 11) % 15 - 7, 0)))
    for i, (x, z) in enumerate([(-14, 8), (13, 2), (-4, 12)]):
        props.append(solid(f"Dead_Tree_{i}", (x, 2.5, z), (0.5, 5, 0.5), [0.25, 0.2, 0.16, 1], mesh="cylinder"))
        props.append(solid(f"Dead_Tree_{i}_Branch", (x + 0.7, 3.8, z), (1.6, 0.2, 0.2), [0.25, 0.2, 0.16, 1], rot=(0, 0, 30), collide=False))
    props += [solid("Crypt", (0, 1.6, 13.5), (6, 3.2, 3), dark_stone),
              solid("Crypt_Roof", (0, 3.4, 13.5), (6.6, 0.4, 3.6), stone),
              glow("Moon", (-30, 40, 60), (8, 8, 8), [0.85, 0.9, 0.8, 1], mesh="sphere"),
              light("Lantern_1", (-3, 1.5, -9), [0.6, 0.9, 0.5, 1], 1.2, 10),
              light("Lantern_2", (5, 1.5, 9), [0.6, 0.9, 0.5, 1], 1.2, 10)]
    return props


def laboratory():
    white, teal, glass = [0.85, 0.88, 0.9, 1], [0.1, 0.6, 0.6, 1], [0.5, 0.85, 0.9, 1]
    props = []
    for i, (x, z) in enumerate([(-7, -5), (7, -5), (-7, 5), (7, 5)]):
        props += [solid(f"Lab_Bench_{i}", (x, 0.5, z), (4, 1, 1.4), white),
                  solid(f"Lab_Bench_{i}_Top", (x, 1.02, z), (4.1, 0.06, 1.5), teal, collide=False),
                  glow(f"Flask_{i}", (x + 1, 1.25, z), (0.35, 0.4, 0.35), [0.3, 1, 0.4, 1], mesh="sphere")]
    for i, (x, z) in enumerate([(-13, 9), (13, 9), (-13, -9)]):
        props += [solid(f"Tank_{i}", (x, 1.5, z), (1.8, 3, 1.8), glass, mesh="cylinder"),
                  glow(f"Tank_{i}_Core", (x, 1.4, z), (0.8, 0.8, 0.8), [0.2, 0.9, 0.7, 1], mesh="sphere")]
    props += [solid("Server_Row", (0, 1.2, 8.5), (6, 2.4, 1), [0.25, 0.28, 0.3, 1]),
              solid("Glass_Wall", (12, 1.5, -1), (0.2, 3, 6), [0.55, 0.8, 0.85, 1])]
    for i, x in enumerate([-10, 0, 10]):
        props += [glow(f"Strip_Light_{i}", (x, 5.9, 0), (0.3, 0.1, 10), [0.85, 1, 1, 1]),
                  light(f"Strip_{i}", (x, 5.5, 0), [0.8, 1, 1, 1], 1.2, 14)]
    return props


def rooftop():
    metal, tank = [0.45, 0.45, 0.5, 1], [0.5, 0.35, 0.3, 1]
    props = []
    for i, (x, z) in enumerate([(-10, 6), (10, -8)]):
        props += [solid(f"Water_Tank_{i}", (x, 3.5, z), (3, 3, 3), tank, mesh="cylinder"),
                  solid(f"Water_Tank_{i}_Leg", (x, 1, z), (2.4, 2, 2.4), [0.3, 0.3, 0.3, 1])]
    for i, (x, z) in enumerate([(-4, -6), (5, 2), (-12, -12), (13, 7)]):
        props += [solid(f"Vent_{i}", (x, 0.6, z), (1.6, 1.2, 1.6), metal),
                  solid(f"Vent_{i}_Pipe", (x, 1.6, z), (0.5, 1, 0.5), metal, mesh="cylinder")]
    props += [solid("Stair_Hut", (0, 1.5, 10), (5, 3, 3.5), [0.55, 0.45, 0.5, 1]),
              solid("Antenna", (15, 4, 15), (0.2, 8, 0.2), [0.3, 0.3, 0.3, 1], mesh="cylinder"),
              glow("Antenna_Light", (15, 8.1, 15), (0.3, 0.3, 0.3), [1, 0.2, 0.2, 1], mesh="sphere"),
              solid("AC_Unit", (-15, 0.8, 14), (3, 1.6, 2), metal),
              light("Sign_Glow", (0, 3, 8), [1, 0.4, 0.8, 1], 1.4, 12),
              light("Hut_Lamp", (-8, 2.5, -3), [1, 0.7, 0.5, 1], 1.0, 10)]
    return props


# Sound numbers (assets/sounds/INDEX.md): each map's ambience, the music bed of play under all of them.
PLAY_MUSIC_BED = 77

THEMES = {
    1: {"sound": (72, "asphalt", "concrete"), "title": "Night Street", "floor": [0.12, 0.12, 0.14, 1], "wall": [0.32, 0.26, 0.22, 1], "wall_height": 4,
        "cover": [0.35, 0.3, 0.27, 1], "props": night_street, "sun": ([40, -30, 0], [0.55, 0.6, 0.9, 1], 0.35),
        "sky": [0.05, 0.07, 0.14, 1], "ambientSky": [0.14, 0.16, 0.26, 1], "ambientGround": [0.08, 0.07, 0.07, 1],
        "fog": ([0.1, 0.13, 0.24, 1], 8, 45)},
    2: {"sound": (73, "concrete", "metal"), "title": "Warehouse", "floor": [0.42, 0.42, 0.43, 1], "wall": [0.5, 0.5, 0.52, 1], "wall_height": 6,
        "cover": [0.38, 0.39, 0.42, 1], "props": warehouse, "sun": ([60, 20, 0], [1, 0.95, 0.85, 1], 0.6),
        "sky": [0.25, 0.26, 0.28, 1], "ambientSky": [0.35, 0.35, 0.36, 1], "ambientGround": [0.2, 0.2, 0.2, 1],
        "fog": ([0.3, 0.3, 0.31, 1], 15, 60)},
    3: {"sound": (74, "dirt", "concrete"), "title": "Graveyard", "floor": [0.2, 0.27, 0.2, 1], "wall": [0.36, 0.38, 0.36, 1], "wall_height": 2.5,
        "cover": [0.4, 0.42, 0.4, 1], "props": graveyard, "sun": ([35, 140, 0], [0.7, 0.85, 0.75, 1], 0.5),
        "sky": [0.09, 0.13, 0.12, 1], "ambientSky": [0.2, 0.26, 0.24, 1], "ambientGround": [0.08, 0.1, 0.08, 1],
        "fog": ([0.2, 0.27, 0.24, 1], 6, 40)},
    4: {"sound": (75, "tile", "metal"), "title": "Laboratory", "floor": [0.78, 0.8, 0.82, 1], "wall": [0.88, 0.9, 0.92, 1], "wall_height": 6,
        "cover": [0.2, 0.55, 0.56, 1], "props": laboratory, "sun": ([70, 0, 0], [0.9, 1, 1, 1], 0.7),
        "sky": [0.6, 0.7, 0.72, 1], "ambientSky": [0.55, 0.62, 0.64, 1], "ambientGround": [0.35, 0.4, 0.4, 1],
        "fog": ([0.6, 0.72, 0.74, 1], 18, 70)},
    5: {"sound": (76, "concrete", "metal"), "title": "Rooftop", "floor": [0.3, 0.27, 0.3, 1], "wall": [0.4, 0.33, 0.38, 1], "wall_height": 1.2,
        "cover": [0.42, 0.36, 0.42, 1], "props": rooftop, "sun": ([12, -60, 0], [1, 0.55, 0.4, 1], 0.8),
        "sky": [0.36, 0.2, 0.42, 1], "ambientSky": [0.4, 0.28, 0.45, 1], "ambientGround": [0.18, 0.12, 0.16, 1],
        "fog": ([0.5, 0.3, 0.45, 1], 20, 80)},
}


def exists(resource):
    return os.path.exists(os.path.join(ASSETS, resource + ".json"))


def player_object():
    if exists("3_Player_Prefab/Player"):
        # The zombies find the player by a ray that must meet a collider tagged "Player"; the
        # character controller is none, so a trigger box of the body's size goes with it.
        return {"name": "Player", "template": "3_Player_Prefab/Player", "position": PLAYER_START, "rotation": [0, 0, 0],
                "children": [{"name": "Zombie_Target_Box", "tag": "Player", "components": [
                    {"type": "BoxCollider", "size": [0.7, 1.8, 0.7], "isTrigger": True, "navigation": False}]},
                    {"name": "Footsteps", "position": [0, -0.8, 0], "components": [
                        {"type": "AudioSource", "class": "footstep"}, {"type": "STEP_SOUND_Script", "Stride": 1.6}]}]}
    # Until the player template exists: a stand-in with the eye camera where the player stands.
    return {"name": "Player", "position": PLAYER_START, "children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0.6, 0],
         "components": [{"type": "Camera", "fieldOfView": 60, "near": 0.1, "far": 120}]}]}


def map_sound(t):
    """The map's ambience and music bed, heard from no place, and what its ground and walls are."""
    ambience, ground, wall = t["sound"]
    return {"name": "Map_Sound", "components": [{
        "type": "MAP_SOUND_Script", "Ambience_Sound": ambience, "Bed_Sound": PLAY_MUSIC_BED,
        "Ambience_Source": "Map_Sound/Ambience", "Bed_Source": "Map_Sound/Bed",
        "Ground_Surface": ground, "Wall_Surface": wall}],
        "children": [{"name": "Ambience", "components": [{"type": "AudioSource", "spatial": False, "class": "ambience"}]},
                     {"name": "Bed", "components": [{"type": "AudioSource", "spatial": False, "class": "music"}]}]}


def canvas():
    children = []
    if exists("3_Player_Prefab/Player_Control_UI"):
        children.append({"name": "Player_Control_UI", "template": "3_Player_Prefab/Player_Control_UI"})
    children.append({"name": "GamePlay_UI", "template": "1_GamePlay_Prefab/GamePlay_UI"})
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
            "children": children}


def scene(index):
    t = THEMES[index]
    objects = [{"name": "Key_Light", "rotation": t["sun"][0],
                "components": [{"type": "Light", "kind": "directional", "color": t["sun"][1], "intensity": t["sun"][2]}]}]
    objects += arena(t)
    objects += [solid(f"Cover_{i}", (x, s[1] / 2, z), s, t["cover"]) for i, ((x, z), s) in enumerate(COVER)]
    objects += t["props"]()
    spawns = [{"name": f"Respawn_Point_{i + 1}", "position": [x, 0, z], "rotation": [0, math.degrees(math.atan2(-x, -z)), 0]}
              for i, (x, z) in enumerate(SPAWNS)]
    objects.append({"name": "Respawn_Points", "children": spawns})
    objects.append(player_object())
    objects.append(map_sound(t))
    objects.append({"name": "GamePlay", "components": [{
        "type": "GAMEPLAY_Script", "Screen_MAX_Zombie_Count": 10,
        "Respawn_Point_OJ": [f"Respawn_Points/Respawn_Point_{i + 1}" for i in range(len(SPAWNS))],
        "GamePlay_UI_Script": "Canvas/GamePlay_UI", "Player_Script": "Player"}]})
    objects.append(canvas())
    objects.append({"name": "EventSystem", "components": [{"type": "EventSystem"}]})
    fog_color, fog_start, fog_end = t["fog"]
    return {"objects": objects, "settings": {
        "navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentMaxClimb": 0.4},
        "environment": {"sky": t["sky"], "ambientSky": t["ambientSky"], "ambientGround": t["ambientGround"],
                        "fog": {"color": fog_color, "start": fog_start, "end": fog_end}}}}


def main():
    for index in THEMES:
        path = os.path.join(ASSETS, "scenes", f"Map_Scene_{index}.json")
        with open(path, "w") as out:
            json.dump(scene(index), out, indent=1)
            out.write("\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
