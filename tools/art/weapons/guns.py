"""The seventeen weapons built from their parts. Every weapon is laid out in its own axes: the
origin where the firing hand grips (the top of the pistol grip), z along the bore, y up. A
build gives the pieces of each moving node (`Gun` the frame, `Mag`, `Action` the slide, bolt or
pump) and the points the arms and clips need: where the off hand holds, the magazine's seat,
how the action travels, the sight line's height, the muzzle."""
import math

from shapes import box, curved_box, cylinder, profile, sphere, tube


class Build:
    def __init__(self):
        self.nodes = {"Gun": [], "Mag": [], "Action": []}
        self.muzzle = (0, 0.03, 0.3)
        self.sight = 0.06          # height of the line through the sights above the origin
        self.eye = 0.22            # how far the sights sit in front of the eye when aiming
        self.off_hand = (0, -0.01, 0.2)  # where the off hand holds (the handguard, the pump)
        self.off_up = 40           # how steeply the off hand's fingers rise round the handguard (degrees from +x)
        self.mag_seat = (0, -0.03, 0.06)
        self.action_travel = (0, 0, -0.06)
        self.port = (0.025, 0.04, 0.05)  # where shells go in or casings come out

    def add(self, node, *pieces):
        self.nodes[node].extend(pieces)


def _grip(b, surface, rake=18, height=0.1, z=0.0):
    b.add("Gun", profile([(-0.02 + z, 0.0), (0.028 + z, 0.0), (0.02 + z, -height),
                          (-0.026 + z, -height + 0.006)], 0.032, surface,
                         rot=(0, 0, 0)).moved(_rake(rake, z)))


def _rake(deg, z):
    from mathutils import Matrix
    return (Matrix.Translation((0, 0, z)) @ Matrix.Rotation(math.radians(-deg), 4, "X")
            @ Matrix.Translation((0, 0, -z)))


def _trigger_guard(b, surface, z=0.035):
    b.add("Gun", box((0.006, 0.006, 0.06), surface, at=(0, -0.03, z + 0.02)),
          box((0.006, 0.03, 0.006), surface, at=(0, -0.016, z + 0.048)),
          box((0.004, 0.022, 0.006), "steel", at=(0, -0.012, z + 0.018), rot=(15, 0, 0)))


def _irons(b, rear_z, front_z, h, surface="blued"):
    b.add("Gun", box((0.018, 0.012, 0.012), surface, at=(0, h - 0.006, rear_z)),
          box((0.004, 0.012, 0.006), surface, at=(0, h - 0.006, front_z)))


def _scope(b, z0, z1, h, radius=0.022):
    mid = (z0 + z1) / 2
    length = z1 - z0
    b.add("Gun", tube(radius * 0.78, radius * 0.6, length * 0.55, "blued", at=(0, h, mid), sides=16),
          tube(radius * 1.15, radius * 0.95, length * 0.22, "blued", at=(0, h, z1 - length * 0.11), sides=16),
          tube(radius * 1.0, radius * 0.8, length * 0.2, "blued", at=(0, h, z0 + length * 0.1), sides=16),
          cylinder(radius * 0.95, 0.004, "lens", at=(0, h, z1 - 0.004), sides=16),
          cylinder(radius * 0.78, 0.004, "lens", at=(0, h, z0 + 0.006), sides=16),
          cylinder(radius * 0.45, 0.03, "blued", at=(0, h + radius * 0.9, mid), rot=(90, 0, 0), sides=12),
          cylinder(radius * 0.45, 0.03, "blued", at=(radius * 0.9, h, mid), rot=(0, 90, 0), sides=12),
          box((0.012, h - 0.045, 0.02), "gunmetal", at=(0, (h + 0.045) / 2 - 0.004, mid - length * 0.25)),
          box((0.012, h - 0.045, 0.02), "gunmetal", at=(0, (h + 0.045) / 2 - 0.004, mid + length * 0.25)))
    b.sight = h
    b.eye = 0.09


def _rail(b, z0, z1, y, width=0.022):
    b.add("Gun", box((width, 0.008, z1 - z0), "gunmetal", at=(0, y, (z0 + z1) / 2), bevel=0.001))
    n = int((z1 - z0) / 0.016)
    for i in range(n):
        b.add("Gun", box((width + 0.002, 0.004, 0.006), "gunmetal", at=(0, y + 0.005, z0 + 0.008 + i * 0.016),
                         bevel=0.0008, segments=1))


