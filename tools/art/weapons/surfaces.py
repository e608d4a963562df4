"""The weapons' and arms' surfaces: small tiling pictures drawn with numpy from seeded noise
(machined and worn gunmetal, stippled polymer, wood grain, woven sleeve, leather glove, brass,
blade steel), each a material the parts name. Pictures repeat every `shapes.TEXEL_TILE` metres."""
import bpy
import numpy as np

SIZE = 128


def _noise(rng, size, power):
    """Tiling noise in 0..1: white noise shaped by 1/f^power in the frequency domain."""
    white = rng.standard_normal((size, size))
    fy = np.fft.fftfreq(size)[:, None]
    fx = np.fft.fftfreq(size)[None, :]
    f = np.sqrt(fx * fx + fy * fy)
    f[0, 0] = 1
    shaped = np.real(np.fft.ifft2(np.fft.fft2(white) / f ** power))
    shaped -= shaped.min()
    return shaped / max(shaped.max(), 1e-9)


def _streaks(rng, size, axis, count, strength):
    """Fine lines along one axis: machining marks, brushed steel, scratches."""
    lines = np.zeros((size, size))
    for _ in range(count):
        row = rng.integers(0, size)
        start = rng.integers(0, size)
        length = rng.integers(size // 8, size // 2)
        cols = (start + np.arange(length)) % size
        lines[row, cols] += strength * rng.uniform(0.4, 1.0)
    return lines if axis == 0 else lines.T


def _picture(base, rng, kind):
    s = SIZE
    n1 = _noise(rng, s, 1.6)
    n2 = _noise(rng, s, 0.6)
    shade = np.ones((s, s))
    if kind == "metal":
        shade = 0.9 + 0.16 * n1 + 0.08 * (n2 - 0.5) + _streaks(rng, s, 0, 40, 0.12)
    elif kind == "brushed":
        shade = 0.92 + 0.1 * n1 + _streaks(rng, s, 0, 160, 0.08) - _streaks(rng, s, 0, 60, 0.06)
    elif kind == "polymer":
        stipple = (n2 > 0.55).astype(float) * 0.08
        shade = 0.92 + 0.1 * n1 + stipple
    elif kind == "wood":
        y = np.arange(s)[:, None] / s
        warp = 0.08 * (n1 - 0.5)
        grain = 0.5 + 0.5 * np.sin((y + warp) * np.pi * 2 * 7 + 3 * n1)
        shade = 0.78 + 0.3 * grain ** 3 + 0.1 * (n2 - 0.5)
    elif kind == "cloth":
        x = np.arange(s)
        weave = 0.5 + 0.25 * (np.sin(x[:, None] * np.pi / 2) + np.sin(x[None, :] * np.pi / 2))
        shade = 0.82 + 0.12 * weave + 0.18 * (n1 - 0.5)
    elif kind == "leather":
        cells = (_noise(rng, s, 0.3) > 0.62).astype(float)
        shade = 0.88 + 0.18 * n1 - 0.1 * cells
    elif kind == "painted":
        chips = (n2 > 0.82).astype(float)
        shade = 0.93 + 0.12 * n1 + 0.45 * chips
    rgb = np.clip(np.array(base)[None, None, :3] * shade[:, :, None], 0, 1)
    if kind == "painted":
        chips = (n2 > 0.82)[:, :, None]
        rgb = np.where(chips, np.clip(np.array([0.38, 0.38, 0.38]) * shade[:, :, None], 0, 1), rgb)
    return rgb


# name: (colour, kind, glow)
SURFACES = {
    "gunmetal": ((0.3, 0.31, 0.33), "metal", None),
    "blued": ((0.22, 0.235, 0.27), "metal", None),
    "steel": ((0.62, 0.62, 0.64), "brushed", None),
    "chrome": ((0.72, 0.72, 0.74), "brushed", None),
    "polymer": ((0.19, 0.19, 0.2), "polymer", None),
    "tan": ((0.62, 0.52, 0.38), "polymer", None),
    "olive": ((0.34, 0.39, 0.26), "polymer", None),
    "wood": ((0.46, 0.28, 0.16), "wood", None),
    "walnut": ((0.34, 0.2, 0.12), "wood", None),
    "sleeve": ((0.36, 0.38, 0.29), "cloth", None),
    "glove": ((0.2, 0.18, 0.16), "leather", None),
    "brass": ((0.72, 0.52, 0.22), "brushed", None),
    "shell": ((0.55, 0.09, 0.07), "polymer", None),
    "blade": ((0.6, 0.61, 0.63), "brushed", None),
    "grenade": ((0.27, 0.31, 0.19), "painted", None),
    "warhead": ((0.3, 0.33, 0.22), "painted", None),
    "lens": ((0.04, 0.06, 0.08), "metal", (0.02, 0.05, 0.07)),
    "dot": ((0.9, 0.1, 0.05), "metal", (1.0, 0.15, 0.05)),
    "band": ((0.3, 0.6, 0.15), "metal", (0.47, 0.86, 0.24)),
}


# The player's own kit (arms, knife, grenade, rounds) is the same in every weapon's hands: its
# pictures come from one seed, the props', so every model holds the same bytes for them and the
# game keeps one texture of each.
KIT = ("sleeve", "glove", "brass", "shell", "blade", "grenade")
KIT_SEED = 7


def materials(seed):
    """A material per surface, its picture drawn from `seed` (the kit's from KIT_SEED); every
    picture the same size."""
    rng = np.random.default_rng(seed)
    kit_rng = np.random.default_rng(KIT_SEED)
    made = {}
    for name, (colour, kind, glow) in SURFACES.items():
        # Both drawn every time, so each series of pictures stays what it was.
        rgb = _picture(colour, rng, kind)
        kit_rgb = _picture(colour, kit_rng, kind)
        if name in KIT:
            rgb = kit_rgb
        img = bpy.data.images.new(f"{name}", SIZE, SIZE, alpha=False)
        rgba = np.concatenate([rgb, np.ones((SIZE, SIZE, 1))], axis=2)[::-1]  # rows bottom up
        img.pixels.foreach_set(rgba.astype(np.float32).ravel())
        img.file_format = "PNG"
        img.pack()
        mat = bpy.data.materials.new(name)
        mat.use_nodes = True
        nodes = mat.node_tree.nodes
        bsdf = nodes["Principled BSDF"]
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = img
        mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.5
        if glow:
            bsdf.inputs["Emission"].default_value = (*glow, 1)
            bsdf.inputs["Emission Strength"].default_value = 1.0
        made[name] = mat
    return made
