"""Procedural materials (mottled skin with veins, bruises, dirt, blood and wounds; worn cloth;
bone; teeth; glowing eyes and sac) baked by Cycles, with ambient occlusion, into one albedo
picture on the joined mesh's UVs. The baked mesh ends with two materials: "Body" (the picture)
and "Glow" (the same picture, also emitted)."""
import os

import bpy
from mathutils import Vector


class Graph:
    """A few words for building node trees."""

    def __init__(self, mat):
        mat.use_nodes = True
        self.nodes = mat.node_tree.nodes
        self.links = mat.node_tree.links
        self.nodes.clear()
        self.out = self.node("ShaderNodeOutputMaterial")
        self.coords = self.node("ShaderNodeTexCoord").outputs["Object"]

    def node(self, kind, **props):
        n = self.nodes.new(kind)
        for key, value in props.items():
            setattr(n, key, value)
        return n

    def put(self, socket, value):
        if hasattr(value, "is_output"):
            self.links.new(value, socket)
        else:
            socket.default_value = value

    def noise(self, scale, detail=3.0, roughness=0.5, vector=None):
        n = self.node("ShaderNodeTexNoise")
        self.put(n.inputs["Vector"], vector or self.coords)
        n.inputs["Scale"].default_value = scale
        n.inputs["Detail"].default_value = detail
        n.inputs["Roughness"].default_value = roughness
        return n.outputs["Fac"]

    def edges(self, scale, vector=None):
        n = self.node("ShaderNodeTexVoronoi", feature="DISTANCE_TO_EDGE")
        self.put(n.inputs["Vector"], vector or self.coords)
        n.inputs["Scale"].default_value = scale
        return n.outputs["Distance"]

    def spots(self, scale, vector=None):
        n = self.node("ShaderNodeTexVoronoi", feature="F1")
        self.put(n.inputs["Vector"], vector or self.coords)
        n.inputs["Scale"].default_value = scale
        return n.outputs["Distance"]

    def ramp(self, value, lo, hi):
        """0 below lo, 1 above hi, smooth between (hi < lo turns it round)."""
        n = self.node("ShaderNodeMapRange", interpolation_type="SMOOTHSTEP")
        self.put(n.inputs["Value"], value)
        n.inputs["From Min"].default_value = lo
        n.inputs["From Max"].default_value = hi
        return n.outputs["Result"]

    def math(self, op, a, b=0.0):
        n = self.node("ShaderNodeMath", operation=op, use_clamp=op in ("MULTIPLY", "ADD", "SUBTRACT"))
        self.put(n.inputs[0], a)
        self.put(n.inputs[1], b)
        return n.outputs[0]

    def mix(self, a, b, fac, blend="MIX"):
        n = self.node("ShaderNodeMix", data_type="RGBA", blend_type=blend)
        self.put(n.inputs["Factor"], fac)
        self.put(n.inputs[6], (*a, 1) if isinstance(a, tuple) else a)
        self.put(n.inputs[7], (*b, 1) if isinstance(b, tuple) else b)
        return n.outputs[2]

    def height(self):
        sep = self.node("ShaderNodeSeparateXYZ")
        self.put(sep.inputs[0], self.coords)
        return sep.outputs["Z"]

    def distance_to(self, point):
        n = self.node("ShaderNodeVectorMath", operation="DISTANCE")
        self.put(n.inputs[0], self.coords)
        n.inputs[1].default_value = point
        return n.outputs["Value"]

    def occlusion(self, colour, distance, strength):
        ao = self.node("ShaderNodeAmbientOcclusion", samples=16, only_local=True)
        ao.inputs["Distance"].default_value = distance
        shade = self.ramp(ao.outputs["AO"], 0.0, 1.0)
        dark = self.math("ADD", self.math("MULTIPLY", shade, strength), 1 - strength)
        return self._times(colour, dark)

    def _times(self, colour, factor):
        n = self.node("ShaderNodeMix", data_type="RGBA", blend_type="MULTIPLY")
        n.inputs["Factor"].default_value = 1.0
        self.put(n.inputs[6], colour)
        comb = self.node("ShaderNodeCombineXYZ")
        for i in range(3):
            self.put(comb.inputs[i], factor)
        self.links.new(comb.outputs[0], n.inputs[7])
        return n.outputs[2]

    def emit(self, colour):
        e = self.node("ShaderNodeEmission")
        self.put(e.inputs["Color"], colour)
        self.links.new(e.outputs[0], self.out.inputs["Surface"])


def scaled(c, f):
    return tuple(min(1.0, x * f) for x in c)