def _red_dot(b, z, y):
    b.add("Gun", box((0.03, 0.012, 0.05), "polymer", at=(0, y + 0.006, z)),
          tube(0.018, 0.015, 0.04, "polymer", at=(0, y + 0.03, z), sides=16),
          cylinder(0.0025, 0.001, "dot", at=(0, y + 0.03, z - 0.01), sides=8))
    b.sight = y + 0.03
    b.eye = 0.2


def _muzzle_at(b, z, y):
    b.muzzle = (0, y, z)


def pistol(heavy=False):
    b = Build()
    w = 0.034 if heavy else 0.028
    h = 0.038 if heavy else 0.03
    length = 0.27 if heavy else 0.21
    front = length - 0.05
    slide = "chrome" if heavy else "blued"
    # slide with serrations and an ejection port, moving as the action
    b.add("Action", box((w, h, length), slide, at=(0, 0.03 + h / 2, front - length / 2), bevel=0.003))
    for i in range(6):
        b.add("Action", box((w + 0.002, h * 0.7, 0.003), slide, at=(0, 0.03 + h / 2, -0.035 + i * 0.007),
                            bevel=0.0006, segments=1))
    b.add("Action", box((0.002, 0.012, 0.035), "polymer", at=(w / 2, 0.03 + h * 0.65, 0.04)),
          box((0.012, 0.008, 0.01), slide, at=(0, 0.03 + h + 0.004, -0.03)),
          box((0.004, 0.008, 0.006), slide, at=(0, 0.03 + h + 0.004, front - 0.01)))
    if heavy:
        b.add("Action", box((0.012, 0.006, length * 0.9), slide, at=(0, 0.03 + h + 0.002, front - length / 2)))
    b.add("Gun", tube(0.0075, 0.0055, 0.01, "steel", at=(0, 0.03 + h * 0.45, front + 0.003), sides=14))
    # frame, dust cover, trigger guard, grip, hammer
    b.add("Gun", box((w - 0.004, 0.022, length * 0.78), "gunmetal", at=(0, 0.02, front - length * 0.42)),
          box((0.012, 0.014, 0.012), "steel", at=(0, 0.045, -0.05), rot=(-20, 0, 0)))
    _trigger_guard(b, "gunmetal", z=0.0)
    _grip(b, "gunmetal", rake=14, height=0.105, z=-0.01)
    b.add("Gun", profile([(-0.024, -0.012), (0.018, -0.012), (0.012, -0.092), (-0.028, -0.088)], w + 0.004,
                         "polymer" if heavy else "walnut", bevel=0.002).moved(_rake(14, -0.01)))
    b.add("Mag", box((0.02, 0.01, 0.04), "blued", at=(0, -0.1, -0.012), bevel=0.002))
    b.mag_seat = (0, -0.0, -0.005)
    b.action_travel = (0, 0, -0.035 if not heavy else -0.045)
    b.sight = 0.03 + h + 0.008
    b.eye = 0.3
    b.off_hand = (-0.012, -0.045, -0.002)
    b.port = (0.02, 0.055, 0.04)
    _muzzle_at(b, front + 0.012, 0.03 + h * 0.45)
    return b


def _barrel(b, z0, z1, y, r, brake=None):
    b.add("Gun", cylinder(r, z1 - z0, "blued", at=(0, y, (z0 + z1) / 2), sides=14))
    if brake == "ak":
        b.add("Gun", cylinder(r * 1.6, 0.05, "blued", at=(0, y, z1 + 0.02), sides=14, radius2=r * 1.4))
        z1 += 0.045
    elif brake == "flash":
        b.add("Gun", tube(r * 1.7, r * 1.3, 0.05, "gunmetal", at=(0, y, z1 + 0.022), sides=12))
        z1 += 0.047
    elif brake == "big":
        b.add("Gun", box((r * 5, r * 2.6, 0.08), "gunmetal", at=(0, y, z1 + 0.04), bevel=0.004),
              box((r * 5.4, r * 1.4, 0.012), "blued", at=(0, y, z1 + 0.03)),
              box((r * 5.4, r * 1.4, 0.012), "blued", at=(0, y, z1 + 0.06)))
        z1 += 0.08
    _muzzle_at(b, z1 + 0.005, y)


