# The map kits, one per mood: each piece fills the box the layout gives it (size in metres, centred
# at the origin, engine axes: x right, y up, z forward, its front facing -z) and is made of the
# materials below. tools/maps/make_maps.py places the pieces; make_map_models.py builds and bakes.
import math

# name: (painter in textures.py, its arguments, metres one picture covers, pixels a side)
TEXTURED = {
    "asphalt": ("asphalt", {}, 6.0, 512),
    "sidewalk": ("concrete", {"seams": 4, "dark": (0.3, 0.3, 0.31), "light": (0.5, 0.5, 0.5)}, 4.0, 256),
    "concrete": ("concrete", {}, 4.0, 256),
    "concrete_floor": ("concrete", {"seams": 2, "dark": (0.32, 0.32, 0.31), "light": (0.56, 0.55, 0.52)}, 8.0, 512),
    "brick": ("bricks", {}, 2.4, 256),
    "brick_purple": ("bricks", {"colours": ((0.3, 0.17, 0.2), (0.45, 0.25, 0.28))}, 2.4, 256),
    "stone_wall": ("stone_blocks", {}, 3.0, 256),
    "grass": ("grass", {}, 6.0, 512),
    "dirt": ("dirt", {}, 3.0, 256),
    "lab_tile": ("tiles", {}, 2.4, 512),
    "lab_panel": ("panels", {}, 2.0, 128),
    "teal_panel": ("panels", {"colour": (0.12, 0.5, 0.52)}, 2.0, 128),
    "corrugated": ("corrugated", {}, 2.0, 256),
    "hazard": ("hazard", {}, 1.0, 256),
    "wood": ("planks", {}, 1.2, 256),
    "pale_wood": ("planks", {"colours": ((0.45, 0.36, 0.22), (0.68, 0.56, 0.38))}, 1.2, 256),
    "steel": ("painted_metal", {}, 2.0, 256),
    "rusty_steel": ("painted_metal", {"colour": (0.38, 0.36, 0.34), "wear": 0.7}, 2.0, 256),
    "blue_steel": ("painted_metal", {"colour": (0.14, 0.26, 0.5)}, 2.0, 256),
    "orange_steel": ("painted_metal", {"colour": (0.75, 0.35, 0.08)}, 2.0, 256),
    "yellow_paint": ("painted_metal", {"colour": (0.85, 0.65, 0.1)}, 2.0, 256),
    "green_paint": ("painted_metal", {"colour": (0.14, 0.3, 0.18), "wear": 0.5}, 2.0, 256),
    "red_paint": ("painted_metal", {"colour": (0.5, 0.1, 0.08)}, 2.0, 256),
    "car_red": ("painted_metal", {"colour": (0.45, 0.09, 0.07), "wear": 0.15}, 3.0, 256),
    "car_blue": ("painted_metal", {"colour": (0.13, 0.22, 0.38), "wear": 0.15}, 3.0, 256),
    "car_grey": ("painted_metal", {"colour": (0.5, 0.5, 0.48), "wear": 0.15}, 3.0, 256),
    "bark": ("bark", {}, 1.5, 256),
    "roof_gravel": ("gravel_roof", {}, 4.0, 512),
    "white_metal": ("painted_metal", {"colour": (0.82, 0.85, 0.86), "wear": 0.05}, 2.0, 128),
    "cast_iron": ("painted_metal", {"colour": (0.2, 0.21, 0.2), "wear": 0.6}, 1.0, 128),
}
# name: (base colour in sRGB, glow colour in sRGB or None, glow picture painter or None); the glow
# pictures of FITTED materials span each face once, others repeat every GLOW_TILE metres.
PLAIN = {
    "rubber": ((0.05, 0.05, 0.05), None, None),
    "dark_glass": ((0.04, 0.06, 0.08), None, None),
    "window": ((0.05, 0.06, 0.09), None, None),
    "window_lit": ((0.3, 0.22, 0.12), (1.0, 1.0, 1.0), "lit_window"),
    "sodium_lamp": ((1.0, 0.8, 0.5), (1.0, 0.62, 0.28), None),
    "head_light": ((0.9, 0.9, 0.8), (0.5, 0.5, 0.42), None),
    "tail_light": ((0.5, 0.05, 0.05), (0.5, 0.04, 0.03), None),
    "white_lamp": ((1.0, 1.0, 0.95), (1.0, 0.95, 0.85), None),
    "strip_lamp": ((0.9, 1.0, 1.0), (0.8, 1.0, 1.0), None),
    "green_glow": ((0.3, 0.9, 0.4), (0.25, 0.9, 0.35), None),
    "teal_glow": ((0.2, 0.8, 0.7), (0.15, 0.75, 0.6), None),
    "lab_glass": ((0.55, 0.78, 0.8), (0.05, 0.12, 0.12), None),
    "led_green": ((0.1, 0.9, 0.3), (0.1, 1.0, 0.3), None),
    "red_light": ((1.0, 0.1, 0.1), (1.0, 0.1, 0.08), None),
    "pink_sign": ((1.0, 0.4, 0.8), (1.0, 0.35, 0.75), None),
    "ad_panel": ((0.8, 0.85, 0.9), (0.45, 0.55, 0.65), None),
    "black": ((0.03, 0.03, 0.03), None, None),
    "toxic_lamp": ((0.55, 0.9, 0.35), (0.5, 0.9, 0.3), None),
    "paint_yellow": ((0.8, 0.68, 0.3), None, None),
    "paint_white": ((0.75, 0.75, 0.72), None, None),
    "cardboard": ((0.5, 0.38, 0.24), None, None),
    "skyline": ((0.05, 0.04, 0.07), None, None),
    "skyline_window": ((0.05, 0.04, 0.07), (0.7, 0.6, 0.6), "windows"),
    "lantern_glass": ((0.5, 0.7, 0.45), (0.32, 0.55, 0.26), None),
}
FITTED = {"window_lit"}
SEE_THROUGH = {"lantern_glass"}  # glass round a lamp: its light shines through in the bake
GLOW_TILE = {"skyline_window": 8.0}


