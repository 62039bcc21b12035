"""The swing, saddles and the bicycle. README.md has the measures that a ride must keep."""

import numpy as np

from clips.pose import FIST, STANDING, anchored_arm, foot, leaning, leg
from clips.stances import BALANCING, HIPS_BACK, SEATED, hips_on, stepping
from clips.timeline import LEGS, UPPER_BODY, clip, cycle, idle, strip, wave
from kit.space import rotation_matrix

ON_CHAIN = anchored_arm((0.26, 0.9, -HIPS_BACK - 0.02), (0, 0.8, 0.6), (-1, 0, 0), FIST, elbow=(0.5, -1, -0.4))
ON_SWING = SEATED.but(hips=hips_on(0.476, -HIPS_BACK), arms=ON_CHAIN, legs=leg((0.04, 0.16, 0.02), 30, knee=(-0.07, 0.6, 1)))
idle("SwingIdle", ON_SWING)
clip("Swing", {0: ON_SWING, 0.45: leaning(ON_SWING.but(legs=leg((0.04, 0.44, 0.42), -25, knee=(-0.1, 1, 0.5))), -20, -6),
               0.8: leaning(ON_SWING.but(legs=leg((0.04, 0.42, 0.41), -25, knee=(-0.1, 1, 0.5))), -16, -4),
               1.35: leaning(ON_SWING.but(legs=leg((0.04, 0.22, -0.15), 60, knee=(-0.07, 0.3, 1))), 12, 4), 1.8: ON_SWING})


def on_handle(x, y, z):
    """Round a bar that runs across, through this point."""
    return anchored_arm((x, y + 0.03, z - 0.06), (0, -0.1, 1), (0, -1, 0), FIST, elbow=(0.8, -0.6, -0.5))


def astride(name, pose):
    """Getting on, resting and getting off."""
    swinging_over = leaning(STANDING.but(hips=(0, 0.84, 0.05), arms=BALANCING, left_leg=foot(x=0.16),
                                         right_leg=leg((0.24, 0.36, -0.08), 40, knee=(0.4, 0.2, 1))), 18, 14)
    clip(name, {0: STANDING, 0.3: swinging_over, 0.7: leaning(pose.plus(hips=(0, 0.04, 0)), 20, 10), 1: pose})
    idle(f"{name}Idle", pose)
    clip(f"{name}Up", {0: pose, 0.3: swinging_over, 0.6: stepping(STANDING, "left"), 0.85: STANDING})


ON_SADDLE = leaning(STANDING.but(hips=hips_on(0.5, 0.125), arms=on_handle(0.1, 0.8, 0.48),
                                 legs=leg((0.21, 0.14, 0.3), 25, 12, knee=(0.08, 0.4, 1))), 10)
astride("SitSaw", ON_SADDLE)
ON_FLOAT = anchored_arm((0.1, 0.6, 0.36), (-0.1, -0.5, 1), (0, -1, -0.4), elbow=(1, 0, -0.5))
astride("SitDolphin", ON_SADDLE.but(arms=ON_FLOAT, legs=leg((0.29, 0.17, 0.27), 35, 15, knee=(0.5, 0.4, 1))))

CRANK, CRANK_RADIUS = np.array([0, 0, 0.32]), 0.15  # m
GRIP, STEERING_AXIS, FULL_LOCK = np.array([0.24, 0.76, 0.6]), np.array([0, 0, 0.66]), 35  # m, m, degrees


def on_pedal(phase):
    """The right pedal is at its top at phase 0."""
    _, y, z = CRANK + CRANK_RADIUS * np.array([0, wave(phase, 0), wave(phase)])
    placed = foot(z - 0.08, 16 + 12 * wave(phase, 0.8), x=0.115, yaw=0, knee=(-0.08, 0.5, 1))
    return placed.plus(ankle=(0, y + 0.015, 0)).but(toes=-8)


def cycling(phase=0.0, steering=0.0):
    def on_grip(turn):
        return on_handle(*(STEERING_AXIS + rotation_matrix((0, turn, 0)) @ (GRIP - STEERING_AXIS)))
    return leaning(STANDING.but(hips=hips_on(0.55, 0.14), right_leg=on_pedal(phase), left_leg=on_pedal(phase + 0.5),
                                chest=(0, 0.35 * steering, 0), head=(0, 0.15 * steering, 0),
                                right_arm=on_grip(steering), left_arm=on_grip(-steering)), 24, 2)


# The game starts this one half way through.
clip("SitBicycle", {0: STANDING, 0.5: STANDING, 1: cycling()})
idle("SitBicycleIdle", cycling())
strip("Bicycle", [(cycling(steering=angle), UPPER_BODY) for angle in np.linspace(-FULL_LOCK, FULL_LOCK, 7)], UPPER_BODY)
cycle("LegsBicycle", 1, cycling, LEGS)
