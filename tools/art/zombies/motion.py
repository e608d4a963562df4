"""The clips, keyframed on the armature: every clip is the kind's stance (upright and slumped, or
on all fours for the crawler) plus the clip's own motion, sampled at every frame so that each
clip sets every bone and plays the same in any engine.

Angles are degrees about the armature's axes, applied in each bone's parent frame:
x > 0 leans the trunk forward and swings a hanging limb back (so arms raise forward with x < 0,
knees bend with x > 0 on the shin, elbows with x < 0 on the forearm); y > 0 tilts towards the
zombie's left (+x), so an arm swings out with y < 0 on the left, y > 0 on the right; z turns.
Hips may also move: "root" is an offset in metres."""
import math

import bpy
from mathutils import Euler, Vector

FPS = 20


def out(side, deg):
    return -deg if side == "L" else deg


def other(side):
    return "R" if side == "L" else "L"


def wave(phase, shift=0.0):
    return math.sin(2 * math.pi * (phase + shift))


def add(*poses):
    total = {}
    for p in poses:
        for bone, v in p.items():
            a = total.get(bone, (0.0, 0.0, 0.0))
            total[bone] = tuple(x + y for x, y in zip(a, v))
    return total


def scale(pose, f):
    return {b: tuple(x * f for x in v) for b, v in pose.items()}


def stance(k):
    if k["idle"] == 3:
        return crawl_stance(k)
    h = k["hunch"]
    return {"Spine": (6 + 20 * h, 0, 0), "Chest": (6 + 25 * h, 0, 0), "Neck": (4 - 30 * h, 0, 0),
            "Head": (2 - 25 * h, 4, 0), "Jaw": (8, 0, 0),
            "Shoulder_L": (4, 0, 0), "Shoulder_R": (4, 0, 0),
            "UpperArm_L": (-8, out("L", 4), 0), "UpperArm_R": (-6, out("R", 4), 0),
            "Forearm_L": (-18, 0, 0), "Forearm_R": (-14, 0, 0), "Hand_L": (-10, 0, 0), "Hand_R": (-10, 0, 0),
            "Thigh_L": (-4, out("L", 2), 0), "Thigh_R": (-2, out("R", 2), 0), "Shin_L": (8, 0, 0),
            "Shin_R": (6, 0, 0), "Foot_L": (-4, 0, 0), "Foot_R": (-4, 0, 0), "root": (0, 0, -0.015)}


def crawl_stance(k):
    """On all fours: the trunk pitched down, knees on the ground, hands planted ahead."""
    drop = k["leg"] * 0.45
    return {"Hips": (62, 0, 0), "Spine": (12, 0, 0), "Chest": (6, 0, 0), "Neck": (-40, 0, 0), "Head": (-35, 0, 0),
            "Jaw": (14, 0, 0), "UpperArm_L": (-70, out("L", 8), 0), "UpperArm_R": (-70, out("R", 8), 0),
            "Forearm_L": (-6, 0, 0), "Forearm_R": (-6, 0, 0), "Hand_L": (-40, 0, 0), "Hand_R": (-40, 0, 0),
            "Thigh_L": (-100, out("L", 10), 0), "Thigh_R": (-100, out("R", 10), 0), "Shin_L": (100, 0, 0),
            "Shin_R": (100, 0, 0), "Foot_L": (20, 0, 0), "Foot_R": (20, 0, 0), "root": (0, 0.1, -drop)}


# --- loops: a pose for a phase 0..1 ------------------------------------------------------------

def idle1(k, p):
    b = wave(p)
    return {"Spine": (1.5 * b, 0, 0), "Chest": (2.5 * b, 0, 1.5 * wave(p, 0.2)), "Neck": (2 * b, 0, 0),
            "Head": (3 * wave(p, 0.1), 3 * wave(p, 0.3), 6 * wave(p, 0.15)), "Jaw": (5 + 5 * wave(p, 0.25), 0, 0),
            "UpperArm_L": (2 * wave(p, 0.1), out("L", 2 * b), 0), "UpperArm_R": (2 * wave(p, 0.4), out("R", 2 * b), 0),
            "root": (0, 0, -0.006 * b)}


