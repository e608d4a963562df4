# Tiling surface pictures for the map kits, painted with numpy from a seeded generator: each
# function gives an (n, n, 3) array of sRGB colours in 0..1 that repeats seamlessly.
import numpy as np


def noise(rng, n, cells):
    """Smooth value noise in 0..1 that tiles: a cells x cells random grid, interpolated."""
    grid = rng.random((cells, cells))
    t = np.arange(n) * cells / n
    i0 = np.floor(t).astype(int)
    f = t - i0
    f = f * f * (3 - 2 * f)
    i1 = (i0 + 1) % cells
    rows = grid[i0][:, i0] * (1 - f)[None, :] + grid[i0][:, i1] * f[None, :]
    rows1 = grid[i1][:, i0] * (1 - f)[None, :] + grid[i1][:, i1] * f[None, :]
    return rows * (1 - f)[:, None] + rows1 * f[:, None]


def fbm(rng, n, cells=4, octaves=4):
    total, weight, amp = np.zeros((n, n)), 0.0, 1.0
    for o in range(octaves):
        c = cells * 2 ** o
        if c > n:
            break
        total += amp * noise(rng, n, c)
        weight += amp
        amp *= 0.5
    return total / weight


def tint(value, dark, light):
    """Maps 0..1 onto a colour ramp between two sRGB colours."""
    value = np.clip(value, 0, 1)[..., None]
    return np.array(dark) * (1 - value) + np.array(light) * value


def grain(rng, n, amount):
    return (rng.random((n, n)) - 0.5) * amount


def asphalt(rng, n=512):
    base = fbm(rng, n, 4, 5)
    wet = np.clip((fbm(rng, n, 3, 3) - 0.55) * 4, 0, 1)  # puddles: darker, smoother
    v = 0.45 + 0.35 * (base - 0.5) + grain(rng, n, 0.35) * (1 - 0.7 * wet) - 0.25 * wet
    return tint(v, (0.12, 0.125, 0.14), (0.40, 0.40, 0.42))