# --- shared ---------------------------------------------------------------------------------------

def base_plane(p, size, material):
    """The walkable ground: the top face of the floor's box."""
    sx, sy, sz = size
    p.quad((0, sy / 2, 0), (sx, sz), "up", material)


# --- night street --------------------------------------------------------------------------------

def street_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx - 7, sz - 7), "up", "asphalt")
    walk = 3.5
    for s in (-1, 1):  # sidewalks all round, then a curb along their inner edge
        p.quad((s * (sx / 2 - walk / 2), top + 0.01, 0), (walk, sz), "up", "sidewalk")
        p.quad((0, top + 0.01, s * (sz / 2 - walk / 2)), (sx - 2 * walk, walk), "up", "sidewalk")
        p.box((s * (sx / 2 - walk), top + 0.06, 0), (0.25, 0.12, sz - 2 * walk + 0.25), "concrete")
        p.box((0, top + 0.06, s * (sz / 2 - walk)), (sx - 2 * walk, 0.12, 0.25), "concrete")
    for z in range(-14, 15, 4):  # the centre line, dashed
        p.quad((0, top + 0.005, z), (0.18, 2.2), "up", "paint_yellow")
    for x in (-3, 3):
        p.quad((x, top + 0.005, 0), (0.14, sz - 9), "up", "paint_white")
    for i in range(7):  # a zebra crossing
        p.quad((-6 + i * 0.9 * 2 - 0.0, top + 0.005, -14.0), (0.5, 2.6), "up", "paint_white")


def window(rng, lit=0.3):
    return "window_lit" if rng.random() < lit else "window"


def brick_facade(p, size, rng, name):
    """A row of houses behind the sidewalk: brick up to 6 m (more would shade the sky's pixels
    for little), a shop front, lit windows."""
    sx, sy, sz = size
    height = 6.0
    bottom = -sy / 2
    p.box((0, bottom + height / 2, 0.2), (sx, height, sz + 0.4), "brick")
    front = -sz / 2
    p.box((0, bottom + 0.4, front - 0.05), (sx, 0.8, 0.12), "concrete")  # plinth
    p.box((0, bottom + height - 0.2, front - 0.15), (sx, 0.4, 0.35), "concrete")  # cornice
    p.box((0, bottom + 3.4, front - 0.1), (sx, 0.25, 0.25), "concrete")  # between shop and flats
    x = -sx / 2 + 2.0
    while x < sx / 2 - 1.5:
        if rng.random() < 0.5:
            p.box((x, bottom + 1.7, front - 0.04), (2.6, 2.4, 0.1), "rusty_steel")  # a shop's shutter
        else:
            p.quad((x, bottom + 1.8, front - 0.02), (2.4, 2.0), "front", window(rng, 0.6))
        for level in (4.6,):
            p.quad((x - 0.7, bottom + level, front - 0.02), (1.0, 1.4), "front", window(rng))
            p.quad((x + 0.7, bottom + level, front - 0.02), (1.0, 1.4), "front", window(rng))
            p.box((x, bottom + level - 0.8, front - 0.1), (2.6, 0.12, 0.22), "concrete")  # sills
        x += 4.0


