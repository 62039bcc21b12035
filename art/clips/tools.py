"""Raised tools and their use, and throwing. A tool lies in the hanging fist, and is turned from there."""

import numpy as np

from clips import grips
from clips.grips import brought
from clips.pose import CUPPED, FIST, FLAT, HOLDING, STANDING, arm, foot, leaning
from clips.stances import BALANCING
from clips.timeline import ARMS, RIGHT_ARM, UPPER_BODY, clip, held, idle
from kit.space import rotation_matrix, unit

GRIP = (0, -0.083, 0.005)  # from the wrist


def wielding(at, turn, twist=0, elbow=grips.AT_HER_SIDE, left=BALANCING):
    """The fist is `at` a place before her chest, which is turned by `twist` while she goes on looking ahead."""
    return STANDING.but(right_arm=brought(grips.HANGING_FIST, GRIP, at, turn, elbow), left_arm=left, spine=(0, 0.5 * twist, 0),
                        chest=(0, 0.5 * twist, 0), neck=(0, -0.4 * twist, 0), head=(0, -0.4 * twist, 0))


def aiming(kick):
    supporting = arm((0.015, 1.15 + 0.01 * kick, 0.31 - 0.03 * kick), (-0.45, 0.1, 1), (-0.8, 0.5, -0.3), HOLDING, (0.5, -1, 0))
    return wielding((0.06, 1.2 + 0.012 * kick, 0.42 - 0.035 * kick), (-90 - 7 * kick, 0, 0), elbow=(0.3, -1, 0), left=supporting)


held("HoldGun", aiming(0), ARMS)
clip("UseGun", {0: aiming(0), 0.05: aiming(1), 0.25: aiming(0)}, ARMS, rate=40)

RACKET_READY = wielding((0.2, 1.0, 0.3), (-58, -12, 0))
held("HoldTennis", RACKET_READY, UPPER_BODY)
clip("UseTennis", {0: RACKET_READY,
                   0.17: wielding((0.46, 1.1, 0.02), (-45, 105, 0), 42, (0.2, -1, -0.6)),
                   0.3: wielding((0.3, 1.06, 0.38), (-25, 40, -50), 0),
                   0.43: wielding((-0.04, 1.27, 0.33), (-80, -60, 0), -38, (0.8, -0.7, 0.5)),
                   0.75: RACKET_READY}, UPPER_BODY, rate=40)

BROOM_GRIP = (0.04, 0.025, 0.057)  # from the wrist


def sweeping(swing):
    """`swing` is 1 with the bristles out to her right, and -1 to her left."""
    lower = brought(grips.BROOM, BROOM_GRIP, (0.05 + 0.05 * swing, 0.98, 0.27), (-28, -8, -13 + 20 * swing))
    upper = arm((0.05 + 0.02 * swing, 1.16, 0.15), (-1, 0.1, 0.45), (-0.3, -0.2, -1), FIST, (1, -0.7, 0))
    return leaning(STANDING.but(right_arm=lower, left_arm=upper, spine=(0, 8 * swing, 0), chest=(0, 8 * swing, 0)), 20, 24)


held("HoldBroom", sweeping(0.5), UPPER_BODY)
clip("UseBroom", {0: sweeping(0.5), 0.08: sweeping(1), 0.3: sweeping(-1), 0.62: sweeping(0.5)}, UPPER_BODY, rate=30)

CAN_READY, CAN_TIPPED = wielding((0.22, 0.92, 0.27), (-12, 0, 0)), wielding((0.2, 1.0, 0.33), (32, 0, 0), elbow=(1, 0.2, -0.6))
held("HoldWCan", CAN_READY, RIGHT_ARM)
clip("UseWCan", {0: CAN_READY, 0.22: CAN_TIPPED, 0.55: wielding((0.16, 1.0, 0.34), (38, -10, 0), elbow=(1, 0.2, -0.6)), 0.9: CAN_TIPPED,
                 1.15: CAN_READY}, RIGHT_ARM)

RELEASING = arm((0.12, 1.27, 0.42), (0, 0.6, 0.8), (-0.6, -0.3, 0.7), FLAT, (1, -1, 0))
clip("UseBall", {0: STANDING.but(arms=grips.ROUND_BALL), 0.15: STANDING.but(arms=RELEASING), 0.6: STANDING.but(arms=BALANCING)}, ARMS, rate=30)

