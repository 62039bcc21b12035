"""Where things lie, the ground under them, and the wooded hills all round."""

import numpy as np

from kit import box, join, lathe, mix
from kit.level import along, put, solid
from props import ground, horizon, nature
from props.surfaces import patterned

WEST, EAST, SOUTH, NORTH = -20, 22, -31, 17
BOUNDS = [(WEST, SOUTH), (EAST, SOUTH), (EAST, NORTH), (WEST, NORTH)]
TERRACE_Y, TERRACE_Z = 1.2, -1  # m; the upper ground and its front edge
STEPS_RUN = 3.2  # m
GATE_Z, TUNNEL_X = -9.8, -15
POND, POND_PLOT = (13, -11), (16, 12)  # its centre, and the hole that the lawn leaves for it
FIRE = (15.6, -21)
FLAGSTONE, GRAVEL = "#d9d2c6", "#eadfca"


def lawn(left, near, right, far, y=0):
    """Coloured where it lies, so that neighbours match."""
    grass = ground.lawn(right - left, far - near).move((left + right) / 2, y, (near + far) / 2)
    return grass.paint(ground.meadow_colour)


def _retaining_wall(length):
    face = patterned(box((length, TERRACE_Y + 0.1, 0.5)).move(y=-0.1).gradient("#a3ab92", "#d4cdc0"), "stone")
    return face + box((length, 0.1, 0.62), FLAGSTONE).move(y=TERRACE_Y - 0.04)


def land():
    left, near = np.subtract(POND, np.divide(POND_PLOT, 2))
    right, far = np.add(POND, np.divide(POND_PLOT, 2))
    west, east = WEST - 6, EAST + 6
    spans = [(west, TUNNEL_X - 1.4), (TUNNEL_X + 1.4, -2.6), (2.6, east)]
    return [ground.floor(70, 80), solid((70, TERRACE_Y, 30), (0, 0, TERRACE_Z + 15)),
            lawn(west, SOUTH - 1, left, TERRACE_Z), lawn(left, SOUTH - 1, east, near), lawn(left, far, east, TERRACE_Z),
            lawn(right, near, east, far), lawn(west, TERRACE_Z, east, NORTH + 8, TERRACE_Y),
            [along((start, TERRACE_Z), (end, TERRACE_Z), _retaining_wall) for start, end in spans]]


def _hillside():
    """It rises behind the hall and sinks away towards the road."""
    def lift(x, y, z):
        return x, y * np.clip(z / np.hypot(x, z) + 0.75, 0, 1.3) - 0.12, z
    slope = lathe([(100, 13), (70, 9), (48, 3.5), (34, 1.3), (26, 0)], sides=24).warp(lift, 180)
    return slope.gradient("leaf", mix("pine", "leaf")), lift


def surroundings():
    slope, lift = _hillside()
    near_trees = [nature.far_tree(1, nature.DEEP_GREENS), nature.far_tree(4, nature.PINKS), nature.far_tree(2), nature.far_tree(5, nature.DEEP_GREENS),
                  nature.far_tree(3)]
    edge = [*((WEST - 3 - i % 2 * 2, z) for i, z in enumerate(range(SOUTH + 2, NORTH + 4, 4))),
            *((EAST + 3 + i % 2 * 2, z) for i, z in enumerate(range(SOUTH + 2, NORTH + 4, 4))),
            *((x, NORTH + 4 + i % 2 * 2) for i, x in enumerate(range(WEST, EAST + 1, 4)))]
    copses = [join(horizon.woods(radius, count, start=-125, end=125, seed=radius)) for radius, count in ((46, 24), (66, 26))]
    on_slope = [wood.replace(points=wood.points + [(0, lift(x, height, z)[1], 0) for x, _, z in wood.points])
                for wood, height in zip(copses, (4, 10))]
    outer = horizon.countryside().keep(lambda x, _, z: np.hypot(x, z) > 60)
    return [slope, on_slope, outer, ground.patch(-70, -70, 70, SOUTH - 1, "grass", -0.1).material(),
            [ground.patch(left, SOUTH - 1, right, 0, "grass", -0.1).material() for left, right in ((-70, WEST - 5), (EAST + 5, 70))],
            horizon.hills()[1:], horizon.skyline(46, start=135, end=225),
            [put([near_trees[i % 5], nature.crown_stop()], x, z, i * 77, y=TERRACE_Y * (z > TERRACE_Z) - 0.8, scale=1.35 + i % 3 * 0.18)
             for i, (x, z) in enumerate(edge)]]