def _mag(b, kind, z, size, y=-0.01, bend=0.04, surface="blued"):
    w, h, d = size
    b.mag_seat = (0, y, z)
    if kind == "curved":
        b.add("Mag", curved_box((w, h, d), bend, surface, at=(0, y, z)))
        for i in range(3):
            b.add("Mag", box((w + 0.003, 0.006, d * 0.9), surface, at=(0, y - 0.03 - i * h * 0.25, z + bend * ((0.03 + i * h * 0.25) / h) ** 2)))
    elif kind == "straight":
        b.add("Mag", box((w, h, d), surface, at=(0, y - h / 2, z), rot=(-6, 0, 0)),
              box((w + 0.004, 0.01, d + 0.006), surface, at=(0, y - h + 0.004, z - h * 0.1)))
    elif kind == "box":
        b.add("Mag", box((w, h, d), surface, at=(-w * 0.3, y - h / 2, z), bevel=0.004),
              box((0.01, 0.02, d * 0.3), "polymer", at=(-w * 0.3 - w / 2, y - h * 0.4, z)))
    elif kind == "drum":
        b.add("Mag", cylinder(d / 2, w, "polymer", at=(0, y - d / 2, z), rot=(0, 90, 0), sides=24),
              cylinder(d / 4, w + 0.01, "gunmetal", at=(0, y - d / 2, z), rot=(0, 90, 0), sides=12),
              box((w * 0.8, 0.04, d * 0.4), "polymer", at=(0, y - 0.01, z)))


def _stock(b, kind, z_end, y, surface):
    if kind == "wood":
        b.add("Gun", profile([(-0.05, 0.03), (z_end, 0.025), (z_end, -0.09), (z_end + 0.06, -0.09),
                              (-0.05, -0.02)], 0.04, surface, at=(0, y, 0), bevel=0.004),
              box((0.042, 0.12, 0.012), "polymer", at=(0, y - 0.03, z_end - 0.005)))
    elif kind == "skeleton":
        b.add("Gun", profile([(-0.05, 0.03), (z_end, 0.03), (z_end, -0.1), (z_end + 0.04, -0.1),
                              (z_end + 0.05, -0.03), (z_end + 0.12, -0.02), (-0.06, -0.04)], 0.034, surface,
                             at=(0, y, 0), bevel=0.003),
              box((0.036, 0.135, 0.014), "polymer", at=(0, y - 0.035, z_end - 0.004)))
    elif kind == "collapsible":
        b.add("Gun", cylinder(0.014, -0.05 - z_end, "gunmetal", at=(0, y + 0.01, (z_end - 0.05) / 2), sides=12),
              profile([(z_end + 0.12, 0.025), (z_end, 0.03), (z_end, -0.08), (z_end + 0.03, -0.08),
                       (z_end + 0.12, -0.01)], 0.04, "polymer", at=(0, y, 0), bevel=0.004))
    elif kind == "folding":
        b.add("Gun", box((0.012, 0.012, -z_end - 0.05), "gunmetal", at=(0.012, y + 0.01, (z_end - 0.05) / 2)),
              box((0.012, 0.012, -z_end - 0.05), "gunmetal", at=(-0.012, y - 0.04, (z_end - 0.05) / 2)),
              box((0.04, 0.11, 0.02), "polymer", at=(0, y - 0.02, z_end)))
    elif kind == "thick":
        b.add("Gun", profile([(-0.06, 0.035), (z_end, 0.04), (z_end, -0.11), (z_end + 0.08, -0.11),
                              (z_end + 0.14, -0.05), (-0.07, -0.06)], 0.05, surface, at=(0, y, 0), bevel=0.006),
              box((0.052, 0.15, 0.018), "polymer", at=(0, y - 0.035, z_end - 0.006)))


