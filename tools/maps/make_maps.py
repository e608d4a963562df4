#!/usr/bin/env python3
"""Writes the five map scenes (assets/scenes/Map_Scene_1..5.json) and the main menu's backdrop node. Each map is a list of pieces of
its mood's kit: where a piece stands, its size and what it collides with. The scenes keep the
colliders (boxes, tagged "Wall") and show the map as one lightmapped model that
tools/art/maps/make_map_models.py builds in Blender from the same pieces. Run both after changing a
layout (tools/art/make_all.sh does) and commit what they write."""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HALF = 20.0           # the arena is 40 x 40 m
PLAYER_START = [0, 1, -12]   # the player stands with its body centre 1 m up


def piece(name, kind, pos, size, yaw=0.0, colliders=None):
    """One piece of the kit: `kind` drawn to fill the box `size` centred at `pos` (engine axes,
    y up), turned by `yaw` degrees. `colliders` are (centre, size) boxes in the piece's own axes;
    by default the piece's whole box, [] for none."""
    if colliders is None:
        colliders = [((0, 0, 0), size)]
    return {"name": name, "kind": kind, "pos": list(pos), "size": list(size), "yaw": yaw, "colliders": colliders}


def on_ground(name, kind, x, z, size, yaw=0.0, colliders=None, y=0.0):
    return piece(name, kind, (x, y + size[1] / 2, z), size, yaw, colliders)


def light(name, pos, color, intensity, rng):
    """A map lamp: baked into the map's lightmap, so it adds light per pixel only to moving things."""
    return {"name": name, "position": list(pos),
            "components": [{"type": "Light", "kind": "point", "color": color, "intensity": intensity, "range": rng,
                            "baked": True}]}


def arena(theme):
    """Floor and the four boundary walls."""
    h, wall = theme["wall_height"], theme["wall_kind"]
    return [
        piece("Floor", theme["floor_kind"], (0, -0.5, 0), (2 * HALF, 1, 2 * HALF)),
        piece("Wall_N", wall, (0, h / 2, HALF), (2 * HALF + 1, h, 1)),
        piece("Wall_S", wall, (0, h / 2, -HALF), (2 * HALF + 1, h, 1), yaw=180),
        piece("Wall_E", wall, (HALF, h / 2, 0), (2 * HALF + 1, h, 1), yaw=90),
        piece("Wall_W", wall, (-HALF, h / 2, 0), (2 * HALF + 1, h, 1), yaw=-90),
    ]


# Cover every map shares in shape (so spawn points stay hidden and the player can circle),
# dressed differently per mood: two long blocks in front of the far spawns, side blocks.
COVER = [((-11, 13), (8, 2.6, 1.2)), ((11, 13), (8, 2.6, 1.2)), ((-15, -4), (1.2, 2.6, 6)),
         ((15, -4), (1.2, 2.6, 6)), ((0, 3), (3, 1.8, 3)), ((-7, -16), (5, 2.6, 1)), ((7, -16), (5, 2.6, 1))]
SPAWNS = [(-16, 17), (16, 17), (-18, -4), (18, -4), (-12, -18.5), (12, -18.5), (0, 18)]


def cover(kind):
    """The shared cover, each block drawn lengthwise along its own x."""
    pieces = []
    for i, ((x, z), (sx, sy, sz)) in enumerate(COVER):
        if sz > sx:
            pieces.append(on_ground(f"Cover_{i}", kind, x, z, (sz, sy, sx), yaw=90))
        else:
            pieces.append(on_ground(f"Cover_{i}", kind, x, z, (sx, sy, sz)))
    return pieces


def car(name, x, z, yaw):
    """A car drawn 1.9 x 1.55 x 4.2 m; it collides as its body and its cabin."""
    return on_ground(name, "car", x, z, (1.9, 1.55, 4.2), yaw,
                     colliders=[((0, -0.225, 0), (1.9, 0.9, 4.2)), ((0, 0.45, -0.2), (1.7, 0.65, 2.2))])