def jersey_barrier(p, size, rng, name):
    """Road works: tapered concrete barriers, a plywood hoarding on posts above them."""
    sx, sy, sz = size
    bottom = -sy / 2
    count = max(1, round(sx / 2.0))
    seg = sx / count
    for i in range(count):
        cx = -sx / 2 + seg * (i + 0.5)
        p.box((cx, bottom + 0.45, 0), (seg - 0.06, 0.9, sz), "concrete", bevel=0.04, top_scale=0.45)
    p.box((0, bottom + 1.75, 0), (sx, 1.7, 0.08), "pale_wood")
    for i in range(count + 1):
        p.box((-sx / 2 + seg * i, bottom + 1.3, 0), (0.1, 2.6, 0.14), "steel")
    p.box((0, bottom + 2.5, 0), (sx, 0.1, 0.12), "orange_steel")


def lamp_post(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.cylinder((0, bottom + 0.3, 0), 0.18, 0.6, "steel", segments=10)
    p.cylinder((0, bottom + sy / 2, 0), 0.1, sy, "steel", segments=10, top_radius=0.07)
    p.cylinder((0, bottom + sy - 0.05, 0.6), 0.05, 1.3, "steel", segments=8, axis="z")
    p.box((0, bottom + sy - 0.12, 1.2), (0.45, 0.16, 0.7), "steel", bevel=0.03)
    p.box((0, bottom + sy - 0.21, 1.2), (0.34, 0.03, 0.55), "sodium_lamp")


def car(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    paint = ["car_red", "car_blue", "car_grey"][sum(map(ord, name)) % 3]
    p.box((0, bottom + 0.62, 0), (sx, 0.62, sz), paint, bevel=0.12)
    p.box((0, bottom + 1.18, -0.2), (sx * 0.88, 0.55, 2.2), paint, bevel=0.1, top_scale=0.85)
    p.box((0, bottom + 1.16, -0.2), (sx * 0.9, 0.4, 1.95), "dark_glass", top_scale=0.86)
    for dx, dz in ((-1, 1.35), (1, 1.35), (-1, -1.35), (1, -1.35)):
        p.cylinder((dx * (sx / 2 - 0.18), bottom + 0.34, dz), 0.34, 0.26, "rubber", segments=12, axis="x")
    for dx in (-0.65, 0.65):
        p.box((dx, bottom + 0.72, -sz / 2 + 0.01), (0.35, 0.14, 0.05), "head_light")
        p.box((dx, bottom + 0.76, sz / 2 - 0.01), (0.32, 0.12, 0.05), "tail_light")
    p.box((0, bottom + 0.38, -sz / 2 + 0.02), (sx + 0.04, 0.18, 0.14), "black", bevel=0.04)
    p.box((0, bottom + 0.38, sz / 2 - 0.02), (sx + 0.04, 0.18, 0.14), "black", bevel=0.04)


def bus_stop(p, size, rng, name):
    sx, sy, sz = size  # lengthwise along x after its turn
    bottom = -sy / 2
    sx, sz = sz, sx
    for dx in (-sx / 2 + 0.1, sx / 2 - 0.1):
        for dz in (-sz / 2 + 0.1, sz / 2 - 0.1):
            p.box((dx, 0, dz), (0.08, sy, 0.08), "steel")
    p.box((0, sy / 2 - 0.05, 0), (sx + 0.2, 0.1, sz + 0.2), "steel", bevel=0.03)
    p.box((0, 0.1, sz / 2 - 0.1), (sx - 0.3, sy - 0.6, 0.04), "dark_glass")
    p.box((-sx / 2 + 0.1, 0.1, 0), (0.05, sy - 0.6, sz - 0.3), "ad_panel")
    p.box((0, bottom + 0.45, sz / 2 - 0.35), (sx - 0.6, 0.06, 0.4), "wood")


def dumpster(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, 0.05, 0), (sx, sy - 0.2, sz), "green_paint", bevel=0.04, top_scale=1.04)
    p.box((0, sy / 2 - 0.1, 0.05), (sx + 0.1, 0.08, sz + 0.06), "green_paint", bevel=0.02)
    for dx in (-1, 1):
        for dz in (-1, 1):
            p.cylinder((dx * (sx / 2 - 0.2), bottom + 0.1, dz * (sz / 2 - 0.2)), 0.1, 0.08, "rubber", segments=8, axis="x")


def road_barrier(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    for dx in (-sx / 2 + 0.15, sx / 2 - 0.15):
        p.box((dx, 0, 0), (0.08, sy, sz), "steel", top_scale=0.2)
    p.box((0, bottom + sy * 0.72, 0), (sx, 0.28, 0.05), "hazard")
    p.box((0, bottom + sy * 0.35, 0), (sx, 0.2, 0.05), "hazard")


def hydrant(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.cylinder((0, bottom + sy * 0.45, 0), sx * 0.4, sy * 0.9, "red_paint", segments=10)
    p.cylinder((0, bottom + sy * 0.95, 0), sx * 0.3, sy * 0.12, "red_paint", segments=10, top_radius=sx * 0.1)
    p.cylinder((0, bottom + sy * 0.6, 0), 0.07, sx * 1.1, "steel", segments=8, axis="x")


# --- warehouse ------------------------------------------------------------------------------------

def warehouse_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx, sz), "up", "concrete_floor")
    for x in (-4.5, 4.5):  # the forklift lanes
        p.quad((x, top + 0.005, 0), (0.15, sz - 4), "up", "paint_yellow")
    p.quad((-15, top + 0.005, -14), (4, 4), "up", "hazard")
    for z in range(-16, 17, 8):  # roof trusses overhead
        p.box((0, 6.6, z), (sx, 0.4, 0.25), "blue_steel")
        p.box((0, 7.2, z), (sx, 0.15, 0.2), "blue_steel")
    p.box((0, 6.9, 0), (0.3, 0.3, sz), "blue_steel")


def corrugated_wall(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    height = 7.0
    front = -sz / 2
    p.box((0, bottom + height / 2, 0.2), (sx, height, sz + 0.4), "corrugated")
    p.box((0, bottom + 0.6, front - 0.1), (sx, 1.2, 0.2), "concrete")
    x = -sx / 2 + 2.5
    while x < sx / 2:
        p.box((x, bottom + height / 2, front - 0.2), (0.3, height, 0.3), "blue_steel")
        x += 5.0
    p.box((4.5, bottom + 2.4, front - 0.06), (5.0, 4.6, 0.1), "steel")  # a roll-up door
    p.box((4.5, bottom + 4.85, front - 0.25), (5.4, 0.4, 0.4), "steel")
    p.quad((0, bottom + 6.0, front - 0.02), (sx - 4, 0.8), "front", "window")  # the high windows


def crate(p, size, rng, name):
    sx, sy, sz = size
    p.box((0, 0, 0), size, "wood", bevel=0.02)
    t = 0.06 * sx / 1.2 + 0.04  # battens round each face
    for s in (-1, 1):
        p.box((0, s * (sy / 2 - t / 2), -sz / 2 - 0.01), (sx + 0.02, t, 0.03), "pale_wood")
        p.box((0, s * (sy / 2 - t / 2), sz / 2 + 0.01), (sx + 0.02, t, 0.03), "pale_wood")
        p.box((s * (sx / 2 - t / 2), 0, -sz / 2 - 0.01), (t, sy, 0.03), "pale_wood")
        p.box((s * (sx / 2 - t / 2), 0, sz / 2 + 0.01), (t, sy, 0.03), "pale_wood")
        p.box((-sx / 2 - 0.01, s * (sy / 2 - t / 2), 0), (0.03, t, sz + 0.02), "pale_wood")
        p.box((sx / 2 + 0.01, s * (sy / 2 - t / 2), 0), (0.03, t, sz + 0.02), "pale_wood")


def crate_stack(p, size, rng, name):
    """Cover: crates in rows and layers filling the box, a little out of line."""
    sx, sy, sz = size
    layers = max(1, round(sy / 1.3))
    h = sy / layers
    count = max(1, round(sx / 1.3))
    w = sx / count
    for layer in range(layers):
        for i in range(count):
            if layer == layers - 1 and rng.random() < 0.25 and count > 1:
                continue  # a gap on top
            s = min(w, h, sz) * (0.95 - 0.08 * rng.random())
            cx = -sx / 2 + w * (i + 0.5) + (rng.random() - 0.5) * 0.08
            cz = (rng.random() - 0.5) * max(0.0, sz - s) * 0.6
            with p.placed((cx, -sy / 2 + h * layer + s / 2, cz), (rng.random() - 0.5) * 8):
                crate(p, (s, s, s), rng, name)
    p.quad((0, -sy / 2 + 0.002, 0), (sx + 0.3, sz + 0.3), "up", "hazard")


def rack(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    for dx in (-sx / 2 + 0.05, 0, sx / 2 - 0.05):
        for dz in (-sz / 2 + 0.05, sz / 2 - 0.05):
            p.box((dx, 0, dz), (0.1, sy, 0.1), "blue_steel")
    for level in (0.15, 1.5, 2.85):
        for dz in (-sz / 2 + 0.05, sz / 2 - 0.05):
            p.box((0, bottom + level, dz), (sx, 0.14, 0.08), "orange_steel")
        p.box((0, bottom + level + 0.09, 0), (sx - 0.1, 0.04, sz - 0.1), "pale_wood")
        for i in range(int(sx // 1.2)):
            if rng.random() < 0.8:
                bw = 0.6 + rng.random() * 0.4
                bh = 0.5 + rng.random() * 0.6
                p.box((-sx / 2 + 0.6 + i * 1.2, bottom + level + 0.11 + bh / 2, 0), (bw, bh, sz * 0.8), "cardboard",
                      bevel=0.02)


def pillar(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, 1.5, 0), (sx, sy + 3, sz), "concrete", bevel=0.03)
    p.box((0, bottom + 0.6, 0), (sx + 0.04, 1.2, sz + 0.04), "hazard")


def forklift(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.8, 0.4), (sx, 1.0, 2.4), "yellow_paint", bevel=0.08)
    p.box((0, bottom + 1.0, 1.35), (sx, 1.2, 0.5), "black", bevel=0.05)  # counterweight
    p.box((0, bottom + 1.35, 0.5), (0.6, 0.2, 0.5), "black")  # seat
    for dx in (-sx / 2 + 0.1, sx / 2 - 0.1):
        p.box((dx, bottom + 1.9, 0.0), (0.08, 1.5, 0.08), "black")
        p.box((dx, bottom + 1.9, 1.0), (0.08, 1.5, 0.08), "black")
        p.box((dx * 0.5, 0, -1.0), (0.12, sy, 0.12), "steel")  # mast rails
        p.box((dx * 0.4, bottom + 0.1, -1.55), (0.12, 0.06, 1.1), "steel")  # forks
    p.box((0, bottom + 2.68, 0.5), (sx, 0.06, 1.2), "black")
    for dx in (-1, 1):
        for dz in (-0.5, 1.2):
            p.cylinder((dx * (sx / 2 - 0.1), bottom + 0.3, dz), 0.3, 0.25, "rubber", segments=12, axis="x")


def barrels(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    for i, (dx, dz) in enumerate(((-0.35, -0.35), (0.35, -0.3), (-0.3, 0.35), (0.38, 0.38))):
        paint = ["blue_steel", "red_paint", "rusty_steel", "blue_steel"][i]
        p.cylinder((dx, bottom + 0.45, dz), 0.3, 0.9, paint, segments=12)
        for ring in (0.3, 0.6):
            p.cylinder((dx, bottom + ring, dz), 0.31, 0.04, paint, segments=12)


def ceiling_lamp(p, size, rng, name):
    sx, sy, sz = size
    p.cylinder((0, 2.0, 0), 0.01, 3.5, "black", segments=4)
    p.cylinder((0, 0.1, 0), 0.45, 0.3, "steel", segments=14, top_radius=0.15)
    p.cylinder((0, -0.06, 0), 0.4, 0.02, "white_lamp", segments=14)


def store_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx, sz), "up", "concrete_floor")
    p.quad((0, top + 0.004, sz / 2 - 2.2), (sx, 0.12), "up", "paint_yellow")


def wall_lamp(p, size, rng, name):
    sx, sy, sz = size
    p.box((0, 0, 0.02), (sx + 0.1, sy + 0.06, sz), "steel", bevel=0.01)
    p.box((0, 0, -0.01), (sx, sy, sz), "toxic_lamp")


# --- graveyard ------------------------------------------------------------------------------------

def grass_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx, sz), "up", "grass")
    p.quad((0, top + 0.01, -3), (2.2, sz - 6), "up", "dirt")  # the paths between the graves
    p.quad((0, top + 0.012, 0), (sx - 6, 1.8), "up", "dirt")
    for i in range(40):  # loose stones in the grass
        x, z = (rng.random() - 0.5) * (sx - 4), (rng.random() - 0.5) * (sz - 4)
        s = 0.12 + rng.random() * 0.2
        p.box((x, top + s * 0.3, z), (s * 1.4, s * 0.6, s), "stone_wall", bevel=0.03, yaw=rng.random() * 90)