def long_gun(r):
    """Rifles, carbines, shotguns, snipers and the machine gun, from one recipe each."""
    b = Build()
    frame = r.get("frame", "gunmetal")
    furn = r.get("furniture", "polymer")
    rw, rh = r.get("receiver", (0.05, 0.06))
    z0, z1 = r.get("span", (-0.08, 0.18))
    bore = r.get("bore", 0.035)
    # receiver: upper and lower halves, the ejection port, the charging handle (the action)
    b.add("Gun", box((rw, rh * 0.55, z1 - z0), frame, at=(0, bore + rh * 0.05, (z0 + z1) / 2), bevel=0.004),
          box((rw * 0.92, rh * 0.5, (z1 - z0) * 0.8), r.get("lower", frame), at=(0, bore - rh * 0.45, (z0 + z1) / 2 - 0.02),
              bevel=0.004),
          box((0.003, rh * 0.22, 0.06), "polymer", at=(rw / 2, bore + rh * 0.08, z0 + (z1 - z0) * 0.45)))
    b.add("Action", box((0.026, 0.014, 0.02), "steel", at=(rw / 2 + 0.008, bore + rh * 0.12, z0 + (z1 - z0) * 0.62)))
    b.port = (rw / 2, bore + rh * 0.1, z0 + (z1 - z0) * 0.45)
    _trigger_guard(b, frame)
    _grip(b, furn, rake=r.get("rake", 18), height=0.1)
    # handguard
    hz0, hz1 = r.get("handguard", (z1, z1 + 0.2))
    hg = r.get("guard", "round")
    hr = r.get("guard_r", 0.026)
    if hg == "round":
        b.add("Gun", cylinder(hr, hz1 - hz0, furn, at=(0, bore, (hz0 + hz1) / 2), sides=14))
        for i in range(int((hz1 - hz0) / 0.03)):
            b.add("Gun", cylinder(hr * 1.04, 0.008, furn, at=(0, bore, hz0 + 0.015 + i * 0.03), sides=14))
    elif hg == "rail":
        b.add("Gun", box((hr * 2, hr * 2, hz1 - hz0), frame, at=(0, bore, (hz0 + hz1) / 2), bevel=0.006))
        _rail(b, hz0, hz1, bore + hr + 0.004)
        for side in (-1, 1):
            b.add("Gun", box((0.008, 0.02, hz1 - hz0), frame, at=(side * (hr + 0.003), bore, (hz0 + hz1) / 2), bevel=0.001))
    elif hg == "wood":
        b.add("Gun", box((hr * 2, hr * 1.6, hz1 - hz0), furn, at=(0, bore - 0.004, (hz0 + hz1) / 2), bevel=0.008),
              box((hr * 1.5, hr * 0.9, (hz1 - hz0) * 0.7), furn, at=(0, bore + hr * 0.9, (hz0 + hz1) / 2 - 0.02), bevel=0.006))
    elif hg == "pump":
        b.add("Action", box((hr * 2.1, hr * 1.7, hz1 - hz0), furn, at=(0, bore - 0.03, (hz0 + hz1) / 2), bevel=0.008))
        for i in range(int((hz1 - hz0) / 0.018)):
            b.add("Action", box((hr * 2.2, 0.004, 0.008), furn, at=(0, bore - 0.03 - hr * 0.4, hz0 + 0.012 + i * 0.018), bevel=0.001, segments=1))
        b.action_travel = (0, 0, -0.08)
    if r.get("tube_mag"):
        b.add("Gun", cylinder(0.011, r["barrel"] - z1 - 0.06, "blued", at=(0, bore - 0.03, (z1 + r["barrel"] - 0.06) / 2), sides=12))
    if r.get("gas_tube"):
        b.add("Gun", cylinder(0.008, r["barrel"] - hz1 - 0.02, "blued", at=(0, bore + 0.022, (hz1 + r["barrel"] - 0.02) / 2), sides=10))
    _barrel(b, hz0, r["barrel"], bore, r.get("barrel_r", 0.009), r.get("brake"))
    # sights
    top = bore + rh * 0.32
    sight = r.get("sight", "irons")
    if sight == "irons":
        b.add("Gun", box((0.004, 0.035, 0.008), "blued", at=(0, bore + 0.02, r["barrel"] - 0.04)))
        _irons(b, z0 + 0.03, r["barrel"] - 0.04, top + 0.03)
        b.sight = top + 0.03
        b.eye = 0.24
    elif sight == "dot":
        _rail(b, z0 + 0.02, z1, top)
        _red_dot(b, z0 + 0.08, top + 0.004)
        b.add("Gun", box((0.004, 0.04, 0.006), "blued", at=(0, bore + 0.03, hz1 - 0.02)))
    elif sight == "scope":
        _rail(b, z0 + 0.01, z1, top)
        _scope(b, z0 - 0.02, z0 + r.get("scope_len", 0.3), top + 0.045, r.get("scope_r", 0.022))
    elif sight == "bead":
        b.add("Gun", sphere(0.003, "brass", at=(0, bore + 0.014, r["barrel"] - 0.01)))
        b.add("Gun", box((0.006, 0.004, z1 - z0), frame, at=(0, top + 0.002, (z0 + z1) / 2)))
        b.sight = bore + 0.017
        b.eye = 0.26
    elif sight == "ghost":
        b.add("Gun", tube(0.012, 0.008, 0.006, "blued", at=(0, top + 0.014, z0 + 0.03), sides=12),
              box((0.004, 0.014, 0.006), "blued", at=(0, bore + 0.02, r["barrel"] - 0.02)))
        b.sight = top + 0.014
        b.eye = 0.24
    if r.get("carry"):
        b.add("Gun", box((0.016, 0.03, 0.12), frame, at=(0, top + 0.02, (z0 + z1) / 2), bevel=0.004))
    _stock(b, r.get("stock", "collapsible"), r.get("stock_end", -0.3), bore - 0.01, r.get("stock_surface", furn))
    if r.get("mag"):
        kind, z, size = r["mag"]
        _mag(b, kind, z, size, y=bore - rh * 0.65, bend=r.get("bend", 0.04), surface=r.get("mag_surface", "blued"))
    if r.get("bipod"):
        for side in (-1, 1):
            b.add("Gun", cylinder(0.005, 0.2, "gunmetal", at=(side * 0.012, bore - 0.025, r["barrel"] - 0.2),
                                  rot=(-4, side * 3, 0), sides=8))
    if r.get("bolt"):
        b.add("Action", cylinder(0.006, 0.05, "steel", at=(rw / 2 + 0.02, bore + 0.01, z0 + 0.04), rot=(0, 90, 0), sides=10),
              sphere(0.01, "steel", at=(rw / 2 + 0.045, bore + 0.01, z0 + 0.04)))
        b.action_travel = (0, 0, -0.07)
    b.off_hand = (0, bore - hr * 0.6, hz0 + min(0.05, (hz1 - hz0) * 0.3))
    return b


