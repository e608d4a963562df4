# The tutorial's illustrations: the player's view in a map, the arms and weapon posed by their
# own clips, the game's zombies posed by theirs, with a drawn hint where a page names an input.
import math

import bpy
import numpy as np
from mathutils import Euler
from PIL import Image, ImageDraw

import items
import stage

SIZE = (560, 280)
EYE = (0.0, 1.65, -13.0)  # where the player starts, at eye height
PISTOL, RIFLE = 10000, 10002
FOV = 54.3  # the game's 60 degrees high view, its top and bottom cut to this picture's shape


def freeze(objects, clip, at):
    """Poses every animated object of an import at fraction `at` of its clip, then drops the
    clips, so that other imports can be posed at other times."""
    scene = bpy.context.scene
    for o in objects:
        ad = o.animation_data
        if not ad:
            continue
        action = bpy.data.actions.get(f"{clip}_{o.name}")  # one import of a model per picture
        for track in list(ad.nla_tracks):
            ad.nla_tracks.remove(track)
        ad.action = action
        if action:
            start, end = action.frame_range
            frame = start + (end - start) * at
            scene.frame_set(int(frame), subframe=frame - int(frame))
        ad.action = None
        o.animation_data_clear()


def eye_camera(yaw, pitch=-2.0):
    eye = stage.to_blender(*EYE)
    y, p = math.radians(yaw), math.radians(pitch)
    ahead = stage.to_blender(EYE[0] + math.sin(y) * math.cos(p), EYE[1] + math.sin(p), EYE[2] + math.cos(y) * math.cos(p))
    return stage.add_camera(eye, ahead, fov=FOV)


def add_viewmodel(camera, weapon, clip, at):
    objects = stage.import_model(f"3_Player_Prefab/models/{weapon}.glb")
    freeze(objects, clip, at)
    for root in stage.roots(objects):
        root.parent = camera
        root.location = (0, 0, 0)
        root.rotation_mode = "XYZ"
        root.rotation_euler = Euler((math.pi / 2, 0, math.pi))  # the model's forward along the view
    return objects


def add_zombie(kind, x, z, facing, clip, at):
    """A zombie of the game at (x, z) on the ground, turned `facing` degrees (180: towards the player)."""
    objects = stage.import_model(f"5_Zombie/models/{kind}.glb")
    freeze(objects, clip, at)
    for root in stage.roots(objects):
        root.location = stage.to_blender(x, 0, z)
        root.rotation_mode = "XYZ"
        root.rotation_euler = (0, 0, -math.radians(facing))
    return objects


def muzzle_flash(objects):
    bpy.context.view_layer.update()
    muzzle = next(o for o in objects if o.name.startswith("Muzzle")).matrix_world.translation
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=3, radius=0.04, location=muzzle)
    flash = bpy.context.active_object
    flash.scale = (1.0, 1.0, 0.6)
    flash.data.materials.append(stage.material("Flash", (1, 0.7, 0.3), emission=(1.0, 0.55, 0.18), strength=6))
    ahead = muzzle + (muzzle - bpy.context.scene.camera.matrix_world.translation).normalized() * 0.15
    stage.add_light("Flash_Light", "POINT", ahead, muzzle, 3, (1.0, 0.65, 0.3), 0.05)


def night_street(camera):
    """Map 1's light on the moving things: a cool moon, sodium lamps, the view's own fill."""
    stage.add_map(1)
    stage.set_world(bpy.context.scene, (0.03, 0.045, 0.08), 1.0)
    stage.add_fog((0.05, 0.07, 0.13), 4, 40, 0.7)
    stage.add_light("Moon", "SUN", (0, 0, 10), (3, -4, 0), 0.6, (0.6, 0.72, 1.0), 2)
    stage.add_light("Lamp_L", "POINT", stage.to_blender(-4, 4.5, -4), stage.to_blender(-4, 0, -4), 900, (1.0, 0.62, 0.28), 0.4)
    stage.add_light("Lamp_R", "POINT", stage.to_blender(4, 4.5, -9), stage.to_blender(4, 0, -9), 700, (1.0, 0.62, 0.28), 0.4)
    stage.add_light("Rim", "AREA", stage.to_blender(0, 3.5, 4), stage.to_blender(0, 1, -6), 1600, (0.55, 0.7, 1.0), 4)
    fill = stage.add_light("View_Fill", "POINT", (0, 0, 0), (0, 0, -1), 6, (0.9, 0.85, 0.8), 0.3)
    fill.parent = camera
    fill.location = (0.25, 0.15, 0.1)


