# The effect templates (bullet holes by surface, blood and scorch marks, blood sprays, explosions,
# muzzle flashes by weapon class) and the Demo_Effects scene that shows them all.
#   /usr/bin/python3 tools/art/effects/make_templates.py
import json
import os
import random

A = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")
T = "6_Effect_Prefab/Textures/"


def w(path, obj):
    with open(os.path.join(A, path + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write('\n')

def ps(**k):
    d = {"type": "ParticleSystem"}
    d.update(k)
    return d

def decal(tex, frames, first, count, size, color=(1,1,1,1), lifetime=25, fade=5):
    return {"type": "Decal", "texture": T + tex, "frames": frames, "firstFrame": first, "frameCount": count,
            "size": size, "color": list(color), "lifetime": lifetime, "fade": fade}

OUT = [-90, 0, 0]  # the emitter's forward along the surface's normal

def dust(color, count=4, size=(0.1, 0.45)):
    return {"name": "Dust", "rotation": OUT, "components": [ps(
        count=count, lifetime=0.9, speed=0.8, spread=40, startSize=size[0], endSize=size[1],
        startColor=list(color) + [0.35], endColor=list(color) + [0], gravity=-0.2, spin=60, blend="alpha",
        playOnAwake=True, texture=T + "smoke", frames=[4, 4])]}

def blood_spray(scale, count):
    return [
        {"name": "Spray", "components": [ps(
            count=count, lifetime=0.5, speed=2.5 * scale, spread=45, startSize=0.07 * scale, endSize=0.04 * scale,
            startColor=[0.75, 0.05, 0.04, 1], endColor=[0.45, 0.02, 0.02, 0.7], gravity=9.81, spin=180,
            blend="alpha", playOnAwake=True, texture=T + "blood", frames=[4, 4], firstFrame=0, frameCount=8)]},
        {"name": "Streaks", "components": [ps(
            count=count // 2, lifetime=0.35, speed=4 * scale, spread=35, startSize=0.03 * scale, endSize=0.02 * scale,
            startColor=[0.7, 0.04, 0.03, 1], endColor=[0.4, 0.02, 0.02, 0], gravity=9.81, stretch=0.04,
            blend="alpha", playOnAwake=True, texture=T + "sparks", frames=[2, 2])]},
        {"name": "Mist", "components": [ps(
            count=max(3, count // 2), lifetime=0.45, speed=0.75 * scale, spread=70, startSize=0.16 * scale,
            endSize=0.5 * scale, startColor=[0.6, 0.04, 0.03, 0.35], endColor=[0.45, 0.02, 0.02, 0], gravity=0,
            spin=90, blend="alpha", playOnAwake=True, texture=T + "blood", frames=[4, 4], firstFrame=8,
            frameCount=8)]},
    ]

def ricochet(surface=None):
    """The strike's sound: of the surface's own material, or (stone) of the map's walls."""
    script = {"type": "IMPACT_SOUND_Script"}
    if surface:
        script["Surface"] = surface
    return {"name": "Ricochet", "components": [{"type": "AudioSource", "class": "effect"}, script]}


# ---- Bullet holes by surface ----
w("6_Effect_Prefab/Bullet_Hole_Stone", {"name": "Stone", "children": [
    {"name": "Hole", "components": [decal("bullet_holes", [4, 4], 0, 4, [0.16, 0.22])]},
    {"name": "Chips", "rotation": OUT, "components": [ps(
        count=6, lifetime=0.5, speed=3, spread=50, startSize=0.035, endSize=0.025, startColor=[0.5, 0.47, 0.43, 1],
        endColor=[0.45, 0.42, 0.4, 1], gravity=9.81, spin=360, blend="alpha", playOnAwake=True,
        texture=T + "blood", frames=[4, 4], firstFrame=0, frameCount=8)]},
    dust([0.62, 0.58, 0.52]), ricochet()]})
w("6_Effect_Prefab/Bullet_Hole_Metal", {"name": "Metal", "children": [
    {"name": "Hole", "components": [decal("bullet_holes", [4, 4], 4, 4, [0.13, 0.17])]},
    {"name": "Sparks", "rotation": OUT, "components": [ps(
        count=14, lifetime=0.35, speed=6, spread=65, startSize=0.035, endSize=0.015, startColor=[1, 0.9, 0.6, 1],
        endColor=[1, 0.45, 0.1, 0], gravity=9.81, stretch=0.03, blend="additive", playOnAwake=True,
        texture=T + "sparks", frames=[2, 2])]},
    {"name": "Glint", "components": [ps(
        count=1, lifetime=0.06, speed=0, spread=0, startSize=0.18, endSize=0.1, startColor=[1, 0.85, 0.5, 1],
        endColor=[1, 0.6, 0.3, 0], gravity=0, blend="additive", playOnAwake=True,
        texture=T + "muzzle_flashes", frames=[4, 5], firstFrame=12, frameCount=4)]},
    dust([0.45, 0.45, 0.47], count=2, size=(0.06, 0.3)), ricochet("metal")]})
w("6_Effect_Prefab/Bullet_Hole_Wood", {"name": "Wood", "children": [
    {"name": "Hole", "components": [decal("bullet_holes", [4, 4], 8, 4, [0.16, 0.22])]},
    {"name": "Splinters", "rotation": OUT, "components": [ps(
        count=7, lifetime=0.55, speed=3.5, spread=45, startSize=0.03, endSize=0.025, startColor=[0.55, 0.4, 0.25, 1],
        endColor=[0.5, 0.36, 0.22, 1], gravity=9.81, stretch=0.025, blend="alpha", playOnAwake=True,
        texture=T + "sparks", frames=[2, 2])]},
    dust([0.55, 0.45, 0.33], count=3), ricochet("wood")]})
w("6_Effect_Prefab/Bullet_Hole_Flesh", {"name": "Flesh", "children": [
    {"name": "Splat", "components": [decal("blood_splats", [2, 2], 0, 4, [0.45, 0.6], color=(0.6, 0.06, 0.05, 1), lifetime=30, fade=6)]},
    {"name": "Blood", "rotation": OUT, "children": blood_spray(1.0, 10)}]})

w("3_Player_Prefab/Bullet_Mark", {"name": "Bullet_Mark", "components": [
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 2}],
    "children": [
        {"name": "Stone", "template": "6_Effect_Prefab/Bullet_Hole_Stone", "active": False},
        {"name": "Metal", "template": "6_Effect_Prefab/Bullet_Hole_Metal", "active": False},
        {"name": "Wood", "template": "6_Effect_Prefab/Bullet_Hole_Wood", "active": False},
        {"name": "Flesh", "template": "6_Effect_Prefab/Bullet_Hole_Flesh", "active": False}]})

w("3_Player_Prefab/Blood_Mark", {"name": "Blood_Mark", "components": [
    decal("blood_splats", [2, 2], 0, 4, [0.9, 1.3], color=(0.62, 0.06, 0.05, 1), lifetime=30, fade=6),
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 0.5}]})
w("3_Player_Prefab/Scorch_Mark", {"name": "Scorch_Mark", "components": [
    decal("bullet_holes", [4, 4], 12, 4, [2.4, 3.0], color=(1, 1, 1, 0.9), lifetime=30, fade=6),
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 0.5}]})

