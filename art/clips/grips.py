"""How the right hand holds things. The game fits a prop to these poses, at an offset from the wrist."""

import numpy as np

from clips.pose import CUPPED, FIST, HANGING, HOLDING, PINCHING, arm
from kit.space import rotation_matrix

AT_HER_SIDE = (0.45, -1, -0.5)  # for an elbow

HANGING_FIST = HANGING.but(grip=FIST)
STICK = arm((0.15, 1.05, 0.19), (-0.1, 0.1, 1), (-1, 0, -0.1), FIST, AT_HER_SIDE)
FRUIT = arm((0.12, 1.06, 0.2), (-0.35, 0.35, 0.87), (-0.45, 0.8, -0.4), (14, 26, 30), AT_HER_SIDE)
SNACK = arm((0.12, 1.08, 0.2), (-0.3, 0.3, 0.9), (-0.9, 0.2, -0.35), PINCHING, AT_HER_SIDE)
CUP = arm((0.14, 1.06, 0.2), (-0.12, 0.4, 0.9), (-1, 0, -0.15), HOLDING, AT_HER_SIDE)
LOWERED_POLE = arm((0.22, 0.84, 0.1), (-0.15, -0.3, 1), (-1, 0, -0.15), FIST, (0.3, -0.5, -1))
BROOM = arm((0.26, 0.94, 0.13), (0.6, 0.05, 0.8), (-0.8, -0.15, 0.6), FIST, (0.1, -0.3, -1))
UNDER_PLATE = arm((0.077, 1.03, 0.21), (0.05, -0.14, 1), (-0.15, 1, 0.1), (0, 4, 6), AT_HER_SIDE)
ROUND_BALL = arm((0.122, 1.0, 0.2), (0.12, 0.65, 0.75), (-1, 0.15, 0), CUPPED, AT_HER_SIDE)


def brought(hold, point, to, turn, elbow=AT_HER_SIDE):
    """The arm that has turned a prop by Euler angles, and brought a `point` of it (from the wrist) `to` a place."""
    rotation = rotation_matrix(turn)
    return hold.but(wrist=np.subtract(to, rotation @ point), fingers=rotation @ hold.fingers, palm=rotation @ hold.palm, elbow=elbow)