def stone_wall(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, -0.1, 0), (sx, sy - 0.2, sz * 0.85), "stone_wall", bevel=0.04)
    p.box((0, sy / 2 - 0.1, 0), (sx + 0.1, 0.2, sz), "concrete", bevel=0.04)
    count = max(1, round(sx / 5))
    for i in range(count + 1):
        x = -sx / 2 + sx * i / count
        p.box((x, 0.05, 0), (0.6, sy + 0.1, sz + 0.1), "stone_wall", bevel=0.05)
        p.box((x, sy / 2 + 0.12, 0), (0.7, 0.14, sz + 0.2), "concrete", bevel=0.03)


def gravestone(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.08, 0), (sx * 1.15, 0.16, sz * 1.6), "concrete", bevel=0.02)
    slab = sy - 0.16 - sx / 2
    p.box((0, bottom + 0.16 + slab / 2, 0), (sx, slab, sz), "stone_wall", bevel=0.025)
    p.cylinder((0, bottom + 0.16 + slab, 0), sx / 2, sz, "stone_wall", segments=14, axis="z")


def cross(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.12, 0), (0.5, 0.24, 0.5), "concrete", bevel=0.02)
    p.box((0, 0.12, 0), (0.22, sy - 0.24, 0.2), "stone_wall", bevel=0.02)
    p.box((0, sy * 0.22, 0), (sx, 0.2, 0.18), "stone_wall", bevel=0.02)


