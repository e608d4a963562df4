# The lucky draw's prizes that are no weapon, modelled: amber coins in stacks and heaps, the
# game's thrown grenade, and a first-aid case for the health boosts.
import math
import random

import bmesh
import bpy
from mathutils import Euler, Vector

import stage

COIN_RADIUS = 0.5
COIN_THICKNESS = 0.08


def coin_mesh():
    """A coin: a milled rim, a sunken field and a raised boss, edges bevelled."""
    mesh = bpy.data.meshes.new("Coin")
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, segments=40, radius1=COIN_RADIUS, radius2=COIN_RADIUS,
                          depth=COIN_THICKNESS)
    for sign in (1, -1):
        face = next(f for f in bm.faces if f.normal.z * sign > 0.99)
        bmesh.ops.inset_region(bm, faces=[face], thickness=0.07)  # the rim; `face` is now the field
        bmesh.ops.translate(bm, vec=(0, 0, -sign * 0.012), verts=face.verts)
        bmesh.ops.inset_region(bm, faces=[face], thickness=0.12)  # `face` is now the boss
        bmesh.ops.translate(bm, vec=(0, 0, sign * 0.02), verts=face.verts)
    bm.to_mesh(mesh)
    bm.free()
    for polygon in mesh.polygons:
        polygon.use_smooth = True
    return mesh


def bevelled(obj, width, segments=2):
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    bevel.width = width
    bevel.segments = segments
    bevel.limit_method = "ANGLE"
    obj.modifiers.new("Normals", "WEIGHTED_NORMAL")
    obj.data.use_auto_smooth = True
    return obj


def amber():
    m = stage.material("Coin_Amber", (1.0, 0.6, 0.16), metallic=1.0, roughness=0.28)
    nodes, links = m.node_tree.nodes, m.node_tree.links
    noise = nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 40
    ramp = nodes.new("ShaderNodeMapRange")
    ramp.inputs["To Min"].default_value = 0.18
    ramp.inputs["To Max"].default_value = 0.42
    links.new(noise.outputs["Fac"], ramp.inputs["Value"])
    links.new(ramp.outputs["Result"], nodes["Principled BSDF"].inputs["Roughness"])
    return m


# Each heap: stacks (count, x, y) and loose coins, in coin radii.
HEAPS = {
    "small": {"stacks": [(5, 0.0, 0.0)], "loose": 3, "spread": 1.6},
    "medium": {"stacks": [(8, -0.55, 0.15), (5, 0.6, -0.1)], "loose": 6, "spread": 2.2},
    "large": {"stacks": [(12, -0.2, 0.45), (9, -1.05, -0.2), (7, 0.8, 0.1), (4, 0.15, -0.7)], "loose": 11, "spread": 2.8},
}


def add_coins(heap, seed):
    """A heap of coins on the floor plane, seeded."""
    rng = random.Random(seed)
    mesh = coin_mesh()
    mesh.materials.append(amber())
    coins = []

    def coin(location, rotation):
        obj = bpy.data.objects.new("Coin", mesh)
        obj.location = location
        obj.rotation_euler = rotation
        bpy.context.scene.collection.objects.link(obj)
        bevelled(obj, 0.008)
        coins.append(obj)

    spec = HEAPS[heap]
    for count, x, y in spec["stacks"]:
        for level in range(count):
            jitter = Vector((rng.uniform(-0.04, 0.04), rng.uniform(-0.04, 0.04), 0))
            coin(Vector((x, y, COIN_THICKNESS * (level + 0.5))) + jitter, Euler((0, 0, rng.uniform(0, math.pi))))
    for n in range(spec["loose"]):
        angle = rng.uniform(0, 2 * math.pi)
        distance = rng.uniform(0.5, spec["spread"] / 2)
        tilt = rng.uniform(0.15, 0.5) if n % 3 else 0.0
        coin(Vector((math.cos(angle) * distance, math.sin(angle) * distance * 0.7, COIN_THICKNESS / 2 + tilt * 0.4)),
             Euler((tilt, 0, rng.uniform(0, math.pi))))
    # One coin stands on its rim in front, so a heap shows a coin's face.
    coin(Vector((0.25, -0.95, COIN_RADIUS)), Euler((math.radians(78), 0, math.radians(-12))))
    return coins


def add_grenades():
    """The game's own grenade, three of them: one standing between two lying on their sides."""
    grenades = []
    lying = math.pi / 2
    for location, rotation in [((0.0, 0.05, 0.0), (0, 0, 0.4)), ((-0.08, -0.02, 0.03), (lying, 0, 4.4)),
                               ((0.08, -0.03, 0.03), (lying, 0, 1.3))]:
        objects = stage.import_model("3_Player_Prefab/models/grenade.glb")
        for root in stage.roots(objects):
            root.location = Vector(location)
            root.rotation_mode = "XYZ"  # the importer turns by quaternions
            root.rotation_euler = Euler(rotation)
        grenades.extend(objects)
    return grenades


def rounded_box(name, size, location, m, bevel):
    bpy.ops.mesh.primitive_cube_add(size=1, location=location)
    obj = bpy.context.active_object
    obj.name = name
    obj.scale = size
    bpy.ops.object.transform_apply(scale=True)
    obj.data.materials.append(m)
    return bevelled(obj, bevel, 3)


def add_medkit():
    """A first-aid case: a white shell with a seam, a red cross on its face, a handle and latches."""
    shell = stage.material("Medkit_Shell", (0.62, 0.64, 0.62), roughness=0.45)
    red = stage.material("Medkit_Red", (0.75, 0.05, 0.04), roughness=0.35)
    dark = stage.material("Medkit_Dark", (0.05, 0.05, 0.06), roughness=0.5)
    steel = stage.material("Medkit_Steel", (0.7, 0.7, 0.72), metallic=1.0, roughness=0.3)
    parts = [
        rounded_box("Case_Back", (1.2, 0.36, 0.8), (0, 0.02, 0.4), shell, 0.06),
        rounded_box("Seam", (1.21, 0.04, 0.78), (0, -0.17, 0.4), dark, 0.01),
        rounded_box("Case_Lid", (1.18, 0.06, 0.76), (0, -0.19, 0.4), shell, 0.03),
        rounded_box("Cross_Across", (0.5, 0.03, 0.16), (0, -0.23, 0.4), red, 0.01),
        rounded_box("Cross_Up", (0.16, 0.032, 0.5), (0, -0.231, 0.4), red, 0.01),
        rounded_box("Handle", (0.46, 0.09, 0.07), (0, 0.02, 0.93), dark, 0.03),
        rounded_box("Handle_L", (0.07, 0.09, 0.16), (-0.2, 0.02, 0.84), dark, 0.02),
        rounded_box("Handle_R", (0.07, 0.09, 0.16), (0.2, 0.02, 0.84), dark, 0.02),
        rounded_box("Latch_L", (0.12, 0.05, 0.1), (-0.42, -0.22, 0.78), steel, 0.015),
        rounded_box("Latch_R", (0.12, 0.05, 0.1), (0.42, -0.22, 0.78), steel, 0.015),
    ]
    return parts
