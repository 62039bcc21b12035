"""The roller coaster's course, and the clips that carry its cart round it. The station is at the origin, heading +Z."""

from functools import cache

import numpy as np

from kit.outputs import document
from kit.paths import spline

DECK = 0.45  # m; the cart's floor in the station
# Of the cart's floor, above the deck. The straight through the station is where the game blends the ride in and out.
COURSE = [(0, 0, 0), (0, 0, 6), (0, 0, 12), (0.5, 1.2, 17.5), (5, 3.8, 23), (13, 7, 24), (21, 10.2, 20), (25, 13, 12), (26, 14, 5),
          (26, 11.5, -1), (26, 4, -9), (25, 1, -16), (20, 3, -24), (12, 7, -25), (7.5, 8.5, -18), (6.5, 6, -9), (6.5, 2.6, -1),
          (7, 4.5, 7), (10, 7, 15), (15, 7, 17), (19, 5, 12), (19.5, 2.4, 4), (19.5, 4.5, -3), (19, 2.6, -10), (16, 2.2, -16),
          (11, 2.6, -19.5), (6, 1.8, -23), (1.4, 0.7, -20.5), (0, 0, -14), (0, 0, -7)]
SPACING = 0.25  # m between the points that the track is made of
RIDE_TIME = 68  # s; the game starts to pull in after 64
LOSS = 0.043  # m of height that each metre of rolling costs
PULL = 5.5  # m/s²; less than gravity, so that a small track feels like a large one
STEEPEST_BANK = 32  # degrees


def smoothed(values, metres):
    reach = round(metres / SPACING)
    window = np.hanning(2 * reach + 1)
    return np.convolve(np.concatenate([values[-reach:], values, values[:reach]]), window / window.sum(), "valid")


@cache
def points():
    curve = np.array(spline(COURSE, 24, closed=True))
    curve = np.vstack([curve, curve[:1]])
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(curve, axis=0), axis=1))])
    even = np.linspace(0, along[-1], round(along[-1] / SPACING), endpoint=False)
    line = np.column_stack([smoothed(np.interp(even, along, axis), 2.5) for axis in curve.T])
    return line - line[0] + (0, DECK, 0)


def crest():
    return int(points()[:, 1].argmax())


def speeds(lift_speed):
    """In m/s at each point: pulled up to the crest, then falling freely, and braked into the station."""
    height = points()[:, 1]
    along = np.arange(len(height)) * SPACING
    fallen = height[crest()] - height - LOSS * (along - along[crest()])
    speed = np.where(along < along[crest()], lift_speed, np.sqrt(lift_speed ** 2 + 2 * PULL * np.maximum(fallen, 0)))
    to_go = along[-1] + SPACING - along
    return np.minimum(speed, np.maximum(np.sqrt(0.5 * to_go), 0.4 * (to_go - 3)))


@cache
def timing():
    """The lift's speed is whatever makes the ride last its time."""
    lift_speed = min(np.arange(0.5, 4, 0.005), key=lambda speed: abs((SPACING / speeds(speed)).sum() - RIDE_TIME))
    speed = speeds(lift_speed)
    return speed, np.concatenate([[0], np.cumsum(SPACING / speed)])


@cache
def angles():
    """Euler angles at each point. The track leans into its bends."""
    x, y, z = (np.roll(points(), -1, axis=0) - np.roll(points(), 1, axis=0)).T
    yaw = np.unwrap(np.arctan2(x, z))
    sideways = np.gradient(yaw) / SPACING * timing()[0] ** 2
    bank = smoothed(np.clip(-np.degrees(np.arctan2(sideways, 2 * 9.81)), -STEEPEST_BANK, STEEPEST_BANK), 5)
    return np.column_stack([-np.degrees(np.arctan2(y, np.hypot(x, z))), np.degrees(yaw), bank])


@document("clips/coaster/Idle")
def waiting():
    return {"times": [0, 1], "tracks": {".": {"position": [[0, DECK, 0]], "rotation": [[0, 0, 0]]}}}


@document("clips/coaster/cart5")
def ride():
    passing = timing()[1]
    times = np.arange(0, RIDE_TIME + 4, 0.1)

    def sampled(values, last):
        return np.column_stack([np.interp(times, passing, axis) for axis in np.vstack([values, last]).T]).round(3).tolist()

    whole_turns = (0, 360 * round(angles()[-1, 1] / 360), 0)
    return {"times": times.round(1).tolist(),
            "tracks": {".": {"position": sampled(points(), points()[0]), "rotation": sampled(angles(), whole_turns)}},
            "events": [{"time": 8, "call": "cs_cart.f_enable_lift"}, {"time": round(passing[crest()], 1), "call": "cs_cart.f_disable_lift"}]}