w("3_Player_Prefab/Hit_Blood", {"name": "Hit_Blood", "components": [
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 1.2}], "children": blood_spray(1.0, 14)})
w("3_Player_Prefab/Hit_Head_Blood", {"name": "Hit_Head_Blood", "components": [
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 1.2}], "children": blood_spray(1.4, 30)})

# ---- Explosions ----

def ring_mesh(segments=48, inner=0.93):
    """A flat ring of radius 1 facing up, both sides: the blast's shock wave along the ground."""
    import math
    vertices, triangles = [], []
    for k in range(segments):
        a = 2 * math.pi * k / segments
        c, s = math.cos(a), math.sin(a)
        vertices += [[round(c, 5), 0, round(s, 5)], [round(c * inner, 5), 0, round(s * inner, 5)]]
    for k in range(segments):
        o0, i0, o1, i1 = 2 * k, 2 * k + 1, (2 * k + 2) % (2 * segments), (2 * k + 3) % (2 * segments)
        triangles += [o0, i0, o1, o1, i0, i1, o0, o1, i0, o1, i1, i0]
    return {"vertices": vertices, "triangles": triangles}
UP = [-90, 0, 0]
w("3_Player_Prefab/Grenade_Explosion", {"name": "Grenade_Explosion", "components": [
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 3},
    {"type": "AudioSource", "clip": "sounds/37", "volume": 1, "playOnAwake": True}],
    "children": [
        {"name": "Flash", "components": [ps(
            count=1, lifetime=0.12, speed=0, spread=0, startSize=3.0, endSize=4.5, startColor=[1, 0.95, 0.8, 1],
            endColor=[1, 0.6, 0.2, 0], gravity=0, blend="additive", playOnAwake=True,
            texture=T + "muzzle_flashes", frames=[4, 5], firstFrame=16, frameCount=4)]},
        {"name": "Fireball", "position": [0, 0.4, 0], "rotation": UP, "components": [ps(
            count=7, lifetime=0.9, speed=2.2, spread=80, startSize=1.4, endSize=3.0, startColor=[1, 1, 1, 1],
            endColor=[1, 0.8, 0.6, 0.4], gravity=-1.5, spin=40, blend="additive", playOnAwake=True,
            texture=T + "fire", frames=[4, 4], frameMode="life")]},
        {"name": "Shock_Ring", "position": [0, 0.08, 0], "scale": [0.2, 1, 0.2], "components": [
            dict(ring_mesh(), type="MeshRenderer", color=[1, 0.7, 0.35, 0.25], blend="additive", unlit=True),
            {"type": "Animation", "playOnStart": True, "clips": [{"name": "Ring", "clip": {"name": "Ring", "loop": False,
                "curves": [{"path": "", "scale": [[0, 0.2, 1, 0.2], [0.4, 5, 1, 5], [0.45, 0.01, 1, 0.01]]}]},
                "wrap": "once", "speed": 1}]}]},
        {"name": "Sparks", "rotation": UP, "components": [ps(
            count=40, lifetime=0.7, speed=11, spread=80, startSize=0.06, endSize=0.03, startColor=[1, 0.85, 0.4, 1],
            endColor=[1, 0.35, 0.05, 0], gravity=6, stretch=0.03, blend="additive", playOnAwake=True,
            texture=T + "sparks", frames=[2, 2])]},
        {"name": "Debris", "rotation": UP, "components": [ps(
            count=16, lifetime=1.0, speed=7, spread=70, startSize=0.08, endSize=0.06, startColor=[0.18, 0.16, 0.14, 1],
            endColor=[0.15, 0.13, 0.12, 1], gravity=9.81, spin=500, blend="alpha", playOnAwake=True,
            texture=T + "blood", frames=[4, 4], firstFrame=0, frameCount=8)]},
        {"name": "Smoke", "rotation": UP, "components": [ps(
            count=18, lifetime=2.4, speed=2.0, spread=75, startSize=0.9, endSize=3.2, startColor=[0.22, 0.2, 0.19, 0.85],
            endColor=[0.35, 0.34, 0.33, 0], gravity=-0.5, spin=30, blend="alpha", playOnAwake=True,
            texture=T + "smoke", frames=[4, 4])]},
        {"name": "Blast_Light", "position": [0, 0.8, 0], "components": [
            {"type": "Light", "kind": "point", "color": [1, 0.6, 0.25, 1], "intensity": 3, "range": 10},
            {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 0.3}]}]})