def idle2(k, p):
    b = wave(p)
    lazy = "L" if k["seed"] % 2 else "R"
    return {"Spine": (2 * b, 4 * wave(p, 0.1), 0), "Chest": (3 * b, 3 * wave(p, 0.15), 4 * wave(p, 0.3)),
            "Neck": (6, 10 + 4 * wave(p, 0.2), 0), "Head": (4 * wave(p, 0.05), 14 + 6 * wave(p, 0.25), 8 * wave(p, 0.4)),
            "Jaw": (14 + 6 * wave(p, 0.3), 0, 0),
            f"UpperArm_{lazy}": (6 * wave(p, 0.3), out(lazy, 3), 0), f"Forearm_{lazy}": (10, 0, 0),
            f"UpperArm_{other(lazy)}": (-25 + 5 * wave(p, 0.1), out(other(lazy), 8), 0),
            f"Forearm_{other(lazy)}": (-25, 0, 0),
            "Thigh_L": (-3, 0, 0), "Shin_L": (5, 0, 0), "root": (0.01 * wave(p, 0.1), 0, -0.01 * b)}


def idle3(k, p):
    b = wave(p)
    return {"Hips": (2 * b, 0, 0), "Spine": (3 * b, 0, 2 * wave(p, 0.2)), "Chest": (2 * b, 0, 0),
            "Neck": (4 * wave(p, 0.1), 0, 10 * wave(p, 0.3)), "Head": (6 * wave(p, 0.2), 10 * wave(p, 0.45), 12 * wave(p, 0.35)),
            "Jaw": (10 + 8 * wave(p, 0.5), 0, 0), "root": (0, 0, -0.015 * b)}


def walk(k, p, stride, knee, arm_fwd, arm_swing, bob, lean, twist):
    s, s2 = wave(p), wave(p, 0.25)
    pose = {"Spine": (lean, 0, twist * s), "Chest": (lean * 0.5, 2 * s, twist * s),
            "Neck": (0, -3 * s, -twist * s * 0.8), "Head": (3 * wave(p * 2), 0, -twist * s),
            "Jaw": (6 + 6 * abs(s2), 0, 0), "root": (0, 0, -bob * abs(s2) + bob * 0.5)}
    for side, sign in (("L", 1), ("R", -1)):
        phase = s * sign
        lift = max(0.0, wave(p, 0.25 if side == "L" else 0.75))
        pose[f"Thigh_{side}"] = (-stride * phase - knee * 0.35 * lift, 0, 0)
        pose[f"Shin_{side}"] = (knee * lift + 5, 0, 0)
        pose[f"Foot_{side}"] = (-10 * lift + 6 * phase, 0, 0)
        pose[f"UpperArm_{side}"] = (-arm_fwd + arm_swing * phase, out(side, 4), 0)
        pose[f"Forearm_{side}"] = (-10 - arm_swing * 0.5 * max(0.0, -phase), 0, 0)
    return pose


def move1(k, p):
    pose = walk(k, p, 22, 35, 62, 10, 0.03, 6, 5)
    pose["UpperArm_R"] = (-48 + 8 * wave(p), out("R", 6), 0)  # one arm reaches, one lags
    return pose


def move2(k, p):
    """A shamble: the lame leg drags stiff, the trunk lurches over the good one."""
    lame = k["limp"] or "R"
    good = other(lame)
    pose = walk(k, p, 18, 30, 20, 14, 0.045, 10, 4)
    s = wave(p)
    pose[f"Thigh_{lame}"] = (-6 * s * (1 if lame == "L" else -1) - 4, out(lame, 6), 8)
    pose[f"Shin_{lame}"] = (6, 0, 0)
    pose[f"Foot_{lame}"] = (12, 0, 10)
    pose["Spine"] = (10, (8 if good == "L" else -8) * (0.5 + 0.5 * wave(p, 0.25)), 4 * s)
    pose["Neck"] = (4, (10 if good == "L" else -10), 0)
    pose[f"UpperArm_{good}"] = (-70 + 6 * s, out(good, 6), 0)
    pose[f"UpperArm_{lame}"] = (8 * wave(p, 0.3), out(lame, 2), 0)
    return pose