def concrete(rng, n=512, dark=(0.36, 0.36, 0.35), light=(0.62, 0.61, 0.58), seams=0):
    v = 0.5 + 0.5 * (fbm(rng, n, 3, 5) - 0.5) * 1.6 + grain(rng, n, 0.12)
    stains = np.clip((fbm(rng, n, 2, 4) - 0.6) * 3, 0, 1)
    v -= 0.25 * stains
    if seams:
        y, x = np.mgrid[0:n, 0:n]
        line = ((x % (n // seams)) < 2) | ((y % (n // seams)) < 2)
        v = np.where(line, v - 0.35, v)
    return tint(v, dark, light)


def bricks(rng, n=512, rows=8, cols=4, mortar=(0.55, 0.52, 0.48), colours=((0.42, 0.17, 0.12), (0.55, 0.26, 0.17)),
           dirt=0.3):
    y, x = np.mgrid[0:n, 0:n]
    row = y * rows // n
    shifted = (x + (row % 2) * (n // cols // 2)) % n
    col = shifted * cols // n
    brick_id = row * cols + col
    pick = rng.random(rows * cols)[brick_id]
    colour = tint(pick + grain(rng, n, 0.25), *colours)
    h, w = n // rows, n // cols
    in_mortar = ((y % h) < max(2, h // 9)) | ((shifted % w) < max(2, h // 9))
    out = np.where(in_mortar[..., None], np.array(mortar) * (0.85 + 0.3 * fbm(rng, n, 8, 2))[..., None], colour)
    soot = fbm(rng, n, 2, 4)
    return out * (1 - dirt * soot)[..., None]


def stone_blocks(rng, n=512):
    return bricks(rng, n, rows=5, cols=3, mortar=(0.3, 0.31, 0.29), colours=((0.34, 0.35, 0.33), (0.52, 0.53, 0.5)),
                  dirt=0.35) * (0.85 + 0.3 * fbm(rng, n, 16, 2))[..., None]


def grass(rng, n=512):
    v = fbm(rng, n, 4, 5)
    blades = grain(rng, n, 0.5)
    dirt = np.clip((fbm(rng, n, 3, 4) - 0.58) * 4, 0, 1)
    g = tint(v + blades * 0.6, (0.11, 0.15, 0.09), (0.30, 0.36, 0.22))
    d = tint(v + blades * 0.3, (0.16, 0.13, 0.10), (0.32, 0.27, 0.21))
    return g * (1 - dirt[..., None]) + d * dirt[..., None]


def tiles(rng, n=512, count=4, colour=(0.86, 0.89, 0.9), grout=(0.55, 0.6, 0.62)):
    y, x = np.mgrid[0:n, 0:n]
    size = n // count
    tile_id = (y // size) * count + x // size
    shade = 0.94 + 0.06 * rng.random(count * count)[tile_id] + grain(rng, n, 0.03)
    line = ((x % size) < 3) | ((y % size) < 3)
    smudge = 1 - 0.12 * np.clip((fbm(rng, n, 3, 4) - 0.5) * 2, 0, 1)
    out = np.array(colour) * (shade * smudge)[..., None]
    return np.where(line[..., None], np.array(grout) * smudge[..., None], out)


def panels(rng, n=256, colour=(0.8, 0.83, 0.85), seam=0.7):
    y, x = np.mgrid[0:n, 0:n]
    line = ((x % n) < 2) | ((y % n) < 2)
    v = 0.95 + 0.05 * fbm(rng, n, 4, 3) + grain(rng, n, 0.02)
    out = np.array(colour) * v[..., None]
    return np.where(line[..., None], out * seam, out)


def painted_metal(rng, n=256, colour=(0.6, 0.6, 0.62), wear=0.25):
    v = 0.9 + 0.1 * fbm(rng, n, 4, 4) + grain(rng, n, 0.04)
    scratches = np.clip((fbm(rng, n, 16, 2) - 0.72) * 6, 0, 1) * wear
    rust = np.clip((fbm(rng, n, 3, 4) - 0.62) * 4, 0, 1) * wear
    out = np.array(colour) * v[..., None]
    out = out * (1 - scratches[..., None]) + np.array((0.5, 0.5, 0.5)) * scratches[..., None]
    return out * (1 - rust[..., None]) + np.array((0.3, 0.16, 0.08)) * rust[..., None]


def corrugated(rng, n=256, colour=(0.42, 0.45, 0.48), ribs=8):
    x = np.arange(n)
    ridge = 0.78 + 0.22 * np.sin(x * 2 * np.pi * ribs / n)
    base = painted_metal(rng, n, colour, wear=0.4)
    streaks = 1 - 0.2 * noise(rng, n, 16)[:, :1] * np.ones((1, n))
    return base * (ridge[None, :] * streaks)[..., None]


def hazard(rng, n=256):
    y, x = np.mgrid[0:n, 0:n]
    band = ((x + y) // (n // 4)) % 2 == 0
    out = np.where(band[..., None], np.array((0.85, 0.66, 0.08)), np.array((0.08, 0.08, 0.08)))
    return out * (0.8 + 0.2 * fbm(rng, n, 8, 3))[..., None]


def planks(rng, n=256, boards=4, colours=((0.34, 0.22, 0.12), (0.55, 0.4, 0.24))):
    y, x = np.mgrid[0:n, 0:n]
    board = y * boards // n
    streak = noise(rng, n, 32)
    grain_lines = 0.5 + 0.5 * np.sin(x * 0.12 + streak * 14 + board * 3)
    v = 0.35 + 0.3 * rng.random(boards)[board] + 0.2 * grain_lines + grain(rng, n, 0.1)
    gap = (y % (n // boards)) < 3
    out = tint(v, *colours)
    return np.where(gap[..., None], out * 0.35, out)


def gravel_roof(rng, n=512):
    v = 0.5 + 0.3 * (fbm(rng, n, 4, 4) - 0.5) + grain(rng, n, 0.6)
    return tint(v, (0.14, 0.12, 0.15), (0.38, 0.35, 0.38))


def dirt(rng, n=256):
    v = fbm(rng, n, 4, 5) + grain(rng, n, 0.25)
    return tint(v, (0.14, 0.11, 0.08), (0.34, 0.28, 0.2))


def bark(rng, n=256):
    x = np.arange(n)
    ridges = noise(rng, n, 16)
    v = 0.5 + 0.4 * np.sin(x[None, :] * 0.3 + ridges * 10) * 0.5 + grain(rng, n, 0.2)
    return tint(v, (0.08, 0.07, 0.06), (0.3, 0.26, 0.22))


def windows(rng, n=256, lit=0.35):
    """A facade's windows: dark panes in frames, some of them lit warm (the glow's picture)."""
    y, x = np.mgrid[0:n, 0:n]
    cells = 4
    cx, cy = x * cells // n, y * cells // n
    fx, fy = (x * cells % n) / n, (y * cells % n) / n
    pane = (fx > 0.2) & (fx < 0.8) & (fy > 0.15) & (fy < 0.85)
    on = (rng.random(cells * cells) < lit)[cy * cells + cx]
    warm = np.array((1.0, 0.7, 0.35)) * (0.6 + 0.4 * fbm(rng, n, 8, 2))[..., None]
    return np.where((pane & on)[..., None], warm, 0.0)


def lit_window(rng, n=128):
    """One lit pane: warm light behind a curtain, brighter low down, with its cross of bars."""
    y, x = np.mgrid[0:n, 0:n] / n
    warm = np.array((1.0, 0.66, 0.32)) * (0.55 + 0.35 * y + 0.1 * fbm(rng, n, 4, 2))[..., None]
    curtain = (np.abs(x - 0.5) > 0.32) * (0.5 + 0.2 * np.sin(x * 60))
    bars = (np.abs(x - 0.5) < 0.025) | (np.abs(y - 0.55) < 0.025) | (x < 0.04) | (x > 0.96) | (y < 0.04) | (y > 0.96)
    out = warm * (1 - curtain)[..., None]
    return np.where(bars[..., None], 0.0, out)


PAINTERS = {
    "asphalt": asphalt, "concrete": concrete, "bricks": bricks, "stone_blocks": stone_blocks, "grass": grass,
    "tiles": tiles, "panels": panels, "painted_metal": painted_metal, "corrugated": corrugated, "hazard": hazard,
    "planks": planks, "gravel_roof": gravel_roof, "dirt": dirt, "bark": bark, "windows": windows, "lit_window": lit_window,
}