# ---- The spit a ranged zombie throws, and its burst ----
# The blob's glow is soft sprites that fly with it, as long as the blob can live (5 s): a wide
# halo, and a bright one on the blob that rounds its edge.
def glow(name, size, color):
    return {"name": name, "components": [ps(
        count=1, lifetime=5, speed=0, spread=0, startSize=size, endSize=size, startColor=color, endColor=color,
        gravity=0, blend="additive", playOnAwake=True, space="local")]}

w("3_Player_Prefab/Enemy_Bullet_OJ", {"name": "Enemy_Bullet_OJ", "layer": "Enemy_Bullet", "scale": [0.26, 0.26, 0.26],
    "components": [
        {"type": "SphereCollider", "radius": 0.5, "navigation": False},
        {"type": "Rigidbody", "mass": 0.6, "useGravity": False, "continuous": True, "drag": 0, "angularDrag": 0.05},
        {"type": "MeshRenderer", "mesh": "sphere", "color": [0.62, 1.0, 0.22, 1], "unlit": True},
        {"type": "ENEMY_BULLET_Script"}],
    "children": [
        glow("Glow", 0.75, [0.45, 0.9, 0.15, 0.4]),
        glow("Core_Glow", 0.34, [0.8, 1.0, 0.4, 0.5]),
        {"name": "Drip", "position": [0, -0.35, -0.45], "scale": [0.55, 0.55, 0.9], "components": [
            {"type": "MeshRenderer", "mesh": "sphere", "color": [0.35, 0.7, 0.1, 1], "unlit": True}]}]})

