"""A kind's skeleton of points: where its joints stand, how thick the body is at each, and the
bones that join them. The body mesh is grown from these points and the armature is built on the
same ones, so every bone lies inside the flesh it moves.

Blender axes: z up, the zombie faces -y, its left is +x. Units are the template's (metres before
the template's own scale)."""
import math
import random

# name: (head joint, tail joint, parent). Stable names: clips, the head hit part and the ragdoll
# address these.
BONES = [
    ("Hips", "Pelvis", "Waist", None),
    ("Spine", "Waist", "Ribcage", "Hips"),
    ("Chest", "Ribcage", "Neck", "Spine"),
    ("Neck", "Neck", "Skull", "Chest"),
    ("Head", "Skull", "Crown", "Neck"),
    ("Jaw", "Jaw_Hinge", "Chin", "Head"),
]
for _s in ("L", "R"):
    BONES += [
        (f"Shoulder_{_s}", "Ribcage_Top", f"Shoulder_{_s}", "Chest"),
        (f"UpperArm_{_s}", f"Shoulder_{_s}", f"Elbow_{_s}", f"Shoulder_{_s}"),
        (f"Forearm_{_s}", f"Elbow_{_s}", f"Wrist_{_s}", f"UpperArm_{_s}"),
        (f"Hand_{_s}", f"Wrist_{_s}", f"Knuckles_{_s}", f"Forearm_{_s}"),
        (f"Thigh_{_s}", f"Hip_{_s}", f"Knee_{_s}", "Hips"),
        (f"Shin_{_s}", f"Knee_{_s}", f"Ankle_{_s}", f"Thigh_{_s}"),
        (f"Foot_{_s}", f"Ankle_{_s}", f"Toe_{_s}", f"Shin_{_s}"),
    ]
BONE_NAMES = [b[0] for b in BONES]


