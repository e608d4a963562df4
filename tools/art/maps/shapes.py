# Mesh pieces for the map kits, given in the engine's axes (x right, y up, z forward, metres) and
# turned into Blender's (x, y, z) = (-x, -z, y) as they are made, so a kit reads like the map
# layout it is placed by. Every part is added to one bmesh per piece with its material's index.
import math

import bmesh
import bpy
from mathutils import Matrix, Vector


# Each face's material by its number in the kit's list, kept as a face attribute (it outlives
# joining the pieces, which slots would not).
MATERIAL_ATTRIBUTE = "kit_material"


def to_blender(x, y, z):
    return Vector((-x, -z, y))


class Piece:
    """A piece of the kit being built: one bmesh, its faces carrying the slots of the map's
    materials. `frame` places what is added next (a sub-frame of the piece, in Blender's axes)."""

    def __init__(self, materials):
        self.bm = bmesh.new()
        self.materials = materials  # the names of every kit material, in order
        self.material_layer = self.bm.faces.layers.int.new(MATERIAL_ATTRIBUTE)
        self.frame = Matrix.Identity(4)

    def _added(self, build, material, transform):
        before = set(self.bm.faces)
        build()
        faces = [f for f in self.bm.faces if f not in before]
        verts = list({v for f in faces for v in f.verts})
        bmesh.ops.transform(self.bm, matrix=self.frame @ transform, verts=verts)
        index = self.materials.index(material)
        for f in faces:
            f[self.material_layer] = index
        return faces

    def box(self, centre, size, material, bevel=0.0, yaw=0.0, top_scale=1.0):
        """A box centred at `centre` (engine axes); `top_scale` narrows its top (a barrier's taper)."""
        sx, sy, sz = size

        def build():
            verts = bmesh.ops.create_cube(self.bm, size=1.0)["verts"]
            for v in verts:
                x, y, z = -v.co.x, v.co.z, -v.co.y  # the unit cube in engine axes
                if y > 0:
                    x *= top_scale
                    z *= top_scale
                v.co = to_blender(x * sx, y * sy, z * sz)
            if bevel > 0:
                edges = list({e for v in verts for e in v.link_edges})
                bmesh.ops.bevel(self.bm, geom=verts + edges, offset=min(bevel, min(size) * 0.3), segments=1,
                                affect="EDGES", profile=0.5)

        transform = Matrix.Translation(to_blender(*centre)) @ Matrix.Rotation(-math.radians(yaw), 4, "Z")
        return self._added(build, material, transform)

    def cylinder(self, centre, radius, height, material, segments=12, top_radius=None, axis="y", yaw=0.0):
        """A cylinder (or cone) standing along the engine's y, or lying along x or z."""
        top_radius = radius if top_radius is None else top_radius
        lie = {"y": Matrix.Identity(4), "x": Matrix.Rotation(math.pi / 2, 4, "Y"),
               "z": Matrix.Rotation(math.pi / 2, 4, "X")}[axis]
        transform = Matrix.Translation(to_blender(*centre)) @ Matrix.Rotation(-math.radians(yaw), 4, "Z") @ lie
        return self._added(lambda: bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=False, segments=segments,
                                                         radius1=radius, radius2=top_radius, depth=height),
                           material, transform)

    def quad(self, centre, size, facing, material):
        """A flat rectangle facing the engine's +y ("up"), -z ("front"), +z ("back"), -x ("left") or +x ("right")."""
        w, h = size
        corners = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
        cx, cy, cz = centre
        if facing == "up":
            points = [(cx + a, cy, cz + b) for a, b in corners]
        elif facing in ("front", "back"):
            points = [(cx + a, cy + b, cz) for a, b in corners]
        else:
            points = [(cx, cy + b, cz + a) for a, b in corners]
        want = to_blender(*{"up": (0, 1, 0), "front": (0, 0, -1), "back": (0, 0, 1), "left": (-1, 0, 0),
                            "right": (1, 0, 0)}[facing])

        def build():
            face = self.bm.faces.new([self.bm.verts.new(to_blender(*q)) for q in points])
            face.normal_update()
            if face.normal.dot(want) < 0:
                face.normal_flip()

        return self._added(build, material, Matrix.Identity(4))

    def placed(self, origin, yaw=0.0, direction=None):
        """A frame for what follows: at `origin` (engine axes, in the piece), turned by `yaw`, or
        with its y along `direction`."""
        if direction is not None:
            turn = to_blender(*direction).to_track_quat("Z", "Y").to_matrix().to_4x4()
        else:
            turn = Matrix.Rotation(-math.radians(yaw), 4, "Z")
        return Frame(self, Matrix.Translation(to_blender(*origin)) @ turn)

    def object(self, name, location, yaw):
        """The piece as a Blender object placed at `location` (engine axes), turned by `yaw`."""
        mesh = bpy.data.meshes.new(name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        obj = bpy.data.objects.new(name, mesh)
        obj.location = to_blender(*location)
        obj.rotation_euler = (0, 0, -math.radians(yaw))
        bpy.context.collection.objects.link(obj)
        return obj


class Frame:
    """`with piece.placed(...) as p:` builds into the piece from a local frame of its own."""

    def __init__(self, piece, matrix):
        self.piece, self.matrix = piece, matrix

    def __enter__(self):
        self.saved = self.piece.frame
        self.piece.frame = self.saved @ self.matrix
        return self.piece

    def __exit__(self, *exc):
        self.piece.frame = self.saved
