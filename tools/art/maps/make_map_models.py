# The five maps as lightmapped models, and each mood's kit as a model of its own:
#   blender -b --python tools/art/maps/make_map_models.py -- assets [MAP...]
# writes assets/models/maps/map_<n>.glb with map_<n>_lightmap.png (Cycles, on the CPU), the main
# menu's backdrop (menu_backdrop.glb and its lightmap); given map numbers or "menu", only those.
# "kits" writes assets/models/maps/kit_<mood>.glb (one node per piece) for looking at a mood's
# pieces side by side; the game does not read them and they are not kept in the repository. The layout comes from
# tools/maps/make_maps.py, so a map's model stands where its colliders are. Same seed, same files.
import math
import os
import random
import sys
import time

import bmesh
import bpy
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "maps"))
import kit  # noqa: E402
import lightmap_pack  # noqa: E402
import make_maps  # noqa: E402
import textures  # noqa: E402
from shapes import MATERIAL_ATTRIBUTE, Piece, to_blender  # noqa: E402

ARGS = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
ASSETS = os.path.abspath(ARGS[0] if ARGS else "assets")
OUT = os.path.join(ASSETS, "models", "maps")
PARTS = ARGS[1:]  # map numbers, "menu", "kits"; none: all of them
MATERIAL_NAMES = sorted(kit.TEXTURED) + sorted(kit.PLAIN)
LIGHTMAP_SIZE = 1024
SAMPLES = 48
LIGHTMAP_GAP = 4  # texels between lightmap islands: room for the bake's margin round each

# Each map's light in the bake: lamps in watts per unit of the scene light's intensity, of which
# "bounce_watts" light the map on from what they reach and the rest lights directly only (the
# scene's lamps add no light per pixel to the lightmapped map, so their pools are all here: bright
# on the ground round each lamp, the dark corners left dark); the sky's and the key light's
# strength; a closed room, lit only by its lamps, takes more samples.
BAKE = {
    1: {"lamp_watts": 2600, "bounce_watts": 1100, "sky": 1.4, "sun": 0.8},
    2: {"lamp_watts": 1550, "bounce_watts": 900, "sky": 1.0, "sun": 1.2},
    3: {"lamp_watts": 650, "bounce_watts": 300, "sky": 0.47, "sun": 0.9},
    4: {"lamp_watts": 1150, "bounce_watts": 700, "sky": 0.0, "sun": 0.0, "strip_watts": 1300, "samples": 128},
    5: {"lamp_watts": 850, "bounce_watts": 300, "sky": 1.2, "sun": 1.4},
}
MENU_BAKE = {"lamp_watts": 120, "sky": 0.8, "sun": 0.0, "samples": 64}


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def srgb_to_linear(c):
    c = np.asarray(c, dtype=float)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def image_from(name, pixels):
    """A packed Blender image of an (n, n, 3) sRGB array, so the exporter embeds it as PNG."""
    n = pixels.shape[0]
    image = bpy.data.images.new(name, n, n)
    rgba = np.ones((n, n, 4), dtype=np.float32)
    rgba[..., :3] = np.clip(pixels, 0, 1)
    image.pixels.foreach_set(rgba.ravel())
    image.pack()
    return image


def make_material(name, seed):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = 0.85
    bsdf.inputs["Specular"].default_value = 0.2
    rng = np.random.default_rng(seed)
    if name in kit.TEXTURED:
        painter, options, _, size = kit.TEXTURED[name]
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = image_from(name, textures.PAINTERS[painter](rng, size, **options))
        links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    else:
        colour, glow, glow_picture = kit.PLAIN[name]
        bsdf.inputs["Base Color"].default_value = (*srgb_to_linear(colour), 1)
        if glow:
            bsdf.inputs["Emission"].default_value = (*srgb_to_linear(glow), 1)
            bsdf.inputs["Emission Strength"].default_value = 1.0
            if glow_picture:
                tex = nodes.new("ShaderNodeTexImage")
                tex.image = image_from(name + "_glow", textures.PAINTERS[glow_picture](rng, 128))
                links.new(tex.outputs["Color"], bsdf.inputs["Emission"])
    return mat