def lamp(name, x, z, yaw, color, intensity):
    """A street lamp: the post collides; its arm reaches 1.2 m along the piece's front, where the
    light hangs under the head."""
    arm = 1.2
    head = (x + arm * math.sin(math.radians(yaw)), z + arm * math.cos(math.radians(yaw)))
    return ([on_ground(name, "lamp_post", x, z, (0.25, 5.4, 0.25), yaw)],
            [light(name + "_Light", (head[0], 4.6, head[1]), color, intensity, 13)])


def night_street():
    orange = [1.0, 0.6, 0.26, 1]
    pieces, lights = [], []
    for i, (x, z, yaw) in enumerate([(-9, -6, 90), (9, -6, -90), (-9, 8, 90), (9, 8, -90)]):
        p, l = lamp(f"Lamp_Post_{i}", x, z, yaw, orange, 1.1)
        pieces += p
        lights += l
    pieces += [car("Car_A", -4, -2, 20), car("Car_B", 5, 7, -70), car("Car_C", 13, -12, 90),
               on_ground("Bus_Stop", "bus_stop", -17, 6, (1.4, 2.4, 4), 90),
               on_ground("Dumpster", "dumpster", 17, 9, (1.6, 1.4, 2.6)),
               on_ground("Barrier_1", "road_barrier", -3, 11, (3, 1, 0.5)),
               on_ground("Hydrant", "hydrant", -7.5, -9.5, (0.35, 0.8, 0.35))]
    return pieces, lights


def warehouse():
    pieces = []
    for i, (x, z, s) in enumerate([(-6, -4, 1.5), (-4.5, -4, 1.2), (-6, -2.5, 1.0), (6, 6, 1.6), (7.5, 6.2, 1.1),
                                   (-8, 8, 1.4), (3, -9, 1.3), (-13, 2, 1.5)]):
        pieces.append(on_ground(f"Crate_{i}", "crate", x, z, (s, s, s), (i * 17) % 40))
    pieces.append(on_ground("Crate_Top", "crate", -6, -4, (1.0, 1.0, 1.0), 12, y=1.5))
    for i, x in enumerate([-10, 10]):
        pieces.append(on_ground(f"Rack_{i}", "rack", x, 2, (7, 4, 1.2), 90))
    for i, x in enumerate([-6, 0, 6]):
        pieces.append(on_ground(f"Pillar_{i}", "pillar", x, 10, (0.8, 6, 0.8)))
    pieces.append(on_ground("Forklift", "forklift", 12, -8.6, (1.4, 3.6, 3.2), 180,
                            colliders=[((0, -1.0, 0.4), (1.4, 1.6, 2.4)), ((0, 0, -1.0), (1.2, 3.6, 0.2))]))
    pieces.append(on_ground("Barrels", "barrels", -16, -12, (1.5, 1.0, 1.5)))
    lights = [light(f"Ceiling_Light_{i}", (x, 5.2, z), [1, 0.93, 0.8, 1], 1.0, 14)
              for i, (x, z) in enumerate([(-10, -8), (10, -8), (-10, 8), (10, 8)])]
    pieces += [piece(f"Ceiling_Lamp_{i}", "ceiling_lamp", (x, 5.6, z), (1.2, 0.8, 0.6), colliders=[])
               for i, (x, z) in enumerate([(-10, -8), (10, -8), (-10, 8), (10, 8)])]
    return pieces, lights