BLOOD = (0.16, 0.015, 0.012)
FRESH_BLOOD = (0.28, 0.03, 0.02)
FLESH = (0.42, 0.13, 0.11)
BONE = (0.62, 0.58, 0.47)
DIRT = (0.13, 0.11, 0.08)
VEIN = (0.17, 0.12, 0.22)
BRUISE = (0.27, 0.16, 0.28)


def wounds(g, colour, points, with_bone):
    """Open wounds: dark flesh inside a raw rim with a halo of dried blood, bone at the centre."""
    for centre, radius in points:
        d = g.distance_to(centre)
        wobble = g.math("MULTIPLY", g.noise(40, 2), radius * 0.6)
        d = g.math("ADD", d, wobble)
        colour = g.mix(colour, BLOOD, g.ramp(d, radius * 1.9, radius * 1.1))
        colour = g.mix(colour, FLESH, g.ramp(d, radius * 1.0, radius * 0.8))
        colour = g.mix(colour, FRESH_BLOOD, g.ramp(d, radius * 0.65, radius * 0.45))
        if with_bone:
            colour = g.mix(colour, BONE, g.ramp(d, radius * 0.3, radius * 0.18))
    return colour


def skin_material(k, sk, wound_points, bloody_points, sockets):
    mat = bpy.data.materials.new("skin")
    g = Graph(mat)
    base = k["skin"]
    c = g.mix(scaled(base, 0.6), scaled(base, 1.2), g.ramp(g.noise(7, 4), 0.3, 0.7))
    c = g.mix(c, BRUISE, g.math("MULTIPLY", g.ramp(g.noise(2.2, 2), 0.56, 0.68), 0.7))
    veins = g.math("MULTIPLY", g.ramp(g.edges(11), 0.03, 0.0), g.ramp(g.noise(3.0, 2), 0.5, 0.62))
    c = g.mix(c, VEIN, g.math("MULTIPLY", veins, 0.9))
    for socket, radius in sockets:  # sunken, bruised round the eyes
        c = g.mix(c, (0.08, 0.05, 0.08), g.math("MULTIPLY", g.ramp(g.distance_to(socket), radius, radius * 0.35), 0.85))
    c = g.mix(c, scaled(base, 0.5), g.math("MULTIPLY", g.ramp(g.spots(24), 0.12, 0.0), 0.5))
    dirt = g.math("MULTIPLY", g.ramp(g.height(), 0.7, 0.05), g.ramp(g.noise(5, 3), 0.4, 0.6))
    c = g.mix(c, DIRT, g.math("MULTIPLY", dirt, 0.8))
    c = g.mix(c, (0.09, 0.08, 0.07), g.math("MULTIPLY", g.ramp(g.height(), 0.16, 0.06), 0.75))  # grimy feet
    # Blood down from the mouth and on the hands: a run of streaks below each point.
    for point, radius in bloody_points:
        near = g.ramp(g.distance_to(point), radius, radius * 0.4)
        streak = g.ramp(g.noise(30, 2, vector=g.coords), 0.45, 0.62)
        c = g.mix(c, BLOOD, g.math("MULTIPLY", near, g.math("ADD", streak, 0.35)))
    c = wounds(g, c, wound_points, True)
    g.emit(g.occlusion(c, 0.12, 0.6))
    return mat


def cloth_material(name, colour, accent, k, stripes, wound_points):
    mat = bpy.data.materials.new(name)
    g = Graph(mat)
    c = g.mix(scaled(colour, 0.7), scaled(colour, 1.2), g.ramp(g.noise(4, 3), 0.3, 0.7))
    c = g.mix(c, scaled(colour, 0.85), g.ramp(g.noise(90, 1), 0.45, 0.55))  # the weave
    if stripes:
        wave = g.node("ShaderNodeTexWave", wave_type="BANDS", bands_direction="Z")
        g.put(wave.inputs["Vector"], g.coords)
        wave.inputs["Scale"].default_value = 1.6
        c = g.mix(c, accent, g.math("MULTIPLY", g.ramp(wave.outputs["Fac"], 0.78, 0.86), 0.5))
    stains = g.ramp(g.noise(3.2, 3), 0.58, 0.68)
    c = g.mix(c, scaled(colour, 0.45), g.math("MULTIPLY", stains, 0.7))
    c = g.mix(c, DIRT, g.math("MULTIPLY", g.ramp(g.height(), 0.6, 0.0), 0.7))
    splash = g.math("MULTIPLY", g.ramp(g.spots(9), 0.2, 0.05), g.ramp(g.noise(2.5, 2), 0.55, 0.65))
    c = g.mix(c, BLOOD, splash)
    c = wounds(g, c, [(p, r * 1.3) for p, r in wound_points], False)
    g.emit(g.occlusion(c, 0.1, 0.55))
    return mat


