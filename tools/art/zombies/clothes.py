"""Torn clothes cut from the weighted body: a garment is the body's faces over the bones it covers,
lifted off the skin, with holes and a ragged hem torn by noise. Cut from the body, each garment
keeps the body's weights and so moves with it."""
import bmesh
import bpy
from mathutils import Vector, noise

from body import link


def dominant_bones(obj):
    names = [g.name for g in obj.vertex_groups]
    out = []
    for v in obj.data.vertices:
        g = max(v.groups, key=lambda g: g.weight, default=None)
        out.append(names[g.group] if g else "")
    return out


def along(co, a, b):
    seg = b - a
    return (co - a).dot(seg) / max(seg.length_squared, 1e-9)


def cut(body, name, keep, lift, tear, seed, material):
    """A copy of the body's faces for which keep(centre, normal, bones) holds, lifted by `lift`
    along the normals, with faces torn out where noise is above 1 - tear."""
    mesh = body.data.copy()
    mesh.name = name
    obj = link(bpy.data.objects.new(name, mesh))
    for g in body.vertex_groups:
        obj.vertex_groups.new(name=g.name)
    # Vertex groups are copied with the mesh data; the names above make them readable again.
    bones = dominant_bones(body)
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bm.normal_update()
    offset = Vector((seed * 3.1, seed * 1.7, seed * 0.9))
    drop = []
    for f in bm.faces:
        c = f.calc_center_median()
        fb = [bones[v.index] for v in f.verts]
        torn = noise.noise(c * 9.0 + offset) * 0.5 + 0.5 > 1 - tear
        if not keep(c, f.normal, fb) or torn:
            drop.append(f)
    bmesh.ops.delete(bm, geom=drop, context="FACES")
    for v in bm.verts:
        v.co += v.normal * lift
    bm.to_mesh(mesh)
    bm.free()
    mesh.materials.clear()
    mesh.materials.append(material)
    return obj


def garments(body, sk, k, rng, mats):
    J = {n: Vector(p) for n, p in sk.joints.items()}
    hip = sk.hip_height
    seed = k["seed"]
    parts = []

    def jag(c, scale=0.05):
        return noise.noise(Vector((c.x * 14, c.y * 14, seed))) * scale

    def upper_arm_share(c, bones, upto):
        for s in ("L", "R"):
            if f"UpperArm_{s}" in bones:
                return along(c, J[f"Shoulder_{s}"], J[f"Elbow_{s}"]) < upto + jag(c, 0.12)
            if f"Forearm_{s}" in bones:
                return upto > 1.0 and along(c, J[f"Elbow_{s}"], J[f"Wrist_{s}"]) < upto - 1.0 + jag(c, 0.12)
        return True

    shirt = k["shirt"]
    legs_to = {"vest": J["Knee_L"].z - 0.08}.get(shirt, J["Ankle_L"].z + 0.07)
    trunk = {"Spine", "Chest", "Shoulder_L", "Shoulder_R"}

    def trousers(c, n, bones):
        if not set(bones) & {"Hips", "Thigh_L", "Thigh_R", "Shin_L", "Shin_R"}:
            return False
        if "Foot_L" in bones or "Foot_R" in bones:
            return False
        return legs_to + jag(c) < c.z < hip + 0.05 + jag(c, 0.02)

    if shirt == "overalls":
        bib = lambda c, n, b: (trousers(c, n, b) or (set(b) <= trunk | {"Hips"} and n.y < -0.2 and  # noqa: E731
                                                     c.z < J["Ribcage"].z + 0.02))
        parts.append(cut(body, "Overalls", bib, 0.014, 0.06, seed, mats["trousers"]))
    else:
        parts.append(cut(body, "Trousers", trousers, 0.011, 0.1, seed, mats["trousers"]))

    long = shirt in ("coat", "hoodie", "labcoat")
    sleeve = {"tee": 0.45, "coat": 1.8, "hoodie": 1.9, "labcoat": 1.75}.get(shirt, 0.0)
    hem = {"coat": hip - 0.16, "labcoat": J["Knee_L"].z + 0.12}.get(shirt, hip - 0.04)
    tear = {"rags": 0.32, "vest": 0.14, "apron": 0.0}.get(shirt, 0.12)

    def top(c, n, bones):
        s = set(bones)
        if "Neck" in s or "Head" in s or "Jaw" in s:
            return False
        arms = s & {"UpperArm_L", "UpperArm_R", "Forearm_L", "Forearm_R"}
        if arms:
            return sleeve > 0 and upper_arm_share(c, s, sleeve)
        if s & {"Hand_L", "Hand_R", "Foot_L", "Foot_R", "Shin_L", "Shin_R"}:
            return False
        if s & {"Thigh_L", "Thigh_R"} and shirt != "labcoat":
            return False
        if shirt == "rags" and c.y > J["Waist"].y + 0.02 and c.z < J["Ribcage"].z:
            return False  # the back hangs open
        return c.z > hem + jag(c, 0.06)

    if shirt == "apron":
        front = lambda c, n, b: (n.y < -0.25 and J["Knee_L"].z + 0.05 + jag(c) < c.z < J["Ribcage"].z + 0.04  # noqa: E731
                                 and not set(b) & {"UpperArm_L", "UpperArm_R", "Forearm_L", "Forearm_R",
                                                   "Hand_L", "Hand_R"})
        parts.append(cut(body, "Apron", front, 0.035, 0.03, seed + 1, mats["cloth"]))
    else:
        parts.append(cut(body, "Shirt", top, 0.024 if long else 0.017, tear, seed + 1, mats["cloth"]))
    if shirt == "hoodie":
        parts.append(hood(sk, k, mats["cloth"]))
    return parts


def hood(sk, k, material):
    """A hood down on the back of the neck."""
    neck = sk.joints["Neck"]
    bm = bmesh.new()
    geom = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=1.0)
    for v in geom["verts"]:
        v.co = Vector((v.co.x * 0.13, v.co.y * 0.07 + 0.09, v.co.z * 0.07)) + Vector(neck) + Vector((0, 0, -0.02))
    mesh = bpy.data.meshes.new("Hood")
    bm.to_mesh(mesh)
    bm.free()
    for p in mesh.polygons:
        p.use_smooth = True
    obj = link(bpy.data.objects.new("Hood", mesh))
    obj.data.materials.append(material)
    obj["bone"] = "Chest"
    return obj
