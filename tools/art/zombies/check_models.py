"""Reads the exported zombie models back into Blender: checks that each has one skinned mesh on
an armature with the documented bones and the kind's clips at their lengths, then renders a
preview of each (rest idle, walking, attack at its strike, dead) and a line-up of all kinds at
their in-game scale.
    blender -b --python tools/art/zombies/check_models.py -- MODELS_DIR PREVIEW_DIR
Exits non-zero when a model fails a check."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bpy  # noqa: E402
import numpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import kinds  # noqa: E402
from skeleton import BONE_NAMES  # noqa: E402


# Blender 3.4's glTF importer still says numpy.bool, which Debian's newer numpy has dropped.
if "bool" not in numpy.__dict__:
    numpy.bool = bool


def fresh():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def load(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    new = [o for o in bpy.data.objects if o not in before]
    arm = next(o for o in new if o.type == "ARMATURE")
    meshes = [o for o in new if o.type == "MESH"]
    return arm, meshes


def clip_action(clip):
    """The importer names a clip's action after the clip and its armature."""
    return next((a for a in sorted(bpy.data.actions, key=lambda a: a.name) if a.name.startswith(f"zombie_{clip}_")), None)


def set_pose(arm, clip, time):
    """Puts the armature in the clip's pose at `time` (seconds), without the timeline."""
    action = clip_action(clip)
    if arm.animation_data:
        arm.animation_data_clear()  # the importer leaves a clip playing, which would win
    frame = action.frame_range[0] + time * bpy.context.scene.render.fps
    for fc in action.fcurves:
        owner, prop = fc.data_path.rsplit(".", 1)
        getattr(arm.path_resolve(owner), prop)[fc.array_index] = fc.evaluate(frame)


def check(n, path):
    k = kinds.kind(n)
    fresh()
    arm, meshes = load(path)
    problems = []
    if len(meshes) != 1 or not any(m.type == "ARMATURE" for m in meshes[0].modifiers):
        problems.append(f"{len(meshes)} meshes, expected one skinned mesh")
    bones = {b.name for b in arm.data.bones}
    if bones != set(BONE_NAMES):
        problems.append(f"bones differ: missing {set(BONE_NAMES) - bones}, extra {bones - set(BONE_NAMES)}")
    if arm.data.bones.get("Head") and arm.data.bones["Head"].parent.name != "Neck":
        problems.append("the Head bone does not hang on the Neck")
    tris = sum(len(p.vertices) - 2 for m in meshes for p in m.data.polygons)
    if not 3000 <= tris <= 6000:
        problems.append(f"{tris} triangles")
    for clip in k["clips"]:
        action = clip_action(clip)
        if not action:
            problems.append(f"no clip zombie_{clip}")
            continue
        length = (action.frame_range[1] - action.frame_range[0]) / bpy.context.scene.render.fps
        if abs(length - kinds.CLIP_LENGTHS[clip]) > 0.051:
            problems.append(f"zombie_{clip} lasts {length:.2f} s, not {kinds.CLIP_LENGTHS[clip]}")
    groups = {g.name for g in meshes[0].vertex_groups} if meshes else set()
    if "Head" not in groups:
        problems.append("no vertex weighs on the Head bone")
    print(f"zombie {n}: {tris} triangles, {len(bones)} bones, clips {sorted(a.name for a in bpy.data.actions)}")
    for p in problems:
        print(f"zombie {n}: PROBLEM {p}")
    return problems