def graveyard():
    pieces = []
    for row, z in enumerate([-6, -2, 2, 6]):
        for col, x in enumerate([-9, -6, -3, 3, 6, 9]):
            yaw = (row * 7 + col * 11) % 15 - 7
            if (row + col) % 3 == 2:
                pieces.append(on_ground(f"Cross_{row}_{col}", "cross", x, z, (0.9, 1.8, 0.25), yaw,
                                        colliders=[((0, 0, 0), (0.25, 1.8, 0.25))]))
            else:
                pieces.append(on_ground(f"Gravestone_{row}_{col}", "gravestone", x, z, (0.9, 1.1, 0.3), yaw))
    for i, (x, z) in enumerate([(-14, 8), (13, 2), (-4, 12)]):
        pieces.append(on_ground(f"Dead_Tree_{i}", "dead_tree", x, z, (4, 6, 4), i * 70,
                                colliders=[((0, 0, 0), (0.5, 6, 0.5))]))
    pieces.append(on_ground("Crypt", "crypt", 0, 13.5, (6.6, 3.8, 3.6),
                            colliders=[((0, -0.3, 0), (6, 3.2, 3)), ((0, 1.5, 0), (6.6, 0.4, 3.6))]))
    pieces += [on_ground("Lantern_Post_1", "lantern", -3, -9, (0.3, 1.6, 0.3)),
               on_ground("Lantern_Post_2", "lantern", 5, 9, (0.3, 1.6, 0.3))]
    # Each light in its lantern's glass, which the bake lets it shine through.
    lights = [light("Lantern_1", (-3, 1.3, -9), [0.65, 0.9, 0.5, 1], 1.0, 10),
              light("Lantern_2", (5, 1.3, 9), [0.65, 0.9, 0.5, 1], 1.0, 10)]
    return pieces, lights


def laboratory():
    pieces = []
    for i, (x, z) in enumerate([(-7, -5), (7, -5), (-7, 5), (7, 5)]):
        pieces.append(on_ground(f"Lab_Bench_{i}", "lab_bench", x, z, (4, 1.5, 1.4),
                                colliders=[((0, -0.25, 0), (4, 1, 1.4))]))
    for i, (x, z) in enumerate([(-13, 9), (13, 9), (-13, -9)]):
        pieces.append(on_ground(f"Tank_{i}", "specimen_tank", x, z, (1.8, 3, 1.8)))
    pieces += [on_ground("Server_Row", "server_row", 0, 8.5, (6, 2.4, 1)),
               on_ground("Glass_Wall", "glass_wall", 12, -1, (6, 3, 0.2), 90)]
    pieces += [piece(f"Strip_Light_{i}", "strip_light", (x, 5.9, 0), (0.4, 0.12, 10), colliders=[])
               for i, x in enumerate([-10, 0, 10])]
    lights = [light(f"Strip_{i}", (x, 5.3, z), [0.85, 1, 1, 1], 0.8, 12)
              for i, (x, z) in enumerate([(-10, -3), (0, 3), (10, -3)])]
    return pieces, lights


def rooftop():
    pieces = []
    for i, (x, z) in enumerate([(-10, 6), (10, -8)]):
        pieces.append(on_ground(f"Water_Tank_{i}", "water_tank", x, z, (3, 5.6, 3)))
    for i, (x, z) in enumerate([(-4, -6), (5, 2), (-12, -12), (13, 7)]):
        pieces.append(on_ground(f"Vent_{i}", "vent", x, z, (1.6, 2.1, 1.6),
                                colliders=[((0, -0.45, 0), (1.6, 1.2, 1.6)), ((0, 0.55, 0), (0.5, 1, 0.5))]))
    pieces += [on_ground("Stair_Hut", "stair_hut", 0, 10, (5, 3, 3.5), 180),
               on_ground("Antenna", "antenna", 15, 15, (1.2, 8, 1.2), colliders=[((0, 0, 0), (0.2, 8, 0.2))]),
               on_ground("AC_Unit", "ac_unit", -15, 14, (3, 1.6, 2))]
    lights = [light("Sign_Glow", (0, 3, 8), [1, 0.4, 0.8, 1], 1.2, 12),
              light("Hut_Lamp", (-8, 2.5, -3), [1, 0.7, 0.5, 1], 0.8, 10)]
    return pieces, lights


# Sound numbers (assets/sounds/INDEX.md): each map's ambience, the music bed of play under all of them.
PLAY_MUSIC_BED = 77

