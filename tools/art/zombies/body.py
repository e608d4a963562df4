"""The flesh of a kind: the body grown from its skeleton (skin, subdivision, lumpy displacement)
and the coded details beside it (jaw with teeth, brow, eyes, ribs and bone, spikes, the glowing
sac), each its own mesh with the material and bone it belongs to."""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector, noise


def link(obj):
    bpy.context.collection.objects.link(obj)
    return obj


def activate(obj):
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj


def apply_all_modifiers(obj):
    activate(obj)
    for m in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=m.name)


def lumps(name, scale, strength, offset):
    """A displacement of cloudy noise: lumps, swellings and sag in the flesh."""
    tex = bpy.data.textures.new(name, "CLOUDS")
    tex.noise_scale = scale
    tex.noise_depth = 2
    tex.noise_basis = "ORIGINAL_PERLIN"
    return tex, strength, offset


BODY_TRIANGLES = 2600  # the grown body's share of the kind's budget; details and clothes add the rest


def grow_body(sk, k, rng, material, levels=1):
    names = sk.mesh_points
    mesh = bpy.data.meshes.new("Body")
    mesh.from_pydata([sk.joints[n] for n in names], [(names.index(a), names.index(b)) for a, b in sk.edges], [])
    body = link(bpy.data.objects.new("Body", mesh))
    skin = body.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = True
    skin.branch_smoothing = 0.4
    for i, n in enumerate(names):
        mesh.skin_vertices[0].data[i].radius = sk.radii[n]
    mesh.skin_vertices[0].data[names.index("Pelvis")].use_root = True
    sub = body.modifiers.new("Smooth", "SUBSURF")
    sub.levels = sub.render_levels = levels
    # Big soft swellings, then small lumps; offset keeps each kind's pattern its own.
    for i, (tex, strength, offset) in enumerate([lumps(f"Swell{k['number']}", 0.16, 0.035 * k["bulk"], 0),
                                                 lumps(f"Lumps{k['number']}", 0.045, 0.008, 0)]):
        d = body.modifiers.new(f"Lumps{i}", "DISPLACE")
        d.texture = tex
        d.strength = strength
        d.mid_level = 0.5
        d.texture_coords = "GLOBAL" if i == 0 else "LOCAL"
    apply_all_modifiers(body)
    triangles = sum(len(p.vertices) - 2 for p in body.data.polygons)
    if triangles < BODY_TRIANGLES * 0.7 and levels == 1:
        # A thick body's skin comes out coarse: subdivide once more and thin it back to the budget.
        bpy.data.objects.remove(body)
        return grow_body(sk, k, rng, material, levels=2)
    if triangles > BODY_TRIANGLES * 1.3:
        thin = body.modifiers.new("Budget", "DECIMATE")
        thin.ratio = BODY_TRIANGLES / triangles
        apply_all_modifiers(body)
    sag(body, sk, k)
    body.data.materials.append(material)
    return body


def sag(body, sk, k):
    """The belly hangs: flesh in front of the waist sinks towards the hips, more on fat kinds."""
    waist = Vector(sk.joints["Waist"])
    amount = 0.04 * max(0.0, k["belly"] - 0.9)
    for v in body.data.vertices:
        rel = v.co - waist
        if rel.y < 0 and abs(rel.z) < 0.25 and abs(rel.x) < 0.3:
            fall = math.exp(-(rel.z * rel.z) / 0.02) * min(1.0, -rel.y / 0.1)
            v.co.z -= amount * fall
            v.co.y -= amount * 0.4 * fall


def mesh_object(name, bm, material):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for p in mesh.polygons:
        p.use_smooth = True
    obj = link(bpy.data.objects.new(name, mesh))
    obj.data.materials.append(material)
    return obj


def ellipsoid(bm, centre, size, segments=10, rings=6, rotation=None):
    geom = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)
    verts = geom["verts"]
    m = Matrix.Translation(centre) @ (rotation or Matrix.Identity(4)) @ Matrix.Diagonal((*size, 1))
    bmesh.ops.transform(bm, matrix=m, verts=verts)
    return verts


