"""Parts as bmesh pieces, written in the game's axes (x right, y up, z forward, metres) and turned
into Blender's (x left, y back, z up) only when a node's mesh is made, so that every recipe reads
as the game sees it. Each piece carries the name of its surface (gunmetal, polymer, wood ...)."""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector

# Game axes to Blender axes: a mirror, so normals are recalculated after it.
TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
TEXEL_TILE = 0.12  # metres of surface one texture repeat covers


def euler(rx=0.0, ry=0.0, rz=0.0):
    """A rotation in the game's Euler degrees (z, then x, then y, as the engine turns)."""
    return (Matrix.Rotation(math.radians(ry), 4, "Y") @ Matrix.Rotation(math.radians(rx), 4, "X")
            @ Matrix.Rotation(math.radians(rz), 4, "Z"))


def place(at=(0, 0, 0), rot=(0, 0, 0)):
    return Matrix.Translation(Vector(at)) @ euler(*rot)


class Piece:
    """A closed bmesh in the game's axes and the surface it wears."""

    def __init__(self, bm, surface):
        self.bm = bm
        self.surface = surface

    def moved(self, matrix):
        bmesh.ops.transform(self.bm, matrix=matrix, verts=self.bm.verts)
        return self


def _bevel(bm, width, segments):
    if width > 0:
        bmesh.ops.bevel(bm, geom=list(bm.edges), offset=width, segments=segments, profile=0.5,
                        affect="EDGES", clamp_overlap=True)


def box(size, surface, at=(0, 0, 0), rot=(0, 0, 0), bevel=0.002, segments=2, taper=None):
    """A bevelled box; `taper` (x, y) scales its front (+z) face, for wedges and slopes."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    sx, sy, sz = size
    bmesh.ops.scale(bm, vec=(sx, sy, sz), verts=bm.verts)
    if taper:
        for v in bm.verts:
            if v.co.z > 0:
                v.co.x *= taper[0]
                v.co.y *= taper[1]
    _bevel(bm, min(bevel, min(size) * 0.45), segments)
    return Piece(bm, surface).moved(place(at, rot))


def cylinder(radius, length, surface, at=(0, 0, 0), rot=(0, 0, 0), sides=16, radius2=None, bevel=0.0015):
    """A capped cylinder along z, centred on `at` (turn it with `rot`)."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=sides, radius1=radius,
                          radius2=radius if radius2 is None else radius2, depth=length)
    _bevel_caps(bm, bevel)
    return Piece(bm, surface).moved(place(at, rot))


def _bevel_caps(bm, width):
    if width <= 0:
        return
    rims = [e for e in bm.edges if len(e.link_faces) == 2 and
            any(len(f.verts) > 4 for f in e.link_faces)]
    if rims:
        bmesh.ops.bevel(bm, geom=rims, offset=width, segments=1, profile=0.5, affect="EDGES", clamp_overlap=True)


def tube(radius, inner, length, surface, at=(0, 0, 0), rot=(0, 0, 0), sides=16):
    """A pipe along z: a cylinder whose caps are rings (barrels, shrouds, the rocket tube)."""
    bm = bmesh.new()
    outer = bmesh.ops.create_circle(bm, cap_ends=False, segments=sides, radius=radius)["verts"]
    inside = bmesh.ops.create_circle(bm, cap_ends=False, segments=sides, radius=inner)["verts"]
    rings = []
    for ring, z in ((outer, -length / 2), (outer, length / 2), (inside, length / 2), (inside, -length / 2)):
        rings.append([bm.verts.new((v.co.x, v.co.y, z)) for v in ring])
    for v in outer + inside:
        bm.verts.remove(v)
    for a, b in zip(rings, rings[1:] + rings[:1]):
        for i in range(sides):
            j = (i + 1) % sides
            bm.faces.new((a[i], a[j], b[j], b[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return Piece(bm, surface).moved(place(at, rot))


def sphere(radius, surface, at=(0, 0, 0), scale=(1, 1, 1), rings=8, segments=12):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=radius)
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts)
    return Piece(bm, surface).moved(place(at))


def profile(points, depth, surface, at=(0, 0, 0), rot=(0, 0, 0), bevel=0.0015):
    """A flat outline in the y-z plane (side view: z forward, y up), pushed out `depth` along x:
    grips, stocks, blades and anything a box cannot draw."""
    bm = bmesh.new()
    left = [bm.verts.new((-depth / 2, y, z)) for z, y in points]
    right = [bm.verts.new((depth / 2, y, z)) for z, y in points]
    bm.faces.new(left)
    bm.faces.new(list(reversed(right)))
    n = len(points)
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((left[i], left[j], right[j], right[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    outline = [e for e in bm.edges if abs(e.verts[0].co.x - e.verts[1].co.x) < 1e-9]
    if bevel > 0:
        bmesh.ops.bevel(bm, geom=outline, offset=bevel, segments=1, profile=0.5, affect="EDGES", clamp_overlap=True)
    return Piece(bm, surface).moved(place(at, rot))


def curved_box(size, bend, surface, at=(0, 0, 0), rot=(0, 0, 0), cuts=5, bevel=0.002):
    """A box hanging down from `at` (its top there), bent forward by `bend` metres at its foot:
    curved magazines."""
    w, h, d = size
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=(w, h, d), verts=bm.verts)
    bmesh.ops.translate(bm, vec=(0, -h / 2, 0), verts=bm.verts)
    edges = [e for e in bm.edges if abs(e.verts[0].co.y - e.verts[1].co.y) > 1e-6]
    bmesh.ops.subdivide_edges(bm, edges=edges, cuts=cuts, use_grid_fill=True)
    for v in bm.verts:
        f = -v.co.y / h
        v.co.z += bend * f * f
    _bevel(bm, bevel, 1)
    return Piece(bm, surface).moved(place(at, rot))


def node_mesh(name, pieces, materials):
    """One Blender mesh object from pieces: game axes turned into Blender's, a material slot per
    surface, box-projected uvs at one texel density, smooth shading split at hard edges."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new("UVMap")
    slots = []
    for piece in pieces:
        if piece.surface not in slots:
            slots.append(piece.surface)
        index = slots.index(piece.surface)
        src = piece.bm
        src.verts.index_update()
        verts = [bm.verts.new(v.co) for v in src.verts]
        for f in src.faces:
            try:
                nf = bm.faces.new([verts[v.index] for v in f.verts])
            except ValueError:
                continue
            nf.material_index = index
        src.free()
    bm.normal_update()
    for f in bm.faces:
        n = f.normal
        ax = max(range(3), key=lambda i: abs(n[i]))
        u_axis, v_axis = ((2, 1), (0, 2), (0, 1))[ax]
        for loop in f.loops:
            co = loop.vert.co
            loop[uv].uv = (co[u_axis] / TEXEL_TILE, co[v_axis] / TEXEL_TILE)
    bmesh.ops.transform(bm, matrix=TO_BLENDER, verts=bm.verts)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for p in mesh.polygons:
        p.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(40)
    for s in slots:
        mesh.materials.append(materials[s])
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def empty(name):
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def triangles(obj):
    return sum(len(p.vertices) - 2 for p in obj.data.polygons) if obj.type == "MESH" else 0
