"""Makes one zombie kind's model: body, details, clothes, armature, weights, baked texture and
clips, written as a binary glTF with the texture embedded.
    blender -b --python tools/art/zombies/make_zombie.py -- KIND OUT_DIR
The same kind gives the same file: every random number comes from the kind's seed."""
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bpy  # noqa: E402

import body  # noqa: E402
import clothes  # noqa: E402
import kinds  # noqa: E402
import motion  # noqa: E402
import paint  # noqa: E402
import rig  # noqa: E402
import steady_glb  # noqa: E402
from skeleton import Skeleton  # noqa: E402


def details(sk, k, rng, mats):
    parts = body.jaw(sk, k, rng, mats["skin"], mats["teeth"]) + body.face(sk, k, rng, mats["skin"], mats["glow"])
    if k.get("ribs"):
        parts += body.ribs(sk, k, rng, mats["bone"])
    if k.get("spikes"):
        parts += body.spikes(sk, k, rng, mats["bone"])
    if k.get("sac"):
        parts += body.sac(sk, k, rng, mats["glow"])
    parts += body.shards(sk, k, rng, mats["bone"])
    return parts


def surface_points(obj, rng, count):
    """Points on the trunk and limbs (not the head) where wounds may open."""
    verts = [tuple(v.co) for v in obj.data.vertices]
    return [p for p in rng.sample(verts, min(len(verts), count * 20)) if p[2] > 0.25][:count * 8]


def make(n, out_dir):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    k = kinds.kind(n)
    rng = random.Random(k["seed"])
    sk = Skeleton(k)
    placeholder = bpy.data.materials.new("skin_placeholder")
    flesh = body.grow_body(sk, k, rng, placeholder)
    mats = paint.materials(k, sk, rng, surface_points(flesh, rng, 6))
    flesh.data.materials[0] = mats["skin"]
    arm = rig.build_armature(sk, f"Zombie_{n}")
    rig.weigh_body(flesh, arm)
    parts = []
    for obj, bone in details(sk, k, rng, mats):
        rig.weigh_rigid(obj, bone)
        parts.append(obj)
    for obj in clothes.garments(flesh, sk, k, rng, mats):
        if "bone" in obj:
            rig.weigh_rigid(obj, obj["bone"])
            del obj["bone"]
        parts.append(obj)
    mesh = rig.join_skinned(flesh, parts, arm)
    mesh.name = f"Zombie_{n}_Body"
    size = k["texture_size"]
    paint.unwrap(mesh, size)
    with tempfile.TemporaryDirectory() as tmp:
        image = paint.bake(mesh, size, os.path.join(tmp, f"zombie_{n}.png"))
        image.pack()
        paint.finish(mesh, image, 1.0)
        motion.make_clips(arm, k, kinds.CLIP_LENGTHS, kinds.STRIKE_TIMES)
        motion.pose_rest(arm)
        os.makedirs(out_dir, exist_ok=True)
        path = os.path.join(out_dir, f"{n}.glb")
        bpy.ops.export_scene.gltf(
            filepath=path, export_format="GLB", export_yup=True, export_apply=False,
            export_texcoords=True, export_normals=True, export_materials="EXPORT", export_image_format="AUTO",
            export_skins=True, export_all_influences=False, export_animations=True, export_nla_strips=True,
            export_force_sampling=False, export_optimize_animation_size=False, export_def_bones=False,
            export_current_frame=False, export_reset_pose_bones=True, export_colors=False, export_extras=False)
        steady_glb.steady(path)
    tris = sum(len(p.vertices) - 2 for p in mesh.data.polygons)
    print(f"zombie {n} ({k['label']}): {tris} triangles, {len(arm.data.bones)} bones, {len(k['clips'])} clips")


if __name__ == "__main__":
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    make(int(args[0]), os.path.abspath(args[1] if len(args) > 1 else os.path.join(kinds.ROOT, "assets", "5_Zombie", "models")))
