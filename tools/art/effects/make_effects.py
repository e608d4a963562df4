# The effect pictures: sprite sheets for particles (blood, smoke, fire, sparks, muzzle flashes)
# and decals (bullet holes by surface, scorch marks, blood splats), painted by numpy.
#   /usr/bin/python3 tools/art/effects/make_effects.py [assets/6_Effect_Prefab/Textures]
# Same seed, same files. Grey pictures (decals, blood, smoke, sparks) are tinted by their
# effect's colour and stored as grey + alpha; fire and flashes keep their own colours.
# Decals multiply what they lie on: white leaves the surface as it is, dark darkens it.
import os
import sys

import numpy as np
from PIL import Image

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "assets/6_Effect_Prefab/Textures")
rng = np.random.default_rng(19)


def grid(n):
    """Coordinates of an n x n cell from -1 to 1, y up."""
    c = (np.arange(n) + 0.5) / n * 2 - 1
    x, y = np.meshgrid(c, -c)
    return x, y


def blur(a, radius):
    if radius < 1:
        return a
    k = np.exp(-0.5 * (np.arange(-3 * radius, 3 * radius + 1) / radius) ** 2)
    k /= k.sum()
    a = np.apply_along_axis(lambda r: np.convolve(r, k, mode="same"), 0, a)
    return np.apply_along_axis(lambda r: np.convolve(r, k, mode="same"), 1, a)


def noise(n, cells, octaves=4):
    """Fractal value noise in 0..1, tiling-free, from the seeded generator."""
    total = np.zeros((n, n))
    amplitude, weight = 1.0, 0.0
    for o in range(octaves):
        g = cells * 2 ** o
        lattice = rng.random((g + 1, g + 1))
        t = np.linspace(0, g, n, endpoint=False)
        i = t.astype(int)
        f = t - i
        f = f * f * (3 - 2 * f)
        rows = lattice[i][:, i] * (1 - f)[None, :] + lattice[i][:, i + 1] * f[None, :]
        rows2 = lattice[i + 1][:, i] * (1 - f)[None, :] + lattice[i + 1][:, i + 1] * f[None, :]
        total += amplitude * (rows * (1 - f)[:, None] + rows2 * f[:, None])
        weight += amplitude
        amplitude *= 0.5
    return total / weight


def smooth(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0, 1)
    return t * t * (3 - 2 * t)


def sheet(cells, columns, rows):
    """Lays cells (each h x w x c) out left to right, top to bottom."""
    h, w, c = cells[0].shape
    out = np.zeros((h * rows, w * columns, c))
    for k, cell in enumerate(cells):
        r, col = divmod(k, columns)
        out[r * h:(r + 1) * h, col * w:(col + 1) * w] = cell
    return out


def save(name, pixels):
    pixels = np.clip(pixels * 255 + 0.5, 0, 255).astype(np.uint8)
    mode = {2: "LA", 4: "RGBA"}[pixels.shape[2]]
    Image.fromarray(pixels, mode).save(os.path.join(OUT, name + ".png"), optimize=True)


def grey_alpha(value, alpha):
    return np.dstack([np.clip(value, 0, 1), np.clip(alpha, 0, 1)])


# ---- Decals: bullet holes by surface (rows: stone, metal, wood) and scorch marks ----

def stone_hole(n):
    x, y = grid(n)
    r = np.hypot(x, y)
    a = np.arctan2(y, x)
    rough = noise(n, 6)
    rim = 0.32 + 0.12 * np.sin(a * 7 + rng.random() * 6) * np.sin(a * 3 + rng.random() * 6) + 0.1 * rough
    crater = smooth(rim, rim - 0.12, r)
    core = smooth(0.13, 0.05, r + 0.05 * rough)
    cracks = np.zeros_like(r)
    for _ in range(rng.integers(4, 7)):
        angle = rng.random() * 2 * np.pi
        length = 0.5 + 0.4 * rng.random()
        wiggle = a + 0.08 * np.sin(r * 18 + rng.random() * 6)
        d = np.abs(np.angle(np.exp(1j * (wiggle - angle)))) * r
        cracks = np.maximum(cracks, smooth(0.025, 0.0, d) * smooth(length, length * 0.6, r) * (r > 0.2))
    dust = smooth(0.95, 0.3, r) * 0.35 * rough
    value = 1 - (0.35 * crater + 0.55 * core + 0.5 * cracks + 0.25 * dust)
    alpha = np.maximum.reduce([crater, core, cracks, dust * 1.6])
    return grey_alpha(value, alpha)


def metal_hole(n):
    x, y = grid(n)
    r = np.hypot(x, y)
    a = np.arctan2(y, x)
    hole = smooth(0.16, 0.12, r)
    dent = smooth(0.42, 0.2, r) * (0.6 + 0.4 * np.cos(a * 5 + rng.random() * 6) ** 2)
    scratches = np.zeros_like(r)
    for _ in range(rng.integers(6, 10)):
        angle = rng.random() * 2 * np.pi
        d = np.abs(np.angle(np.exp(1j * (a - angle)))) * r
        scratches = np.maximum(scratches, smooth(0.012, 0.0, d) * smooth(0.7, 0.3, r) * (r > 0.15))
    powder = smooth(0.9, 0.2, r) * noise(n, 5) * 0.5
    value = 1 - (0.9 * hole + 0.35 * dent + 0.3 * scratches + 0.3 * powder)
    alpha = np.maximum.reduce([hole, dent * 0.9, scratches, powder])
    return grey_alpha(value, alpha)