class Skeleton:
    """Joint positions and skin radii of one kind, built from its proportions and look."""

    def __init__(self, k):
        rng = random.Random(k["seed"])
        leg, torso, arm, w, d = k["leg"], k["torso"], k["arm"], k["width"], k["depth"]
        r, limb, bulk, belly, hunch = k["head"], k["limb"], k["bulk"], k["belly"], k["hunch"]
        hip_h = leg + 0.06
        base = hip_h + 0.08
        # The spine bends forward with the hunch: each joint higher up leans further out.
        lean = lambda f: -hunch * torso * 0.55 * f * f  # noqa: E731
        drop = lambda f: -hunch * torso * 0.25 * f * f  # noqa: E731
        j = {}
        j["Pelvis"] = (0, 0.0, hip_h)
        j["Waist"] = (0, lean(0.35), base + torso * 0.35 + drop(0.35))
        j["Ribcage"] = (0, lean(0.72), base + torso * 0.72 + drop(0.72))
        j["Ribcage_Top"] = (0, lean(0.9), base + torso * 0.9 + drop(0.9))
        top = base + torso + drop(1.0)
        j["Neck"] = (0, lean(1.0) - 0.01, top)
        neck_len = 0.07 + 0.06 * hunch
        j["Skull"] = (0, lean(1.0) - 0.03 - neck_len * hunch, top + neck_len)
        head_c = (0, j["Skull"][1] - 0.02, j["Skull"][2] + r * 0.95)
        j["Head_Center"] = head_c
        j["Crown"] = (0, head_c[1] + 0.01, head_c[2] + r * 1.05)
        j["Jaw_Hinge"] = (0, head_c[1] - r * 0.05, head_c[2] - r * 0.25)
        j["Chin"] = (0, head_c[1] - r * 0.95, head_c[2] - r * 0.85)
        shoulder_x = w / 2 + 0.02 + 0.04 * (bulk - 1)
        shoulder_z = top - 0.06
        sy = lean(0.95)
        for s, sign in (("L", 1), ("R", -1)):
            # Arms hang a little out and forward, as a zombie's do.
            out = math.radians(14 + rng.uniform(-2, 2))
            fwd = math.radians(10 + rng.uniform(-3, 3))
            dx, dy, dz = math.sin(out) * sign, -math.sin(fwd), -math.cos(out) * math.cos(fwd)
            sh = (sign * shoulder_x, sy, shoulder_z)
            j[f"Shoulder_{s}"] = sh
            el = (sh[0] + dx * arm * 0.46, sh[1] + dy * arm * 0.46 + 0.02, sh[2] + dz * arm * 0.46)
            j[f"Elbow_{s}"] = el
            wr = (el[0] + dx * arm * 0.42, el[1] + dy * arm * 0.42 - 0.04, el[2] + dz * arm * 0.42)
            j[f"Wrist_{s}"] = wr
            j[f"Knuckles_{s}"] = (wr[0] + dx * arm * 0.1, wr[1] - 0.02, wr[2] + dz * arm * 0.1)
            for i, spread in enumerate((-1, 0, 1)):
                j[f"Finger{i}_{s}"] = (wr[0] + dx * arm * 0.26 + sign * 0.01 * spread, wr[1] - 0.05 + 0.025 * spread,
                                       wr[2] + dz * arm * 0.24 - 0.012 * abs(spread))
            hx = sign * w * 0.22
            j[f"Hip_{s}"] = (hx, 0.0, hip_h - 0.06)
            j[f"Knee_{s}"] = (hx * 1.05, -0.03, hip_h * 0.5)
            j[f"Ankle_{s}"] = (hx * 1.1, 0.02, 0.08)
            j[f"Toe_{s}"] = (hx * 1.12, -0.15 - leg * 0.02, 0.03)
        self.joints = j
        self.hip_height = hip_h
        self.head_center = head_c
        self.head_radius = r

        # Skin radii (across, deep) at each point of the grown mesh.
        lr = limb * 0.5 * bulk
        rad = {
            "Pelvis": (w * 0.40, d * 0.55),
            "Waist": (w * 0.36 * (0.6 + 0.4 * belly), d * 0.5 * belly),
            "Ribcage": (w * 0.45 * (0.85 + 0.15 * bulk), d * 0.56 * (0.9 + 0.1 * bulk)),
            "Neck": (0.05 * (0.8 + 0.3 * bulk), 0.05 * (0.8 + 0.3 * bulk)),
            "Skull": (r * 0.55, r * 0.55),
            "Head_Center": (r * 0.92, r * 1.0),
            "Crown": (r * 0.68, r * 0.7),
        }
        for s in ("L", "R"):
            rad[f"Shoulder_{s}"] = (lr * 1.15, lr * 1.15)
            rad[f"Elbow_{s}"] = (lr * 0.72, lr * 0.72)
            rad[f"Wrist_{s}"] = (lr * 0.55, lr * 0.45)
            rad[f"Knuckles_{s}"] = (lr * 0.6, lr * 0.35)
            for i in range(3):
                rad[f"Finger{i}_{s}"] = (lr * 0.13, lr * 0.13)
            rad[f"Hip_{s}"] = (limb * 0.68 * bulk, limb * 0.72 * bulk)
            rad[f"Knee_{s}"] = (limb * 0.45 * bulk, limb * 0.48 * bulk)
            rad[f"Ankle_{s}"] = (limb * 0.32 * (0.7 + 0.3 * bulk), limb * 0.34 * (0.7 + 0.3 * bulk))
            rad[f"Toe_{s}"] = (limb * 0.36, limb * 0.2)
        # Every kind is a little lopsided: one shoulder heavier, one leg thinner.
        for name in rad:
            a, b = rad[name]
            f = 1 + rng.uniform(-0.06, 0.06)
            rad[name] = (a * f, b * f)
        self.radii = rad

        # The grown mesh's edges: the spine, the limbs and the fingers.
        self.edges = [("Pelvis", "Waist"), ("Waist", "Ribcage"), ("Ribcage", "Neck"), ("Neck", "Skull"),
                      ("Skull", "Head_Center"), ("Head_Center", "Crown")]
        for s in ("L", "R"):
            self.edges += [("Ribcage", f"Shoulder_{s}"), (f"Shoulder_{s}", f"Elbow_{s}"),
                           (f"Elbow_{s}", f"Wrist_{s}"), (f"Wrist_{s}", f"Knuckles_{s}"),
                           ("Pelvis", f"Hip_{s}"), (f"Hip_{s}", f"Knee_{s}"), (f"Knee_{s}", f"Ankle_{s}"),
                           (f"Ankle_{s}", f"Toe_{s}")]
            self.edges += [(f"Knuckles_{s}", f"Finger{i}_{s}") for i in range(3)]
        self.mesh_points = [p for p in j if p in rad]
