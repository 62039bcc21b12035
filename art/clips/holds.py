"""The strips of holds and of arm poses. The game picks a pose by its number, so their order is fixed."""

from clips import grips
from clips.grips import AT_HER_SIDE
from clips.pose import CUPPED, FIST, FLAT, HANGING, HOLDING, PINCHING, RELAXED, STANDING, arm
from clips.stances import CLASPED_IN_FRONT
from clips.timeline import ARMS, RIGHT_ARM, RIGHT_HAND, held, strip

NOTHING = (STANDING, [])
OUTWARD = (1, -0.6, -0.3)  # for an elbow


def both(right, left=None):
    return STANDING.but(right_arm=right, left_arm=left or right), ARMS


def one(right, bones=RIGHT_ARM):
    return STANDING.but(right_arm=right), bones


def numbered(count, poses):
    return [poses.get(number, NOTHING) for number in range(count + 1)]


strip("Holds", numbered(14, {
    1: both(arm((0.2, 1.0, 0.17), (0.35, 0.1, 1), (-1, 0, 0.3), HOLDING, AT_HER_SIDE),
            arm((0.215, 1.02, 0.27), (-0.55, 0.1, 0.8), (-0.8, 0, -0.55), CUPPED, AT_HER_SIDE)),  # pillow
    2: both(arm((0.077, 1.1, 0.2), (0.1, 0.12, 1), (-0.3, 1, -0.1), CUPPED, AT_HER_SIDE)),  # book
    3: both(grips.UNDER_PLATE),
    4: one(arm((0.1, 1.12, 0.19), (-0.6, 0.1, 0.8), (-0.15, 0.85, -0.3), CUPPED, AT_HER_SIDE)),  # phone
    5: one(arm((0.2, 1.09, 0.13), (0.1, 0.4, 1), (-1, 0, 0.1), FIST, AT_HER_SIDE)),  # umbrella
    6: both(arm((0.08, 1.05, 0.21), (-0.1, 0, 1), (-0.7, 0.7, 0), CUPPED, AT_HER_SIDE)),  # bowl
    7: one(arm((0.2, 0.97, 0.12), (1, -0.15, 0.35), (0, 1, 0), HOLDING, (0, -0.4, -1))),  # swim ring
    9: both(arm((0.095, 1.12, 0.21), (-0.22, 1, 0.42), (-1, -0.2, 0), HOLDING, AT_HER_SIDE)),  # camera
    10: one(grips.BROOM),
    11: both(arm((0.17, 0.88, 0.17), (0, -0.1, 1), (-0.3, 1, 0), CUPPED, AT_HER_SIDE),
             arm((0.2, 0.98, 0.22), (0.1, 0.1, 1), (-0.3, 1, 0), CUPPED, AT_HER_SIDE)),  # dolphin float
    13: both(arm((0.1, 1.07, 0.18), (-0.12, 0.7, 0.7), (-1, 0, 0), HOLDING, AT_HER_SIDE)),  # handheld game
}), ARMS)

strip("RHand", numbered(14, {
    8: one(grips.HANGING_FIST, RIGHT_HAND),
    12: one(HANGING.but(fingers=(0.65, -1, 0.45), grip=PINCHING), RIGHT_HAND),  # pencil
    14: one(HANGING.but(fingers=(0.5, -1, 0.22), grip=CUPPED), RIGHT_HAND),  # baseball
}), RIGHT_HAND)

held("HoldStick", *one(grips.STICK))
held("HoldOrange", *one(grips.FRUIT))
held("HoldTaiyaki", *one(grips.SNACK))
held("HoldCup", *one(grips.CUP))
held("HoldBall", *both(grips.ROUND_BALL))
# A sign lowered for a talk: the pole slides down through her fist until the board hangs by her hip, clear of her face.
held("HoldLowered", *one(grips.LOWERED_POLE))

BEHIND_HER_BACK = arm((0.075, 0.845, -0.135), (-0.6, -0.8, -0.05), (0, 0, -1), RELAXED, (1, 0, -0.45))
ACROSS_HER_WAIST = arm((0.0, 1.045, 0.125), (-1, 0.05, -0.1), (0, 0.2, -1), RELAXED, (1, -0.8, 0.1))
PAW = arm((0.17, 1.31, 0.16), (0, 0.5, 1), (0, -1, 0.5), FIST, (0.3, -1, 0))

strip("Pose", numbered(12, {
    0: both(arm((0.2, 1.33, 0.13), (0.2, 1, 0), (0, 0, 1), FLAT, (0.4, -1, 0)), HANGING),  # a wave for the camera
    1: both(BEHIND_HER_BACK, BEHIND_HER_BACK.plus(wrist=(0, 0, -0.018))),  # waiting for a kiss
    2: both(arm((0.05, 1.285, 0.125), (-0.4, 1, -0.25), (-0.6, 0, -0.8), (20, 35, 75), (0.3, -1, 0.3)), ACROSS_HER_WAIST),  # thinking
    3: both(arm((0.05, 1.36, 0.125), (-0.15, 1, -0.05), (0, 0, -1), (0, 6, 8), (0.5, -1, 0.2))),  # hiding her eyes
    4: both(CLASPED_IN_FRONT.plus(wrist=(0, 0, 0.016)), CLASPED_IN_FRONT),  # shy
    5: both(arm((-0.055, 1.1, 0.15), (-1, 0.3, -0.5), (0.3, 0, -1), RELAXED, (1, -0.7, 0.4)),
            arm((-0.045, 1.06, 0.125), (-1, 0.1, -0.5), (0.3, 0, -1), RELAXED, (1, -0.9, 0.2))),  # arms crossed
    6: both(arm((0.155, 1.0, -0.01), (-0.45, -0.55, 0.7), (-1, 0, -0.4), (0, 10, 14), (1, 0.1, -0.4))),  # hands on hips
    7: both(PAW, PAW.plus(wrist=(-0.02, -0.08, 0.02))),  # cat's paws
    8: both(arm((0.12, 1.06, 0.3), (0, 0, 1), (0, -1, 0), FIST, AT_HER_SIDE)),  # on the roller coaster's bar
    9: both(arm((0.16, 1.1, 0.29), (-0.1, 0.3, 1), (-1, 0, 0), CUPPED, OUTWARD)),  # holding on behind, on the dolphin
    10: both(arm((0.06, 1.22, 0.15), (-0.3, 1, 0.1), (-0.5, 0, -0.8), FIST, (0.3, -1, 0))),  # scared
    11: both(arm((0.15, 1.16, 0.33), (-0.1, 0.4, 1), (-1, 0, 0.2), CUPPED, OUTWARD)),  # holding on behind, on the bicycle
}), ARMS)