def cone(bm, base, tip, radius, segments=5):
    axis = Vector(tip) - Vector(base)
    geom = bmesh.ops.create_cone(bm, cap_ends=False, segments=segments, radius1=radius, radius2=radius * 0.08,
                                 depth=axis.length)
    rot = axis.to_track_quat("Z", "Y").to_matrix().to_4x4()
    bmesh.ops.transform(bm, matrix=Matrix.Translation((Vector(base) + Vector(tip)) / 2) @ rot, verts=geom["verts"])


def tube(bm, points, radius, segments=5):
    """A thin bent bone: rings along the points, closed at both ends."""
    rings = []
    for i, p in enumerate(points):
        p = Vector(p)
        t = (Vector(points[min(i + 1, len(points) - 1)]) - Vector(points[max(i - 1, 0)])).normalized()
        side = t.cross(Vector((0, 0, 1)))
        if side.length < 1e-4:
            side = Vector((1, 0, 0))
        side.normalize()
        up = side.cross(t)
        r = radius * (0.6 if i in (0, len(points) - 1) else 1.0)
        rings.append([bm.verts.new(p + (side * math.cos(a) + up * math.sin(a)) * r)
                      for a in (2 * math.pi * s / segments for s in range(segments))])
    for a, b in zip(rings, rings[1:]):
        for s in range(segments):
            bm.faces.new((a[s], a[(s + 1) % segments], b[(s + 1) % segments], b[s]))
    bm.faces.new(list(reversed(rings[0])))
    bm.faces.new(rings[-1])


def displace_verts(verts, strength, scale, seed):
    off = Vector((seed * 1.37, seed * 0.71, seed * 2.13))
    for v in verts:
        v.co += v.normal * strength * noise.noise(v.co * (1.0 / scale) + off)


def jaw(sk, k, rng, flesh, teeth):
    """The lower jaw hanging a little open, with a crooked row of teeth: it follows the Jaw bone."""
    r = sk.head_radius
    c = Vector(sk.head_center)
    bm = bmesh.new()
    ellipsoid(bm, c + Vector((0, -r * 0.42, -r * 0.62)), (r * 0.62, r * 0.55, r * 0.26), 10, 6)
    bm.normal_update()
    displace_verts(bm.verts, r * 0.08, r * 0.5, k["seed"])
    part = mesh_object("Jaw", bm, flesh)
    bm = bmesh.new()
    for i in range(7):
        a = math.radians(-60 + 20 * i)
        base = c + Vector((math.sin(a) * r * 0.5, -r * 0.42 - math.cos(a) * r * 0.48, -r * 0.5))
        length = r * rng.uniform(0.12, 0.24)
        cone(bm, base, base + Vector((rng.uniform(-0.01, 0.01), -0.004, length)), r * 0.06, 4)
    return [(part, "Jaw"), (mesh_object("Teeth", bm, teeth), "Jaw")]


def face(sk, k, rng, flesh, glow):
    """A heavy brow over sunken glowing eyes, and the upper teeth under the lip."""
    r = sk.head_radius
    c = Vector(sk.head_center)
    bm = bmesh.new()
    ellipsoid(bm, c + Vector((0, -r * 0.6, r * 0.2)), (r * 0.52, r * 0.16, r * 0.08), 10, 5)
    bm.normal_update()
    displace_verts(bm.verts, r * 0.06, r * 0.3, k["seed"] + 1)
    brow = mesh_object("Brow", bm, flesh)
    bm = bmesh.new()
    for sign in (1, -1):
        ellipsoid(bm, c + Vector((sign * r * 0.34, -r * 0.78, r * 0.03)), (r * 0.1, r * 0.07, r * 0.08), 8, 5)
    eyes = mesh_object("Eyes", bm, glow)
    bm = bmesh.new()
    ellipsoid(bm, c + Vector((0, -r * 0.92, -r * 0.12)), (r * 0.13, r * 0.14, r * 0.2), 6, 4,
              Matrix.Rotation(math.radians(-20), 4, "X"))
    for sign in (1, -1):
        ellipsoid(bm, c + Vector((sign * r * 0.84, -r * 0.02, -r * 0.05)), (r * 0.06, r * 0.13, r * 0.2), 6, 4)
        ellipsoid(bm, c + Vector((sign * r * 0.55, -r * 0.62, -r * 0.2)), (r * 0.2, r * 0.2, r * 0.14), 6, 4)
    bm.normal_update()
    displace_verts(bm.verts, r * 0.04, r * 0.2, k["seed"] + 2)
    features = mesh_object("Nose_Ears", bm, flesh)
    return [(brow, "Head"), (eyes, "Head"), (features, "Head")]


