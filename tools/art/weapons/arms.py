"""The player's arms: gloved fists, forearms and upper arms in sleeves. A hand's origin is the
wrist; its fingers point along +z and close around a grip running along y at `GRIP_HOLE`, the
back of the hand outward (+x for the right hand, mirrored for the left). A forearm's origin is
the wrist too, the sleeve running back along -z to the elbow; an upper arm runs back from the
elbow to the shoulder."""
from mathutils import Matrix

from shapes import box, cylinder, sphere

FOREARM = 0.29
UPPER_ARM = 0.32
GRIP_HOLE = (-0.018, 0.0, 0.078)  # the middle of the closed fist, for the right hand


def _mirror(pieces, side):
    if side > 0:
        return pieces
    flip = Matrix.Scale(-1, 4, (1, 0, 0))
    return [p.moved(flip) for p in pieces]


def hand(side):
    """A gloved fist, closed around a grip about 3 cm thick."""
    pieces = [box((0.032, 0.082, 0.075), "glove", at=(0.004, 0.0, 0.04), bevel=0.012, segments=2),
              cylinder(0.03, 0.035, "glove", at=(0.002, 0.0, 0.0), rot=(0, 0, 0), sides=12, radius2=0.033),
              cylinder(0.034, 0.012, "sleeve", at=(0.0, 0.0, -0.012), sides=12)]
    for i, y in enumerate((0.03, 0.01, -0.01, -0.029)):
        r = 0.0095 if i < 3 else 0.0085
        knuckle = 0.078 - abs(y) * 0.12
        pieces += [box((0.02, r * 2, 0.026), "glove", at=(-0.002, y, knuckle + 0.008), rot=(0, -25, 0), bevel=0.005, segments=1),
                   box((0.024, r * 2, 0.02), "glove", at=(-0.022, y, knuckle + 0.016), rot=(0, -85, 0), bevel=0.005, segments=1),
                   box((0.02, r * 1.9, 0.018), "glove", at=(-0.036, y, knuckle + 0.0), rot=(0, -150, 0), bevel=0.005, segments=1)]
    pieces += [box((0.022, 0.02, 0.04), "glove", at=(-0.016, 0.045, 0.04), rot=(-30, -35, 0), bevel=0.006, segments=1),
               box((0.02, 0.018, 0.03), "glove", at=(-0.03, 0.05, 0.07), rot=(-10, -60, 0), bevel=0.006, segments=1),
               box((0.006, 0.05, 0.03), "steel", at=(0.021, 0.0, 0.03), bevel=0.002, segments=1)]
    return _mirror(pieces, side)


def forearm(side):
    """A sleeve with shape: the glove's gauntlet over the wrist, a turned-back cuff, slanted folds
    gathered toward the elbow, a seam and a strap."""
    pieces = [cylinder(0.031, FOREARM, "sleeve", at=(0, 0, -FOREARM / 2 - 0.01), sides=14, radius2=0.042),
              cylinder(0.032, 0.045, "glove", at=(0, 0, -0.008), sides=14, radius2=0.035),
              cylinder(0.037, 0.028, "sleeve", at=(0, 0, -0.045), sides=14, radius2=0.039),
              box((0.008, 0.012, FOREARM * 0.7), "sleeve", at=(0.036, 0.0, -FOREARM * 0.55), bevel=0.003),
              box((0.05, 0.016, 0.03), "glove", at=(0.0, 0.03, -0.035), bevel=0.004),
              cylinder(0.047, 0.05, "sleeve", at=(0, 0, -FOREARM + 0.01), sides=14)]
    for z, tilt, r in ((-0.1, (12, 6, 0), 0.0375), (-0.15, (-10, -8, 0), 0.04), (-0.2, (8, -12, 0), 0.0425)):
        pieces.append(cylinder(r, 0.014, "sleeve", at=(0, 0, z), rot=tilt, sides=14))
    return _mirror(pieces, side)


def upper_arm(side):
    pieces = [cylinder(0.048, UPPER_ARM, "sleeve", at=(0, 0, -UPPER_ARM / 2), sides=14, radius2=0.056),
              sphere(0.05, "sleeve", at=(0, 0, 0.0))]
    for z, tilt in ((-0.05, (14, 0, 0)), (-0.11, (-10, 8, 0))):
        pieces.append(cylinder(0.052, 0.016, "sleeve", at=(0, 0, z), rot=tilt, sides=14))
    return _mirror(pieces, side)


def grip_hole(side):
    x, y, z = GRIP_HOLE
    return (x * side, y, z)