def build_piece(spec, rng):
    piece = Piece(MATERIAL_NAMES)
    kit.KINDS[spec["kind"]](piece, spec["size"], rng, spec["name"])
    return piece.object(spec["name"], spec["pos"], spec["yaw"])


def join(objects, name):
    bpy.ops.object.select_all(action="DESELECT")
    for o in objects:
        o.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    joined = bpy.context.object
    joined.name = name
    joined.data.name = name
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    return joined


def use_materials(obj, seed):
    """Gives the object the materials its faces use, in slots of their own, made now."""
    mesh = obj.data
    numbers = [a.value for a in mesh.attributes[MATERIAL_ATTRIBUTE].data]
    used = sorted(set(numbers))
    mesh.materials.clear()
    for number in used:
        name = MATERIAL_NAMES[number]
        mesh.materials.append(bpy.data.materials.get(name) or make_material(name, seed + number))
    slot = {number: k for k, number in enumerate(used)}
    for p, number in zip(mesh.polygons, numbers):
        p.material_index = slot[number]
    mesh.attributes.remove(mesh.attributes[MATERIAL_ATTRIBUTE])


def world_uvs(obj):
    """The pictures' uvs: each face projected along its main axis at its material's scale, or
    spanning the face once for fitted glows (a lit window)."""
    mesh = obj.data
    bm = bmesh.new()
    bm.from_mesh(mesh)
    layer = bm.loops.layers.uv.verify()
    for face in bm.faces:
        name = mesh.materials[face.material_index].name
        tile = kit.TEXTURED[name][2] if name in kit.TEXTURED else kit.GLOW_TILE.get(name, 1.0)
        n = face.normal
        ax = max(range(3), key=lambda k: abs(n[k]))
        uvs = []
        for loop in face.loops:
            co = loop.vert.co
            if ax == 2:
                uvs.append((co.x * (1 if n.z > 0 else -1), co.y))
            elif ax == 0:
                uvs.append((co.y * (1 if n.x < 0 else -1), co.z))
            else:
                uvs.append((co.x * (1 if n.y > 0 else -1), co.z))
        if name in kit.FITTED:
            lo = [min(uv[k] for uv in uvs) for k in range(2)]
            span = [max(max(uv[k] for uv in uvs) - lo[k], 1e-6) for k in range(2)]
            uvs = [((u - lo[0]) / span[0], (v - lo[1]) / span[1]) for u, v in uvs]
        else:
            uvs = [(u / tile, v / tile) for u, v in uvs]
        for loop, uv in zip(face.loops, uvs):
            loop[layer].uv = uv
    bm.to_mesh(mesh)
    bm.free()


def drop_hidden_faces(obj):
    """Faces the player never sees take no lightmap: bottoms resting on the ground, tops above
    the eye, and the outer sides of the boundary walls."""
    edge = make_maps.HALF + 0.2
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    gone = []
    for f in bm.faces:
        c, n = f.calc_center_median(), f.normal
        outside = max(abs(c.x), abs(c.y)) > edge and max(abs(c.x), abs(c.y)) < 30
        outward = n.x * c.x + n.y * c.y > 0.5 * math.hypot(c.x, c.y)
        if (n.z < -0.95 and c.z < 0.08) or (n.z > 0.95 and c.z > 3.0) or (outside and outward):
            gone.append(f)
    bmesh.ops.delete(bm, geom=gone, context="FACES")
    bm.to_mesh(obj.data)
    bm.free()


def lightmap_weight(faces, floor_weight=1.8, far_weight=0.25):
    """More lightmap texels for the ground and fewer for the far city, by an island's largest face."""
    face = max(faces, key=lambda f: f.calc_area())
    c = face.calc_center_median()
    if face.normal.z > 0.95 and c.z < 0.3:
        return floor_weight
    return far_weight if max(abs(c.x), abs(c.y)) > 30 else 1.0


