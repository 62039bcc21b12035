"""A pose, as an animator thinks of it: where the hips, hands and feet are, and how the back bends.

Limbs are always written as right limbs; a left one is mirrored when the pose is solved.
"""

import numpy as np

from cast import skeleton

HIPS_HEIGHT = skeleton.BY_NAME["hips"].position[1]
HEEL, BALL = -0.035, 0.095  # m ahead of the ankle, where a rolling foot touches the floor

# Degrees of curl in the thumb, the index finger and the other fingers.
FLAT, RELAXED, CUPPED, HOLDING, FIST = (0, 0, 0), (10, 13, 23), (10, 22, 26), (22, 38, 44), (38, 75, 82)
PINCHING, POINTING = (30, 42, 62), (38, 0, 82)


class Controls:
    """Named numbers and vectors, which blend as one row of a table. `but` gives a changed copy."""

    def __init__(self, **values):
        self.values = {name: value if isinstance(value, Controls) else np.array(value, float) for name, value in values.items()}

    def __getattr__(self, name):
        return self.values[name]

    def but(self, **changes):
        if unknown := changes.keys() - self.values.keys():
            raise KeyError(f"no such control: {unknown}")
        return type(self)(**{**self.values, **changes})

    def plus(self, **changes):
        return self.but(**{name: self.values[name] + change for name, change in changes.items()})

    def row(self):
        return np.concatenate([value.row() if isinstance(value, Controls) else value.ravel() for value in self.values.values()])

    def from_row(self, numbers):
        """The same controls, with their values taken in turn from an iterator."""
        def take(value):
            if isinstance(value, Controls):
                return value.from_row(numbers)
            return np.reshape([next(numbers) for _ in range(value.size)], value.shape)
        return type(self)(**{name: take(value) for name, value in self.values.items()})


class Pose(Controls):
    def but(self, arms=None, legs=None, **changes):
        pairs = {f"{side}_{limb}": both for limb, both in (("arm", arms), ("leg", legs)) if both for side in ("left", "right")}
        return super().but(**{**pairs, **changes})

    def mirrored(self):
        turns = {name: self.values[name] * (1, -1, -1) for name in ("pelvis", "spine", "chest", "neck", "head")}
        return self.but(hips=self.hips * (-1, 1, 1), left_arm=self.right_arm, right_arm=self.left_arm,
                        left_leg=self.right_leg, right_leg=self.left_leg, **turns)


def arm(wrist, fingers, palm, grip=RELAXED, elbow=(0.5, -0.5, -1)):
    """An arm that the chest carries: `wrist` is where it would be if she stood at rest.

    `fingers`, `palm` and `elbow` are the directions in which those point.
    """
    return Controls(wrist=wrist, fingers=fingers, palm=palm, grip=grip, elbow=elbow, anchored=0)


def anchored_arm(*arguments, **options):
    """An arm whose hand stays where it is put, on a table or a rail, whatever the back does."""
    return arm(*arguments, **options).but(anchored=1)


def leg(ankle, pitch=0, yaw=4, roll=0, toes=0, knee=(0.06, 0.3, 1)):
    """`pitch` is 0 for a level sole and positive with the toes down; `yaw` turns them out."""
    return Controls(ankle=ankle, pitch=pitch, yaw=yaw, roll=roll, toes=toes, knee=knee)


def foot(z=0.0, pitch=0, lift=0.0, x=skeleton.LEG_X, **options):
    """A leg on the floor, or `lift` above it, that has rolled from (x, z) onto its heel or its ball."""
    pivot = np.array([skeleton.BY_NAME["toe.R"].position[1], BALL] if pitch > 0 else [0, HEEL])
    up, ahead = (skeleton.ANKLE_Y, 0) - pivot
    cos, sin = np.cos(np.radians(pitch)), np.sin(np.radians(pitch))
    ankle = (x, lift + pivot[0] + up * cos - ahead * sin, z + pivot[1] + up * sin + ahead * cos)
    return leg(ankle, pitch, toes=-max(pitch, 0) * max(1 - lift / 0.1, 0), **options)


HANGING = arm((0.188, 0.8, 0.025), (0.25, -1, 0.12), (-1, -0.2, -0.1), elbow=(-0.2, 0, -1))
AT_EASE = foot(x=0.06, yaw=8, knee=(-0.08, 0.3, 1))

# `spot` and `heading` move and turn the whole of a pose over the floor; the back's turns are Euler degrees.
STANDING = Pose(hips=(0, HIPS_HEIGHT - 0.004, 0), pelvis=(0, 0, 0), spine=(0, 0, 0), chest=(0, 0, 0), neck=(0, 0, 0), head=(0, 0, 0),
                left_arm=HANGING, right_arm=HANGING, left_leg=AT_EASE, right_leg=AT_EASE, spot=(0, 0, 0), heading=0)


def leaning(pose, angle, look=0):
    """Bends forward from the hips, and lifts the head again until the face is `look` degrees below level."""
    def pitched(name, pitch):
        return (pitch, *pose.values[name][1:])
    return pose.but(pelvis=pitched("pelvis", 0.55 * angle), spine=pitched("spine", 0.27 * angle), chest=pitched("chest", 0.18 * angle),
                    neck=pitched("neck", 0.45 * (look - angle)), head=pitched("head", 0.55 * (look - angle)))
