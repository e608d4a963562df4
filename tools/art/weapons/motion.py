"""The first-person clips. Each clip is a function of time giving a `Pose`: the whole view's
sway or kick, the weapon's place in front of the eye, how far the action has travelled, where
the off hand is (on the weapon or free) and what it holds. `frames` turns a pose into every
node's matrix in the eye's space (the game's axes), the arms reaching their hands by two-bone
inverse kinematics from fixed shoulders."""
import math

from mathutils import Matrix, Vector

import arms
from shapes import euler

# The left shoulder sits low and near enough that the off hand reaches the handguard with the
# elbow bent down and out: the forearm comes in from the lower left, below the barrel.
SHOULDER = {1: Vector((0.22, -0.38, 0.0)), -1: Vector((-0.24, -0.42, 0.08))}
ELBOW_POLE = {1: Vector((0.7, -1.0, -0.3)), -1: Vector((-0.8, -1.0, -0.2))}
HIDDEN = Matrix.Translation((0, -1.5, 0)) @ Matrix.Scale(0.001, 4)


def smooth(a, b, t):
    """0 before a, 1 after b, eased in and out between."""
    if b <= a:
        return 1.0 if t >= b else 0.0
    x = min(max((t - a) / (b - a), 0.0), 1.0)
    return x * x * (3 - 2 * x)


def mix(a, b, w):
    return tuple(x + (y - x) * w for x, y in zip(a, b))