def move3(k, p):
    pose = walk(k, p, 42, 80, 10, 42, 0.05, 18, 8)
    for side in ("L", "R"):
        pose[f"Forearm_{side}"] = (-70, 0, 0)
    pose["Neck"] = (-12, 0, 0)
    return pose


def move4(k, p):
    """The crawl: left arm with right leg, then the other pair."""
    s = wave(p)
    pose = {"Hips": (0, 0, 6 * s), "Spine": (0, 3 * wave(p, 0.25), -6 * s), "Chest": (0, 0, -4 * s),
            "Neck": (4 * wave(p * 2), 0, 6 * s), "Head": (0, 0, 6 * s), "Jaw": (10 + 10 * abs(wave(p, 0.1)), 0, 0),
            "root": (0, 0, 0.02 * abs(wave(p, 0.25)))}
    for side, sign in (("L", 1), ("R", -1)):
        ph = s * sign
        lift = max(0.0, wave(p, 0.25 if side == "L" else 0.75))
        pose[f"UpperArm_{side}"] = (-28 * ph - 10 * lift, 0, 0)
        pose[f"Forearm_{side}"] = (-20 * lift, 0, 0)
        pose[f"Thigh_{other(side)}"] = (-22 * ph, 0, 0)
        pose[f"Shin_{other(side)}"] = (-15 * max(0.0, -ph), 0, 0)
    return pose


def move5(k, p):
    """A lumber: heavy stomps, the trunk rolling over each planted leg, arms hanging."""
    pose = walk(k, p, 20, 28, 8, 16, 0.05, 8, 3)
    s = wave(p)
    pose["Spine"] = (12, -7 * s, 3 * s)
    pose["Chest"] = (6, -5 * s, 3 * s)
    pose["Neck"] = (-6, 5 * s, 0)
    for side in ("L", "R"):
        pose[f"UpperArm_{side}"] = (pose[f"UpperArm_{side}"][0], out(side, 14), 0)
        pose[f"Forearm_{side}"] = (-20, 0, 0)
    return pose


def move6(k, p):
    pose = walk(k, p, 55, 100, 20, 60, 0.06, 28, 10)
    for side in ("L", "R"):
        pose[f"Forearm_{side}"] = (-55, 0, 0)
        pose[f"Hand_{side}"] = (-25, 0, 0)
    pose["Neck"] = (-20, 0, 0)
    pose["Head"] = (-10, 0, 0)
    pose["Jaw"] = (26, 0, 0)
    return pose


LOOPS = {"idle1": idle1, "idle2": idle2, "idle3": idle3, "move1": move1, "move2": move2, "move3": move3,
         "move4": move4, "move5": move5, "move6": move6}


# --- one-shots: key poses at times, eased between -----------------------------------------------

def attack1(k, t):
    """A claw swipe: the right arm draws back over the shoulder, then rakes down across."""
    rest = {}
    back = {"Spine": (-6, 0, -18), "Chest": (-4, 0, -16), "Head": (-8, 0, 10), "Jaw": (4, 0, 0),
            "UpperArm_R": (-150, out("R", 30), 0), "Forearm_R": (-50, 0, 0), "Hand_R": (20, 0, 0),
            "UpperArm_L": (-55, 0, 0), "Thigh_R": (10, 0, 0), "Thigh_L": (-12, 0, 0), "Shin_L": (8, 0, 0)}
    rake = {"Spine": (16, 0, 22), "Chest": (12, 0, 18), "Head": (-4, 0, -12), "Jaw": (26, 0, 0),
            "UpperArm_R": (-80, out("R", -35), 0), "Forearm_R": (-12, 0, 0), "Hand_R": (-20, 0, 0),
            "UpperArm_L": (-30, out("L", 10), 0), "Thigh_L": (-26, 0, 0), "Shin_L": (18, 0, 0),
            "Thigh_R": (14, 0, 0), "root": (0, -0.06, -0.03)}
    # A slow draw back, then a rake much faster than it, so the strike reads.
    return [(0, rest), (t - 0.12, back), (t, rake), (t + 0.1, scale(rake, 0.9)), (1.0, rest)]