w("3_Player_Prefab/Enemy_Bullet_Explosion", {"name": "Enemy_Bullet_Explosion", "components": [
    ps(count=24, lifetime=0.7, speed=3.5, spread=80, startSize=0.12, endSize=0.06, startColor=[0.6, 1, 0.2, 1],
       endColor=[0.3, 0.55, 0.05, 0], gravity=7, spin=200, blend="alpha", playOnAwake=True,
       texture=T + "blood", frames=[4, 4], firstFrame=0, frameCount=8),
    {"type": "AudioSource", "clip": "sounds/48", "playOnAwake": True, "volume": 0.9},
    {"type": "Auto_Destroy_Script", "Auto_Destroy_Time": 1.2}],
    "children": [
        {"name": "Glow", "components": [ps(
            count=12, lifetime=0.4, speed=2.5, spread=80, startSize=0.1, endSize=0.04, startColor=[0.6, 1, 0.25, 1],
            endColor=[0.3, 0.6, 0.1, 0], gravity=5, stretch=0.04, blend="additive", playOnAwake=True,
            texture=T + "sparks", frames=[2, 2])]},
        {"name": "Splash_Smoke", "components": [ps(
            count=8, lifetime=1.0, speed=0.8, spread=60, startSize=0.3, endSize=0.8, startColor=[0.45, 0.65, 0.25, 0.5],
            endColor=[0.3, 0.4, 0.2, 0], gravity=-0.5, spin=60, blend="alpha", playOnAwake=True,
            texture=T + "smoke", frames=[4, 4])]}]})

# ---- Muzzle flashes, one a weapon class; a weapon's Flash object names its class's template ----
CLASSES = [  # name, row, size, tongue length (0: none), light
    ("Pistol", 0, 0.2, 0.0, 1.2),
    ("Rifle", 1, 0.24, 0.35, 1.6),
    ("Shotgun", 2, 0.34, 0.25, 2.0),
    ("Sniper", 3, 0.3, 0.5, 2.0),
    ("Heavy", 4, 0.42, 0.45, 2.6),
]
for name, row, size, tongue, light in CLASSES:
    sheet = dict(texture=T + "muzzle_flashes", frames=[4, 5], firstFrame=4 * row, frameCount=4)
    children = [{"name": "Flash", "layer": "Gun", "components": [ps(
        count=1, lifetime=0.06, speed=0, spread=0, startSize=size, endSize=size * 1.3, startColor=[1, 1, 1, 1],
        endColor=[1, 0.8, 0.6, 0.5], gravity=0, blend="additive", playOnEnable=True, space="local", **sheet)]}]
    if tongue:
        # The flame thrown forward out of the barrel, seen from the side: the same flash drawn along
        # its way out.
        children.append({"name": "Tongue", "layer": "Gun", "components": [ps(
            count=1, lifetime=0.06, speed=2, spread=0, startSize=size * 0.5, endSize=size * 0.6,
            startColor=[1, 0.9, 0.7, 0.9], endColor=[1, 0.6, 0.3, 0.3], gravity=0, stretch=tongue, blend="additive",
            playOnEnable=True, space="local", **sheet)]})
    children.append({"name": "Flash_Light", "layer": "Gun", "components": [
        {"type": "Light", "kind": "point", "color": [1, 0.72, 0.38, 1], "intensity": light, "range": 6}]})
    w(f"6_Effect_Prefab/Muzzle_Flash_{name}", {"name": "Muzzle_Flash", "layer": "Gun", "children": children})

# ---- The scene that shows them: marks on stone, metal and wood, blood, an explosion, the flashes ----
FACE_CAMERA = [-90, 0, 0]  # up (a mark's normal) towards -z, where the camera stands