def dead_tree(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2

    def branch(start, direction, length, radius, depth):
        end = [start[k] + direction[k] * length for k in range(3)]
        mid = [(start[k] + end[k]) / 2 for k in range(3)]
        with p.placed(mid, direction=direction):
            p.cylinder((0, 0, 0), radius, length, "bark", segments=7, top_radius=radius * 0.6)
        if depth == 0:
            return
        for _ in range(2 if depth < 3 else 3):
            a = rng.random() * 2 * math.pi
            spread = 0.5 + rng.random() * 0.4
            d = [direction[0] * 0.6 + math.cos(a) * spread, direction[1] * 0.7 + 0.25, direction[2] * 0.6 + math.sin(a) * spread]
            n = math.sqrt(sum(c * c for c in d))
            branch(end, [c / n for c in d], length * (0.55 + rng.random() * 0.2), radius * 0.6, depth - 1)

    branch((0, bottom, 0), (0.05, 1, 0.03), sy * 0.45, 0.28, 3)


def crypt(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    w, d = sx - 0.6, sz - 0.6
    p.box((0, bottom + 0.15, -0.2), (sx, 0.3, sz + 0.4), "concrete", bevel=0.03)
    p.box((0, bottom + 1.75, 0.1), (w, 2.9, d - 0.4), "stone_wall", bevel=0.04)
    p.box((0, bottom + 1.3, -d / 2 + 0.15), (1.2, 2.0, 0.1), "rusty_steel")  # the door
    for dx in (-w / 2 + 0.3, -1.1, 1.1, w / 2 - 0.3):
        p.cylinder((dx, bottom + 1.75, -d / 2 - 0.1), 0.18, 2.9, "concrete", segments=10)
    p.box((0, bottom + 3.35, 0), (sx, 0.3, sz), "concrete", bevel=0.04)
    p.box((0, bottom + 3.6, 0), (sx - 0.4, 0.25, sz - 0.4), "stone_wall", top_scale=0.5)


def lantern(p, size, rng, name):
    """A cast-iron post on a stone footing, its lamp a glass box in an iron frame under a hipped cap."""
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.1, 0), (0.3, 0.2, 0.3), "stone_wall", bevel=0.03)
    p.cylinder((0, bottom + 0.65, 0), 0.05, 0.9, "cast_iron", segments=10, top_radius=0.035)
    p.box((0, bottom + 1.14, 0), (0.26, 0.04, 0.26), "cast_iron", bevel=0.01)
    p.box((0, bottom + 1.3, 0), (0.19, 0.28, 0.19), "lantern_glass")
    for dx in (-0.105, 0.105):  # the frame's corner bars and the bars across each pane
        for dz in (-0.105, 0.105):
            p.box((dx, bottom + 1.3, dz), (0.025, 0.3, 0.025), "cast_iron")
        p.box((dx, bottom + 1.3, 0), (0.012, 0.28, 0.012), "cast_iron")
        p.box((0, bottom + 1.3, dx), (0.012, 0.28, 0.012), "cast_iron")
    p.box((0, bottom + 1.49, 0), (0.32, 0.1, 0.32), "cast_iron", top_scale=0.25)
    p.cylinder((0, bottom + 1.57, 0), 0.02, 0.07, "cast_iron", segments=6, top_radius=0.005)