def stage(width, height, camera_at, look_at, lens=50):
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    scene.eevee.taa_render_samples = 16
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.film_transparent = False
    scene.view_settings.view_transform = "Standard"  # the colours as baked, as the game shows them
    world = bpy.data.worlds.new("Backdrop")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.05, 0.06, 0.08, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 1.0
    scene.world = world
    cam = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    cam.data.lens = lens
    scene.collection.objects.link(cam)
    cam.location = camera_at
    cam.rotation_euler = (Vector(look_at) - Vector(camera_at)).to_track_quat("-Z", "Y").to_euler()
    scene.camera = cam
    for name, energy, rot, colour in (("Key", 3.5, (50, 0, -35), (1, 0.95, 0.9)), ("Rim", 2.5, (60, 0, 160), (0.6, 0.7, 1.0)),
                                      ("Fill", 0.8, (70, 0, 60), (0.8, 0.85, 1.0))):
        light = bpy.data.objects.new(name, bpy.data.lights.new(name, "SUN"))
        light.data.energy = energy
        light.data.color = colour
        light.rotation_euler = tuple(math.radians(a) for a in rot)
        scene.collection.objects.link(light)
    bpy.ops.mesh.primitive_plane_add(size=40)
    floor = bpy.context.object
    mat = bpy.data.materials.new("Floor")
    mat.use_nodes = True
    mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.07, 0.07, 0.075, 1)
    floor.data.materials.append(mat)


def preview(n, path, out):
    """One kind in five moments: standing, walking, winding up, striking, dead."""
    k = kinds.kind(n)
    fresh()
    own_attack = f"attack{k['atk']}"
    moments = [(f"idle{k['idle']}", 0.3), (f"move{k['move']}", kinds.CLIP_LENGTHS[f"move{k['move']}"] * 0.25),
               (own_attack, kinds.STRIKE_TIMES[own_attack] * 0.6), (own_attack, kinds.STRIKE_TIMES[own_attack]),
               ("die1", 1.0)]
    arms = []
    for i, _ in enumerate(moments):
        arm, meshes = load(path)
        arm.location.x = (i - 2) * 1.5 * max(1.0, k["width"] / 0.46)
        arm.rotation_euler.z = math.radians(-35)  # three-quarter view: the reach reads
        arms.append(arm)
    top = k["leg"] + k["torso"] + 0.5
    spread = 1.5 * max(1.0, k["width"] / 0.46)
    stage(1800, 640, (spread * 1.2, -spread * 5.6, top * 0.7), (0, 0, top * 0.42), lens=40)
    scene = bpy.context.scene
    for arm, (clip, t) in zip(arms, moments):
        set_pose(arm, clip, t)
    scene.render.filepath = out
    bpy.ops.render.render(write_still=True)


def lineup(models, out):
    """Every kind side by side at the scale its template gives it."""
    fresh()
    x = 0.0
    for n, path in models:
        k = kinds.kind(n)
        arm, meshes = load(path)
        s = k["scale"]
        arm.scale = (s, s, s)
        half = (k["width"] / 2 + 0.3) * s
        x += half
        arm.location.x = x
        x += half
        set_pose(arm, f"idle{k['idle']}", 0.0)
    for o in bpy.data.objects:
        if o.type == "ARMATURE":
            o.location.x -= x / 2
    stage(1800, 700, (0, -x * 1.05, 2.0), (0, 0, 1.5), lens=35)
    bpy.context.scene.render.filepath = out
    bpy.ops.render.render(write_still=True)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    models_dir = os.path.abspath(args[0] if args else os.path.join(kinds.ROOT, "assets", "5_Zombie", "models"))
    out_dir = os.path.abspath(args[1] if len(args) > 1 else "/tmp/zombie_previews")
    only = [int(a) for a in args[2:]] or kinds.ALL
    os.makedirs(out_dir, exist_ok=True)
    models = [(n, os.path.join(models_dir, f"{n}.glb")) for n in only if os.path.exists(os.path.join(models_dir, f"{n}.glb"))]
    failed = False
    for n, path in models:
        failed |= bool(check(n, path))
        preview(n, path, os.path.join(out_dir, f"zombie_{n}.png"))
    if len(models) > 1:
        lineup(models, os.path.join(out_dir, "lineup.png"))
    sys.exit(1 if failed or not models else 0)


if __name__ == "__main__":
    main()