def track(keys, t):
    """A smooth path through (time, value) keys: eased between each pair."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t <= t1:
            return mix(v0, v1, smooth(t0, t1, t))
    return keys[-1][1]


def trs(pos, rot):
    return Matrix.Translation(Vector(pos)) @ euler(*rot)


class Pose:
    def __init__(self, rig):
        self.view = ((0, 0, 0), (0, 0, 0))
        self.gun = rig.hip
        self.action = 0.0
        self.mag = 0.0           # 0 seated, 1 in the off hand
        self.hand = 0.0          # 0 on the weapon, 1 at `free`
        self.free = ((-0.2, -0.4, 0.1), (0, 0, 0))
        self.holds = None        # "Knife", "Grenade", "Round" or None
        self.rocket = 0.0        # 0 in the tube, 1 in the off hand


class Rig:
    """What the clips need of a weapon: its build, class and reload type, and its two poses."""

    def __init__(self, build, cls, reload_type):
        self.b = build
        self.cls = cls
        self.reload = reload_type
        # Scoped rifles sit lower and further out, so the scope does not fill the upper right.
        hips = {"pistol": (0.085, -0.1, 0.35), "rpg": (0.13, -0.16, 0.2), "launcher": (0.12, -0.15, 0.3),
                "sniper": (0.11, -0.18, 0.37), "shotgun": (0.115, -0.15, 0.3)}
        self.hip = (hips.get(cls, (0.115, -0.145, 0.3)), (0, -1.0, 0))
        self.ads = ((0.0, -build.sight, build.eye), (0, 0, 0))
        kicks = {"pistol": (0.025, 7), "rifle": (0.018, 2.5), "smg": (0.012, 1.8), "shotgun": (0.045, 9),
                 "sniper": (0.05, 8), "launcher": (0.04, 6), "rpg": (0.06, 5)}
        self.kick = kicks.get(cls, (0.02, 3))


def _hip_sway(rig, t, length, amount=1.0):
    a = 2 * math.pi * t / length
    return ((0.0018 * math.sin(a) * amount, 0.0025 * math.sin(2 * a) * amount, 0),
            (0.35 * math.sin(a) * amount, 0.25 * math.cos(a) * amount, 0.4 * math.sin(a) * amount))


def idle(rig, t, length):
    p = Pose(rig)
    p.view = _hip_sway(rig, t, length)
    return p


def walk(rig, t, length):
    p = Pose(rig)
    a = 2 * math.pi * t / length
    p.view = ((0.009 * math.sin(a), 0.006 * math.cos(2 * a) - 0.003, 0),
              (0.8 * math.cos(2 * a), 1.2 * math.sin(a), 1.8 * math.sin(a)))
    return p


def take_out(rig, t, length):
    p = Pose(rig)
    w = smooth(0, length, t)
    settle = math.sin(min(t / length, 1) * math.pi) * 0.01
    p.view = (mix((0.04, -0.28, -0.06), (0, settle * 0.3, 0), w), mix((55, -10, 25), (0, 0, 0), w))
    return p


def _kick(rig, t, length, scale=1.0):
    back, rise = rig.kick
    peak = min(0.03, length * 0.25)
    if t <= peak:
        w = smooth(0, peak, t)
    else:
        w = 1 - smooth(peak, min(length, peak + 0.22), t)
    return ((0, 0.004 * w * scale, -back * w * scale), (-rise * w * scale, 0.4 * w * scale, 0.8 * w * scale))


def fire(rig, t, length):
    p = Pose(rig)
    p.view = _kick(rig, t, length)
    if rig.cls == "pistol":
        p.action = 1 - smooth(0.015, min(length, 0.09), t) if t > 0.015 else smooth(0, 0.015, t)
    if rig.reload == "SHOTGUN_BULLET" and length > 0.5:  # pump after the shot
        p.action = track([(0.22, (0,)), (0.36, (1,)), (0.5, (0,))], t)[0]
    if rig.reload == "SNIPER_BULLET" and length > 0.6:  # work the bolt after the shot
        p.hand = track([(0.2, (0,)), (0.32, (1,)), (0.78, (1,)), (0.92, (0,))], t)[0]
        p.free = (_bolt_hand(rig, track([(0.35, (0,)), (0.5, (1,)), (0.62, (1,)), (0.75, (0,))], t)[0]))
        p.action = track([(0.35, (0,)), (0.5, (1,)), (0.62, (1,)), (0.75, (0,))], t)[0]
    return p


def zoom_move(rig, t, length, inward):
    p = Pose(rig)
    w = smooth(0, length, t)
    if not inward:
        w = 1 - w
    p.gun = (mix(rig.hip[0], rig.ads[0], w), mix(rig.hip[1], rig.ads[1], w))
    return p


def zoom_idle(rig, t, length):
    p = Pose(rig)
    p.gun = rig.ads
    p.view = _hip_sway(rig, t, length, 0.4)
    return p


def zoom_fire(rig, t, length):
    p = Pose(rig)
    p.gun = rig.ads
    p.view = _kick(rig, t, length, 0.6)
    return p


def _tilted(rig, w, roll=24, pitch=-12, shift=(-0.03, 0.03, -0.02)):
    (x, y, z), (rx, ry, rz) = rig.hip
    return ((x + shift[0] * w, y + shift[1] * w, z + shift[2] * w), (rx + pitch * w, ry - 8 * w, rz + roll * w))


def _seat_in_view(rig, gun, lift=0.0):
    """Where the magazine seat is, in the view's space, for a gun placement."""
    sx, sy, sz = rig.b.mag_seat
    return trs(*gun) @ Vector((sx, sy - lift, sz))


def magazine_reload(rig, t, length):
    p = Pose(rig)
    f = t / length
    tilt = track([(0, (0,)), (0.14, (1,)), (0.86, (1,)), (1.0, (0,))], f)[0]
    bump = track([(0.7, (0,)), (0.74, (1,)), (0.8, (0,))], f)[0]
    p.gun = _tilted(rig, tilt)
    (gx, gy, gz), rot = p.gun
    p.gun = ((gx, gy + 0.012 * bump, gz), rot)
    seat = _seat_in_view(rig, p.gun, 0.06)
    below = (seat.x - 0.05, -0.55, seat.z - 0.05)
    under = (seat.x, seat.y, seat.z)
    hand_rot = (10, 20, 80)
    keys = [(0.06, (seat.x - 0.02, seat.y - 0.1, seat.z)), (0.2, under), (0.26, under), (0.42, below),
            (0.56, below), (0.7, (seat.x, seat.y - 0.03, seat.z)), (0.76, under), (0.8, under)]
    p.hand = track([(0.04, (0,)), (0.16, (1,)), (0.8, (1,)), (0.9, (0,))], f)[0]
    p.free = (track(keys, f), hand_rot)
    p.mag = 1.0 if 0.24 < f < 0.77 else 0.0
    if rig.cls == "pistol" or rig.b.nodes["Action"]:
        rack = track([(0.8, (0,)), (0.86, (1,)), (0.9, (0,))], f)[0]
        p.action = rack if rig.cls == "pistol" else rack * 0.8
    if rig.reload == "ROCKET_LAUNCHER_BULLET":
        p.mag = 0.0
        p.rocket = 1.0 if f < 0.8 else 0.0
        front = trs(*p.gun) @ Vector(rig.b.mag_seat)
        keys = [(0.08, (front.x - 0.15, -0.2, front.z - 0.2)), (0.3, (front.x - 0.1, -0.6, front.z - 0.3)),
                (0.5, (front.x - 0.1, -0.5, front.z - 0.25)), (0.7, (front.x - 0.04, front.y - 0.06, front.z - 0.28)),
                (0.8, (front.x - 0.03, front.y - 0.05, front.z - 0.19))]
        p.free = (track(keys, f), (0, 0, 70))
        p.hand = track([(0.04, (0,)), (0.12, (1,)), (0.82, (1,)), (0.95, (0,))], f)[0]
    return p


