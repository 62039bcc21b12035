"""Standing, walking, running and turning. A foot on the ground moves back exactly as fast as she travels."""

import numpy as np

from clips.pose import HANGING, STANDING, arm, foot, leaning
from clips.stances import stepping
from clips.timeline import curve, cycle, keyed, wave

WALK_SPEED, RUN_SPEED = 1.9, 6.1  # m/s
WALK_TIME, RUN_TIME = 0.8, 0.6  # s for two steps
RIGHT_FOOTFALL = 0.1  # the phase at which the game splashes


def stride(length, landing, on_ground, in_air):
    """A leg as a function of the phase since its footfall, `landing` m ahead.

    `on_ground` is {phase: pitch}, and `in_air` is {phase: (z, pitch, lift)}.
    """
    rows = {phase: (landing - length * phase, pitch, 0) for phase, pitch in on_ground.items()}
    rows |= {**in_air, 1: rows[0]}
    row_at = curve(list(rows), list(rows.values()), loop=True)

    def leg_at(phase):
        z, pitch, lift = row_at(phase)
        return foot(landing - length * phase if phase <= max(on_ground) else z, pitch, lift, x=0.058, knee=(0.02, 0.1, 1))
    return leg_at


def gait(leg_at, arm_at, trunk_at):
    """The left side does what the right did half a cycle before."""
    def pose_at(phase):
        right, left = (phase - RIGHT_FOOTFALL) % 1, (phase - RIGHT_FOOTFALL + 0.5) % 1
        return trunk_at(right).but(right_leg=leg_at(right), left_leg=leg_at(left), right_arm=arm_at(right), left_arm=arm_at(left))
    return pose_at


def trunk(height, bob, highest, twist, lean):
    """The pelvis follows the leading leg, the chest turns against it, and the head holds steady."""
    def pose_at(phase):
        turn, tilt = twist * wave(phase, 0), 2.5 * wave(phase, 0.2)
        upright = STANDING.but(hips=(0.012 * wave(phase), height + bob * wave(2 * phase, 2 * highest), 0.01), pelvis=(0, -turn, tilt),
                               spine=(0, 0.9 * turn, -0.8 * tilt), chest=(0, 0.9 * turn, -0.3 * tilt), neck=(0, -0.4 * turn, 0),
                               head=(0, -0.4 * turn, 0))
        return leaning(upright, lean + wave(2 * phase, 0.2), look=2)
    return pose_at


def swinging(back, middle, front):
    return keyed({0: back, 0.25: middle, 0.5: front, 0.75: middle, 1: back}, loop=True)


walking_leg = stride(WALK_SPEED * WALK_TIME, 0.31, {0: -18, 0.1: 0, 0.27: 0, 0.42: 24, 0.54: 58},
                     {0.65: (-0.47, 62, 0.045), 0.78: (-0.1, 25, 0.04), 0.92: (0.3, -12, 0.025)})
walking_arm = swinging(arm((0.215, 0.835, -0.12), (0.3, -1, -0.15), (-1, -0.25, 0), elbow=HANGING.elbow),
                       HANGING.plus(wrist=(0.005, 0.004, 0.02)),
                       arm((0.185, 0.885, 0.18), (0.1, -0.75, 0.75), (-1, -0.1, 0), elbow=HANGING.elbow))
cycle("Walk", WALK_TIME, gait(walking_leg, walking_arm, trunk(0.862, 0.017, 0.26, 7, 4)), rate=40)

LOOSE_FIST = (30, 58, 66)
running_leg = stride(RUN_SPEED * RUN_TIME, 0.27, {0: 2, 0.06: 0, 0.13: 20, 0.21: 58},
                     {0.33: (-0.68, 95, 0.17), 0.5: (-0.47, 100, 0.31), 0.68: (-0.08, 55, 0.2), 0.86: (0.35, 2, 0.1)})
running_arm = swinging(arm((0.215, 0.965, -0.07), (0.1, -0.8, 0.6), (-1, 0, 0), LOOSE_FIST, (0.35, 0.1, -1)),
                       arm((0.195, 0.98, 0.11), (-0.1, -0.2, 1), (-1, 0, 0), LOOSE_FIST, (0.35, -0.4, -1)),
                       arm((0.125, 1.17, 0.24), (-0.25, 0.7, 0.7), (-1, 0, -0.2), LOOSE_FIST, (0.35, -1, -0.4)))
cycle("Run", RUN_TIME, gait(running_leg, lambda phase: running_arm((phase + 0.13) % 1), trunk(0.845, 0.03, 0.35, 10, 14)), rate=50)

cycle("Turn", 0.64, keyed({0: STANDING, 0.25: stepping(STANDING, "right", 0.045), 0.5: STANDING,
                           0.75: stepping(STANDING, "left", 0.045), 1: STANDING}, loop=True), rate=25)


def shifting_weight(pose):
    """Two breaths, while her weight goes from one foot to the other. Props are fitted to the first frame."""
    def pose_at(phase):
        shift, breath = wave(phase), (1 - wave(2 * phase, 0)) / 2
        arms = pose.right_arm.plus(wrist=np.array([0.004, 0.002, 0.006]) * breath)
        return pose.but(arms=arms).plus(hips=(0.013 * shift, -0.002 * shift ** 2, 0), pelvis=(0, 0, 1.6 * shift),
                                        spine=(0, 0, -1.1 * shift), chest=(-1.4 * breath, 0, -0.6 * shift),
                                        head=(1.2 * breath, 0, 0.5 * shift))
    return pose_at


cycle("Idle", 7, shifting_weight(STANDING), rate=2.5)
# With a tool raised she stands wider, and gives at the knees.
cycle("Ready", 4, shifting_weight(STANDING.but(hips=(0, 0.862, 0), left_leg=foot(0.08, x=0.13, yaw=6), right_leg=foot(-0.08, x=0.13, yaw=22))),
      rate=4)