def p90():
    b = Build()
    b.add("Gun", profile([(-0.22, 0.03), (0.2, 0.03), (0.24, 0.0), (0.2, -0.05), (0.06, -0.05), (0.05, -0.09),
                          (0.09, -0.1), (0.09, -0.14), (0.02, -0.13), (-0.02, -0.06), (-0.1, -0.06), (-0.16, -0.12),
                          (-0.22, -0.12)], 0.055, "polymer", bevel=0.008),
          cylinder(0.008, 0.06, "blued", at=(0, 0.0, 0.27), sides=12))
    b.add("Mag", box((0.048, 0.022, 0.3), "tan", at=(0, 0.045, 0.0), bevel=0.006))
    b.add("Gun", box((0.03, 0.03, 0.07), "polymer", at=(0, 0.072, 0.07)),
          cylinder(0.009, 0.002, "dot", at=(0, 0.076, 0.105), sides=10))
    b.add("Action", box((0.012, 0.01, 0.02), "steel", at=(0.032, 0.0, 0.15)))
    _trigger_guard(b, "polymer", z=0.0)
    _rail(b, 0.11, 0.2, 0.06, width=0.018)
    b.add("Gun", tube(0.016, 0.009, 0.05, "polymer", at=(0, 0.0, 0.25), sides=16),
          box((0.06, 0.03, 0.16), "polymer", at=(0, -0.035, -0.12), bevel=0.01),
          box((0.05, 0.012, 0.08), "polymer", at=(0, -0.105, 0.055), rot=(-30, 0, 0), bevel=0.005))
    for i in range(5):
        b.add("Gun", box((0.058, 0.004, 0.01), "polymer", at=(0, -0.12 + i * 0.012, 0.075), bevel=0.002))
    b.sight, b.eye = 0.076, 0.18
    b.mag_seat = (0, 0.045, 0.0)
    b.off_hand = (0, -0.05, 0.16)
    b.port = (0, -0.06, -0.1)
    _muzzle_at(b, 0.3, 0.0)
    return b