def crouch(k, bow, squat):
    """The trunk bowed `bow` degrees at the hips and the knees bent by `squat`, the feet kept
    flat under the body: the hips sink as far as the bent legs shorten."""
    drop = (k["leg"] - 0.08) * (1 - math.cos(math.radians(squat)))
    return {"Hips": (bow, 0, 0), "Thigh_L": (-bow - squat, 0, 0), "Thigh_R": (-bow - squat, 0, 0),
            "Shin_L": (2 * squat, 0, 0), "Shin_R": (2 * squat, 0, 0), "Foot_L": (-squat, 0, 0), "Foot_R": (-squat, 0, 0),
            "root": (0, 0, -drop)}


def attack2(k, t):
    """A two-fisted slam: both arms rise high, then hammer down. A kind that stands tall over
    the player bows and crouches into it as far as its height needs (and shifts its hips back
    to keep its reach), so that at its reach its head and fists come down into the player's
    view instead of passing over it. The arms are aimed in the world, however far the trunk
    bows: degrees from hanging, -90 straight ahead, -180 straight up."""
    tall = min(1.0, max(0.0, k["head_over_eye"] / 1.4))
    bent = stance(k)["Spine"][0] + stance(k)["Chest"][0]
    rest = {}
    spine, chest, bow = -14 + 40 * tall, -10 + 24 * tall, 30 * tall
    raised = -165 - (bent + spine + chest + bow)
    up = add({"Spine": (spine, 0, 0), "Chest": (chest, 0, 0), "Head": (-16 - 30 * tall, 0, 0), "Jaw": (20, 0, 0),
              "UpperArm_L": (raised, out("L", -8), 0), "UpperArm_R": (raised, out("R", -8), 0),
              "Forearm_L": (-45, 0, 0), "Forearm_R": (-45, 0, 0),
              "Thigh_L": (-10, 0, 0), "Shin_L": (10, 0, 0), "root": (0, 0.04 + 0.15 * tall, 0.02)},
             crouch(k, bow, 45 * tall))
    spine, chest, bow = 30 - 10 * tall, 22 - 10 * tall, 25 * tall
    fist = -75 + 40 * tall - (bent + spine + chest + bow)
    down = add({"Spine": (spine, 0, 0), "Chest": (chest, 0, 0), "Neck": (-16 + 30 * tall, 0, 0),
                "Head": (-8 - 40 * tall, 0, 0), "Jaw": (30, 0, 0),
                "Shoulder_L": (0, 0, out("L", 12)), "Shoulder_R": (0, 0, out("R", 12)),
                "UpperArm_L": (fist, out("L", 20 + 20 * tall), 0), "UpperArm_R": (fist, out("R", 20 + 20 * tall), 0),
                "Forearm_L": (-50, 0, 0), "Forearm_R": (-50, 0, 0), "Hand_L": (-30, 0, 0), "Hand_R": (-30, 0, 0),
                "Thigh_L": (-20, 0, 0), "Shin_L": (10, 0, 0), "Shin_R": (10, 0, 0),
                "root": (0, -0.08 + 0.3 * tall, -0.06)},
               crouch(k, bow, 40 * tall))
    return [(0, rest), (t - 0.15, up), (t, down), (t + 0.15, scale(down, 0.92)), (1.3, rest)]


