#!/usr/bin/env python3
"""Writes the zombie kinds 5_Zombie/1..10.

Every kind shows its model (5_Zombie/models/N.glb, made by tools/art/zombies from the proportions
here) and plays that model's clips; its hit box, its head's hit part and its ragdoll's bodies on
the model's bones are sized from the same proportions and bones.
Run from anywhere (after the models): python3 tools/zombie_templates/make_zombies.py
"""
import json
import math
import os
import struct

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")

# Clip seconds at which each attack clip's strike lands: the claw or spit sound plays then, and
# the blow is dealt then (see damage_moment).
STRIKE_TIMES = [0.5, 0.7, 0.4, 0.6]

# Every clip a zombie can play, with its length in seconds; each model's clips keep these names
# and lengths (tools/art/zombies keys them so).
CLIP_LENGTHS = {"idle1": 2.0, "idle2": 2.6, "idle3": 1.8,
                "move1": 1.3, "move2": 1.6, "move3": 0.75, "move4": 1.0, "move5": 1.7, "move6": 0.55,
                "attack1": 1.0, "attack2": 1.3, "attack3": 0.9, "attack4": 1.2,
                "damage1": 0.6, "damage2": 0.6, "damage3": 0.6,
                "die1": 1.0, "die2": 1.0, "die3": 1.0, "die4": 1.0, "die5": 1.0}

# State tags the zombie acts on (ANIMATOR_Script.State_Machine).
IDLE_STATE, MOVE_STATE, ATTACK_STATE, DAMAGE_STATE = 0, 1, 2, 3


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


STATE_TAGS = {"idle": IDLE_STATE, "move": MOVE_STATE, "attack": ATTACK_STATE, "damage": DAMAGE_STATE, "die": DAMAGE_STATE}
MODEL = "5_Zombie/models/{}.glb"


def kind_clips(k):
    """The clips kind k's model holds and its animator plays: the default idle, its own idle,
    move and attack, the three flinches and the five falls (tools/art/zombies makes the same)."""
    own = [f"idle{k['idle']}", f"move{k['move']}", f"attack{k['atk']}"]
    common = [f"damage{i}" for i in range(1, 4)] + [f"die{i}" for i in range(1, 6)]
    return sorted(set(["idle1"] + own + common))


def controller(n, k):
    """The kind's states, each playing its model's clip of that name."""
    states = []
    for clip in kind_clips(k):
        word = clip.rstrip("0123456789")
        states.append({"name": clip, "clip": f"{MODEL.format(n)}#zombie_{clip}", "speedParameter": "Ani_Speed",
                       "loop": word in ("idle", "move"),
                       "behaviours": [{"type": "ANIMATOR_Script", "State_Machine": STATE_TAGS[word]}]})
    return {"parameters": [{"name": "Ani_Speed", "type": "float", "value": 1}, {"name": "Idle_Index", "type": "int", "value": 1}],
            "defaultState": "idle1", "states": states}


def gait(kind):
    """How the kind's steps sound: the crawler drags itself, the big ones stomp."""
    if kind["leg"] < 0.6:
        return "drag"
    return "stomp" if kind["scale"] > 1.1 else "walk"


# Each kind's events on its own model's clips, with its own sounds.
def event_table(kind):
    rows = []
    clips = kind_clips(kind)
    sound = lambda clip, time, index: rows.append(  # noqa: E731
        {"Event_Eff_Kind": 1, "Animation_Name": f"zombie_{clip}", "Event_Time": time, "Sound_Index": index})
    strike = STRIKE_TIMES[kind["atk"] - 1]
    attack = f"attack{kind['atk']}"
    for clip in clips:
        if clip.startswith(("move", "idle")):
            sound(clip, 0.1 if clip.startswith("move") else 0.6, kind["groan"])
    sound(attack, 0.0, 45)
    sound(attack, strike, 47 if kind["ranged"] else 46)
    for clip in clips:
        if clip.startswith("damage"):
            sound(clip, 0.0, 50 if kind["scale"] > 1.15 else 49)
    if kind["ranged"]:
        rows.append({"Event_Eff_Kind": 0, "Animation_Name": f"zombie_{attack}", "Event_Time": strike, "Particle_OJ": "Mouth_Fx"})
    return rows


