# What every menu picture shares: an empty Cycles scene, the game's models imported into it, a
# studio light, a map lit by its own lightmap, and a render written as its pixels alone.
import math
import os
import tempfile

import bpy
import numpy as np
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PICTURES = os.path.join(ROOT, "tools", "ui_atlas", "sprites", "pictures")

if not hasattr(np, "bool"):
    np.bool = bool  # Blender 3.4's glTF importer still names numpy's old alias


def to_blender(x, y, z):
    """The engine's axes (x right, y up, z forward; glTF's x mirrored) in Blender's."""
    return Vector((-x, -z, y))


def reset(size, samples=32, transparent=True):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.seed = 7
    scene.render.threads_mode = "FIXED"
    scene.render.threads = 3
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.resolution_percentage = 100
    scene.render.film_transparent = transparent
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA" if transparent else "RGB"
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "Medium High Contrast"
    world = bpy.data.worlds.new("World")
    world.use_nodes = True
    scene.world = world
    set_world(scene, (0.02, 0.022, 0.026), 1.0)
    return scene


def set_world(scene, color, strength):
    background = scene.world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = (*color, 1)
    background.inputs["Strength"].default_value = strength


def import_model(path):
    """Imports a .glb; returns its new objects."""
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=os.path.join(ASSETS, path))
    return [o for o in bpy.data.objects if o not in before]


def roots(objects):
    return [o for o in objects if o.parent is None]


def add_light(name, kind, location, target, energy, color=(1, 1, 1), size=1.0):
    data = bpy.data.lights.new(name, kind)
    data.energy = energy
    data.color = color
    if kind == "AREA":
        data.size = size
    elif kind in ("POINT", "SPOT"):
        data.shadow_soft_size = size
    else:
        data.angle = math.radians(size)
    light = bpy.data.objects.new(name, data)
    light.location = Vector(location)
    light.rotation_euler = (Vector(target) - Vector(location)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(light)
    return light


def add_camera(location, target, fov=None, ortho=None):
    """A camera; `fov` is the vertical angle in degrees, as the game's cameras take it."""
    data = bpy.data.cameras.new("Camera")
    if ortho:
        data.type = "ORTHO"
        data.ortho_scale = ortho
    else:
        data.lens_unit = "FOV"
        data.sensor_fit = "VERTICAL"
        data.angle = math.radians(fov)
    data.clip_start = 0.02
    data.clip_end = 120
    camera = bpy.data.objects.new("Camera", data)
    camera.location = Vector(location)
    camera.rotation_euler = (Vector(target) - Vector(location)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(camera)
    bpy.context.scene.camera = camera
    return camera


def material(name, color, metallic=0.0, roughness=0.5, emission=None, strength=1.0):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*color, 1)
    bsdf.inputs["Metallic"].default_value = metallic
    bsdf.inputs["Roughness"].default_value = roughness
    if emission:
        bsdf.inputs["Emission"].default_value = (*emission, 1)
        bsdf.inputs["Emission Strength"].default_value = strength
    return m


def add_map(index, ambient=0.04):
    """A map as the game shows it: each surface's picture times its baked light."""
    objects = import_model(f"models/maps/map_{index}.glb")
    lightmap = bpy.data.images.load(os.path.join(ASSETS, "models", "maps", f"map_{index}_lightmap.png"))
    lightmap.colorspace_settings.name = "Non-Color"
    for o in objects:
        if o.type != "MESH":
            continue
        second = o.data.uv_layers[1].name
        for m in o.data.materials:
            lit_by_lightmap(m, lightmap, second, ambient)
    return objects


def lit_by_lightmap(m, lightmap, uv_name, ambient):
    nodes, links = m.node_tree.nodes, m.node_tree.links
    bsdf = next(n for n in nodes if n.type == "BSDF_PRINCIPLED")
    base = bsdf.inputs["Base Color"]
    albedo = base.links[0].from_socket if base.is_linked else None
    glow = bsdf.inputs["Emission"]
    glow_from = glow.links[0].from_socket if glow.is_linked else None
    output = next(n for n in nodes if n.type == "OUTPUT_MATERIAL")
    uv = nodes.new("ShaderNodeUVMap")
    uv.uv_map = uv_name
    baked = nodes.new("ShaderNodeTexImage")
    baked.image = lightmap
    links.new(uv.outputs["UV"], baked.inputs["Vector"])
    light = nodes.new("ShaderNodeMixRGB")
    light.blend_type = "ADD"
    light.inputs["Fac"].default_value = 1
    links.new(baked.outputs["Color"], light.inputs["Color1"])
    light.inputs["Color2"].default_value = (ambient, ambient, ambient, 1)
    lit = nodes.new("ShaderNodeMixRGB")
    lit.blend_type = "MULTIPLY"
    lit.inputs["Fac"].default_value = 1
    if albedo:
        links.new(albedo, lit.inputs["Color1"])
    else:
        lit.inputs["Color1"].default_value = base.default_value
    links.new(light.outputs["Color"], lit.inputs["Color2"])
    total = lit
    if glow_from is not None or tuple(glow.default_value)[:3] != (0, 0, 0):
        total = nodes.new("ShaderNodeMixRGB")
        total.blend_type = "ADD"
        total.inputs["Fac"].default_value = 1
        links.new(lit.outputs["Color"], total.inputs["Color1"])
        if glow_from is not None:
            links.new(glow_from, total.inputs["Color2"])
        else:
            total.inputs["Color2"].default_value = glow.default_value
    emission = nodes.new("ShaderNodeEmission")
    links.new(total.outputs["Color"], emission.inputs["Color"])
    links.new(emission.outputs["Emission"], output.inputs["Surface"])


def add_fog(color, start, depth, most):
    """The map's fog as the game draws it: the view fades linearly towards `color` from `start`
    metres over `depth` metres, to at most `most`."""
    scene = bpy.context.scene
    scene.view_layers[0].use_pass_mist = True
    mist = scene.world.mist_settings
    mist.start, mist.depth, mist.falloff = start, depth, "LINEAR"
    scene.use_nodes = True
    nodes, links = scene.node_tree.nodes, scene.node_tree.links
    layers = nodes["Render Layers"]
    amount = nodes.new("CompositorNodeMath")
    amount.operation = "MULTIPLY"
    amount.inputs[1].default_value = most
    links.new(layers.outputs["Mist"], amount.inputs[0])
    fade = nodes.new("CompositorNodeMixRGB")
    fade.inputs[2].default_value = (*color, 1)
    links.new(amount.outputs["Value"], fade.inputs["Fac"])
    links.new(layers.outputs["Image"], fade.inputs[1])
    links.new(fade.outputs["Image"], nodes["Composite"].inputs["Image"])


def render():
    """Renders the scene; returns its pixels, rows from the top, 8-bit RGBA (the render's own
    file carries its date and render time, so it is not kept)."""
    scene = bpy.context.scene
    temporary = os.path.join(tempfile.gettempdir(), f"vq_menu_picture_{os.getpid()}.png")
    scene.render.filepath = temporary
    bpy.ops.render.render(write_still=True)
    image = bpy.data.images.load(temporary)
    width, height = image.size
    pixels = np.array(image.pixels[:], dtype=np.float32).reshape(height, width, 4)[::-1]
    bpy.data.images.remove(image)
    os.remove(temporary)
    return np.clip(pixels * 255 + 0.5, 0, 255).astype(np.uint8)