# --- laboratory -----------------------------------------------------------------------------------

def lab_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx, sz), "up", "lab_tile")
    for x in (-4, 4):
        p.quad((x, top + 0.004, 0), (0.3, sz - 2), "up", "teal_panel")
    p.box((0, 6.3, 0), (sx, 0.2, sz), "lab_panel")  # the ceiling
    for x in (-10, 0, 10):
        p.box((x, 6.1, 0), (0.8, 0.2, sz - 2), "white_metal")


def lab_wall(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    front = -sz / 2
    p.box((0, 0.3, 0.2), (sx, sy + 0.6, sz + 0.4), "lab_panel")
    p.box((0, bottom + 0.08, front - 0.02), (sx, 0.16, 0.06), "teal_panel")
    p.box((0, bottom + 1.1, front - 0.02), (sx, 0.3, 0.05), "teal_panel")
    x = -sx / 2 + 4
    while x < sx / 2 - 2:
        p.quad((x, bottom + 2.6, front - 0.01), (2.6, 1.4), "front", "lab_glass")  # observation windows
        p.box((x + 2, bottom + 1.9, front - 0.1), (0.6, 0.8, 0.2), "white_metal", bevel=0.02)  # a panel
        p.box((x + 2, bottom + 2.1, front - 0.21), (0.3, 0.12, 0.02), "led_green")
        x += 7


def lab_partition(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.5, 0), (sx, 1.0, sz), "white_metal", bevel=0.03)
    p.box((0, bottom + 1.02, 0), (sx + 0.06, 0.05, sz + 0.06), "teal_panel")
    p.box((0, bottom + 1.05 + (sy - 1.05) / 2, 0), (sx - 0.1, sy - 1.05, sz * 0.3), "lab_glass")
    p.box((0, sy / 2 - 0.04, 0), (sx, 0.08, sz * 0.4), "white_metal")
    for i in range(max(2, round(sx / 2)) + 1):
        p.box((-sx / 2 + sx * i / max(2, round(sx / 2)), 0, 0), (0.08, sy, sz * 0.45), "white_metal")


