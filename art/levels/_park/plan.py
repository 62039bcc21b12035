"""Where the park's parts lie, and the land between them."""

import numpy as np

from kit import cylinder, grid
from kit.level import put, solid
from kit.node import Node
from props import ground, horizon

WEST, SOUTH, EAST, NORTH = -36, -34, 41, 34
STATION = (29, 31)  # of the roller coaster, which runs beyond the hedge
TRACKSIDE = 28.2  # m; the hedge in front of the track
HEDGES = [[(EAST, SOUTH), (EAST, TRACKSIDE), (STATION[0] + 4.7, TRACKSIDE)],
          [(STATION[0] - 4.7, TRACKSIDE), (8.6, TRACKSIDE)], [(-8.6, 26), (-8.6, NORTH), (WEST, NORTH), (WEST, SOUTH)]]
BOUNDS = [*HEDGES[0], (STATION[0] + 4.7, 32.6), (STATION[0] - 4.7, 32.6), *HEDGES[1], (8.3, 33.6), (-8.3, 33.6), *HEDGES[2][1:]]  # round the back of the wheel's fence
WATER_Y, BED_Y = -0.3, -2.1  # m, in the river and in the lagoon
ISLAND = (0, 4)
ISLAND_RADIUS, RIVER_RADIUS, PROMENADE_RADIUS = 8.5, 12.5, 17  # m
LAGOON = (20, -22, 36, -2)  # left, near, right, far; on the lawn's grid
PLAZA, PLAZA_RADIUS = (0, -20), 7.4
HALF_LAWN, CELL = 46, 2  # m


def from_island(x, z):
    return np.hypot(x - ISLAND[0], z - ISLAND[1])


def round_island(thing, radius, bearing, yaw=0):
    """The thing at `radius` from the island's middle, facing outward; bearings run from north to east."""
    return put(put([put(thing, 0, radius, yaw)], yaw=bearing), *ISLAND)


def within(rectangle, x, z, margin=0):
    left, near, right, far = rectangle
    return left - margin < x < right + margin and near - margin < z < far + margin


def over(rectangle, build, y=0):
    """`build(width, depth)`, which is centred, laid over a rectangle."""
    left, near, right, far = rectangle
    return put(build(right - left, far - near), (left + right) / 2, (near + far) / 2, y=y)


def _slab(width, depth):
    return solid((width, 3, depth), (0, -3, 0))


def _floor():
    """Blocks round the two holes, more to round off the river's, and the bed under both."""
    left, near, right, far = LAGOON
    south, north, edge = ISLAND[1] - RIVER_RADIUS, ISLAND[1] + RIVER_RADIUS, HALF_LAWN
    blocks = [(-edge, -edge, -RIVER_RADIUS, edge), (-edge, -edge, left, south), (-edge, north, edge, edge), (RIVER_RADIUS, -edge, left, edge),
              (RIVER_RADIUS, -edge, edge, near), (RIVER_RADIUS, far, edge, edge), (right, -edge, edge, edge)]
    bank = [round_island(_slab(3, 5.4), RIVER_RADIUS + 2.7, bearing) for bearing in range(0, 360, 10) if bearing % 90]
    island = Node("island").mesh_collider(cylinder(ISLAND_RADIUS, 3, sides=36).move(y=-3), convex=True)
    return [[over(block, _slab) for block in blocks], bank, put(island, *ISLAND), put(ground.floor(2 * edge, 2 * edge), y=BED_Y)]


def _is_dry(x, _, z):
    return from_island(x, z) > RIVER_RADIUS + CELL and not within(LAGOON, x, z)


def land():
    lawn = grid(2 * HALF_LAWN, 2 * HALF_LAWN, cell=CELL).keep(_is_dry).paint(ground.meadow_colour).move(y=ground.LAWN_Y)
    countryside, *hills = horizon.hills(seed=3)
    # The countryside would lie over the water, so its middle is cut out and the gap is turfed.
    verge = grid(128, 128, "grass", cell=8).keep(lambda x, _, z: max(abs(x), abs(z)) > 40).move(y=-0.07)
    return [_floor(), ground.as_ground(lawn), verge, countryside.keep(lambda x, _, z: np.hypot(x, z) > 50), hills]