def scene(yaw=0.0, pitch=-2.0):
    stage.reset(SIZE, samples=48, transparent=False)
    camera = eye_camera(yaw, pitch)
    night_street(camera)
    return camera


# The drawn hints, in picture pixels.
WHITE = (255, 255, 255, 235)
SHADE = (0, 0, 0, 150)
GREEN = (115, 217, 51, 255)


def hint(draw_with):
    def wrap(rgba):
        picture = Image.fromarray(rgba, "RGBA")
        layer = Image.new("RGBA", picture.size, (0, 0, 0, 0))
        draw_with(ImageDraw.Draw(layer), picture.size)
        return np.asarray(Image.alpha_composite(picture, layer))
    return wrap


def chevron(draw, centre, direction, size, fill):
    x, y = centre
    dx, dy = direction
    px, py = -dy, dx
    tip = (x + dx * size, y + dy * size)
    draw.line([(x + px * size * 0.8, y + py * size * 0.8), tip, (x - px * size * 0.8, y - py * size * 0.8)], fill=fill, width=5,
              joint="curve")


def joystick(draw, size):
    centre = (92, size[1] - 88)
    draw.ellipse([centre[0] - 62, centre[1] - 62, centre[0] + 62, centre[1] + 62], fill=(0, 0, 0, 110), outline=WHITE, width=3)
    knob = (centre[0] + 20, centre[1] - 20)
    draw.ellipse([knob[0] - 26, knob[1] - 26, knob[0] + 26, knob[1] + 26], fill=(255, 255, 255, 200))
    for direction in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        chevron(draw, (centre[0] + direction[0] * 44, centre[1] + direction[1] * 44), direction, 9, WHITE)


def keycap(draw, box, letter):
    x0, y0, x1, y1 = box
    draw.rounded_rectangle([x0, y0 + 4, x1, y1 + 4], 8, fill=(0, 0, 0, 170))
    draw.rounded_rectangle(box, 8, fill=(38, 42, 48, 235), outline=WHITE, width=2)
    # A letter drawn in strokes, so the picture needs no font.
    cx, cy, s = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.22
    strokes = {
        "W": [(-1, -1), (-0.5, 1), (0, -0.2), (0.5, 1), (1, -1)],
        "A": [(-1, 1), (0, -1), (1, 1)],
        "S": [(1, -1), (-1, -1), (-1, 0), (1, 0), (1, 1), (-1, 1)],
        "D": [(-1, -1), (0.4, -1), (1, -0.4), (1, 0.4), (0.4, 1), (-1, 1), (-1, -1)],
    }[letter]
    draw.line([(cx + u * s, cy + v * s) for u, v in strokes], fill=WHITE, width=4, joint="curve")
    if letter == "A":
        draw.line([(cx - s * 0.5, cy + s * 0.25), (cx + s * 0.5, cy + s * 0.25)], fill=WHITE, width=4)


def keys(draw, size):
    base_x, base_y, cap, gap = 40, size[1] - 130, 50, 8
    for letter, (column, row) in {"W": (1, 0), "A": (0, 1), "S": (1, 1), "D": (2, 1)}.items():
        x, y = base_x + column * (cap + gap), base_y + row * (cap + gap)
        keycap(draw, (x, y, x + cap, y + cap), letter)


def look_arrows(draw, size):
    cx, cy = size[0] / 2, size[1] * 0.3
    box = [cx - 150, cy - 40, cx + 150, cy + 90]
    draw.arc(box, 205, 335, fill=SHADE, width=11)
    draw.arc(box, 205, 335, fill=WHITE, width=5)
    for angle, turn in ((205, -1), (335, 1)):
        a = math.radians(angle)
        end = (cx + 150 * math.cos(a), cy + 25 + 65 * math.sin(a))
        chevron(draw, end, (turn * 0.8, 0.6), 14, WHITE)


def crosshair(colour):
    def draw_crosshair(draw, size):
        cx, cy = size[0] / 2, size[1] / 2
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            draw.line([(cx + dx * 6, cy + dy * 6), (cx + dx * 16, cy + dy * 16)], fill=SHADE, width=5)
            draw.line([(cx + dx * 6, cy + dy * 6), (cx + dx * 16, cy + dy * 16)], fill=colour, width=2)
    return draw_crosshair


