"""The figure's cross-sections and weights.

The body and all garments are lofted from these tables and weighted by these functions, so a garment
is the body plus some ease, and bends exactly as what it covers does.
"""

import numpy as np

from cast import skeleton
from cast.surface import circle, grid, join, look_up, mix, oval, ramp

TORSO_SIDES, LEG_SIDES, ARM_SIDES = 16, 10, 8
SQUARENESS = 2.25
SEAT_Y = 0.86  # m; where the hips divide into two legs
WRIST = skeleton.UPPER_ARM + skeleton.FOREARM

# height, half width, front, back
TORSO = [
    (SEAT_Y, 0.142, 0.072, -0.092),
    (0.92, 0.130, 0.072, -0.086),
    (0.98, 0.103, 0.065, -0.065),
    (1.03, 0.089, 0.063, -0.056),
    (1.09, 0.094, 0.072, -0.063),
    (1.14, 0.102, 0.092, -0.074),
    (1.185, 0.107, 0.101, -0.079),
    (1.23, 0.110, 0.085, -0.082),
    (1.268, 0.113, 0.056, -0.079),
    (1.295, 0.108, 0.034, -0.069),
    (1.317, 0.066, 0.021, -0.062),
    (1.337, 0.034, 0.012, -0.056),
]
# The same, about the leg's own axis, from the sole up.
LEG = [
    (0.0, 0.030, 0.136, -0.035),
    (0.017, 0.032, 0.136, -0.039),
    (0.036, 0.030, 0.092, -0.041),
    (0.062, 0.026, 0.045, -0.034),
    (0.095, 0.022, 0.025, -0.026),
    (0.16, 0.026, 0.025, -0.029),
    (0.26, 0.037, 0.031, -0.047),
    (0.35, 0.045, 0.036, -0.058),
    (0.42, 0.042, 0.039, -0.049),
    (0.47, 0.042, 0.046, -0.043),
    (0.52, 0.046, 0.049, -0.045),
    (0.60, 0.054, 0.056, -0.055),
    (0.70, 0.061, 0.064, -0.068),
    (0.79, 0.066, 0.067, -0.082),
]
# distance from the shoulder joint, half thickness, half breadth (front to back)
ARM = [
    (-0.036, 0.001, 0.004),
    (-0.022, 0.015, 0.028),
    (0.008, 0.027, 0.035),
    (0.05, 0.030, 0.034),
    (0.12, 0.029, 0.031),
    (0.215, 0.024, 0.026),
    (0.255, 0.023, 0.026),
    (0.305, 0.027, 0.029),
    (0.39, 0.020, 0.023),
    (WRIST, 0.013, 0.018),
    (WRIST + 0.03, 0.012, 0.026),
    (WRIST + 0.074, 0.009, 0.031),
    (WRIST + 0.086, 0.002, 0.027),
]

_SHOULDER = np.array(skeleton.SHOULDER)
_DOWN_THE_ARM = np.array(skeleton.along_arm(1, 1)) - _SHOULDER


def stations(table, start, end):
    """`start`, the table's own keys between, and `end`: rings there follow the figure exactly."""
    return [start] + [row[0] for row in table if start + 0.008 < row[0] < end - 0.008] + [end]


# m that the base of the neck falls from the nape to the throat. A level neckline sits high under the chin and hides
# the neck; a grown woman's neck shows beneath her chin.
NECK_DIP = 0.02
NECK_AXIS_Z = -0.022  # m; the middle of the neck's base, front to back


def neck_dip(angle):
    """How far a neckline at `angle` (0 at the front) lies below its height at the nape."""
    return NECK_DIP * (1 + np.cos(angle)) / 2


def neck_dip_at(point):
    """`neck_dip` for a point round the neck."""
    return neck_dip(np.arctan2(point[0], point[2] - NECK_AXIS_Z))


def torso_point(angle, y, ease=0.0):
    half_width, front, back = look_up(TORSO, y)
    rise = ease * ramp(y, 1.24, 1.31) * 0.8  # on the shoulders, ease is upward
    spread = ease * (1 - 0.5 * ramp(y, 1.28, 1.34))
    fall = neck_dip(angle) * ramp(y, TORSO[-3][0], TORSO[-1][0])
    return oval(angle, y + rise - fall, half_width + spread, front + spread, back - spread, SQUARENESS)


def leg_point(angle, y, ease=0.0):
    half_width, front, back = look_up(LEG, y)
    point = oval(angle, y, half_width + ease, front + ease, back - ease, mix(2.0, 2.5, ramp(y, 0.06, 0.02)))
    point[0] = max(point[0] + skeleton.LEG_X, 0.002)
    return point


def arm_point(angle, distance, ease=0.0):
    """On the right arm; `angle` is 0 on the outer side."""
    thickness, breadth = look_up(ARM, distance)
    slope = 0.009 * ramp(distance, 0.14, 0.0)  # the flesh lies under the joint, which rounds the shoulder
    ease *= mix(0.45, 1, ramp(distance, -0.03, 0.08))
    return np.array(
        skeleton.along_arm(1, distance, (breadth + ease) * np.sin(angle), (thickness + ease) * np.cos(angle) - slope)
    )


