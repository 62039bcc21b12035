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
        return foot(landing - length * phase if phase <= max(on_ground) else z, pitch, lift, x=0.046, knee=(-0.03, 0.1, 1))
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
        turn, tilt = twist * wave(phase, 0), 3.5 * wave(phase, 0.2)
        upright = STANDING.but(hips=(0.012 * wave(phase), height + bob * wave(2 * phase, 2 * highest), 0.01), pelvis=(0, -turn, tilt),
                               spine=(0, 0.8 * turn, -0.9 * tilt), chest=(0, 0.9 * turn, -0.5 * tilt), neck=(0, -0.3 * turn, 0),
                               head=(0, -0.2 * turn, 1.6 * wave(phase, 0.4)))
        return leaning(upright, lean + wave(2 * phase, 0.2), look=2)
    return pose_at


def swinging(back, middle, front):
    return keyed({0: back, 0.25: middle, 0.5: front, 0.75: middle, 1: back}, loop=True)


walking_leg = stride(WALK_SPEED * WALK_TIME, 0.31, {0: -18, 0.1: 0, 0.27: 0, 0.42: 24, 0.54: 58},
                     {0.65: (-0.47, 62, 0.045), 0.78: (-0.1, 25, 0.04), 0.92: (0.3, -12, 0.025)})


def walking_arm(phase):
    """The hand trails the arm, and the elbow gives on the way forward."""
    swing, trailing = wave(phase, 0.53), wave(phase, 0.65)
    return HANGING.plus(wrist=(0.018 - 0.012 * swing, 0.018 * swing ** 2 + 0.016 * swing + 0.004, 0.125 * swing),
                        fingers=(0.14 - 0.08 * swing, 0, 0.1 + 0.45 * trailing), grip=(0, -4 * trailing, -5 * trailing))


cycle("Walk", WALK_TIME, gait(walking_leg, walking_arm, trunk(0.864, 0.017, 0.26, 7, 2)), rate=40)

LOOSE_FIST = (24, 40, 54)
running_leg = stride(RUN_SPEED * RUN_TIME, 0.27, {0: 2, 0.06: 0, 0.13: 20, 0.21: 58},
                     {0.33: (-0.68, 95, 0.17), 0.5: (-0.47, 100, 0.31), 0.68: (-0.08, 55, 0.2), 0.86: (0.35, 2, 0.1)})
running_arm = swinging(arm((0.205, 0.94, -0.04), (0.3, -0.8, 0.6), (-1, -0.3, 0), LOOSE_FIST, (0.02, 0.1, -1)),
                       arm((0.185, 0.99, 0.13), (0.05, -0.2, 1), (-1, -0.3, 0), LOOSE_FIST, (0.1, -0.4, -1)),
                       arm((0.125, 1.17, 0.24), (-0.25, 0.7, 0.7), (-1, 0, -0.2), LOOSE_FIST, (0.2, -1, -0.4)))
cycle("Run", RUN_TIME, gait(running_leg, lambda phase: running_arm((phase + 0.13) % 1), trunk(0.845, 0.03, 0.35, 10, 11)), rate=50)

cycle("Turn", 0.64, keyed({0: STANDING, 0.25: stepping(STANDING, "right", 0.045), 0.5: STANDING,
                           0.75: stepping(STANDING, "left", 0.045), 1: STANDING}, loop=True), rate=25)


def shifting_weight(pose):
    """She rests on one leg and then on the other, with the free knee eased. Props are fitted to the first frame."""
    def pose_at(phase):
        shift, breath = np.tanh(2.6 * wave(phase)), (1 - wave(3 * phase, 0)) / 2

        def arm_at(bearing):
            """The hip that bears her pushes its arm out; the other arm comes a little forward."""
            eased = max(-bearing, 0)
            return pose.right_arm.plus(wrist=(0.004 * breath + 0.006 * bearing, 0.012 * eased, 0.006 * breath + 0.03 * eased))

        def leg_at(leg, bearing):
            return leg.plus(knee=(-0.15 * max(-bearing, 0), 0, 0))
        return pose.but(right_arm=arm_at(shift), left_arm=arm_at(-shift), right_leg=leg_at(pose.right_leg, shift),
                        left_leg=leg_at(pose.left_leg, -shift)).plus(
            hips=(0.027 * shift, -0.003 * shift ** 2, 0), pelvis=(0, 3 * shift, 4 * shift), spine=(0, -2 * shift, -3.2 * shift),
            chest=(-1.6 * breath, -shift, -2.4 * shift), neck=(0, 0, 1.4 * shift), head=(1.4 * breath, 0, 2 * shift))
    return pose_at


cycle("Idle", 11, shifting_weight(STANDING), rate=4)
# With a tool raised she stands wider, and gives at the knees.
cycle("Ready", 8, shifting_weight(STANDING.but(hips=(0, 0.862, 0), left_leg=foot(0.08, x=0.13, yaw=6), right_leg=foot(-0.08, x=0.13, yaw=22))),
      rate=4)
