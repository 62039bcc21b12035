"""Benches, tables, the train, the deck chair and the bed. Her origin stays on the floor, and the clip lowers her hips."""

from clips.pose import FLAT, STANDING, anchored_arm, foot, leaning, leg
from clips.stances import BALANCING, KNEES_TOGETHER, RISING, SEAT_HEIGHT, SEATED, hips_on, on_lap, stepping
from clips.timeline import clip, idle

TABLE_HEIGHT, TRAIN_SEAT_HEIGHT, BED_HEIGHT, DECK_HEIGHT = 0.78, 0.476, 0.455, 0.333  # m
LEFT_STEP, RIGHT_STEP = stepping(STANDING, "left"), stepping(STANDING, "right")


def lowered(pose, seat_height):
    drop = (0, seat_height - SEAT_HEIGHT, 0)
    return pose.plus(hips=drop).but(arms=pose.right_arm.plus(wrist=drop), legs=foot(0, 8, x=0.05, knee=KNEES_TOGETHER))


def sitting_down(seated, start):
    """Keys from standing at `start` seconds. She lands leaning forward, and then straightens up."""
    return {start: STANDING, start + 0.4: RISING, start + 0.65: leaning(seated, 20, 8), start + 1: seated}


def standing_up(seated):
    """The game walks her away from the seat at once, so she is quick, and steps off."""
    return {0: seated, 0.15: leaning(seated, 28, 10), 0.35: RISING, 0.58: leaning(RIGHT_STEP, 8), 0.8: LEFT_STEP, 1: STANDING}


TURNING_ROUND = {0: STANDING, 0.12: RIGHT_STEP, 0.3: LEFT_STEP}

clip("SitBench", TURNING_ROUND | sitting_down(SEATED, 0.45))
idle("SitBenchIdle", SEATED)
clip("SitBenchUp", standing_up(SEATED))

PUSHING_OFF = anchored_arm((0.22, SEAT_HEIGHT + 0.1, -0.22), (0.3, -0.8, 0.6), (0, -0.6, -0.8), FLAT)
clip("SitMove", {0: SEATED, 0.25: leaning(SEATED.but(arms=PUSHING_OFF).plus(hips=(0, 0.035, 0.02)), 20, 6), 0.65: SEATED})

# Side by side at the bonfire, elbows in and leaning back a little to see the sky.
idle("SitEndIdle", leaning(SEATED.but(arms=on_lap(0.675, -0.17, 0.07).but(elbow=(0.25, -0.3, -1))), -2, -5), 4.5)

ON_TABLE = anchored_arm((0.13, TABLE_HEIGHT + 0.035, 0.02), (-0.45, -0.05, 1), (-0.2, -1, 0), elbow=(0.8, -0.6, -0.5))
AT_TABLE = leaning(SEATED.but(arms=ON_TABLE), 9, 3)
OVER_TABLE = RISING.but(arms=ON_TABLE.plus(wrist=(0.05, 0.03, 0.04)))
clip("SitCafe", TURNING_ROUND | {0.5: RIGHT_STEP, 0.7: LEFT_STEP.but(arms=BALANCING), 1.1: leaning(OVER_TABLE, 26, 12),
                                 1.35: leaning(AT_TABLE, 18, 8), 1.7: AT_TABLE})
idle("SitCafeIdle", AT_TABLE)
clip("SitCafeUp", standing_up(AT_TABLE) | {0.35: leaning(OVER_TABLE, 28, 12)})


def turned(keys, headings):
    """The same keys, with the heading of each that `headings` does not name taken from the key before."""
    heading, result = 0, {}
    for time, pose in keys.items():
        heading = headings.get(time, heading)
        result[time] = pose.but(heading=heading)
    return result


# A train seat's trigger faces its backrest.
IN_TRAIN = lowered(SEATED, TRAIN_SEAT_HEIGHT)
clip("SitTrain", turned(TURNING_ROUND | sitting_down(IN_TRAIN, 0.5), {0.12: 35, 0.3: 125, 0.5: 180}))
idle("SitTrainIdle", IN_TRAIN.but(heading=180), 2.4, sway=3)
clip("SitTrainUp", turned(standing_up(IN_TRAIN), {0: 180, 0.58: 150, 0.8: 50, 1: 0}))

ON_STOMACH = anchored_arm((0.11, 0.575, -0.1), (-1, -0.1, 0.35), (0, -1, -0.4), (4, 8, 12), elbow=(1, -0.5, -0.2))
RECLINING = STANDING.but(hips=(0, DECK_HEIGHT + 0.085, -0.08), pelvis=(-62, 0, 0), spine=(4, 0, 0), chest=(4, 0, 0), neck=(8, 0, 0),
                         head=(2, 0, 0), arms=ON_STOMACH, left_leg=leg((0.04, DECK_HEIGHT + 0.03, 0.72), -45, knee=(-0.1, 1, 0.2)),
                         right_leg=leg((0.04, DECK_HEIGHT + 0.035, 0.71), -38, knee=(-0.1, 1, 0.2)))
