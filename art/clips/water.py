"""Swimming, the ladder and the swim ring. The surface is about 1.25 m above a swimmer's origin."""

from clips.pose import AT_EASE, CUPPED, FIST, FLAT, STANDING, anchored_arm, arm, foot, leaning, leg
from clips.stances import BALANCING, DIPPING
from clips.timeline import clip, cycle, idle, keyed, wave

LADDER_RISE, LADDER_REACH = 1.5, 0.6  # m from the foot of the climb to where she stands afterwards


def treading(phase):
    """Her hands sweep outward at 0.4, where the game plays the stroke."""
    def leg_at(own):
        return leg((0.11, 0.2 + 0.07 * wave(own, 0), -0.08 + 0.13 * wave(own)), 55)
    out = wave(phase, 0.55)
    sculling = arm((0.3 + 0.12 * out, 1.13, 0.24 - 0.07 * out), (0.4 + 0.6 * out, 0, 1), (0.5 * wave(phase, 0.3), -1, 0), CUPPED, (1, -0.3, -0.6))
    afloat = STANDING.but(hips=(0, 0.89 + 0.015 * wave(phase, 0.55), -0.05), arms=sculling, right_leg=leg_at(phase), left_leg=leg_at(phase + 0.5))
    return leaning(afloat, 14, -2)


cycle("SwimIdle", 1.5, treading, rate=12)


def breaststroke(lift, wrist, fingers, palm, ankle, pitch):
    return STANDING.but(hips=(0, 1.1, -0.2), pelvis=(76 - lift, 0, 0), spine=(-6, 0, 0), chest=(-8, 0, 0), neck=(-26, 0, 0), head=(lift - 28, 0, 0),
                        arms=anchored_arm(wrist, fingers, palm, CUPPED, (1, -0.4, -0.3)), legs=leg(ankle, pitch, 10, knee=(0.05, -1, 0.2)))


GLIDING = breaststroke(0, (0.06, 1.19, 0.6), (-0.1, 0, 1), (0, -1, 0), (0.06, 1.0, -1.0), 150)
cycle("Swim", 1.15, keyed({
    0: GLIDING,
    0.22: breaststroke(2, (0.3, 1.18, 0.53), (0.5, 0, 1), (0.6, -1, 0), (0.06, 1.02, -1.0), 150),
    0.45: breaststroke(10, (0.33, 1.07, 0.25), (0.3, -0.6, 0.7), (0, -0.7, -0.7), (0.08, 1.04, -0.92), 140),
    0.65: breaststroke(11, (0.08, 1.12, 0.3), (-0.2, 0.1, 1), (-0.8, -0.5, 0), (0.08, 1.1, -0.66), 100),
    0.83: breaststroke(3, (0.06, 1.18, 0.52), (-0.1, 0, 1), (-0.2, -1, 0), (0.13, 1.02, -0.9), 115),
    1: GLIDING}, loop=True))


def climbing(height, ahead, hands, left, right, lean=12):
    """`hands` is a height on the rails; `left` and `right` are each foot's (height, z)."""
    on_rail = anchored_arm((0.24, hands, max(0.26, ahead + 0.14)), (0, 0.3, 1), (-1, 0, 0), FIST, (0.5, -1, -0.5))
    return leaning(STANDING.but(hips=(0, height, ahead), arms=on_rail, left_leg=foot(left[1], lift=left[0]), right_leg=foot(right[1], lift=right[0])), lean)


clip("SwimUp", {0: treading(0), 0.3: climbing(0.92, -0.02, 1.6, (0.1, 0), (0.45, 0.2)), 0.7: climbing(1.26, 0.02, 1.85, (0.8, 0.2), (0.45, 0.2)),
                1.1: climbing(1.6, 0.03, 2.1, (0.8, 0.2), (1.15, 0.2)), 1.5: climbing(1.93, 0.1, 2.25, (1.53, 0.4), (1.15, 0.2), 28),
                1.9: climbing(2.3, 0.4, 2.3, (1.5, LADDER_REACH - 0.1), (1.6, 0.3), 18),
                2.3: STANDING.but(legs=AT_EASE.plus(ankle=(0, LADDER_RISE, LADDER_REACH))).plus(hips=(0, LADDER_RISE, LADDER_REACH))})

ON_RING = anchored_arm((0.36, 0.525, -0.02), (0.6, -0.3, 0.7), (0, -1, 0), elbow=(0.6, 0, -1))
IN_RING = STANDING.but(hips=(0, 0.44, -0.03), pelvis=(-44, 0, 0), spine=(8, 0, 0), chest=(10, 0, 0), neck=(12, 0, 0), head=(10, 0, 0), arms=ON_RING,
                       legs=leg((0.04, 0.36, 0.7), 15, knee=(-0.09, 1, 0.4)))
HOPPING = leaning(DIPPING.but(hips=(0, 0.8, 0), arms=BALANCING.plus(wrist=(0.12, 0.12, 0)), legs=leg((0.07, 0.42, 0.25), 30)), 4, 14)
clip("Swimring", {0: STANDING, 0.25: HOPPING, 0.55: IN_RING.plus(hips=(0, -0.03, 0), head=(10, 0, 0)), 0.9: IN_RING})
idle("SwimringIdle", IN_RING, 4)
clip("SwimringUp", {0: IN_RING, 0.3: HOPPING, 0.6: STANDING})


def paddling(phase):
    hand = anchored_arm((0.5, 0.47 + 0.06 * wave(phase, 0.9), -0.14 + 0.16 * wave(phase, 0.15)), (0.7, -0.7, 0.3 * wave(phase, 0.15)), (0, -0.4, -1),
                        FLAT, (0.3, 1, -0.6))
    kick = (0, 0.06 * wave(2 * phase), 0.025 * wave(2 * phase))
    return IN_RING.but(arms=hand, right_leg=IN_RING.right_leg.plus(ankle=kick),
                       left_leg=IN_RING.left_leg.plus(ankle=[-part for part in kick])).plus(chest=(3 * wave(phase, 0.15), 0, 0))


cycle("SwimringPaddle", 1.1, paddling)