def auto_ring(draw, size):
    crosshair(GREEN)(draw, size)
    cx, cy = size[0] / 2, size[1] / 2
    draw.ellipse([cx - 34, cy - 34, cx + 34, cy + 34], outline=SHADE, width=6)
    draw.ellipse([cx - 34, cy - 34, cx + 34, cy + 34], outline=GREEN, width=3)


def low_health(draw, size):
    """The game's damage vignette: red at the edges, clear in the middle."""
    w, h = size
    for step in range(24):
        inset = step * 3
        draw.rounded_rectangle([inset, inset, w - inset, h - inset], 40, outline=(170, 10, 8, int(90 * (1 - step / 24) ** 2)), width=3)


def page_move(draw_hint):
    def make():
        camera = scene(yaw=-8)
        add_viewmodel(camera, PISTOL, "Walk", 0.3)
        add_zombie(1, -1.8, -6.5, 170, "zombie_move1", 0.2)
        add_zombie(3, 2.2, -4.5, 195, "zombie_move1", 0.6)
        return hint(draw_hint)(stage.render())
    return make


def page_look():
    camera = scene(yaw=24)
    add_viewmodel(camera, PISTOL, "Idle", 0.4)
    add_zombie(2, 1.7, -8.4, 205, "zombie_move1", 0.4)
    return hint(look_arrows)(stage.render())


def page_fire():
    camera = scene(pitch=-1)
    weapon = add_viewmodel(camera, PISTOL, "Fire", 0.06)
    muzzle_flash(weapon)
    add_zombie(7, 0.1, -8.6, 180, "zombie_damage1", 0.25)
    add_zombie(4, -2.4, -6.5, 160, "zombie_move1", 0.5)
    return hint(crosshair(WHITE))(stage.render())


def page_reload():
    camera = scene(yaw=-4)
    add_viewmodel(camera, PISTOL, "Reload", 0.42)
    add_zombie(6, 1.5, -7.5, 195, "zombie_move1", 0.1)
    return stage.render()


def page_knife():
    camera = scene(pitch=-6)
    add_viewmodel(camera, PISTOL, "Knife_Attack", 0.33)
    add_zombie(5, 0.05, -11.2, 180, "zombie_attack1", 0.3)
    return stage.render()


def page_grenade():
    camera = scene(pitch=2)
    add_viewmodel(camera, PISTOL, "Grenade", 0.38)
    for kind, x, z, facing, at in ((1, -1.4, -2.5, 175, 0.1), (3, 0.4, -1.5, 185, 0.5), (8, 1.8, -3.2, 200, 0.8)):
        add_zombie(kind, x, z, facing, "zombie_move1", at)
    return stage.render()


def page_health():
    camera = scene(pitch=-14)
    add_viewmodel(camera, PISTOL, "Idle", 0.2)
    kit = items.add_medkit()
    holder = bpy.data.objects.new("Medkit", None)
    bpy.context.scene.collection.objects.link(holder)
    for part in kit:
        part.parent = holder
    holder.scale = (0.42, 0.42, 0.42)
    holder.location = stage.to_blender(-0.55, 0.0, -10.9)
    holder.rotation_euler = (0, 0, math.radians(200))
    add_zombie(9, 2.0, -7.5, 190, "zombie_move1", 0.3)
    return hint(low_health)(stage.render())


def page_auto():
    camera = scene(pitch=0)
    weapon = add_viewmodel(camera, RIFLE, "Fire", 0.08)
    muzzle_flash(weapon)
    add_zombie(10, -0.1, -9.4, 185, "zombie_damage2", 0.3)
    return hint(auto_ring)(stage.render())


def page_clear():
    camera = scene(pitch=-10)
    add_viewmodel(camera, RIFLE, "Idle", 0.5)
    for kind, x, z, facing, clip in ((1, -1.6, -8.5, 150, "zombie_die1"), (4, 1.2, -7.5, 210, "zombie_die2"),
                                     (6, 0.0, -5.5, 170, "zombie_die3")):
        add_zombie(kind, x, z, facing, clip, 1.0)
    return stage.render()


# Sprite name: how it is drawn, in the order of the pages; the move page has one picture for a
# stick (thumbs or a pad) and one for keys.
PAGES = {
    "tutorial_move_stick": page_move(joystick),
    "tutorial_move_keys": page_move(keys),
    "tutorial_look": page_look,
    "tutorial_fire": page_fire,
    "tutorial_reload": page_reload,
    "tutorial_knife": page_knife,
    "tutorial_grenade": page_grenade,
    "tutorial_health": page_health,
    "tutorial_auto": page_auto,
    "tutorial_clear": page_clear,
}
