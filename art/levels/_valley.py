"""Talvik as it is seen from the lookout, lying on y = 0 to the north of it."""

from random import Random

import numpy as np

from kit import box, lathe, sweep
from kit.level import put
from props import buildings, ground, horizon, landmarks, nature

FLOOR_Y = -21  # m below the lookout
RIVER = [(-190, 120), (-120, 150), (-70, 122), (-25, 132), (10, 116), (60, 135), (120, 112), (190, 130)]
STREETS_Z = (92, 106, 152, 170)
COLLEGE, WHEEL, SHRINE = (-34, 196), (34, 186), (-88, 190)


def _bridge():
    deck = sweep(
        [(0, 0.2, -10), (0, 1.3, -5), (0, 1.6, 0), (0, 1.3, 5), (0, 0.2, 10)],
        1,
        "linen",
        section=[(-2, -0.4), (2, -0.4), (2, 0.4), (-2, 0.4)],
        up=(0, 1, 0),
    )
    return deck + box((3.6, 1.2, 1.2), "stone").move(z=3.5).mirror("z")


def _is_free(x, z):
    river_z = np.interp(x, *np.transpose(RIVER))
    return abs(z - river_z) > 12 and all(
        np.hypot(x - at_x, z - at_z) > reach for (at_x, at_z), reach in ((COLLEGE, 26), (WHEEL, 14), (SHRINE, 16))
    )


def _streets():
    random, houses, trees = Random(3), [buildings.far_house(i) for i in range(9)], horizon.far_trees(0)
    plots = [(x + random.uniform(-2, 2), z + random.uniform(-2, 2)) for z in STREETS_Z for x in range(-112, 90, 11)]
    return [
        put(random.choice(houses), x, z, random.choice([0, 90, 180]) + random.uniform(-12, 12), scale=0.85)
        if random.random() < 0.68
        else put(random.choice(trees), x, z, scale=1.4)
        for x, z in plots
        if _is_free(x, z)
    ]


def valley():
    shrine_hill = lathe([(20, 0), (13, 4), (6, 6), (0, 6)], "leaf", 10, smooth=180) + landmarks.shrine_gate().scale(
        1.3
    ).move(0, 5.5, -6)
    return [
        horizon.countryside(),
        horizon.wooded(horizon.ridge(290, 27, "#a5cf78", "#7db878", waves=9, sides=120), 330),
        horizon.ridge(400, 46, "#9cc4ac", "#86b4ac", seed=1, waves=11),
        horizon.ridge(540, 72, horizon.HAZE, "#9db8dc", seed=5, waves=13, sides=120),
        ground.path(RIVER, 13, "#86c8e4", kerbs=None).material().move(y=0.35),
        ground.path(RIVER, 16, "sand", kerbs=None).material().move(y=0.15),
        put(_bridge(), -25, 132),
        put(_bridge(), 60, 135),
        _streets(),
        put(landmarks.distant_college(), *COLLEGE, 185, scale=0.85),
        put(landmarks.big_wheel(), *WHEEL, 20),
        put(shrine_hill, *SHRINE),
        nature.scatter(horizon.far_trees(0), 70, -130, 75, 110, 215, seed=5, scale=(1.1, 1.6), where=_is_free),
        horizon.woods(205, 70, start=-60, end=50),
        horizon.woods(85, 50, start=55, end=300),
        horizon.towers(205, 5, start=20, end=34),
    ]