WOUND_UP = wielding((0.3, 1.42, -0.12), (-170, 60, 0), 50, (1, -0.5, -0.3), arm((0.14, 1.2, 0.33), (0, 0.1, 1), (0, -1, 0)))
WOUND_UP = WOUND_UP.but(hips=(0.03, 0.87, -0.05), pelvis=(-4, 20, 0), left_leg=foot(0.12, 20, 0.16), right_arm=WOUND_UP.right_arm.but(grip=CUPPED))
STRIDING = STANDING.but(hips=(0, 0.82, 0.12), pelvis=(0, -12, 0), left_leg=foot(0.36), right_leg=foot(-0.05, 35), left_arm=BALANCING)
clip("WBaseball", {0: STANDING, 0.18: WOUND_UP,
                   0.31: leaning(STRIDING.but(right_arm=arm((0.2, 1.48, 0.3), (0, 0.7, 0.7), (0, -0.7, 0.7), FLAT, (1, -0.5, 0))), 16),
                   0.5: leaning(STRIDING.but(right_arm=arm((0.0, 1.02, 0.3), (-0.5, -0.6, 0.6), (0, -0.7, -0.7), elbow=(1, -0.3, 0)),
                                             chest=(0, -22, 0), head=(0, 25, 0)), 32, 6),
                   0.8: leaning(STANDING.but(left_leg=foot(0.15, 5, 0.05)).plus(hips=(0, -0.015, 0.02)), 8), 1.05: STANDING}, rate=30)

# The bat is held in both hands, side-on to the pitch: her hips face the pitcher with the plate to her right, her
# chest turns towards the plate and her head back to the pitcher. Places and directions here are in the frame of
# her feet, before the chest's turn.
BAT_HANDS_APART = 0.075  # m down the handle from the right hand's grip to the left's
BAT_HIPS_TURN = 40  # degrees that her hips turn towards the plate; the bat's poses are solved over them
# Side-on, her feet apart along the pitch and her toes towards the plate, her knees eased.
BATTING_FEET = STANDING.but(hips=(0, 0.84, 0), pelvis=(0, BAT_HIPS_TURN, 0), left_leg=foot(0.2, x=0.14, yaw=-30),
                            right_leg=foot(-0.2, x=0.14, yaw=50))
idle("ReadyBat", BATTING_FEET)


def _bat_hand(grip, bat, forearm, elbow):
    """The right arm whose fist holds the bat's grip at `grip`, the bat pointing along `bat` and the forearm
    running from the fist towards `forearm`."""
    z = unit(bat)
    x = unit(np.cross(forearm, z))
    return brought(grips.HANGING_FIST, GRIP, grip, np.column_stack([x, np.cross(z, x), z]), elbow)


def batting(twist, grip, bat, forearms, elbows, lean=0):
    """Both hands on the bat, the right hand's grip at `grip`; `forearms` and `elbows` are pairs, right then left."""
    unturn = rotation_matrix((0, -twist, 0))
    pivot = np.array([0, 1.1, 0])
    grip = unturn @ (np.subtract(grip, pivot)) + pivot
    bat, forearms, elbows = unturn @ unit(bat), [unturn @ unit(f) for f in forearms], [unturn @ unit(e) for e in elbows]
    mirror = np.array([-1, 1, 1])
    right = _bat_hand(grip, bat, forearms[0], elbows[0])
    left = _bat_hand((grip - bat * BAT_HANDS_APART) * mirror, bat * mirror, forearms[1] * mirror, elbows[1] * mirror)
    back = 0.5 * (twist - BAT_HIPS_TURN)
    pose = BATTING_FEET.but(right_arm=right, left_arm=left, spine=(0, back, 0), chest=(0, back, 0), neck=(0, -0.45 * twist, 0),
                            head=(0, -0.45 * twist, 0))
    return leaning(pose, lean, lean * 0.5) if lean else pose


BAT_READY = batting(45, (0.19, 1.34, -0.12), (0.25, 0.85, -0.45), [(0.1, -1, -0.2), (-0.2, -1, 0.1)],
                    [(0.6, -1, -0.2), (-0.3, -1, 0.3)])
held("HoldBat", BAT_READY, UPPER_BODY)
# Level through the plate: the bat meets the pitch 0.3 s after the press, as the game strikes.
clip("UseBat", {0: BAT_READY,
                0.12: batting(58, (0.24, 1.26, -0.18), (0.5, 0.55, -0.65), [(0.1, -1, -0.1), (-0.1, -1, 0.2)],
                              [(0.6, -1, -0.3), (-0.2, -1, 0.3)]),
                0.3: batting(0, (0.12, 0.98, 0.36), (0.95, 0.0, 0.3), [(-0.5, -0.3, -1), (-0.3, -0.2, -1)],
                             [(0.8, -0.6, -0.4), (-0.2, -1, -0.2)], lean=8),
                0.45: batting(-45, (-0.15, 1.22, 0.2), (-0.4, 0.35, -0.85), [(0.3, -1, 0.2), (0.3, -1, 0)],
                              [(0.6, -0.8, 0.3), (0.6, -1, 0.2)]),
                0.85: BAT_READY}, UPPER_BODY, rate=40)
