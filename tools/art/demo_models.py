# The engine's test models: a skinned humanoid with a walk clip, a textured crate with a glowing
# sign, and a room whose light is baked by Cycles into a second UV set.
#   blender -b --python tools/art/demo_models.py -- assets/models/demo
# Same seed, same files: every number below is fixed or drawn from the seeded generator.
import math
import os
import random
import sys

import bpy
from mathutils import Matrix, Vector

OUT = os.path.abspath(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else "assets/models/demo")
rng = random.Random(18)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def export(path, **options):
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_apply=True, export_yup=True,
                              export_animations=True, export_skins=True, export_texcoords=True,
                              export_normals=True, export_materials="EXPORT", **options)


def principled(name, color, roughness=0.8, emission=None):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*color, 1.0)
    bsdf.inputs["Roughness"].default_value = roughness
    if emission:
        bsdf.inputs["Emission"].default_value = (*emission, 1.0)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return mat


def painted_image(name, size, paint):
    """An image whose pixels `paint(u, v)` gives as (r, g, b), packed so the exporter embeds it."""
    image = bpy.data.images.new(name, size, size)
    pixels = []
    for y in range(size):
        for x in range(size):
            pixels.extend((*paint(x / size, y / size), 1.0))
    image.pixels = pixels
    image.pack()  # embedded in the model: no file of its own
    return image


def textured(mat, image):
    nodes = mat.node_tree.nodes
    tex = nodes.new("ShaderNodeTexImage")
    tex.image = image
    mat.node_tree.links.new(tex.outputs["Color"], nodes["Principled BSDF"].inputs["Base Color"])


# --- the humanoid -----------------------------------------------------------------------------

JOINTS = {  # name: position (Blender: z up, the figure faces -y)
    "Pelvis": (0, 0, 1.0), "Spine": (0, 0.01, 1.22), "Chest": (0, 0.0, 1.42), "Neck": (0, 0.01, 1.58),
    "Head": (0, -0.02, 1.86),
    "Hip_L": (0.11, 0, 0.96), "Knee_L": (0.12, -0.02, 0.53), "Ankle_L": (0.12, 0.02, 0.09), "Toe_L": (0.12, -0.13, 0.03),
    "Hip_R": (-0.11, 0, 0.96), "Knee_R": (-0.12, -0.02, 0.53), "Ankle_R": (-0.12, 0.02, 0.09), "Toe_R": (-0.12, -0.13, 0.03),
    "Shoulder_L": (0.2, 0, 1.5), "Elbow_L": (0.27, 0.02, 1.22), "Wrist_L": (0.3, -0.02, 0.97),
    "Shoulder_R": (-0.2, 0, 1.5), "Elbow_R": (-0.27, 0.02, 1.22), "Wrist_R": (-0.3, -0.02, 0.97),
}
BONES = [("Pelvis", "Spine"), ("Spine", "Chest"), ("Chest", "Neck"), ("Neck", "Head"),
         ("Pelvis", "Hip_L"), ("Hip_L", "Knee_L"), ("Knee_L", "Ankle_L"), ("Ankle_L", "Toe_L"),
         ("Pelvis", "Hip_R"), ("Hip_R", "Knee_R"), ("Knee_R", "Ankle_R"), ("Ankle_R", "Toe_R"),
         ("Chest", "Shoulder_L"), ("Shoulder_L", "Elbow_L"), ("Elbow_L", "Wrist_L"),
         ("Chest", "Shoulder_R"), ("Shoulder_R", "Elbow_R"), ("Elbow_R", "Wrist_R")]
RADII = {"Pelvis": 0.15, "Spine": 0.14, "Chest": 0.17, "Neck": 0.06, "Head": 0.12, "Hip_L": 0.09, "Hip_R": 0.09,
         "Knee_L": 0.06, "Knee_R": 0.06, "Ankle_L": 0.045, "Ankle_R": 0.045, "Toe_L": 0.035, "Toe_R": 0.035,
         "Shoulder_L": 0.06, "Shoulder_R": 0.06, "Elbow_L": 0.045, "Elbow_R": 0.045, "Wrist_L": 0.035,
         "Wrist_R": 0.035}
# Each bone is named after the limb it ends: the bone from the hip to the knee is the thigh.
BONE_NAMES = {"Spine": "Spine", "Chest": "Chest", "Neck": "Neck", "Head": "Head", "Hip_L": "Hip_L",
              "Knee_L": "Thigh_L", "Ankle_L": "Shin_L", "Toe_L": "Foot_L", "Hip_R": "Hip_R", "Knee_R": "Thigh_R",
              "Ankle_R": "Shin_R", "Toe_R": "Foot_R", "Shoulder_L": "Collar_L", "Elbow_L": "UpperArm_L",
              "Wrist_L": "Forearm_L", "Shoulder_R": "Collar_R", "Elbow_R": "UpperArm_R", "Wrist_R": "Forearm_R"}