def glb_nodes(n):
    """The node tree of kind n's model: name -> (translation, child names)."""
    with open(os.path.join(ASSETS, MODEL.format(n)), "rb") as f:
        data = f.read()
    length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + length])
    nodes = gltf["nodes"]
    return {node["name"]: (node.get("translation", [0, 0, 0]), [nodes[c]["name"] for c in node.get("children", [])])
            for node in nodes}


def bone_length(nodes, bone, child):
    return math.sqrt(sum(v * v for v in nodes[child][0]))


def bone_path(nodes, bone):
    parents = {c: name for name, (_, children) in nodes.items() for c in children}
    path = [bone]
    while path[0] in parents:
        path.insert(0, parents[path[0]])
    return "/".join(path)


def rounded(values):
    return [round(v, 4) for v in values]


def box(size, center):
    return {"type": "BoxCollider", "size": rounded(size), "center": rounded(center), "navigation": False}


def ragdoll_part(name, bone_at, collider, mass, joint_to=None, swing=0, twist=0, alive=False, children=()):
    """A body on one bone: its collider, body and joint stay off while the animation moves the
    bones (the head's collider alone is on, as the head's hit part) and the ragdoll turns them on."""
    collider["enabled"] = alive
    comps = [{"type": "AttachToBone", "bone": bone_at}, collider,
             {"type": "Rigidbody", "mass": mass, "isKinematic": True, "drag": 0.2, "angularDrag": 0.8}]
    if joint_to:
        # The joint's pivot is the bone's root, where the part hangs from its parent part.
        comps.append({"type": "Joint", "enabled": False, "kind": "cone", "connectedBody": joint_to, "anchor": [0, 0, 0],
                      "axis": [0, 1, 0], "swing": swing, "twist": twist})
    return {"name": name, "layer": "Zombie", "components": comps, "children": list(children)}


def capsule(radius, length):
    return {"type": "CapsuleCollider", "radius": round(radius, 4), "height": round(max(length + radius, 2 * radius + 0.01), 4),
            "center": rounded([0, length / 2, 0]), "navigation": False}


def ragdoll(n, k):
    """Bodies on the major bones of kind n's model, sized by its bones and proportions. Every
    part sits at its bone's root, turned as the bone; parents come before their children."""
    nodes = glb_nodes(n)
    at = lambda bone: bone_path(nodes, bone)  # noqa: E731
    w, depth, limb, head_r = k["width"], k["depth"], k["limb"], k["head"]
    hips_len = bone_length(nodes, "Hips", "Spine")
    spine_len = bone_length(nodes, "Spine", "Chest") + bone_length(nodes, "Chest", "Neck")
    mouth_fx = {"name": "Mouth_Fx", "position": [0, head_r * 0.4, head_r * 1.0],
                "components": [{"type": "ParticleSystem", "count": 24 if k["ranged"] else 8, "lifetime": 0.5,
                                "speed": 5 if k["ranged"] else 1.2, "spread": 18 if k["ranged"] else 40,
                                "startSize": 0.12, "endSize": 0.03, "startColor": k["spit"] + [1],
                                "endColor": k["spit"] + [0], "gravity": 6, "blend": "additive" if k["ranged"] else "alpha",
                                "playOnAwake": False}]}
    parts = [
        ragdoll_part("Hips_Body", at("Hips"), box([w * 0.7, hips_len + 0.12, depth * 0.9], [0, hips_len / 2 - 0.06, 0]), 10),
        ragdoll_part("Spine_Body", at("Spine"), box([w * 0.7, spine_len, depth], [0, spine_len / 2, 0]), 10,
                     "Hips_Body", 20, 15),
        # The head's hit part: the collider head shots look for by name, on the head bone.
        ragdoll_part("Head_Shot_Zone", at("Head"), {"type": "SphereCollider", "radius": round(head_r * 1.15, 4),
                                                    "center": rounded([0, head_r * 0.95, 0]), "navigation": False},
                     3, "Spine_Body", 40, 30, alive=True, children=[mouth_fx]),
    ]
    for side in ("L", "R"):
        upper = bone_length(nodes, f"UpperArm_{side}", f"Forearm_{side}")
        fore = bone_length(nodes, f"Forearm_{side}", f"Hand_{side}") + k["arm"] * 0.12
        thigh = bone_length(nodes, f"Thigh_{side}", f"Shin_{side}")
        shin = bone_length(nodes, f"Shin_{side}", f"Foot_{side}") + 0.04
        parts += [
            ragdoll_part(f"UpperArm_{side}_Body", at(f"UpperArm_{side}"), capsule(limb * 0.55, upper), 3,
                         "Spine_Body", 60, 25),
            ragdoll_part(f"Forearm_{side}_Body", at(f"Forearm_{side}"), capsule(limb * 0.45, fore), 2,
                         f"UpperArm_{side}_Body", 45, 10),
            ragdoll_part(f"Thigh_{side}_Body", at(f"Thigh_{side}"), capsule(limb * 0.7, thigh), 6, "Hips_Body", 35, 10),
            ragdoll_part(f"Shin_{side}_Body", at(f"Shin_{side}"), capsule(limb * 0.5, shin), 4,
                         f"Thigh_{side}_Body", 45, 5),
        ]
    return parts