def wood_hole(n):
    x, y = grid(n)
    r = np.hypot(x, y * 0.55)  # torn along the grain, which runs up and down
    fibres = noise(n, 3, 2)
    fibres = np.interp(x * 9 + fibres * 3, np.linspace(-12, 12, 97), rng.random(97))
    hole = smooth(0.15, 0.1, np.hypot(x, y))
    torn = smooth(0.5, 0.18, r + 0.25 * (fibres - 0.5))
    splinters = smooth(0.7, 0.3, r) * (fibres > 0.72) * (np.abs(y) > 0.12)
    value = 1 - (0.9 * hole + 0.45 * torn * (0.6 + 0.4 * fibres) + 0.35 * splinters)
    alpha = np.maximum.reduce([hole, torn, splinters * 0.8])
    return grey_alpha(value, alpha)


def scorch(n):
    x, y = grid(n)
    r = np.hypot(x, y)
    a = np.arctan2(y, x)
    rays = 0.72 + 0.08 * np.sin(a * 9 + rng.random() * 6) + 0.06 * np.sin(a * 23 + rng.random() * 6)
    soot = smooth(rays, 0.1, r + 0.35 * (noise(n, 4) - 0.5)) * (0.75 + 0.25 * noise(n, 10))
    value = 1 - 0.85 * soot
    return grey_alpha(value, soot)


def bullet_holes():
    n = 128
    cells = [stone_hole(n) for _ in range(4)] + [metal_hole(n) for _ in range(4)] + \
            [wood_hole(n) for _ in range(4)] + [scorch(n) for _ in range(4)]
    save("bullet_holes", sheet(cells, 4, 4))


def blood_splat(n):
    x, y = grid(n)
    angle = rng.random() * 2 * np.pi
    # The spray's direction: drops thrown further along it, streaks pointing away from the centre.
    dx, dy = np.cos(angle), np.sin(angle)
    cover = np.zeros((n, n))
    centre = smooth(0.38, 0.22, np.hypot(x, y) + 0.22 * (noise(n, 4) - 0.5))
    cover = np.maximum(cover, centre)
    for _ in range(40):
        t = rng.random() ** 0.7 * 0.85
        spread = rng.normal(0, 0.35)
        px, py = dx * t - dy * spread * t, dy * t + dx * spread * t
        size = 0.015 + 0.06 * rng.random() * (1 - t)
        d = np.hypot(x - px, y - py)
        cover = np.maximum(cover, smooth(size, size * 0.5, d))
        if rng.random() < 0.3:  # a streak from the drop outwards
            along = (x - px) * dx + (y - py) * dy
            across = np.abs(-(x - px) * dy + (y - py) * dx)
            cover = np.maximum(cover, smooth(size * 0.6, 0, across) * smooth(0.2, 0, along) * (along > 0))
    inside = blur(cover, 1)
    value = 0.35 + 0.45 * (1 - inside) + 0.15 * noise(n, 8)  # darker where it pools
    return grey_alpha(value, np.clip(cover * 1.2, 0, 1))


def blood_splats():
    n = 256
    save("blood_splats", sheet([blood_splat(n) for _ in range(4)], 2, 2))


# ---- Particles ----

def blood_drops(n):
    x, y = grid(n)
    cover = np.zeros((n, n))
    for _ in range(rng.integers(3, 7)):
        px, py = rng.normal(0, 0.3, 2)
        size = 0.12 + 0.2 * rng.random()
        cover = np.maximum(cover, smooth(size, size * 0.4, np.hypot(x - px, (y - py) * 0.8)))
    cover *= smooth(1.0, 0.7, np.hypot(x, y))
    shine = smooth(0.4, 0.0, np.hypot(x + 0.2, y - 0.2)) * 0.3
    return grey_alpha(0.7 + shine, cover)


def puff(n, cells, density):
    x, y = grid(n)
    r = np.hypot(x, y)
    body = noise(n, cells, 5)
    shape = smooth(0.95, 0.25, r + 0.45 * (body - 0.5))
    lit = 0.75 + 0.25 * smooth(-0.8, 0.8, y + 0.3 * (body - 0.5))  # lighter on top
    return lit, np.clip(shape * density * (0.55 + 0.6 * body), 0, 1)


def blood():
    n = 128
    drops = [blood_drops(n) for _ in range(8)]
    mist = [grey_alpha(*puff(n, 3, 0.8)) for _ in range(8)]
    save("blood", sheet(drops + mist, 4, 4))


def smoke():
    n = 128
    save("smoke", sheet([grey_alpha(*puff(n, 3, 1.0)) for _ in range(16)], 4, 4))