def attack3(k, t):
    """The crawler's pounce: it rears up off its hands onto its knees with its claws high over
    its head, cocks them further back, then rakes both down and forward at the player's chest, so
    that its head and claws come up into a standing player's view; then it drops back onto all
    fours. The rake is the fastest swing of the clip, and it lands at the strike."""
    legs = {"Thigh_L": (86, 0, 0), "Thigh_R": (86, 0, 0), "Shin_L": (-6, 0, 0), "Shin_R": (-6, 0, 0),
            "Foot_L": (-20, 0, 0), "Foot_R": (-20, 0, 0)}

    def reared(hips, spine, chest, arms, sideways, forearms, hands, jaw, root):
        pose = {"Hips": (hips, 0, 0), "Spine": (spine, 0, 0), "Chest": (chest, 0, 0), "Neck": (28, 0, 0),
                "Head": (24, 0, 0), "Jaw": (jaw, 0, 0), "root": root}
        for side in ("L", "R"):
            pose[f"UpperArm_{side}"] = (arms, out(side, sideways), 0)
            pose[f"Forearm_{side}"] = (forearms, 0, 0)
            pose[f"Hand_{side}"] = (hands, 0, 0)
        pose.update(legs)
        return pose

    rear = reared(-58, -10, -6, -95, -10, -40, 50, 24, (0, 0.02, 0.02))
    cocked = reared(-60, -12, -8, -135, -16, -15, 40, 30, (0, 0.04, 0.02))
    rake = reared(-56, -2, 2, -66, 16, 0, 25, 36, (0, 0, 0.04))
    return [(0, {}), (0.2, rear), (t - 0.1, cocked), (t, rake), (t + 0.12, scale(rake, 0.9)), (0.9, {})]


def attack4(k, t):
    """The spit: rear back with the throat swelling, then whip the head forward, jaw wide."""
    rest = {}
    rear = {"Spine": (-18, 0, 0), "Chest": (-14, 0, 0), "Neck": (-14, 0, 0), "Head": (-20, 0, 0), "Jaw": (0, 0, 0),
            "UpperArm_L": (10, out("L", 25), 0), "UpperArm_R": (10, out("R", 25), 0),
            "Forearm_L": (-20, 0, 0), "Forearm_R": (-20, 0, 0), "root": (0, 0.05, 0)}
    spit = {"Spine": (22, 0, 0), "Chest": (18, 0, 0), "Neck": (-14, 0, 0), "Head": (-12, 0, 0), "Jaw": (40, 0, 0),
            "UpperArm_L": (20, out("L", 35), 0), "UpperArm_R": (20, out("R", 35), 0),
            "Thigh_L": (-18, 0, 0), "Shin_L": (15, 0, 0), "root": (0, -0.05, -0.03)}
    return [(0, rest), (t - 0.1, rear), (t, spit), (t + 0.2, scale(spit, 0.9)), (1.2, rest)]


def flinch(direction):
    def clip(k, t=None):
        x, y, z = direction
        hit = {"Spine": (x * 0.6, y * 0.6, z), "Chest": (x, y, z), "Neck": (x * 0.6, y, 0), "Head": (x, y * 1.2, -z),
               "Jaw": (20, 0, 0), "UpperArm_L": (-25, out("L", 30), 0), "UpperArm_R": (-25, out("R", 30), 0),
               "Forearm_L": (-30, 0, 0), "Forearm_R": (-30, 0, 0), "root": (0, 0.05 if x < 0 else 0, -0.02)}
        return [(0, {}), (0.12, hit), (0.3, scale(hit, 0.4)), (0.6, {})]
    return clip


def fall(x, y, z, kneel=False):
    """A death: the legs give, the body topples (x back or forward, y to a side), and lies flat."""
    def clip(k, t=None):
        hip = k["leg"] + 0.06
        lie = hip - k["depth"] * 0.5
        buckle = {"Thigh_L": (-35, 0, 0), "Thigh_R": (-30, 0, 0), "Shin_L": (55, 0, 0), "Shin_R": (50, 0, 0),
                  "Spine": (15, 0, 0), "Head": (20, 0, 0), "Jaw": (25, 0, 0), "root": (0, 0, -hip * 0.25)}
        if kneel:
            buckle.update({"Thigh_L": (-80, 0, 0), "Thigh_R": (-80, 0, 0), "Shin_L": (90, 0, 0), "Shin_R": (90, 0, 0),
                           "root": (0, 0, -hip * 0.5)})
        down = {"Hips": (x, y, z), "Spine": (0, 0, 0), "Neck": (-10 if x > 0 else 10, 0, 25), "Head": (0, 0, 30),
                "Jaw": (30, 0, 0), "UpperArm_L": (15 if x < 0 else -15, out("L", 70), 0),
                "UpperArm_R": (25 if x < 0 else -25, out("R", 45), 0), "Forearm_L": (-30, 0, 0),
                "Forearm_R": (-10, 0, 0), "Thigh_L": (-10, out("L", 12), 0), "Thigh_R": (-25, out("R", 8), 0),
                "Shin_L": (10, 0, 0), "Shin_R": (30, 0, 0),
                "root": (0, 0.3 if x < 0 else -0.3 if x > 0 else 0, -lie)}
        settle = dict(down)
        settle["root"] = (down["root"][0], down["root"][1], -lie + 0.02)
        return [(0, None), (0.3, buckle), (0.7, down, True), (0.82, settle, True), (1.0, down, True)]
    return clip