def damage_moment(k):
    """Atk_Damage_Event_Time counts game seconds, the clip plays at the kind's Animator_Speed."""
    return round(STRIKE_TIMES[k["atk"] - 1] / k["ani"], 4)


def zombie(n, k):
    s = k["scale"]
    hit_w = k["width"] + 0.25
    shoulders = k["leg"] + 0.06 + 0.08 + k["torso"] * 0.85
    hit_h = shoulders * (0.7 if k["idle"] == 3 else 1.0)
    # The body up to the shoulders: the head stays out of it so that head shots reach the head.
    hit_box = {"name": "Hit_Box", "layer": "Zombie",
               "components": [box([hit_w, hit_h, k["depth"] + 0.25], [0, hit_h / 2, 0])]}
    parts = ragdoll(n, k)
    stats = {"type": "ZOMBIE_Script", "Index": n, "MAX_HP": k["hp"], "Power": k["power"], "Move_Speed": k["speed"],
             "Animator_Speed": k["ani"], "Atk_Distance": k["reach"], "Atk_Between_MAX_Time": k["cool"],
             "Atk_Damage_Event_Time": damage_moment(k), "Zombie_Atk_Type": 1 if k["ranged"] else 0,
             "Zombie_Idel_Index": k["idle"] - 1, "Zombie_Move_Index": k["move"] - 1, "Zombie_Atk_Index": k["atk"] - 1,
             "Raycast_Check_Box_OJ": "Hit_Box", "Ragdoll_OJ": [p["name"] for p in parts]}
    return {
        "name": f"Zombie_Kind_{n}", "tag": "Zombie", "layer": "Zombie", "scale": [s, s, s],
        "components": [
            # First: the model's bones must stand before the parts hang themselves on them.
            # The blob shadow follows the hips, so it stays under the body once the ragdoll throws it.
            {"type": "Model", "model": MODEL.format(n), "shadow": round(0.3 + k["width"] * 0.5, 2),
             "shadowNode": bone_path(glb_nodes(n), "Hips")},
            # Out of every camera's sight the bones are posed only now and then: the sphere holds
            # the body with its arms out.
            {"type": "Animator", "controller": controller(n, k), "cullingSphere": {"center": [0, 0.9, 0], "radius": 1.3}},
            {"type": "NavMeshAgent", "speed": k["speed"], "acceleration": 12, "radius": 0.35 * s, "height": 1.8 * s,
             "stoppingDistance": 0.2, "angularSpeed": 300},
            {"type": "AudioSource", "volume": 1},
            {"type": "STEP_SOUND_Script", "Gait": gait(k), "Stride": round(1.1 * k["scale"], 2)},
            {"type": "ANIMATOR_EVENT_Script", "Ani_Play_Event": event_table(k)},
            stats,
        ],
        "children": [hit_box] + parts,
    }


GREEN = [0.42, 0.5, 0.38]
GREY_GREEN = [0.5, 0.55, 0.48]
PALE = [0.6, 0.62, 0.55]
OLIVE = [0.38, 0.44, 0.3]
ASH = [0.46, 0.47, 0.45]
RED_EYES = [1.0, 0.35, 0.2]
YELLOW_EYES = [0.95, 0.85, 0.3]
BLOOD = [0.35, 0.03, 0.03]
ACID = [0.55, 0.95, 0.2]

BASE = dict(leg=0.8, torso=0.62, arm=0.68, width=0.46, depth=0.26, head=0.15, limb=0.12, scale=1.0, sleeves=True,
            skin=GREEN, cloth=[0.35, 0.3, 0.42], eyes=RED_EYES, spit=BLOOD, ranged=False, sac=None, groan=39)