def m32():
    b = long_gun({"receiver": (0.05, 0.05), "span": (-0.06, 0.05), "bore": 0.05, "handguard": (0.14, 0.2),
                  "guard": "round", "guard_r": 0.02, "barrel": 0.34, "barrel_r": 0.025, "sight": "dot",
                  "stock": "collapsible", "stock_end": -0.3})
    b.add("Mag", cylinder(0.065, 0.1, "gunmetal", at=(0, 0.03, 0.1), sides=24))
    for i in range(6):
        a = math.radians(i * 60)
        b.add("Mag", cylinder(0.018, 0.102, "brass", at=(math.cos(a) * 0.04, 0.03 + math.sin(a) * 0.04, 0.1), sides=10))
    b.add("Gun", box((0.02, 0.08, 0.03), "polymer", at=(0, -0.01, 0.26)))
    b.mag_seat = (0, 0.03, 0.1)
    b.off_hand = (0, -0.03, 0.26)
    return b


def rpg():
    b = Build()
    bore = 0.07
    b.add("Gun", tube(0.026, 0.022, 0.95, "blued", at=(0, bore, 0.05), sides=18),
          tube(0.045, 0.026, 0.16, "blued", at=(0, bore, -0.48), sides=18, ),
          cylinder(0.033, 0.28, "walnut", at=(0, bore, 0.02), sides=18),
          box((0.03, 0.05, 0.06), "gunmetal", at=(0, bore - 0.04, 0.0)),
          box((0.03, 0.05, 0.05), "gunmetal", at=(0, bore - 0.04, 0.18)),
          box((0.012, 0.05, 0.012), "blued", at=(0, bore + 0.045, 0.46)),
          box((0.014, 0.04, 0.014), "blued", at=(0, bore + 0.04, 0.16)),
          box((0.03, 0.05, 0.09), "olive", at=(-0.05, bore + 0.02, 0.09)),
          cylinder(0.012, 0.01, "lens", at=(-0.05, bore + 0.035, 0.04), sides=12))
    _grip(b, "polymer", rake=12, height=0.1)
    _trigger_guard(b, "gunmetal")
    _grip(b, "polymer", rake=8, height=0.09, z=0.2)
    b.sight, b.eye = bore + 0.07, 0.3
    b.off_hand = (0, -0.02, 0.2)
    b.off_up = -10  # the front grip stands upright: fingers round it to the right
    b.mag_seat = (0, bore, 0.55)
    _muzzle_at(b, 0.53, bore)
    return b


def warhead():
    """The RPG's rocket: the warhead cone, its body and fins; pointing +z from its base."""
    return [cylinder(0.045, 0.1, "warhead", at=(0, 0, 0.08), sides=18),
            cylinder(0.045, 0.14, "warhead", at=(0, 0, 0.2), sides=18, radius2=0.012),
            cylinder(0.012, 0.03, "steel", at=(0, 0, 0.285), sides=10, radius2=0.006),
            cylinder(0.02, 0.1, "gunmetal", at=(0, 0, -0.01), sides=12)] + \
           [box((0.002, 0.03, 0.05), "gunmetal", at=(math.cos(a) * 0.02, math.sin(a) * 0.02, -0.04),
                rot=(0, 0, math.degrees(a) + 90)) for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]


def knife():
    """A fighting knife held blade forward from the fist: its origin at the grip's middle."""
    return [profile([(0.04, 0.0), (0.19, 0.006), (0.215, 0.02), (0.19, 0.024), (0.04, 0.026)], 0.005, "blade",
                    at=(0, -0.013, 0), bevel=0.0012),
            box((0.004, 0.006, 0.15), "steel", at=(0, 0.012, 0.115), bevel=0.0008, segments=1),
            box((0.02, 0.04, 0.01), "steel", at=(0, 0, 0.035)),
            cylinder(0.013, 0.1, "polymer", at=(0, 0, -0.02), sides=10),
            cylinder(0.015, 0.012, "steel", at=(0, 0, -0.072), sides=10)]