def arm_distance(point):
    return float((point - _SHOULDER) @ _DOWN_THE_ARM)


def loft(point_at, rings, sides, uv=None):
    """A tube through (key, ease) rings of one of the functions above; `uv` takes (turn 0..1, key)."""
    rows = [[point_at(angle, key, ease) for angle in circle(sides)] for key, ease in rings]
    uvs = uv and [[uv(share, key) for share in np.linspace(0, 1, sides + 1)] for key, _ in rings]
    return grid(rows, uvs=uvs)


def breeches(waist_rings, leg_rings, uv=None):
    """The hips and both legs as one skin. Both lists of (height, ease) rise."""
    seat_ease = waist_rings[0][1]
    half = [torso_point(angle, SEAT_Y, seat_ease) for angle in np.linspace(0, np.pi, TORSO_SIDES // 2 + 1)]
    inseam = [mix(half[-1], half[0], share) - (0, 0.04, 0) for share in (0.2, 0.5, 0.8)]
    # Eight of a leg's twelve sides meet the hips, so its columns drift round to them on the way up.
    fork = [half[-1], *inseam, *half]
    angles = np.radians([-157.5, -125, -90, -55, -22.5, 8, 36, 63, 90, 117, 144, 172, 202.5])
    rows = [[leg_point(angle, y, ease) for angle in angles] for y, ease in leg_rings] + [fork]
    turns = [1, 0.95, 0.75, 0.55, *np.linspace(0.5, 1, 9)]
    heights = [y for y, _ in leg_rings] + [SEAT_Y]
    leg = grid(rows, uvs=uv and [[uv(share, y) for share in turns] for y in heights]).skinned(leg_weights)
    hips = loft(torso_point, waist_rings, TORSO_SIDES, uv).skinned(torso_weights)
    return join(hips, leg.paired()).smoothed()


def blend(first, second, share):
    """Mixes two sets of bone weights, keeping the four strongest."""
    mixed = {bone: mix(first.get(bone, 0), second.get(bone, 0), share) for bone in {**first, **second}}
    kept = sorted((item for item in mixed.items() if item[1] > 0.005), key=lambda item: -item[1])[:4]
    total = sum(weight for _, weight in kept)
    return {bone: float(weight / total) for bone, weight in kept}


def chain(value, root, *joints):
    """Weights along a limb: each (bone, start, end) takes over as `value` goes from start to end."""
    weights = {root: 1.0}
    for bone, start, end in joints:
        weights = blend(weights, {bone: 1.0}, ramp(value, start, end))
    return weights


def hip_share(point):
    """How much the thighs move a point. The seat stays with the hips longer, so it keeps its form."""
    behind = ramp(point[2], 0.03, -0.07)
    return ramp(point[1], mix(0.93, 0.89, behind), mix(0.79, 0.72, behind))


def torso_weights(point):
    x, y, _ = point
    weights = chain(y, "hips", ("spine", 0.93, 1.03), ("chest", 1.04, 1.17))
    weights = blend(
        weights, {"shoulder.R" if x > 0 else "shoulder.L": 1}, 0.7 * ramp(abs(x), 0.05, 0.14) * ramp(y, 1.2, 1.29)
    )
    thighs = blend({"thigh.L": 1}, {"thigh.R": 1}, ramp(x, -0.04, 0.04))
    return blend(weights, thighs, hip_share(point))


def neck_weights(point):
    return chain(point[1], "chest", ("neck", 1.325, 1.37), ("head", 1.375, 1.43))


def leg_weights(point):
    """For the right leg."""
    if point[1] > 0.81:
        return torso_weights(point)
    weights = chain(point[1], "thigh.R", ("shin.R", 0.525, 0.415), ("foot.R", 0.11, 0.055))
    weights = blend(weights, {"toe.R": 1}, ramp(point[2], 0.075, 0.12) * ramp(point[1], 0.08, 0.06))
    return blend({"hips": 1}, weights, hip_share(point))


def arm_weights(point):
    """For the right arm."""
    elbow = skeleton.UPPER_ARM
    joints = (
        ("upper_arm.R", -0.045, 0.045),
        ("forearm.R", elbow - 0.04, elbow + 0.04),
        ("hand.R", WRIST - 0.025, WRIST + 0.02),
    )
    return chain(arm_distance(point), "shoulder.R", *joints)


def skirt_weights(point):
    """Cloth hangs from the ring of skirt bones, which the clips spread round both legs."""
    x, y, z = point
    if y >= SEAT_Y:
        return torso_weights(point)
    aside = ramp(np.degrees(np.arctan2(abs(x), abs(z))), 22, 100)

    def half(suffix):
        front, side, back = (chain(y, upper, (lower, 0.525, 0.415)) for upper, lower in skeleton.skirt_ring(suffix))
        return blend(front if z > 0 else back, side, aside)

    return blend({"hips": 1}, blend(half("L"), half("R"), ramp(x, -0.035, 0.035)), hip_share(point))
