"""The poses that several groups of clips begin or end in."""

from cast import skeleton
from clips.pose import FLAT, HIPS_HEIGHT, STANDING, anchored_arm, arm, foot, leaning, leg

SEAT_HEIGHT = 0.5  # m
HIPS_BACK = 0.31  # m from her origin back to her hips, on a seat that she faces away from


def hips_on(seat_height, z=0.0):
    return (0, seat_height + skeleton.SEAT_DEPTH + HIPS_HEIGHT - skeleton.HIP_Y, z)


def on_lap(height, z, x=0.1):
    return anchored_arm((x, height, z), (-0.35, -0.35, 1), (0, -1, -0.3), (4, 8, 12), elbow=(0.55, -0.3, -1))


BALANCING = arm((0.25, 0.86, 0.12), (0.4, -0.8, 0.5), (-0.8, -0.5, -0.2))
CLASPED_IN_FRONT = arm((0.075, 0.885, 0.115), (-0.75, -0.75, 0.15), (0, -0.1, -1), elbow=(1, 0, -0.5))

KNEES_TOGETHER = (-0.07, 0.5, 1)
SEATED = leaning(STANDING.but(hips=hips_on(SEAT_HEIGHT, -HIPS_BACK), arms=on_lap(0.675, -0.15),
                              left_leg=foot(0.0, 20, x=0.05, yaw=2, knee=KNEES_TOGETHER),
                              right_leg=foot(-0.03, 24, x=0.05, yaw=2, knee=KNEES_TOGETHER)), 3)
# Half way between a seat and standing, with her weight over her feet.
RISING = leaning(STANDING.but(hips=(0, 0.72, -0.2), arms=anchored_arm((0.12, 0.66, 0.02), (-0.1, -0.7, 0.7), (0, -0.7, -0.7))), 40, 14)

FOLDED_LEG = leg((0.06, 0.06, -0.14), 140, -8, knee=(-0.06, -0.2, 1))
KNEELING = leaning(STANDING.but(hips=(0, 0.265, -0.1), legs=FOLDED_LEG, arms=on_lap(0.285, 0.045)), 4)
DIPPING = leaning(STANDING.but(hips=(0, 0.7, -0.1), left_leg=foot(0.03), right_leg=foot(-0.08, 25), arms=BALANCING), 22, 16)
SQUATTING = leaning(STANDING.but(hips=(0, 0.39, -0.1), left_leg=foot(0.03, 20, knee=(-0.05, 0.3, 1)),
                                 right_leg=foot(-0.06, 40, knee=(-0.05, 0.3, 1)), arms=on_lap(0.51, 0.15)), 30, 8)


def on_floor(z, x=0.16):
    return anchored_arm((x, 0.025, z), (0.1, -0.1, 1), (0, -1, 0), FLAT, elbow=(0.5, 0, -1))


def stepping(pose, side, lift=0.06):
    """With one foot off the floor, and her weight over the other."""
    raised = pose.values[f"{side}_leg"].plus(ankle=(0, lift, 0.01), pitch=15)
    return pose.but(**{f"{side}_leg": raised}).plus(hips=(0.015 if side == "left" else -0.015, -0.008, 0))
