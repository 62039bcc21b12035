"""Eating, drinking, reaching and writing: the right arm alone, over whatever the body does."""

import numpy as np

from cast import skeleton
from clips import grips
from clips.grips import brought
from clips.pose import HOLDING, PINCHING, STANDING, arm
from clips.timeline import RIGHT_ARM, clip

MOUTH = np.add(skeleton.MOUTH, (0, -0.015, 0.004))  # she lowers her head a little to eat
RAISED_ELBOW = (0.7, -1, 0.1)


def gesture(name, arms):
    clip(name, {time: STANDING.but(right_arm=right) for time, right in arms.items()}, RIGHT_ARM, rate=20)


def bite(name, hold, edge, turn):
    """The food's `edge`, measured from the wrist, is at her lips when the game plays the bite, at 0.8 s."""
    def at(gap):
        return brought(hold, edge, MOUTH + (0, -0.3 * gap, gap), turn, RAISED_ELBOW)
    gesture(name, {0: hold, 0.6: at(0.05), 0.8: at(0), 0.95: at(0.004), 1.15: at(0.05), 1.65: hold})


bite("EatOrange", grips.FRUIT, (-0.05, 0.085, 0.022), (-25, -20, 0))
bite("EatTaiyaki", grips.SNACK, (-0.045, 0.08, 0.045), (-45, -25, 0))
bite("EatStick", grips.STICK, (-0.03, 0.15, 0.065), (-35, -25, 10))

RIM = (-0.05, 0.11, 0.04)


def sipping(tilt, gap=0.0):
    return brought(grips.CUP, RIM, np.add(skeleton.MOUTH, (0, -0.014 - gap, 0.004 + gap)), (-tilt, -18, 0), RAISED_ELBOW)


gesture("DrinkCup", {0: grips.CUP, 0.5: sipping(15, 0.02), 0.75: sipping(45), 1.1: sipping(55), 1.35: sipping(15, 0.03), 1.8: grips.CUP})

AT_THE_PLATE = arm((0.08, 1.07, 0.3), (-0.4, -0.35, 1), (-0.4, -1, -0.3), PINCHING, (1, -0.6, -0.3))
AT_HER_LIPS = brought(grips.SNACK, (-0.055, 0.03, 0.075), MOUTH + (0, 0, 0.012), (-50, -70, 0), RAISED_ELBOW)
gesture("HandEat", {0: AT_THE_PLATE.but(grip=HOLDING), 0.28: AT_THE_PLATE, 0.7: AT_HER_LIPS, 0.9: AT_HER_LIPS, 1.4: AT_THE_PLATE})

REACHING = arm((0.14, 1.15, 0.4), (-0.05, 0.15, 1), (-0.6, -0.8, 0), (4, 6, 14), (0.7, -1, -0.2))
HALF_WAY = arm((0.19, 1.0, 0.24), (0, -0.2, 1), (-1, -0.3, 0))
gesture("Hand", {0: HALF_WAY, 0.32: REACHING, 0.5: REACHING.but(grip=HOLDING), 0.85: HALF_WAY})

WRITING = arm((0.1, 1.125, 0.3), (-0.35, -0.15, 1), (-0.6, -0.8, -0.2), PINCHING, (1, -0.6, -0.3))
gesture("HandWrite", {0.12 * stroke: WRITING.plus(wrist=(0.005 * stroke, 0, 0.014 * (stroke % 2))) for stroke in range(11)})