def lightmap_uvs(obj, size):
    """The second uv set, for the lightmap: islands of faces facing alike (Blender's smart
    projection), laid out on the lightmap by lightmap_pack."""
    mesh = obj.data
    mesh.uv_layers.new(name="Lightmap")
    mesh.uv_layers.active = mesh.uv_layers["Lightmap"]
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=0.0, area_weight=0.0)
    bpy.ops.object.mode_set(mode="OBJECT")
    bm = bmesh.new()
    bm.from_mesh(mesh)
    lightmap_pack.pack(bm, bm.loops.layers.uv["Lightmap"], size, LIGHTMAP_GAP, lightmap_weight)
    bm.to_mesh(mesh)
    bm.free()
    mesh.uv_layers[0].active_render = True  # the pictures' uvs; the bake writes through the active ones


def direction_of(rotation):
    """A light's forward in engine axes from its rotation (pitch, yaw) in degrees."""
    pitch, yaw = math.radians(rotation[0]), math.radians(rotation[1])
    return (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))


def add_lights(air, bake, lights, pieces):
    """The bake's lights: the key light, the sky (the air's "sun" and "ambientSky"), the point
    lights of the scene and the laboratory's ceiling strips."""
    scene = bpy.context.scene
    rotation, colour, intensity = air["sun"]
    if bake["sun"] > 0:
        sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
        sun.data.energy = bake["sun"]
        sun.data.color = tuple(srgb_to_linear(colour[:3]))
        sun.data.angle = math.radians(2.0)
        sun.rotation_euler = to_blender(*direction_of(rotation)).to_track_quat("-Z", "Y").to_euler()
        scene.collection.objects.link(sun)
    bouncing = bake.get("bounce_watts", bake["lamp_watts"])
    for spec in lights:
        light = spec["components"][0]
        # Two lamps at one place: one whose light bounces on, one that lights directly only.
        for suffix, watts, bounces in (("", bouncing, None), ("_Direct", bake["lamp_watts"] - bouncing, 0)):
            if watts <= 0:
                continue
            name = spec["name"] + suffix
            lamp = bpy.data.objects.new(name, bpy.data.lights.new(name, "POINT"))
            lamp.data.energy = watts * light["intensity"]
            lamp.data.color = tuple(srgb_to_linear(light["color"][:3]))
            lamp.data.shadow_soft_size = 0.25
            if bounces is not None:
                lamp.data.cycles.max_bounces = bounces
            lamp.location = to_blender(*spec["position"])
            scene.collection.objects.link(lamp)
    for spec in pieces:  # the laboratory's ceiling strips light the room as panels
        if spec["kind"] == "strip_light":
            strip = bpy.data.lights.new(spec["name"], "AREA")
            strip.shape = "RECTANGLE"
            strip.size, strip.size_y = spec["size"][0], spec["size"][2]
            strip.energy = bake["strip_watts"]
            strip.color = tuple(srgb_to_linear(kit.PLAIN["strip_lamp"][1]))
            panel = bpy.data.objects.new(spec["name"] + "_Panel", strip)
            panel.location = to_blender(spec["pos"][0], spec["pos"][1] - spec["size"][1] / 2 - 0.01, spec["pos"][2])
            scene.collection.objects.link(panel)
    world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    background = world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = (*srgb_to_linear(air["ambientSky"][:3]), 1)
    background.inputs["Strength"].default_value = bake["sky"]
    scene.world = world


def let_light_through(materials):
    """Lamp glass passes Cycles' shadow rays, so a lamp inside its lantern lights the ground round
    it in the bake and the area pictures (after the export: the exporter reads the plain material)."""
    for mat in materials:
        if mat.name not in kit.SEE_THROUGH:
            continue
        nodes, links = mat.node_tree.nodes, mat.node_tree.links
        path, clear, mix = (nodes.new(kind) for kind in ("ShaderNodeLightPath", "ShaderNodeBsdfTransparent", "ShaderNodeMixShader"))
        links.new(path.outputs["Is Shadow Ray"], mix.inputs["Fac"])
        links.new(nodes["Principled BSDF"].outputs["BSDF"], mix.inputs[1])
        links.new(clear.outputs["BSDF"], mix.inputs[2])
        links.new(mix.outputs["Shader"], nodes["Material Output"].inputs["Surface"])