# "sun": the key light's rotation, colour and strength, for the moving things; the statics take
# their light from the lightmap, baked from the same key light, sky and lamps.
THEMES = {
    1: {"sound": (72, "asphalt", "concrete"), "title": "Night Street", "mood": "night_street",
        "floor_kind": "street_floor", "wall_kind": "brick_facade", "wall_height": 4, "cover_kind": "jersey_barrier",
        "props": night_street, "sun": ([40, -30, 0], [0.6, 0.68, 1.0, 1], 0.45),
        "sky": [0.05, 0.08, 0.16, 1], "ambientSky": [0.26, 0.3, 0.46, 1], "ambientGround": [0.14, 0.12, 0.12, 1],
        "fog": ([0.08, 0.11, 0.22, 1], 14, 70)},
    2: {"sound": (73, "concrete", "metal"), "title": "Warehouse", "mood": "warehouse",
        "floor_kind": "warehouse_floor", "wall_kind": "corrugated_wall", "wall_height": 6, "cover_kind": "crate_stack",
        "props": warehouse, "sun": ([60, 20, 0], [1, 0.95, 0.85, 1], 0.55),
        "sky": [0.25, 0.26, 0.28, 1], "ambientSky": [0.36, 0.36, 0.37, 1], "ambientGround": [0.2, 0.2, 0.2, 1],
        "fog": ([0.27, 0.27, 0.28, 1], 15, 60)},
    3: {"sound": (74, "dirt", "concrete"), "title": "Graveyard", "mood": "graveyard",
        "floor_kind": "grass_floor", "wall_kind": "stone_wall", "wall_height": 2.5, "cover_kind": "stone_wall",
        "props": graveyard, "sun": ([35, 60, 0], [0.72, 0.86, 0.78, 1], 0.9),
        "sky": [0.09, 0.13, 0.12, 1], "ambientSky": [0.42, 0.5, 0.47, 1], "ambientGround": [0.12, 0.14, 0.12, 1],
        "fog": ([0.17, 0.23, 0.21, 1], 14, 60)},
    4: {"sound": (75, "tile", "metal"), "title": "Laboratory", "mood": "laboratory",
        "floor_kind": "lab_floor", "wall_kind": "lab_wall", "wall_height": 6, "cover_kind": "lab_partition",
        "props": laboratory, "sun": ([50, 20, 0], [0.9, 1, 1, 1], 0.6),
        "sky": [0.42, 0.52, 0.54, 1], "ambientSky": [0.24, 0.27, 0.29, 1], "ambientGround": [0.1, 0.11, 0.11, 1],
        "fog": ([0.36, 0.46, 0.48, 1], 24, 90)},
    5: {"sound": (76, "concrete", "metal"), "title": "Rooftop", "mood": "rooftop",
        "floor_kind": "roof_floor", "wall_kind": "parapet", "wall_height": 1.2, "cover_kind": "roof_block",
        "props": rooftop, "sun": ([12, -60, 0], [1, 0.55, 0.4, 1], 0.8),
        "sky": [0.36, 0.2, 0.42, 1], "ambientSky": [0.4, 0.28, 0.45, 1], "ambientGround": [0.18, 0.12, 0.16, 1],
        "fog": ([0.3, 0.18, 0.34, 1], 25, 110)},
}


def layout(index):
    """The map's kit pieces and its point lights."""
    t = THEMES[index]
    props, lights = t["props"]()
    return arena(t) + cover(t["cover_kind"]) + props, lights


MENU_SCENE = os.path.join(ASSETS, "scenes", "1_MainMenu_Scene.json")


