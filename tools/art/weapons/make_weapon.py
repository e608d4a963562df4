"""Makes one weapon's first-person model: the weapon's parts, the arms that hold it, the knife and
grenade the off hand uses, and every clip its template plays, written as a binary glTF.
    blender -b --python tools/art/weapons/make_weapon.py -- INDEX OUT_DIR
    blender -b --python tools/art/weapons/make_weapon.py -- props OUT_DIR   (grenade, rocket, cases, pedestal)
Node tree: Viewmodel > View > {Gun > {Action, Mag, Muzzle, Sight, Port[, Rocket]}, Hand_R, Forearm_R, Arm_R,
Hand_L > {Knife, Grenade, Round}, Forearm_L, Arm_L}."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bpy  # noqa: E402

import arms  # noqa: E402
import catalogue  # noqa: E402
import guns  # noqa: E402
import motion  # noqa: E402
import steady  # noqa: E402
import surfaces  # noqa: E402
from shapes import TO_BLENDER, empty, node_mesh, triangles  # noqa: E402

FPS = 1000  # a frame per millisecond, so that keys fall on the clips' exact lengths
KEY_STEP = 1 / 30
HIDEABLE = ("Knife", "Grenade", "Round")  # shown only in the clips that use them: scaled to nothing


def _to_blender(m):
    return TO_BLENDER @ m @ TO_BLENDER.inverted()


def _tree(build, cls, mats):
    nodes = {"Viewmodel": empty("Viewmodel"), "View": empty("View")}
    nodes["View"].parent = nodes["Viewmodel"]

    def mesh(name, pieces, parent):
        obj = node_mesh(name, pieces, mats) if pieces else empty(name)
        obj.parent = nodes[parent]
        nodes[name] = obj

    mesh("Gun", build.nodes["Gun"], "View")
    mesh("Action", build.nodes["Action"], "Gun")
    mesh("Mag", build.nodes["Mag"], "Gun")
    mesh("Muzzle", [], "Gun")
    mesh("Sight", [], "Gun")
    mesh("Port", [], "Gun")
    if cls == "rpg":
        mesh("Rocket", [], "Gun")
    for side, s in ((1, "_R"), (-1, "_L")):
        mesh("Hand" + s, arms.hand(side), "View")
        mesh("Forearm" + s, arms.forearm(side), "View")
        mesh("Arm" + s, arms.upper_arm(side), "View")
    mesh("Knife", guns.knife(), "Hand_L")
    mesh("Grenade", guns.grenade(), "Hand_L")
    rounds = {"SHOTGUN_BULLET": "shell", "SNIPER_BULLET": "rifle"}
    mesh("Round", guns.round_of(rounds.get(catalogue.WEAPONS[build.index][2], "rifle")), "Hand_L")
    for obj in nodes.values():
        obj.rotation_mode = "QUATERNION"
        obj.matrix_parent_inverse.identity()
    return nodes


def _key(nodes, world, frame):
    """Keys every animated node at `frame` from eye-space matrices."""
    for name, obj in nodes.items():
        if name == "Viewmodel":
            continue
        parent = obj.parent.name
        local = world[name] if parent == "Viewmodel" else world[parent].inverted() @ world[name]
        obj.matrix_basis = _to_blender(local)
        obj.keyframe_insert("location", frame=frame)
        obj.keyframe_insert("rotation_quaternion", frame=frame)
        if name in HIDEABLE:
            obj.keyframe_insert("scale", frame=frame)


def _clips(nodes, rig, index):
    frames = motion.Frames(rig)
    for name, (seconds, _loop) in catalogue.clips(index).items():
        fn = motion.clip_function(rig, name)
        for obj in nodes.values():
            obj.animation_data_create()
            obj.animation_data.action = bpy.data.actions.new(f"{obj.name}|{name}")
        steps = max(2, round(seconds / KEY_STEP))
        for i in range(steps + 1):
            t = seconds * i / steps
            _key(nodes, frames.world(fn(rig, t, seconds)), round(t * FPS))
        for obj in nodes.values():
            action = obj.animation_data.action
            for fc in action.fcurves:
                for kp in fc.keyframe_points:
                    kp.interpolation = "LINEAR"
            track = obj.animation_data.nla_tracks.new()
            track.name = name
            track.strips.new(action.name, 0, action)
            obj.animation_data.action = None


def _rest(nodes, rig):
    world = motion.Frames(rig).world(motion.Pose(rig))
    for name, obj in nodes.items():
        if name != "Viewmodel":
            parent = obj.parent.name
            local = world[name] if parent == "Viewmodel" else world[parent].inverted() @ world[name]
            obj.matrix_basis = _to_blender(local)


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=True, export_texcoords=True,
        export_normals=True, export_materials="EXPORT", export_image_format="AUTO", export_animations=True,
        export_nla_strips=True, export_force_sampling=False, export_optimize_animation_size=False,
        export_current_frame=False, export_colors=False, export_extras=False, export_skins=False)
    steady.steady(path)


def make(index, out_dir):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.render.fps_base = 1
    mats = surfaces.materials(index)
    name, cls, reload_type, _ = catalogue.WEAPONS[index]
    build = guns.build(index)
    build.index = index
    rig = motion.Rig(build, cls, reload_type)
    nodes = _tree(build, cls, mats)
    _clips(nodes, rig, index)
    _rest(nodes, rig)
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, f"{index}.glb")
    export(path)
    gun_tris = sum(triangles(nodes[n]) for n in ("Gun", "Action", "Mag"))
    arm_tris = sum(triangles(o) for o in nodes.values()) - gun_tris
    print(f"weapon {index} ({name}): {gun_tris} weapon triangles, {arm_tris} arms and hand-held, "
          f"{len(catalogue.clips(index))} clips")


def make_props(out_dir):
    """The thrown hand grenade, the flying rocket, the spent cases and the shop's pedestal, each its
    own model."""
    for label, pieces in (("grenade", guns.grenade()), ("rocket", guns.warhead()), ("pedestal", guns.pedestal()),
                          ("casing", guns.casing()), ("shotshell", guns.round_of("shell"))):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        mats = surfaces.materials(7)
        node_mesh(label.capitalize(), pieces, mats)
        export(os.path.join(out_dir, f"{label}.glb"))
        print(f"prop {label}: {sum(triangles(o) for o in bpy.data.objects)} triangles")


if __name__ == "__main__":
    args = sys.argv[sys.argv.index("--") + 1:]
    out = os.path.abspath(args[1])
    if args[0] == "props":
        make_props(out)
    else:
        make(int(args[0]), out)