def _port_hand(rig, gun, away):
    port = trs(*gun) @ Vector(rig.b.port)
    return ((port.x - 0.035 - 0.04 * away, port.y - 0.05 - 0.12 * away, port.z - 0.05 - 0.02 * away), (20, 40, 100))


def _bolt_hand(rig, open_):
    bx = rig.b.port
    travel = Vector(rig.b.action_travel) * open_
    spot = trs(*rig.hip) @ Vector((bx[0] + 0.05, bx[1] - 0.02, bx[2] - 0.02 + travel.z))
    return ((spot.x, spot.y - 0.04, spot.z - 0.07), (-20, 10, 30))


def shell_reload(rig, part):
    """Shotguns and bolt rifles load one round at a time: `Reload_1` opens (tilt the weapon, the
    bolt back), `Reload_2` pushes one round in, `Reload_3` closes (the pump or bolt forward)."""
    bolt = rig.reload == "SNIPER_BULLET"
    roll = 24 if bolt else -30

    def clip(t, length):
        p = Pose(rig)
        f = t / length
        if part == 1:
            tilt = smooth(0, 0.8, f)
            p.hand = smooth(0.0, 0.6, f)
            if bolt:
                p.action = smooth(0.45, 0.8, f)
                p.free = _bolt_hand(rig, p.action) if f < 0.8 else _port_hand(rig, _tilted(rig, tilt, roll), 1)
            else:
                p.free = _port_hand(rig, _tilted(rig, tilt, roll), 1)
        elif part == 2:
            tilt = 1
            p.hand = 1
            push = track([(0, (1,)), (0.35, (0,)), (0.6, (0,)), (1, (1,))], f)[0]
            p.free = _port_hand(rig, _tilted(rig, 1, roll), push)
            p.holds = "Round" if f < 0.55 else None
            p.action = 1.0 if bolt else 0.0
        else:
            tilt = 1 - smooth(0.3, 1, f)
            p.hand = 1 - smooth(0.4, 0.9, f)
            if bolt:
                p.action = 1 - smooth(0.1, 0.4, f)
                p.free = _bolt_hand(rig, p.action)
            else:
                p.action = track([(0.45, (0,)), (0.65, (1,)), (0.85, (0,))], f)[0]
                p.free = _port_hand(rig, _tilted(rig, tilt, roll), 1)
        p.gun = _tilted(rig, tilt, roll)
        return p
    return clip


def _aim(fingers, knuckles):
    """The game's Euler degrees of a hand whose fingers point along `fingers` and whose knuckle
    line (thumb side) runs along `knuckles`."""
    e = _look(Vector(fingers), Vector(knuckles)).to_euler("ZXY")
    return tuple(math.degrees(a) for a in e)