def sparks():
    n = 64
    cells = []
    for k in range(4):
        x, y = grid(n)
        # A streak along y, hot white in the middle; stretched along its flight when drawn.
        width = 0.08 + 0.05 * k
        core = smooth(width, 0, np.abs(x)) * smooth(1.0, 0.2, np.abs(y))
        glow = smooth(0.6, 0, np.hypot(x, y * 0.5)) * 0.5
        cells.append(grey_alpha(np.ones((n, n)), np.maximum(core, glow)))
    save("sparks", sheet(cells, 2, 2))


def fire_colour(heat):
    """Black body-ish: dark red, orange, yellow, white as heat goes 0..1."""
    stops = np.array([[0.15, 0.02, 0.0], [0.85, 0.22, 0.02], [1.0, 0.55, 0.1], [1.0, 0.85, 0.4], [1.0, 1.0, 0.9]])
    t = np.clip(heat, 0, 1) * (len(stops) - 1)
    i = np.minimum(t.astype(int), len(stops) - 2)
    f = (t - i)[..., None]
    return stops[i] * (1 - f) + stops[i + 1] * f


def fireball_frames(n, count):
    """An explosion over its life: a white-hot core, a rolling orange ball, then cooling to soot."""
    x, y = grid(n)
    r = np.hypot(x, y)
    body = noise(n, 3, 5)
    detail = noise(n, 8, 3)
    frames = []
    for k in range(count):
        t = k / (count - 1)
        radius = 0.6 + 0.35 * (1 - (1 - t) ** 2)
        shape = smooth(radius, radius * 0.4, r + 0.5 * (body - 0.5) * (0.4 + t))
        heat = np.clip((1.1 - t * 1.2) * (1.8 - 1.2 * r / radius) + 0.5 * (detail - 0.5), 0, 1) * shape
        colour = fire_colour(heat)
        soot = np.clip(t * 1.4 - 0.3, 0, 1) * (1 - heat)
        colour = colour * (1 - soot[..., None]) + 0.06 * soot[..., None]
        alpha = shape * np.clip(1.25 - t, 0, 1) * (0.5 + 0.5 * body)
        alpha = np.maximum(alpha, heat)
        frames.append(np.dstack([colour, np.clip(alpha, 0, 1)]))
    return frames


def fire():
    save("fire", sheet(fireball_frames(128, 16), 4, 4))


def flash(n, prongs, length, width, bushiness, core, colour):
    """A muzzle flash seen from the shooter: a hot core and prongs of flame."""
    x, y = grid(n)
    r = np.hypot(x, y)
    a = np.arctan2(y, x)
    turn = rng.random() * 2 * np.pi
    rays = np.zeros_like(r)
    for p in range(prongs):
        angle = turn + p * 2 * np.pi / prongs + rng.normal(0, 0.15)
        reach = length * (0.75 + 0.35 * rng.random())
        d = np.abs(np.angle(np.exp(1j * (a - angle))))
        taper = width * smooth(reach, 0, r)
        rays = np.maximum(rays, smooth(taper + 1e-3, 0, d * np.maximum(r, 0.05)) * smooth(reach, reach * 0.3, r))
    flame = noise(n, 5, 3)
    ball = smooth(bushiness, bushiness * 0.3, r + 0.3 * (flame - 0.5))
    hot = smooth(core, 0, r)
    intensity = np.clip(np.maximum(rays * (0.6 + 0.5 * flame), ball * (0.5 + 0.6 * flame)) + hot, 0, 1)
    heat = np.clip(hot + 0.55 * intensity, 0, 1)
    rgb = np.array(colour)[None, None, :] * (1 - heat[..., None]) + heat[..., None] * np.array([1.0, 0.97, 0.85])
    return np.dstack([rgb, intensity])


FLASH_CLASSES = [
    # pistol: a small four-pronged star
    dict(prongs=4, length=0.7, width=0.09, bushiness=0.3, core=0.22, colour=[1.0, 0.62, 0.2]),
    # rifle: five sharp prongs round a bright core
    dict(prongs=5, length=0.95, width=0.07, bushiness=0.35, core=0.25, colour=[1.0, 0.58, 0.16]),
    # shotgun: a wide bushy burst
    dict(prongs=9, length=0.85, width=0.16, bushiness=0.75, core=0.3, colour=[1.0, 0.5, 0.12]),
    # sniper: long thin spikes
    dict(prongs=6, length=1.0, width=0.04, bushiness=0.25, core=0.2, colour=[1.0, 0.7, 0.3]),
    # heavy, rocket and grenade launchers: a fiery ball
    dict(prongs=7, length=0.8, width=0.22, bushiness=0.9, core=0.4, colour=[1.0, 0.42, 0.08]),
]


def muzzle_flashes():
    n = 128
    cells = [flash(n, **c) for c in FLASH_CLASSES for _ in range(4)]
    save("muzzle_flashes", sheet(cells, 4, len(FLASH_CLASSES)))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for make in (bullet_holes, blood_splats, blood, smoke, sparks, fire, muzzle_flashes):
        make()