def skin_colour(u, v):
    n = rng.random() * 0.05
    band = 0.5 + 0.5 * math.sin(v * 40.0)
    if v < 0.45:  # trousers below, shirt above, skin at the top
        return (0.16 + n, 0.18 + n, 0.24 + n)
    if v < 0.82:
        return (0.45 + n + 0.05 * band, 0.2 + n, 0.16 + n)
    return (0.62 + n, 0.5 + n, 0.42 + n)


def humanoid():
    reset()
    names = list(JOINTS)
    mesh = bpy.data.meshes.new("Body")
    mesh.from_pydata([JOINTS[n] for n in names], [(names.index(a), names.index(b)) for a, b in BONES], [])
    body = bpy.data.objects.new("Body", mesh)
    bpy.context.collection.objects.link(body)
    bpy.context.view_layer.objects.active = body
    body.select_set(True)
    skin = body.modifiers.new("Skin", "SKIN")
    for i, n in enumerate(names):
        r = RADII[n]
        mesh.skin_vertices[0].data[i].radius = (r, r * 0.85)
    mesh.skin_vertices[0].data[names.index("Pelvis")].use_root = True
    bpy.ops.object.skin_armature_create(modifier=skin.name)
    armature = next(o for o in bpy.data.objects if o.type == "ARMATURE")
    armature.name = "Humanoid"
    armature.data.name = "Skeleton"
    for bone in armature.data.bones:
        tail = min(names, key=lambda n: (Vector(JOINTS[n]) - bone.tail_local).length)
        bone.name = BONE_NAMES.get(tail, bone.name)
    bpy.context.view_layer.objects.active = body
    sub = body.modifiers.new("Smooth", "SUBSURF")
    sub.levels = 1
    sub.render_levels = 1
    # The armature deforms last, so the exported mesh is the smooth one and the weights follow it.
    arm_mod = next(m for m in body.modifiers if m.type == "ARMATURE")
    bpy.ops.object.modifier_move_to_index(modifier=arm_mod.name, index=len(body.modifiers) - 1)
    bpy.ops.object.modifier_apply(modifier="Skin")
    bpy.ops.object.modifier_apply(modifier="Smooth")
    bpy.ops.object.shade_smooth()
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cylinder_project(direction="ALIGN_TO_OBJECT")
    bpy.ops.object.mode_set(mode="OBJECT")
    # Planar projection from the front: v runs up the body, so the painted bands dress it.
    uv = mesh.uv_layers.active.data
    for loop in mesh.loops:
        co = mesh.vertices[loop.vertex_index].co
        uv[loop.index].uv = (0.5 + math.atan2(co.x, -co.y) / (2 * math.pi), co.z / 1.95)
    mat = principled("Clothes", (1, 1, 1))
    textured(mat, painted_image("humanoid_albedo", 128, skin_colour))
    body.data.materials.append(mat)

    walk = bpy.data.actions.new("Walk")
    armature.animation_data_create()
    armature.animation_data.action = walk
    bpy.context.scene.render.fps = 24
    swing = {"Thigh_L": 1, "Thigh_R": -1, "UpperArm_L": -0.7, "UpperArm_R": 0.7}
    frames = 24
    for f in range(0, frames + 1, 3):
        phase = 2 * math.pi * f / frames
        for pb in armature.pose.bones:
            pb.rotation_mode = "QUATERNION"
            angle = 0.0
            if pb.name in swing:
                angle = math.radians(28) * swing[pb.name] * math.sin(phase)
            elif pb.name in ("Shin_L", "Shin_R"):
                side = 1 if pb.name.endswith("L") else -1
                angle = -math.radians(35) * max(0.0, math.sin(phase * side + math.pi * 0.5 * side - 0.6))
            elif pb.name in ("Forearm_L", "Forearm_R"):
                angle = math.radians(20)
            rest = pb.bone.matrix_local.to_3x3()
            world = Matrix.Rotation(angle, 3, "X")
            pb.rotation_quaternion = (rest.inverted() @ world @ rest).to_quaternion()
            pb.keyframe_insert("rotation_quaternion", frame=f)
        pelvis = armature.pose.bones.get("Spine")
        if pelvis:
            pelvis.location = (0, 0.02 * abs(math.cos(phase)), 0)
            pelvis.keyframe_insert("location", frame=f)
    bpy.context.scene.frame_end = frames
    body.parent = armature
    export(os.path.join(OUT, "humanoid.glb"), export_current_frame=False)


# --- the crate ---------------------------------------------------------------------------------