def knife_attack(rig, t, length):
    """The off hand draws the knife up to the right, slashes it down across the middle of the
    view (at 0.2 s) with the blade's flat to the eye, and follows through to the lower left."""
    p = Pose(rig)
    f = t / length
    down = track([(0, (0,)), (0.15, (1,)), (0.7, (1,)), (1.0, (0,))], f)[0]
    (x, y, z), (rx, ry, rz) = rig.hip
    p.gun = ((x + 0.05 * down, y - 0.12 * down, z - 0.06 * down), (rx + 30 * down, ry - 10 * down, rz - 15 * down))
    p.hand = track([(0, (0,)), (0.08, (1,)), (0.85, (1,)), (1.0, (0,))], f)[0]
    p.free = (track([(0.0, (-0.3, -0.5, 0.1)), (0.12, (0.17, -0.1, 0.44)), (0.22, (0.09, -0.1, 0.48)),
                     (0.34, (-0.01, -0.17, 0.5)), (0.5, (-0.16, -0.3, 0.42)), (0.85, (-0.3, -0.5, 0.1))], f),
              track([(0.0, _aim((0, 0.3, 1), (0.2, 1, 0))), (0.12, _aim((0.45, 0.2, 1), (-0.25, 1, 0.1))),
                     (0.22, _aim((0.5, 0.5, 1), (-0.7, 1, 0.2))), (0.34, _aim((0.6, 0.6, 1), (-1, 0.6, 0.3))),
                     (0.5, _aim((0.5, 0.7, 1), (-1, 0.2, 0.3))), (0.85, _aim((0.3, 0.3, 1), (-1, 0, 0)))], f))
    p.holds = "Knife" if 0.06 < f < 0.9 else None
    return p


def grenade_throw(rig, t, length):
    p = Pose(rig)
    f = t / length
    down = track([(0, (0,)), (0.15, (1,)), (0.7, (1,)), (1.0, (0,))], f)[0]
    (x, y, z), (rx, ry, rz) = rig.hip
    p.gun = ((x + 0.06 * down, y - 0.14 * down, z - 0.06 * down), (rx + 35 * down, ry - 10 * down, rz - 10 * down))
    p.hand = track([(0, (0,)), (0.08, (1,)), (0.85, (1,)), (1.0, (0,))], f)[0]
    p.free = (track([(0.0, (-0.25, -0.5, 0.1)), (0.22, (-0.1, -0.12, 0.28)), (0.36, (-0.2, -0.02, 0.2)),
                     (0.46, (-0.04, -0.02, 0.5)), (0.7, (-0.1, -0.5, 0.3))], f),
              track([(0.0, (0, 0, 60)), (0.22, (-10, 0, 70)), (0.36, (-50, 0, 80)), (0.46, (30, 0, 70)),
                     (0.7, (60, 0, 60))], f))
    p.holds = "Grenade" if 0.06 < f < 0.43 else None
    return p


# ---- poses to node matrices ----

def _look(forward, up):
    z = forward.normalized()
    x = up.cross(z).normalized()
    y = z.cross(x)
    m = Matrix((x, y, z)).transposed().to_4x4()
    return m


def _ik(side, wrist, elbow_hint):
    s = SHOULDER[side]
    a, b = arms.UPPER_ARM, arms.FOREARM
    d = wrist - s
    dist = min(max(d.length, abs(a - b) + 1e-3), a + b - 1e-3)
    axis = d.normalized()
    x = (a * a - b * b + dist * dist) / (2 * dist)
    h = math.sqrt(max(a * a - x * x, 0.0))
    pole = elbow_hint - axis * elbow_hint.dot(axis)
    elbow = s + axis * x + pole.normalized() * h
    fore = _look(wrist - elbow, Vector((0, 1, 0)))
    fore.translation = wrist
    upper = _look(elbow - s, Vector((0, 1, 0)))
    upper.translation = elbow
    return fore, upper


def _grip_frame(side, at, fingers, knuckles):
    """A hand whose closed fist holds `at`, fingers pointing along `fingers`, knuckle line along
    `knuckles`."""
    rot = _look(fingers, knuckles)
    hole = rot.to_3x3() @ Vector(arms.grip_hole(side))
    m = rot.copy()
    m.translation = Vector(at) - hole
    return m


def _blend(a, b, w):
    if w <= 0:
        return a
    if w >= 1:
        return b
    qa, qb = a.to_quaternion(), b.to_quaternion()
    m = qa.slerp(qb, w).to_matrix().to_4x4()
    m.translation = a.translation.lerp(b.translation, w)
    return m


