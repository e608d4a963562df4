# The lucky draw's prize pictures: each prize on its own, seen a little from above and the side,
# lit by a warm key, a cool rim that cuts its outline from the dark tile, and a soft fill.
import math

import bpy
from mathutils import Matrix, Vector

import items
import stage

SIZE = (200, 100)  # as the result window shows them; the wheel's tiles show them at 176 x 88


def gun_only(objects):
    """Keeps a first-person model's gun with its parts, in its rest pose; the arms go."""
    gun = next(o for o in objects if o.name == "Gun")
    keep = {gun, *gun.children_recursive}
    for o in objects:
        if o.animation_data:
            o.animation_data_clear()
    for o in objects:
        if o not in keep:
            bpy.data.objects.remove(o)
    world = gun.matrix_world.copy()
    gun.parent = None
    gun.matrix_world = world
    return gun, [o for o in keep if o.type == "MESH"]


def frame_camera(meshes, right, up, yaw, pitch, margin=1.12):
    """An orthographic camera that sees the meshes with `right` across and `up` up, turned by
    yaw and pitch (degrees), filling the picture."""
    bpy.context.view_layer.update()
    right, up = right.normalized(), up.normalized()
    back = right.cross(up)
    turn = Matrix.Rotation(math.radians(yaw), 3, up) @ Matrix.Rotation(math.radians(-pitch), 3, right)
    axes = turn @ Matrix((right, up, back)).transposed()
    corners = [o.matrix_world @ Vector(c) for o in meshes for c in o.bound_box]
    local = [axes.transposed() @ c for c in corners]
    low = Vector([min(p[i] for p in local) for i in range(3)])
    high = Vector([max(p[i] for p in local) for i in range(3)])
    centre = axes @ ((low + high) / 2)
    width, height = high.x - low.x, high.y - low.y
    aspect = SIZE[0] / SIZE[1]
    camera = stage.add_camera((0, 0, 0), (0, 0, -1), ortho=max(width, height * aspect) * margin)
    camera.matrix_world = Matrix.Translation(centre + axes.col[2] * (high.z - low.z + 10)) @ axes.to_4x4()
    return camera, axes, max(width, height)


def studio(axes, centre, scale):
    """Key, rim and fill placed in the camera's frame, sized to the subject."""
    right, up, back = axes.col[0], axes.col[1], axes.col[2]

    def at(x, y, z):
        return centre + (right * x + up * y + back * z) * scale

    stage.add_light("Key", "AREA", at(-0.9, 1.1, 1.3), centre, 150 * scale * scale, (1.0, 0.93, 0.84), scale * 0.8)
    stage.add_light("Rim", "AREA", at(0.6, 0.9, -1.4), centre, 320 * scale * scale, (0.7, 0.85, 1.0), scale * 0.6)
    stage.add_light("Fill", "AREA", at(1.3, -0.3, 1.0), centre, 30 * scale * scale, (0.85, 0.9, 1.0), scale * 1.2)


def render_gun(index, yaw=-30, pitch=16):
    stage.reset(SIZE, samples=96)
    gun, meshes = gun_only(stage.import_model(f"3_Player_Prefab/models/{index}.glb"))
    turn = gun.matrix_world.to_3x3()
    bore, up = turn @ Vector((0, -1, 0)), turn @ Vector((0, 0, 1))
    camera, axes, scale = frame_camera(meshes, bore, up, yaw, pitch)
    studio(axes, sum((o.matrix_world.translation for o in meshes), Vector()) / len(meshes), scale)
    return stage.render()


def render_item(objects, yaw=-25, pitch=28, margin=1.12):
    meshes = [o for o in objects if o.type == "MESH"]
    camera, axes, scale = frame_camera(meshes, Vector((1, 0, 0)), Vector((0, 0, 1)), yaw, pitch, margin)
    corners = [o.matrix_world @ Vector(c) for o in meshes for c in o.bound_box]
    centre = sum(corners, Vector()) / len(corners)
    studio(axes, centre, scale)
    return stage.render()


def coins(heap, seed):
    stage.reset(SIZE, samples=160)
    return render_item(items.add_coins(heap, seed))


def grenades():
    stage.reset(SIZE, samples=64)
    return render_item(items.add_grenades(), yaw=-20, pitch=30)


def medkit():
    stage.reset(SIZE, samples=64)
    return render_item(items.add_medkit(), yaw=-28, pitch=18, margin=1.2)


# Sprite name: how it is made. The two lucky weapons are AK 74 (10002) and Super 90 (10004).
PRIZES = {
    "prize_weapon_1": lambda: render_gun(10002),
    "prize_weapon_2": lambda: render_gun(10004),
    "prize_coins_small": lambda: coins("small", 11),
    "prize_coins": lambda: coins("medium", 12),
    "prize_coins_large": lambda: coins("large", 13),
    "prize_grenades": grenades,
    "prize_hp": medkit,
}