def bake_lightmap(obj, path, samples, size):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 3
    scene.cycles.diffuse_bounces = 2
    scene.cycles.seed = 7
    scene.cycles.sample_clamp_indirect = 1.0  # no bright specks where few paths find a lamp
    scene.render.bake.margin = 3
    image = bpy.data.images.new(os.path.basename(path), size, size)
    targets = []
    for mat in obj.data.materials:
        nodes = mat.node_tree.nodes
        uv = nodes.new("ShaderNodeUVMap")
        uv.uv_map = "Lightmap"
        target = nodes.new("ShaderNodeTexImage")
        target.image = image
        mat.node_tree.links.new(uv.outputs["UV"], target.inputs["Vector"])
        nodes.active = target
        targets.append((mat, uv, target))
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.bake(type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"}, use_clear=True)
    image.filepath_raw = path
    image.file_format = "PNG"
    scene.render.image_settings.compression = 100
    image.save()
    for mat, uv, target in targets:
        mat.node_tree.nodes.remove(target)
        mat.node_tree.nodes.remove(uv)
    obj.data.uv_layers.active = obj.data.uv_layers[0]


def export(path, objects):
    bpy.ops.object.select_all(action="DESELECT")
    for o in objects:
        o.select_set(True)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", use_selection=True, export_apply=True,
                              export_yup=True, export_texcoords=True, export_normals=True, export_materials="EXPORT",
                              export_animations=False, export_image_format="AUTO")


def make_model(name, pieces, lights, air, bake, seed, lightmap_size=LIGHTMAP_SIZE):
    """A layout as one model, name.glb, lit by name_lightmap.png."""
    started = time.time()
    reset()
    rng = random.Random(seed)
    model = join([build_piece(spec, rng) for spec in pieces], name)
    use_materials(model, seed * 10)
    drop_hidden_faces(model)
    world_uvs(model)
    lightmap_uvs(model, lightmap_size)
    export(os.path.join(OUT, f"{name}.glb"), [model])
    let_light_through(model.data.materials)
    add_lights(air, bake, lights, pieces)
    bake_lightmap(model, os.path.join(OUT, f"{name}_lightmap.png"), bake.get("samples", SAMPLES), lightmap_size)
    print(f"{name}: {len(model.data.polygons)} faces, {time.time() - started:.1f} s")


# The stage select's area pictures: area n shows map (n - 1) % 5 + 1, from the player's side for
# areas 1-5 and from a corner for 6-10, with zombies of the game's own models coming on.
AREA_VIEWS = [((0, 2.0, -17.5), (0, 1.4, 6)), ((-17, 4.5, -17), (3, 0.5, 5))]
AREA_ZOMBIES = [(1, (-2.2, 0, -8.5), 190), (3, (1.8, 0, -6.0), 165), (7, (-0.3, 0, -2.5), 180)]
PICTURES = os.path.join(HERE, "..", "..", "ui_atlas", "sprites")
PICTURE_SIZE = (480, 270)


def add_zombies():
    if not hasattr(np, "bool"):
        np.bool = bool  # Blender 3.4's glTF importer still names numpy's old alias
    for kind, (x, y, z), yaw in AREA_ZOMBIES:
        path = os.path.join(ASSETS, "5_Zombie", "models", f"{kind}.glb")
        if not os.path.exists(path):
            continue
        before = set(bpy.data.objects)
        bpy.ops.import_scene.gltf(filepath=path)
        for o in set(bpy.data.objects) - before:
            if o.parent is None:
                o.location = to_blender(x, y, z)
                o.rotation_mode = "XYZ"
                o.rotation_euler = (0, 0, -math.radians(yaw))