PROPPED = anchored_arm((0.24, DECK_HEIGHT + 0.05, -0.16), (0.5, -0.3, 0.7), (0, -1, 0), FLAT)
SITTING_UP = leaning(RECLINING.but(hips=hips_on(DECK_HEIGHT, -0.05), arms=PROPPED,
                                   legs=leg((0.04, DECK_HEIGHT + 0.06, 0.66), -20, knee=(0, 1, 0.2))), -8, 8)
CLIMBING = leaning(STANDING.but(hips=(0, 0.66, -0.08), arms=BALANCING, left_leg=foot(0.25, lift=0.2), right_leg=foot(0.1)), 30, 15)
clip("SitDeck", {0: STANDING, 0.2: RIGHT_STEP, 0.55: CLIMBING, 0.95: SITTING_UP, 1.6: RECLINING})
idle("SitDeckIdle", RECLINING, 4.5, sway=0)
clip("SitDeckUp", {0: RECLINING, 0.3: SITTING_UP, 0.6: CLIMBING, 0.85: RIGHT_STEP, 1.1: STANDING})

# The bed runs along X, behind her. She sits on its edge, swings her legs up, and lies back with her head at -X.
LYING_SPOT = (0, 0, -0.6)
ON_BED_EDGE = lowered(SEATED, BED_HEIGHT)
ASLEEP = STANDING.but(hips=(0, BED_HEIGHT + 0.09, 0), pelvis=(-88, 0, 0), spine=(2, 0, 0), chest=(6, 0, 0), neck=(14, 0, 0), head=(0, -14, 0),
                      arms=anchored_arm((0.11, BED_HEIGHT + 0.2, -0.1), (-1, 0, 0.4), (0, -1, 0), (4, 8, 12), elbow=(1, -0.4, 0.1)),
                      legs=leg((0.04, BED_HEIGHT + 0.06, 0.808), -50, knee=(0, 1, 0)), spot=LYING_SPOT, heading=90)
UP_IN_BED = leaning(ASLEEP.but(hips=hips_on(BED_HEIGHT), head=(0, 0, 0), arms=PROPPED.plus(wrist=(0, BED_HEIGHT - DECK_HEIGHT, 0.04)),
                               legs=leg((0.04, BED_HEIGHT + 0.08, 0.71), -20, knee=(0, 1, 0.2))), -8, 8)
SWINGING_LEGS = UP_IN_BED.but(spot=(0, 0, -0.4), heading=35, legs=leg((0.04, BED_HEIGHT, 0.55), 10, knee=(0, 1, 0.4)))
STRETCHING = leaning(UP_IN_BED.but(arms=anchored_arm((0.24, BED_HEIGHT + 0.98, -0.08), (0.2, 1, 0), (-0.3, 0, 1), (30, 60, 66), (1, 0, 0.2))), -6, -12)
# Lying on her side, she has an arm over the pillow beside her.
HUGGING = ASLEEP.but(hips=(0, BED_HEIGHT + 0.14, 0), heading=180, pelvis=(0, 0, -86), spine=(6, 0, 0), chest=(4, 0, 2), neck=(4, 0, 8), head=(4, 0, 6),
                      left_arm=anchored_arm((-0.24, BED_HEIGHT + 0.27, 0.33), (0, -0.2, 1), (0, -1, 0), elbow=(0.6, 1, 0)),
                      right_arm=anchored_arm((0.56, BED_HEIGHT + 0.05, 0.22), (1, 0, 0.2), (0, 1, 0), elbow=(-0.6, -0.1, 1)),
                      left_leg=leg((0.66, BED_HEIGHT + 0.14, -0.08), 20, roll=86, knee=(0, 0, 1)),
                      right_leg=leg((-0.69, BED_HEIGHT + 0.05, -0.12), 20, roll=-86, knee=(0, 0, 1)))

clip("Sleep", {0: STANDING, 0.2: RIGHT_STEP, 0.4: LEFT_STEP, 0.8: RISING, 1.15: ON_BED_EDGE, 1.55: SWINGING_LEGS, 1.95: UP_IN_BED, 2.7: ASLEEP})
idle("SleepIdle", ASLEEP, 5, sway=0)
idle("SleepPIdle", HUGGING, 5, sway=0)
clip("SleepUp", {0: ASLEEP, 0.5: UP_IN_BED, 0.9: STRETCHING, 1.15: STRETCHING, 1.45: UP_IN_BED, 1.75: SWINGING_LEGS, 2.05: ON_BED_EDGE,
                 2.4: RISING, 2.7: leaning(RIGHT_STEP, 6), 2.95: LEFT_STEP, 3.2: STANDING})