def lab_bench(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.46, 0), (sx - 0.1, 0.92, sz - 0.1), "white_metal", bevel=0.02)
    p.box((0, bottom + 0.95, 0), (sx, 0.06, sz), "teal_panel", bevel=0.01)
    for i in range(4):
        x = -sx / 2 + 0.5 + i * (sx - 1) / 3
        p.cylinder((x, bottom + 1.06, -0.2), 0.09, 0.18, "green_glow", segments=8, top_radius=0.03)
    p.box((0.8, bottom + 1.2, 0.25), (0.5, 0.45, 0.4), "white_metal", bevel=0.03)  # an instrument
    p.box((0.8, bottom + 1.25, 0.04), (0.34, 0.2, 0.02), "teal_glow")


def specimen_tank(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    r = sx / 2
    p.cylinder((0, bottom + 0.2, 0), r, 0.4, "white_metal", segments=16)
    p.cylinder((0, 0.05, 0), r * 0.82, sy - 0.9, "lab_glass", segments=16)
    p.cylinder((0, -0.1, 0), r * 0.45, sy * 0.45, "teal_glow", segments=12)
    p.cylinder((0, sy / 2 - 0.25, 0), r, 0.5, "white_metal", segments=16)
    p.cylinder((r * 0.6, sy / 2 + 0.3, 0), 0.08, 0.8, "steel", segments=8)


def server_row(p, size, rng, name):
    sx, sy, sz = size
    count = max(1, round(sx / 0.8))
    w = sx / count
    for i in range(count):
        x = -sx / 2 + w * (i + 0.5)
        p.box((x, 0, 0), (w - 0.03, sy, sz), "black", bevel=0.01)
        for k in range(6):
            if rng.random() < 0.7:
                p.box((x - w * 0.3 + rng.random() * 0.1, -sy / 2 + 0.4 + k * 0.33, -sz / 2 - 0.01), (0.05, 0.03, 0.02),
                      "led_green")


def glass_wall(p, size, rng, name):
    sx, sy, sz = size
    p.box((0, 0, 0), (sx - 0.1, sy - 0.1, sz * 0.3), "lab_glass")
    for i in range(4):
        p.box((-sx / 2 + sx * i / 3, 0, 0), (0.1, sy, sz), "white_metal")
    p.box((0, sy / 2 - 0.05, 0), (sx, 0.1, sz), "white_metal")
    p.box((0, -sy / 2 + 0.05, 0), (sx, 0.1, sz), "white_metal")


def strip_light(p, size, rng, name):
    p.box((0, 0, 0), size, "strip_lamp")


# --- rooftop --------------------------------------------------------------------------------------

def roof_floor(p, size, rng, name):
    sx, sy, sz = size
    top = sy / 2
    p.quad((0, top, 0), (sx, sz), "up", "roof_gravel")
    p.quad((0, top + 0.01, -4), (2.0, sz - 10), "up", "sidewalk")  # a walkway of pavers
    for i in range(16):  # the city round it, dark against the dusk
        a = 2 * math.pi * i / 16 + rng.random() * 0.2
        d = 42 + rng.random() * 14
        w, h = 10 + rng.random() * 14, 25 + rng.random() * 30
        yaw = math.degrees(a)
        with p.placed((math.sin(a) * d, top - 20 + h / 2, math.cos(a) * d), yaw):
            p.box((0, 0, 0), (w, h, 10), "skyline")
            p.box((0, 0.1 * h, -5.05), (w * 0.8, h * 0.7, 0.05), "skyline_window")


def parapet(p, size, rng, name):
    sx, sy, sz = size
    p.box((0, -0.05, 0), (sx, sy - 0.1, sz * 0.6), "brick_purple")
    p.box((0, sy / 2 - 0.05, 0), (sx + 0.1, 0.1, sz * 0.75), "concrete", bevel=0.02)
    p.box((0, -sy / 2 - 3, 0.3), (sx, 6, sz * 0.6), "brick_purple")  # the wall down the building


def roof_block(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, -0.1, 0), (sx, sy - 0.2, sz), "concrete", bevel=0.03)
    p.box((0, sy / 2 - 0.1, 0), (sx + 0.1, 0.2, sz + 0.1), "concrete", bevel=0.02)
    for s in (-1, 1):
        p.box((sx * 0.25, bottom + 1.0, s * (sz / 2 + 0.01)), (min(1.2, sx * 0.3), 1.2, 0.04), "rusty_steel")