class Frames:
    """The fixed parts of a weapon's hold, worked out once: hands on the grips, the magazine
    held in the fist, the knife and grenade in the fist."""

    def __init__(self, rig):
        self.rig = rig
        b = rig.b
        rake = math.radians(16)
        grip_axis = Vector((0, math.cos(rake), -math.sin(rake)))
        self.right = _grip_frame(1, (0, -0.045, -0.01), Vector((0, 0, 1)), grip_axis)
        ox, oy, oz = b.off_hand
        if rig.cls == "pistol":
            self.left = _grip_frame(-1, (ox - 0.012, oy - 0.015, oz + 0.004), Vector((0.5, 0.0, 1)), grip_axis)
        else:
            # Palm under the handguard, fingers up its right side, thumb along the left: the wrist
            # hangs below and left of the barrel.
            up = math.radians(b.off_up)
            fingers = Vector((math.cos(up), math.sin(up), 0.35))
            self.left = _grip_frame(-1, (ox, oy, oz), fingers, Vector((0, 0, 1)))
        self.in_fist = {
            "Knife": _look(Vector((0, 1, 0)), Vector((0, 0, -1))),
            "Grenade": Matrix.Translation(Vector(arms.grip_hole(-1)) + Vector((0.01, 0, 0.005))),
            "Round": Matrix.Translation(Vector(arms.grip_hole(-1)) + Vector((0.0, 0.03, 0.0))) @ euler(-90, 0, 0),
        }
        self.in_fist["Knife"].translation = Vector(arms.grip_hole(-1))
        self.mag_in_fist = Matrix.Translation(Vector(arms.grip_hole(-1)) + Vector((0.02, 0.02, 0.0))) @ \
            Matrix.Translation(-Vector(b.mag_seat) + Vector((0, -0.03, 0)))
        self.rocket_in_fist = Matrix.Translation(Vector(arms.grip_hole(-1)) + Vector((0.0, 0.045, 0.0)))

    def world(self, pose):
        rig, b = self.rig, self.rig.b
        view = trs(*pose.view)
        gun = view @ trs(*pose.gun)
        action = gun @ Matrix.Translation(Vector(b.action_travel) * pose.action)
        out = {"View": view, "Gun": gun, "Action": action, "Muzzle": gun @ Matrix.Translation(b.muzzle),
               "Sight": gun @ Matrix.Translation((0, b.sight, 0)), "Port": gun @ Matrix.Translation(b.port)}
        out["Hand_R"] = gun @ self.right
        on_gun = (action if (b.action_travel[2] < -0.075 and rig.reload == "SHOTGUN_BULLET") else gun) @ self.left
        free = view @ trs(*pose.free)
        out["Hand_L"] = _blend(on_gun, free, pose.hand)
        out["Mag"] = out["Hand_L"] @ self.mag_in_fist if pose.mag >= 1 else gun
        if rig.reload == "ROCKET_LAUNCHER_BULLET":
            tube = gun @ Matrix.Translation(Vector(b.mag_seat))
            out["Rocket"] = out["Hand_L"] @ self.rocket_in_fist @ euler(-90, 0, 0) if pose.rocket >= 1 else tube
        for name in ("Knife", "Grenade", "Round"):
            out[name] = out["Hand_L"] @ self.in_fist[name] if pose.holds == name else out["Hand_L"] @ HIDDEN
        for side, hand in ((1, "Hand_R"), (-1, "Hand_L")):
            suffix = "_R" if side > 0 else "_L"
            fore, upper = _ik(side, out[hand].translation, ELBOW_POLE[side])
            out["Forearm" + suffix] = fore
            out["Arm" + suffix] = upper
        return out


CLIP_FUNCS = {
    "Idle": idle, "Walk": walk, "Take_Out": take_out, "Fire": fire,
    "Zoom_In": lambda r, t, l: zoom_move(r, t, l, True), "Zoom_Out": lambda r, t, l: zoom_move(r, t, l, False),
    "Zoom_Idle": zoom_idle, "Zoom_Fire": zoom_fire, "Reload": magazine_reload,
    "Knife_Attack": knife_attack, "Grenade": grenade_throw,
}


def clip_function(rig, name):
    if name.startswith("Reload_"):
        fn = shell_reload(rig, int(name[-1]))
        return lambda r, t, l: fn(t, l)
    return CLIP_FUNCS[name]