def menu_backdrop():
    """The main menu's store room behind the weapon display, of the warehouse kit, with the menu
    scene's own point lights, key light and sky for the bake."""
    with open(MENU_SCENE) as f:
        menu = json.load(f)
    lights, key = [], None
    for o in menu["objects"]:
        for c in o.get("components", []):
            if c["type"] == "Light" and c.get("kind") == "point":
                lights.append({"name": o["name"], "position": o["position"], "components": [c]})
            elif c["type"] == "Light":
                key = (o["rotation"], c["color"], c["intensity"])
    pieces = [piece("Floor", "store_floor", (0, -0.5, 2), (14, 1, 12)),
              piece("Back_Wall", "corrugated_wall", (0, 2.5, 4.35), (14, 5, 0.3)),
              piece("Wall_L", "corrugated_wall", (-6.5, 2.5, 2), (12, 5, 0.3), yaw=-90),
              piece("Wall_R", "corrugated_wall", (6.5, 2.5, 2), (12, 5, 0.3), yaw=90),
              on_ground("Crates_L", "crate_stack", -2.9, 2.9, (1.8, 1.8, 0.9), 12),
              on_ground("Crate_R1", "crate", 2.7, 2.9, (1.0, 1.0, 1.0), -8),
              on_ground("Crate_R2", "crate", 2.75, 2.9, (0.7, 0.7, 0.7), 20, y=1.0),
              on_ground("Barrels", "barrels", 1.4, 3.3, (1.5, 1.0, 1.5)),
              on_ground("Rack", "rack", 4.6, 3.6, (3.2, 3.0, 1.0)),
              piece("Wall_Light_L", "wall_lamp", (-2.6, 2.55, 4.15), (1.4, 0.1, 0.08), colliders=[]),
              piece("Wall_Light_R", "wall_lamp", (2.6, 2.55, 4.15), (1.4, 0.1, 0.08), colliders=[])]
    # The display's pedestal is the weapon models' own (3_Player_Prefab/models/pedestal.glb), an
    # object of the menu scene beside this room.
    return pieces, lights, {"sun": key, "ambientSky": menu["settings"]["environment"]["ambientSky"]}


def write_menu_backdrop():
    """Shows the backdrop model in the menu scene, in place of what its Menu_Backdrop held."""
    with open(MENU_SCENE) as f:
        menu = json.load(f)
    for o in menu["objects"]:
        if o["name"] == "Menu_Backdrop":
            o.pop("children", None)
            o["components"] = [{"type": "Model", "model": "models/maps/menu_backdrop.glb", "static": True,
                                "lightmap": "models/maps/menu_backdrop_lightmap.png"}]
    with open(MENU_SCENE, "w") as out:
        json.dump(menu, out, indent=1)
        out.write("\n")
    print("wrote", os.path.relpath(MENU_SCENE, ROOT))


def map_model(index):
    return f"models/maps/map_{index}.glb"


def map_lightmap(index):
    return f"models/maps/map_{index}_lightmap.png"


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


def round3(values):
    return [round(v, 3) + 0.0 for v in values]


def collider_objects(p):
    """A piece's colliders, tagged "Wall" so shots leave marks: one box object each."""
    objects = []
    for k, (centre, size) in enumerate(p["colliders"]):
        yaw = math.radians(p["yaw"])
        cx, cy, cz = centre
        pos = (p["pos"][0] + cx * math.cos(yaw) + cz * math.sin(yaw), p["pos"][1] + cy,
               p["pos"][2] - cx * math.sin(yaw) + cz * math.cos(yaw))
        name = p["name"] if len(p["colliders"]) == 1 else f"{p['name']}_{k}"
        objects.append({"name": name, "tag": "Wall", "position": round3(pos), "rotation": [0, p["yaw"], 0],
                        "scale": list(size), "components": [{"type": "BoxCollider"}]})
    return objects


def scene(index):
    t = THEMES[index]
    pieces, lights = layout(index)
    objects = [{"name": "Key_Light", "rotation": t["sun"][0],
                "components": [{"type": "Light", "kind": "directional", "color": t["sun"][1], "intensity": t["sun"][2]}]}]
    # What is drawn: the whole map, one static model lit by its baked lightmap.
    objects.append({"name": "Map_Model", "components": [
        {"type": "Model", "model": map_model(index), "static": True, "lightmap": map_lightmap(index)}]})
    objects.append({"name": "Map_Colliders", "children": [o for p in pieces for o in collider_objects(p)]})
    objects += lights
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
    write_menu_backdrop()


if __name__ == "__main__":
    main()