def grenade():
    """A fragmentation grenade with its fuse, lever and ring: origin at the body's middle."""
    return [sphere(0.032, "grenade", scale=(1, 1.25, 1), rings=10, segments=14),
            cylinder(0.012, 0.02, "steel", at=(0, 0.045, 0), rot=(90, 0, 0), sides=10),
            box((0.012, 0.06, 0.006), "steel", at=(0, 0.025, 0.03), rot=(-12, 0, 0)),
            tube(0.012, 0.009, 0.003, "steel", at=(0.02, 0.05, 0), rot=(0, 90, 0), sides=10)]


def pedestal():
    """The shop's plinth: a turned column of dark steel, a rubber top and a thin green light
    band under its rim; its origin at the floor, 0.7 m high, 1.1 m across."""
    return [cylinder(0.55, 0.06, "gunmetal", at=(0, 0.03, 0), rot=(90, 0, 0), sides=40, bevel=0.01),
            cylinder(0.47, 0.5, "blued", at=(0, 0.31, 0), rot=(90, 0, 0), sides=40, radius2=0.44),
            cylinder(0.53, 0.07, "gunmetal", at=(0, 0.6, 0), rot=(90, 0, 0), sides=40, bevel=0.01),
            tube(0.535, 0.5, 0.012, "band", at=(0, 0.645, 0), rot=(90, 0, 0), sides=40),
            cylinder(0.55, 0.05, "gunmetal", at=(0, 0.675, 0), rot=(90, 0, 0), sides=40, bevel=0.012),
            cylinder(0.5, 0.006, "polymer", at=(0, 0.702, 0), rot=(90, 0, 0), sides=40)]


def casing():
    """A spent rifle or pistol case: the body, the shoulder and the open neck."""
    return [cylinder(0.0055, 0.026, "brass", at=(0, 0, 0), sides=10),
            cylinder(0.0055, 0.006, "brass", at=(0, 0, 0.016), sides=10, radius2=0.0035),
            tube(0.0035, 0.0028, 0.008, "brass", at=(0, 0, 0.023), sides=10)]


def round_of(kind):
    """A cartridge held in the off hand: a shotgun shell, a rifle round, a launcher grenade."""
    if kind == "shell":
        return [cylinder(0.0105, 0.055, "shell", at=(0, 0, 0.0), sides=12),
                cylinder(0.011, 0.014, "brass", at=(0, 0, -0.03), sides=12)]
    if kind == "grenade":
        return [cylinder(0.02, 0.05, "brass", sides=12), sphere(0.02, "olive", at=(0, 0, 0.03))]
    return [cylinder(0.007, 0.06, "brass", sides=10),
            cylinder(0.0045, 0.03, "blued", at=(0, 0, 0.04), sides=10, radius2=0.001)]