def ribs(sk, k, rng, bone):
    """Ribs bared on the left side of the chest, where the flesh is torn away."""
    bm = bmesh.new()
    rib = Vector(sk.joints["Ribcage"])
    rx, ry = sk.radii["Ribcage"]
    for i in range(4):
        z = rib.z - 0.05 - i * 0.045
        pts = []
        for a in range(5):
            t = math.radians(-75 + a * 30)
            pts.append((rib.x + math.cos(t) * rx * 1.02, rib.y + math.sin(t) * ry * 1.05 - 0.005, z - 0.012 * abs(a - 2)))
        tube(bm, pts, 0.007 + 0.002 * k["bulk"], 5)
    return [(mesh_object("Ribs", bm, bone), "Chest")]


def spikes(sk, k, rng, bone):
    """Bone breaking out along the spine and the shoulders."""
    bm = bmesh.new()
    points = [("Ribcage", 0.0), ("Waist", 0.0), ("Shoulder_L", 1), ("Shoulder_R", -1)]
    for name, side in points:
        p = Vector(sk.joints[name])
        ry = sk.radii.get(name, (0.1, 0.1))[1]
        for n in range(3 if side == 0 else 2):
            base = p + Vector((side * 0.02 + rng.uniform(-0.03, 0.03), ry * 0.85, 0.05 * n - 0.03))
            tip = base + Vector((side * 0.08 + rng.uniform(-0.02, 0.02), 0.12 + rng.uniform(0, 0.06), 0.07))
            cone(bm, base, tip, 0.025, 5)
    return [(mesh_object("Spikes", bm, bone), "Chest")]


def shards(sk, k, rng, bone):
    """A broken bone end sticking out of one forearm."""
    side = rng.choice(("L", "R"))
    e, w = Vector(sk.joints[f"Elbow_{side}"]), Vector(sk.joints[f"Wrist_{side}"])
    base = e.lerp(w, 0.45) + Vector((0, -0.02, 0))
    bm = bmesh.new()
    cone(bm, base, base + Vector((0.02 if side == "L" else -0.02, -0.06, 0.02)), 0.014, 5)
    return [(mesh_object("Shard", bm, bone), f"Forearm_{side}")]


def sac(sk, k, rng, glow):
    """The swollen glowing sac on the belly and throat that the spitter spits from."""
    waist, chest = Vector(sk.joints["Waist"]), Vector(sk.joints["Ribcage"])
    rx, ry = sk.radii["Waist"]
    s = k["sac_size"]
    bm = bmesh.new()
    centre = waist.lerp(chest, 0.35) + Vector((0.03, -ry * 0.82, 0))
    ellipsoid(bm, centre, (rx * 0.62 * s, ry * 0.45 * s, rx * 0.55 * s), 12, 8)
    bm.normal_update()
    displace_verts(bm.verts, 0.02 * s, 0.05, k["seed"] + 7)
    belly = mesh_object("Sac", bm, glow)
    bm = bmesh.new()
    ellipsoid(bm, Vector(sk.joints["Neck"]) + Vector((0, -0.05, -0.02)), (0.055 * s, 0.045 * s, 0.05 * s), 8, 5)
    return [(belly, "Spine"), (mesh_object("Throat", bm, glow), "Neck")]