def planks(u, v):
    board = int(v * 5)
    grain = 0.06 * math.sin(u * 60 + board * 7) + rng.random() * 0.06
    edge = 0.55 if (v * 5) % 1 < 0.06 or u < 0.04 or u > 0.96 else 1.0
    return ((0.46 + grain) * edge, (0.31 + grain * 0.8) * edge, (0.17 + grain * 0.5) * edge)


def crate():
    reset()
    bpy.ops.mesh.primitive_cube_add(size=0.9, location=(0, 0, 0.45))
    box = bpy.context.object
    box.name = "Crate"
    bevel = box.modifiers.new("Bevel", "BEVEL")
    bevel.width = 0.03
    bevel.segments = 2
    bpy.ops.object.modifier_apply(modifier="Bevel")
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cube_project(cube_size=0.9)
    bpy.ops.object.mode_set(mode="OBJECT")
    mat = principled("Wood", (1, 1, 1))
    textured(mat, painted_image("crate_albedo", 128, planks))
    box.data.materials.append(mat)
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, -0.46, 0.62))
    sign = bpy.context.object
    sign.name = "Sign"
    sign.scale = (0.5, 0.02, 0.16)
    sign.data.materials.append(principled("Glow", (0.1, 0.3, 0.1), emission=(0.3, 1.0, 0.4)))
    export(os.path.join(OUT, "crate.glb"))


# --- the room ---------------------------------------------------------------------------------

def room():
    reset()
    scene = bpy.context.scene
    parts = []

    def block(name, size, location):
        bpy.ops.mesh.primitive_cube_add(size=1, location=location)
        o = bpy.context.object
        o.name = name
        o.scale = size
        bpy.ops.object.transform_apply(scale=True)
        parts.append(o)

    block("Floor", (9, 9, 0.2), (0, 0, -0.1))
    block("Wall_Back", (9, 0.3, 3), (0, 4.35, 1.5))
    block("Wall_Left", (0.3, 9, 3), (-4.35, 0, 1.5))
    block("Wall_Right", (0.3, 9, 3), (4.35, 0, 1.5))
    block("Pillar", (0.6, 0.6, 3), (1.6, 1.4, 1.5))
    block("Step", (2.4, 1.2, 0.4), (-2.2, 2.6, 0.2))
    bpy.ops.object.select_all(action="DESELECT")
    for o in parts:
        o.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    walls = bpy.context.object
    walls.name = "Room"
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cube_project(cube_size=2.0)
    walls.data.uv_layers.new(name="Lightmap")
    walls.data.uv_layers.active = walls.data.uv_layers["Lightmap"]
    bpy.ops.uv.smart_project(island_margin=0.03)
    bpy.ops.object.mode_set(mode="OBJECT")
    walls.data.uv_layers[0].active_render = True

    def concrete(u, v):
        n = rng.random() * 0.05
        seam = 0.8 if (u * 4) % 1 < 0.02 or (v * 4) % 1 < 0.02 else 1.0
        return ((0.46 + n) * seam, (0.45 + n) * seam, (0.42 + n) * seam)

    mat = principled("Concrete", (1, 1, 1))
    textured(mat, painted_image("room_albedo", 128, concrete))
    walls.data.materials.append(mat)

    bake = bpy.data.images.new("room_lightmap", 256, 256)
    target = mat.node_tree.nodes.new("ShaderNodeTexImage")
    target.image = bake
    uvnode = mat.node_tree.nodes.new("ShaderNodeUVMap")
    uvnode.uv_map = "Lightmap"
    mat.node_tree.links.new(uvnode.outputs["UV"], target.inputs["Vector"])
    mat.node_tree.nodes.active = target

    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 2.0
    sun.rotation_euler = (math.radians(50), math.radians(-20), math.radians(30))
    lamp = bpy.data.objects.new("Lamp", bpy.data.lights.new("Lamp", "POINT"))
    lamp.data.energy = 700
    lamp.data.color = (1.0, 0.75, 0.45)
    lamp.location = (-2.5, 2.0, 2.4)
    for o in (sun, lamp):
        scene.collection.objects.link(o)
    world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.25, 0.3, 0.4, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.45
    scene.world = world

    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 48
    scene.cycles.use_denoising = False
    scene.render.bake.margin = 4
    bpy.ops.object.select_all(action="DESELECT")
    walls.select_set(True)
    bpy.context.view_layer.objects.active = walls
    bpy.ops.object.bake(type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"}, use_clear=True)
    bake.filepath_raw = os.path.join(OUT, "room_lightmap.png")
    bake.file_format = "PNG"
    bake.save()
    mat.node_tree.nodes.remove(target)
    mat.node_tree.nodes.remove(uvnode)
    for o in (sun, lamp):
        bpy.data.objects.remove(o)
    export(os.path.join(OUT, "room.glb"))


os.makedirs(OUT, exist_ok=True)
humanoid()
crate()
room()