def solid(name, pos, size, color, material=None):
    collider = {"type": "BoxCollider"}
    if material:
        collider["material"] = material
    return {"name": name, "tag": "Wall", "position": pos, "scale": size, "components": [
        {"type": "MeshRenderer", "mesh": "box", "color": color, "static": True}, collider]}


def at(template, pos, rot, name=None):
    return {"name": name or template.split("/")[-1], "template": template, "position": pos, "rotation": rot}


def repeat(name, template, pos, rot, period, delay=0):
    return {"name": name, "position": pos, "rotation": rot, "components": [
        {"type": "DemoRepeat", "template": template, "period": period, "delay": delay}]}


objs = [
    {"name": "Sun", "rotation": [45, 160, 0], "components": [{"type": "Light", "kind": "directional", "color": [1, 0.92, 0.82, 1], "intensity": 0.8}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, -3.2], "rotation": [8, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 60, "near": 0.05, "far": 60}]},
    solid("Floor", [0, -0.5, 0], [14, 1, 14], [0.42, 0.4, 0.37, 1]),
    solid("Wall", [0, 2, 3.5], [14, 4, 1], [0.55, 0.52, 0.48, 1]),
    # One of each surface side by side, their faces 0.65 in front of the origin, towards the camera.
    solid("Wall_Block", [-1.7, 1.0, 0.8], [1.3, 2.0, 0.3], [0.58, 0.55, 0.5, 1]),
    solid("Panel", [0, 1.0, 0.8], [1.3, 2.0, 0.3], [0.45, 0.48, 0.52, 1], "metal"),
    solid("Crate", [1.7, 0.65, 0.9], [1.3, 1.3, 0.5], [0.6, 0.45, 0.28, 1]),
]
r = random.Random(5)
for i in range(5):
    objs.append(at("6_Effect_Prefab/Bullet_Hole_Stone", [-1.7 + r.uniform(-0.5, 0.5), 0.5 + r.uniform(0, 1.3), 0.649], FACE_CAMERA, f"Stone_Hole_{i}"))
    objs.append(at("6_Effect_Prefab/Bullet_Hole_Metal", [r.uniform(-0.5, 0.5), 0.5 + r.uniform(0, 1.3), 0.649], FACE_CAMERA, f"Metal_Hole_{i}"))
    objs.append(at("6_Effect_Prefab/Bullet_Hole_Wood", [1.7 + r.uniform(-0.5, 0.5), 0.2 + r.uniform(0, 0.9), 0.649], FACE_CAMERA, f"Wood_Hole_{i}"))
objs += [
    at("3_Player_Prefab/Blood_Mark", [0.9, 0.0, -0.1], [0, 0, 0], "Blood_Floor"),
    at("3_Player_Prefab/Blood_Mark", [-0.9, 0.0, -0.4], [0, 40, 0], "Blood_Floor_2"),
    at("3_Player_Prefab/Blood_Mark", [-3.4, 1.4, 2.99], FACE_CAMERA, "Blood_Wall"),
    at("3_Player_Prefab/Scorch_Mark", [-3.4, 0.0, 1.6], [0, 0, 0], "Scorch"),
    repeat("Blood_Spray", "3_Player_Prefab/Hit_Blood", [0.85, 1.5, 0.2], [0, 180, 0], 0.5, 0.1),
    repeat("Head_Spray", "3_Player_Prefab/Hit_Head_Blood", [-0.85, 1.8, 0.2], [0, 200, 0], 0.5, 0.35),
    repeat("Explosion", "3_Player_Prefab/Grenade_Explosion", [3.4, 0.0, 2.2], [0, 0, 0], 3.0, 0.05),
]
for i, c in enumerate(["Pistol", "Rifle", "Shotgun", "Sniper", "Heavy"]):
    # A new flash every frame, so that any frame shows all five.
    objs.append(repeat(f"Flash_{c}", f"6_Effect_Prefab/Muzzle_Flash_{c}", [-1.6 + 0.8 * i, 0.6, -1.2], [0, 90, 0], 0.02))
scene = {"objects": objs, "settings": {"environment": {"sky": [0.3, 0.34, 0.42, 1], "ambientSky": [0.42, 0.44, 0.5, 1],
    "ambientGround": [0.22, 0.2, 0.18, 1], "fog": {"color": [0.3, 0.34, 0.42, 1], "start": 15, "end": 50}}}}
w("scenes/Demo_Effects", scene)