SHOTS = {"attack1": attack1, "attack2": attack2, "attack3": attack3, "attack4": attack4,
         "damage1": flinch((-24, 0, 0)), "damage2": flinch((-6, 16, 12)), "damage3": flinch((-6, -16, -12)),
         "die1": fall(-88, 0, 0), "die2": fall(86, 0, 0), "die3": fall(-10, 84, 10), "die4": fall(-80, -12, 35),
         "die5": fall(84, 8, -20, kneel=True)}


def ease(a, b, f):
    f = f * f * (3 - 2 * f)
    return tuple(x + (y - x) * f for x, y in zip(a, b))


def shot_pose(keys, base, time):
    """The pose of a one-shot at `time`: keys are (time, pose) relative to the stance, or
    (time, pose, True) absolute; a pose of None is the stance itself."""
    full = []
    for key in keys:
        t, pose = key[0], key[1]
        absolute = len(key) > 2 and key[2]
        full.append((t, dict(pose) if absolute else add(base, pose or {})))
    for (t0, a), (t1, b) in zip(full, full[1:]):
        if t0 <= time <= t1:
            f = 0 if t1 == t0 else (time - t0) / (t1 - t0)
            return {bone: ease(a.get(bone, (0, 0, 0)), b.get(bone, (0, 0, 0)), f) for bone in set(a) | set(b)}
    return full[-1][1]


def key_clip(arm, name, length, pose_at):
    """One action with every bone's rotation (and the hips' offset) keyed at every frame."""
    action = bpy.data.actions.new("zombie_" + name)
    arm.animation_data.action = action
    frames = round(length * FPS)
    last = {}
    for f in range(frames + 1):
        pose = pose_at(f / frames)
        for pb in arm.pose.bones:
            pb.rotation_mode = "QUATERNION"
            rest = pb.bone.matrix_local.to_3x3()
            x, y, z = pose.get(pb.name, (0, 0, 0))
            world = Euler((math.radians(x), math.radians(y), math.radians(z)), "XYZ").to_matrix()
            q = (rest.inverted() @ world @ rest).to_quaternion()
            if pb.name in last and last[pb.name].dot(q) < 0:
                q.negate()
            last[pb.name] = q
            pb.rotation_quaternion = q
            pb.keyframe_insert("rotation_quaternion", frame=f)
            if pb.parent is None:
                pb.location = rest.inverted() @ Vector(pose.get("root", (0, 0, 0)))
                pb.keyframe_insert("location", frame=f)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = arm.animation_data.nla_tracks.new()
    track.name = action.name
    track.strips.new(action.name, 0, action)
    arm.animation_data.action = None
    return action


def make_clips(arm, k, lengths, strikes):
    bpy.context.scene.render.fps = FPS
    arm.animation_data_create()
    base = stance(k)
    for name in k["clips"]:
        length = lengths[name]
        if name in LOOPS:
            loop = LOOPS[name]
            key_clip(arm, name, length, lambda f, loop=loop: add(base, loop(k, f)))
        else:
            keys = SHOTS[name](k, strikes.get(name))
            key_clip(arm, name, length, lambda f, keys=keys, length=length: shot_pose(keys, base, f * length))


def pose_rest(arm):
    for pb in arm.pose.bones:
        pb.rotation_quaternion = (1, 0, 0, 0)
        pb.location = (0, 0, 0)