def plain_material(name, colour, grain):
    mat = bpy.data.materials.new(name)
    g = Graph(mat)
    c = g.mix(scaled(colour, 0.75), colour, g.ramp(g.noise(grain, 3), 0.3, 0.7))
    c = g.mix(c, BLOOD, g.math("MULTIPLY", g.ramp(g.noise(6, 2), 0.55, 0.7), 0.8))
    g.emit(g.occlusion(c, 0.05, 0.5))
    return mat


def glow_material(colour):
    mat = bpy.data.materials.new("glow")
    g = Graph(mat)
    c = g.mix(scaled(colour, 0.35), scaled(colour, 0.7), g.ramp(g.noise(6, 3), 0.35, 0.6))
    veins = g.ramp(g.edges(9), 0.04, 0.0)
    c = g.mix(c, scaled(colour, 0.25), g.math("MULTIPLY", veins, 0.8))
    g.emit(c)
    return mat


def materials(k, sk, rng, body_points):
    """Every part's material; wounds and blood land on points of the body's own surface."""
    wound_points = [(tuple(p), rng.uniform(0.035, 0.06)) for p in rng.sample(body_points, 6)]
    mouth = Vector(sk.head_center) + Vector((0, -sk.head_radius * 0.9, -sk.head_radius * 0.7))
    bloody = [(tuple(mouth), 0.16), (tuple(sk.joints["Knuckles_L"]), 0.1), (tuple(sk.joints["Knuckles_R"]), 0.12)]
    stripes = k["shirt"] in ("tee", "hoodie", "vest")
    r = sk.head_radius
    sockets = [(tuple(Vector(sk.head_center) + Vector((s * r * 0.36, -r * 0.8, 0))), r * 0.32) for s in (1, -1)]
    return {
        "skin": skin_material(k, sk, wound_points, bloody, sockets),
        "cloth": cloth_material("cloth", k["cloth"], k["accent"], k, stripes, wound_points),
        "trousers": cloth_material("trousers", k["trousers"], k["accent"], k, False, wound_points),
        "bone": plain_material("bone", BONE, 12),
        "teeth": plain_material("teeth", (0.55, 0.5, 0.36), 30),
        "glow": glow_material(k["sac"] if k.get("sac") else k["eye_glow"]),
    }


def unwrap(obj, size):
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=1.15, island_margin=2.5 / size, area_weight=0.0)
    bpy.ops.object.mode_set(mode="OBJECT")


def bake(obj, size, path):
    """Bakes every material of `obj` into one picture and saves it as a compressed PNG."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 12
    scene.cycles.use_denoising = False
    scene.cycles.seed = 0
    scene.render.bake.margin = 6
    image = bpy.data.images.new("albedo", size, size)
    for slot in obj.material_slots:
        nodes = slot.material.node_tree.nodes
        target = nodes.new("ShaderNodeTexImage")
        target.image = image
        nodes.active = target
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.bake(type="EMIT", use_clear=True)
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGB"
    scene.render.image_settings.compression = 100
    image.save_render(path, scene=scene)
    baked = bpy.data.images.load(path)
    baked.name = os.path.basename(path)
    return baked


def finish(obj, image, glow_strength):
    """Replaces the procedural materials by the baked picture: glowing parts in "Glow"."""
    body = bpy.data.materials.new("Body")
    glow = bpy.data.materials.new("Glow")
    for mat, emit in ((body, False), (glow, True)):
        mat.use_backface_culling = True
        mat.use_nodes = True
        bsdf = mat.node_tree.nodes["Principled BSDF"]
        tex = mat.node_tree.nodes.new("ShaderNodeTexImage")
        tex.image = image
        mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.75
        bsdf.inputs["Specular"].default_value = 0.3
        if emit:
            mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Emission"])
            bsdf.inputs["Emission Strength"].default_value = glow_strength
    is_glow = [slot.material.name.startswith("glow") for slot in obj.material_slots]
    glowing = [is_glow[p.material_index] for p in obj.data.polygons]
    obj.data.materials.clear()  # this also sets every face back to the first slot
    obj.data.materials.append(body)
    obj.data.materials.append(glow)
    for p, lit in zip(obj.data.polygons, glowing):
        p.material_index = 1 if lit else 0