# reach is Atk_Distance: on level ground the gap between the zombie's axis and the player's at
# which it stops to attack, far enough that its body (arms forward) does not touch the player's.
KINDS = {
    # slow walker
    1: dict(hp=100, power=10, speed=1.1, ani=1.0, reach=1.3, cool=1.6, idle=1, move=1, atk=1,
            cloth=[0.3, 0.36, 0.46]),
    # shambler: slow, tougher, a dragging leg
    2: dict(hp=150, power=12, speed=0.8, ani=0.85, reach=1.3, cool=1.8, idle=2, move=2, atk=1,
            skin=GREY_GREEN, cloth=[0.45, 0.36, 0.26], width=0.5, torso=0.66),
    # runner: lanky and quick
    3: dict(hp=80, power=8, speed=2.8, ani=1.3, reach=1.25, cool=1.2, idle=1, move=3, atk=1, groan=40,
            leg=0.95, arm=0.8, width=0.38, depth=0.22, limb=0.1, cloth=[0.5, 0.28, 0.26], skin=PALE, sleeves=False),
    # crawler: hunched on all fours
    4: dict(hp=90, power=10, speed=1.5, ani=1.1, reach=1.25, cool=1.4, idle=3, move=4, atk=3, groan=41,
            leg=0.55, arm=0.82, torso=0.56, cloth=[0.4, 0.42, 0.3], skin=ASH, sleeves=False),
    # brute: bulky and slow
    5: dict(hp=300, power=20, speed=0.9, ani=0.8, reach=1.6, cool=2.2, idle=2, move=5, atk=2, groan=42,
            width=0.72, depth=0.42, torso=0.72, arm=0.78, limb=0.2, head=0.16, scale=1.15, cloth=[0.28, 0.34, 0.3],
            skin=OLIVE),
    # spitter: bloated, a glowing sac, spits from afar
    6: dict(hp=110, power=10, speed=1.1, ani=1.0, reach=9.0, cool=2.6, idle=1, move=2, atk=4, groan=43,
            ranged=True, width=0.6, depth=0.44, cloth=[0.42, 0.4, 0.22], sac=[0.6, 1.0, 0.25], spit=ACID,
            eyes=YELLOW_EYES, sleeves=False),
    # fast runner
    7: dict(hp=100, power=12, speed=3.6, ani=1.5, reach=1.25, cool=1.0, idle=1, move=6, atk=1, groan=40,
            leg=0.98, arm=0.82, width=0.36, depth=0.22, limb=0.1, cloth=[0.24, 0.26, 0.3], skin=GREY_GREEN,
            eyes=YELLOW_EYES, sleeves=False),
    # acid spitter: bigger sac, stronger spit
    8: dict(hp=160, power=16, speed=1.2, ani=1.0, reach=11.0, cool=2.0, idle=2, move=2, atk=4,
            groan=43, ranged=True, width=0.68, depth=0.52, torso=0.68, cloth=[0.2, 0.36, 0.34], sac=[0.35, 1.0, 0.75],
            spit=[0.35, 1.0, 0.7], eyes=[0.5, 1.0, 0.8], skin=ASH, sleeves=False),
    # heavy brute
    9: dict(hp=400, power=22, speed=1.0, ani=0.75, reach=1.8, cool=2.4, idle=2, move=5, atk=2, groan=42,
            width=0.8, depth=0.48, torso=0.76, arm=0.82, limb=0.23, head=0.17, scale=1.3, cloth=[0.4, 0.22, 0.2],
            skin=[0.4, 0.42, 0.36]),
    # boss
    10: dict(hp=800, power=26, speed=1.3, ani=0.7, reach=2.1, cool=2.0, idle=2, move=5, atk=2, groan=42,
             width=0.84, depth=0.5, torso=0.8, arm=0.86, limb=0.24, head=0.18, scale=1.6, cloth=[0.16, 0.14, 0.18],
             skin=[0.36, 0.4, 0.34], eyes=[1.0, 0.15, 0.1], sleeves=False),
}


def main():
    for n, overrides in KINDS.items():
        kind = dict(BASE)
        kind.update(overrides)
        write(f"5_Zombie/{n}.json", zombie(n, kind))


if __name__ == "__main__":
    main()