def render_area_pictures(index):
    scene = bpy.context.scene
    camera = bpy.data.objects.new("Area_Camera", bpy.data.cameras.new("Area_Camera"))
    camera.data.lens_unit = "FOV"
    camera.data.angle = math.radians(62)
    scene.collection.objects.link(camera)
    scene.camera = camera
    scene.render.resolution_x, scene.render.resolution_y = PICTURE_SIZE
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGB"
    scene.render.image_settings.compression = 100
    scene.cycles.samples = 24
    scene.view_settings.view_transform = "Standard"
    add_zombies()
    for view, (eye, target) in enumerate(AREA_VIEWS):
        camera.location = to_blender(*eye)
        camera.rotation_euler = (to_blender(*target) - to_blender(*eye)).to_track_quat("-Z", "Y").to_euler()
        path = os.path.join(PICTURES, "pictures", f"area_{index + 5 * view}.png")
        scene.render.filepath = path
        bpy.ops.render.render(write_still=True)
        save_without_stamp(path)


def save_without_stamp(path):
    """Writes a render again as its pixels alone: the render's own file carries its date and
    render time, which would change the bytes of every remake."""
    rendered = bpy.data.images.load(path)
    plain = bpy.data.images.new(os.path.basename(path) + "_plain", *rendered.size)
    plain.pixels.foreach_set(np.array(rendered.pixels[:], dtype=np.float32))
    plain.filepath_raw = path
    plain.file_format = "PNG"
    plain.save()
    bpy.data.images.remove(rendered)
    bpy.data.images.remove(plain)


def write_area_sprites():
    """The stage select's area sprites: each its rendered picture."""
    import json
    sprites = {f"area_{n}": {"size": list(PICTURE_SIZE), "picture": f"pictures/area_{n}.png", "shapes": []}
               for n in range(1, 11)}
    with open(os.path.join(PICTURES, "menu_thumbnails.json"), "w") as out:
        json.dump({"atlas": "100_Image/Thumbnail", "sprites": sprites}, out, indent=1)
        out.write("\n")


def make_map(index):
    pieces, lights = make_maps.layout(index)
    make_model(f"map_{index}", pieces, lights, make_maps.THEMES[index], BAKE[index], index * 101)
    render_area_pictures(index)


def make_menu_backdrop():
    pieces, lights, air = make_maps.menu_backdrop()
    make_model("menu_backdrop", pieces, lights, air, MENU_BAKE, 6, lightmap_size=512)


# The size each piece is shown at in its kit, where no map gives one.
KIT_SIZES = {"street_floor": (8, 1, 8), "warehouse_floor": (8, 1, 8), "grass_floor": (8, 1, 8), "lab_floor": (8, 1, 8),
             "roof_floor": (8, 1, 8)}


def make_kit(mood):
    """Every piece of a mood's kit, side by side, one node each, at the size the maps use first."""
    reset()
    sizes = {}
    for index, theme in make_maps.THEMES.items():
        for spec in make_maps.layout(index)[0]:
            sizes.setdefault(spec["kind"], spec["size"])
    rng = random.Random(len(mood))
    objects = []
    x = 0.0
    for kind in kit.MOODS[mood]:
        size = KIT_SIZES.get(kind, sizes.get(kind, (1, 1, 1)))
        spec = {"name": kind, "kind": kind, "size": list(size), "pos": [0, size[1] / 2, 0], "yaw": 0}
        obj = build_piece(spec, rng)
        if kind.endswith("_floor"):
            bpy.ops.object.select_all(action="DESELECT")
            obj.location = to_blender(0, -0.5, 0)
        else:
            obj.location = to_blender(x + size[0] / 2, size[1] / 2, 0)
            x += size[0] + 1
        objects.append(obj)
    for obj in objects:
        use_materials(obj, 77)
        world_uvs(obj)
    export(os.path.join(OUT, f"kit_{mood}.glb"), objects)


os.makedirs(OUT, exist_ok=True)
for index in sorted(make_maps.THEMES):
    if not PARTS or str(index) in PARTS:
        make_map(index)
write_area_sprites()
if not PARTS or "menu" in PARTS:
    make_menu_backdrop()
if "kits" in PARTS:
    for mood in kit.MOODS:
        make_kit(mood)