def water_tank(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    r = sx / 2
    legs = 2.0
    for dx in (-r * 0.6, r * 0.6):
        for dz in (-r * 0.6, r * 0.6):
            p.box((dx, bottom + legs / 2, dz), (0.15, legs, 0.15), "rusty_steel")
    p.box((0, bottom + legs - 0.05, 0), (sx * 0.85, 0.1, sz * 0.85), "rusty_steel")
    p.cylinder((0, bottom + legs + 1.5, 0), r, 3.0, "wood", segments=18)
    for h in (0.4, 1.5, 2.6):
        p.cylinder((0, bottom + legs + h, 0), r + 0.03, 0.08, "rusty_steel", segments=18)
    p.cylinder((0, bottom + legs + 3.3, 0), r + 0.1, 0.6, "rusty_steel", segments=18, top_radius=0.15)


def vent(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.6, 0), (sx, 1.2, sz), "steel", bevel=0.03)
    for k in range(4):
        p.box((0, bottom + 0.3 + k * 0.2, -sz / 2 - 0.01), (sx * 0.8, 0.06, 0.04), "black")
    p.cylinder((0, bottom + 1.7, 0), 0.25, 1.0, "steel", segments=10)
    p.cylinder((0, bottom + 2.25, 0), 0.42, 0.18, "steel", segments=10, top_radius=0.1)


def stair_hut(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, 0, 0), size, "brick_purple")
    p.box((0, sy / 2 + 0.1, 0), (sx + 0.3, 0.2, sz + 0.3), "concrete", bevel=0.03)
    p.box((0.8, bottom + 1.05, -sz / 2 - 0.03), (1.0, 2.1, 0.08), "rusty_steel")
    p.box((0.8, bottom + 2.4, -sz / 2 - 0.06), (1.2, 0.3, 0.06), "pink_sign")


def antenna(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, bottom + 0.15, 0), (1.0, 0.3, 1.0), "concrete")
    p.cylinder((0, 0, 0), 0.1, sy, "steel", segments=8, top_radius=0.04)
    for h in (0.3, 0.55, 0.75):
        p.box((0, bottom + sy * h, 0), (1.2 * (1 - h * 0.7), 0.05, 0.05), "steel")
    p.cylinder((0, sy / 2 + 0.1, 0), 0.12, 0.2, "red_light", segments=8)


def ac_unit(p, size, rng, name):
    sx, sy, sz = size
    bottom = -sy / 2
    p.box((0, 0.05, 0), (sx, sy - 0.1, sz), "white_metal", bevel=0.04)
    p.box((0, bottom + 0.05, 0), (sx - 0.2, 0.1, sz - 0.2), "black")
    for dx in (-sx / 4, sx / 4):
        p.cylinder((dx, sy / 2 + 0.02, 0), min(sx, sz) * 0.3, 0.04, "black", segments=14)


KINDS = {f.__name__: f for f in (
    street_floor, brick_facade, jersey_barrier, lamp_post, car, bus_stop, dumpster, road_barrier, hydrant,
    warehouse_floor, corrugated_wall, crate, crate_stack, rack, pillar, forklift, barrels, ceiling_lamp,
    store_floor, wall_lamp,
    grass_floor, stone_wall, gravestone, cross, dead_tree, crypt, lantern,
    lab_floor, lab_wall, lab_partition, lab_bench, specimen_tank, server_row, glass_wall, strip_light,
    roof_floor, parapet, roof_block, water_tank, vent, stair_hut, antenna, ac_unit)}

MOODS = {
    "night_street": ["street_floor", "brick_facade", "jersey_barrier", "lamp_post", "car", "bus_stop", "dumpster",
                     "road_barrier", "hydrant"],
    "warehouse": ["warehouse_floor", "corrugated_wall", "crate", "crate_stack", "rack", "pillar", "forklift", "barrels",
                  "ceiling_lamp", "store_floor", "wall_lamp"],
    "graveyard": ["grass_floor", "stone_wall", "gravestone", "cross", "dead_tree", "crypt", "lantern"],
    "laboratory": ["lab_floor", "lab_wall", "lab_partition", "lab_bench", "specimen_tank", "server_row", "glass_wall",
                   "strip_light"],
    "rooftop": ["roof_floor", "parapet", "roof_block", "water_tank", "vent", "stair_hut", "antenna", "ac_unit"],
}