RECIPES = {
    10002: {"receiver": (0.048, 0.06), "span": (-0.09, 0.15), "handguard": (0.15, 0.32), "guard": "wood",
            "guard_r": 0.024, "furniture": "wood", "barrel": 0.5, "brake": "ak", "gas_tube": True,
            "sight": "irons", "stock": "wood", "stock_end": -0.33, "mag": ("curved", 0.07, (0.03, 0.19, 0.065)),
            "bend": 0.07, "mag_surface": "polymer"},
    10003: {"receiver": (0.045, 0.055), "span": (-0.1, 0.12), "handguard": (0.12, 0.26), "guard": "round",
            "guard_r": 0.024, "barrel": 0.33, "sight": "irons", "stock": "folding", "stock_end": -0.27,
            "mag": ("curved", 0.06, (0.026, 0.16, 0.05)), "bend": 0.03},
    10004: {"receiver": (0.046, 0.07), "span": (-0.1, 0.14), "handguard": (0.18, 0.32), "guard": "pump",
            "guard_r": 0.024, "barrel": 0.6, "barrel_r": 0.011, "tube_mag": True, "sight": "ghost",
            "stock": "skeleton", "stock_end": -0.34, "bore": 0.04},
    10005: {"receiver": (0.05, 0.07), "span": (-0.1, 0.16), "handguard": (0.16, 0.27), "guard": "rail",
            "guard_r": 0.024, "barrel": 0.34, "sight": "dot", "stock": "folding", "stock_end": -0.28,
            "mag": ("straight", 0.07, (0.026, 0.15, 0.045)), "lower": "polymer", "frame": "polymer"},
    10006: {"receiver": (0.046, 0.066), "span": (-0.1, 0.14), "handguard": (0.14, 0.33), "guard": "rail",
            "guard_r": 0.022, "barrel": 0.47, "brake": "flash", "sight": "dot", "stock": "collapsible",
            "stock_end": -0.32, "mag": ("curved", 0.06, (0.024, 0.16, 0.06)), "bend": 0.025},
    10007: {"receiver": (0.044, 0.072), "span": (-0.1, 0.13), "handguard": (0.17, 0.32), "guard": "pump",
            "guard_r": 0.025, "furniture": "wood", "barrel": 0.66, "barrel_r": 0.011, "tube_mag": True,
            "sight": "bead", "stock": "wood", "stock_end": -0.36, "bore": 0.04, "frame": "blued"},
    10009: {"receiver": (0.05, 0.07), "span": (-0.1, 0.17), "handguard": (0.17, 0.34), "guard": "rail",
            "guard_r": 0.024, "barrel": 0.5, "brake": "flash", "sight": "dot", "stock": "folding",
            "stock_end": -0.33, "mag": ("straight", 0.07, (0.026, 0.13, 0.065)), "frame": "tan", "lower": "polymer",
            "furniture": "polymer"},
    10010: {"receiver": (0.046, 0.06), "span": (-0.1, 0.17), "handguard": (0.17, 0.38), "guard": "wood",
            "guard_r": 0.022, "furniture": "wood", "barrel": 0.72, "brake": "flash", "gas_tube": True,
            "sight": "scope", "scope_len": 0.26, "stock": "skeleton", "stock_end": -0.36,
            "mag": ("curved", 0.08, (0.026, 0.12, 0.06)), "bend": 0.02, "bolt": True},
    10011: {"receiver": (0.06, 0.08), "span": (-0.12, 0.2), "handguard": (0.2, 0.36), "guard": "round",
            "guard_r": 0.03, "barrel": 0.5, "barrel_r": 0.013, "sight": "irons", "carry": True,
            "stock": "thick", "stock_end": -0.32, "mag": ("drum", 0.08, (0.05, 0.0, 0.16)), "bore": 0.045},
    10012: {"receiver": (0.06, 0.08), "span": (-0.12, 0.2), "handguard": (0.2, 0.34), "guard": "round",
            "guard_r": 0.028, "barrel": 0.62, "barrel_r": 0.012, "brake": "flash", "sight": "irons",
            "carry": True, "stock": "thick", "stock_end": -0.34, "mag": ("box", 0.09, (0.07, 0.1, 0.12)),
            "bipod": True, "bore": 0.045},
    10013: {"receiver": (0.046, 0.056), "span": (-0.12, 0.16), "handguard": (0.16, 0.4), "guard": "round",
            "guard_r": 0.026, "furniture": "olive", "barrel": 0.8, "barrel_r": 0.011, "brake": "flash",
            "sight": "scope", "scope_len": 0.34, "scope_r": 0.025, "stock": "thick", "stock_end": -0.38,
            "mag": ("straight", 0.06, (0.024, 0.07, 0.06)), "bolt": True},
    10016: {"receiver": (0.06, 0.08), "span": (-0.14, 0.24), "handguard": (0.24, 0.42), "guard": "round",
            "guard_r": 0.034, "barrel": 0.9, "barrel_r": 0.013, "brake": "big", "sight": "scope",
            "scope_len": 0.34, "scope_r": 0.027, "stock": "thick", "stock_end": -0.4,
            "mag": ("straight", 0.08, (0.034, 0.1, 0.08)), "bipod": True, "bolt": True, "bore": 0.045},
}


def build(index):
    if index == 10000:
        return pistol()
    if index == 10001:
        return pistol(heavy=True)
    if index == 10008:
        return p90()
    if index == 10014:
        return m32()
    if index == 10015:
        return rpg()
    return long_gun(RECIPES[index])
