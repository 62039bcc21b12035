"""The 36 places for the player's own furniture, and the floor plan at which they are arranged."""

import numpy as np

from kit.level import put
from levels._apart import room, terrace
from props import points

TABLE = (-2.9, 1.9)
PLAN_X = 1.45  # on the south wall
FROM_WALL = 0.49  # m; half a place's depth, clear of the panelling

# The first place's (x, z), the way that they all face, and how many follow at each metre to the right.
RUNS = [
    ((FROM_WALL - room.EAST, 3.5), 90, 8),
    ((-4.5, FROM_WALL - room.NORTH), 0, 6),
    ((terrace.EAST - FROM_WALL, 5.7), -90, 5),
    ((terrace.WEST + FROM_WALL, 9.7), 90, 5),
    ((room.EAST - FROM_WALL, -2.6), -90, 6),
    ((-2.6, room.NORTH - FROM_WALL), 180, 3),
]


def _places():
    """(x, z, yaw) in the order of the stored furniture: two windows, the table, then along the walls."""
    yield from ((x, room.NORTH - 0.14, 180) for x in room.WINDOWS_X)
    yield (*TABLE, 0)
    for (x, z), yaw, count in RUNS:
        yield from ((x + i * np.cos(np.radians(yaw)), z - i * np.sin(np.radians(yaw)), yaw) for i in range(count))


def house_array():
    spots = [points.display_spot("house_array", i, (x, 0, z), yaw) for i, (x, z, yaw) in enumerate(_places())]
    # It reaches as far into the room as the front door's beside it, so that one who stands back to read the plan is
    # offered the plan and not the door. Its bubble is on the plan itself, below the door's, which hangs at the same
    # height beside it: level with it, the two ran together as the door was seen from along the wall.
    plan = points.point(
        "house", "house", name="trigger_house", size=(0.74, 1.4, 1.3), center=(0, 0.7, 0.6), icon_at=(-0.14, 1.72, 0.12)
    )
    # The plan hangs on the wall over the shoe cabinet, which is what the player walks up to. The places are its
    # siblings, as the screen that it opens redraws them.
    cabinet = {"size": (0.74, 1.85, 0.32), "center": (PLAN_X, 0.925, 0.23 - room.NORTH)}
    return points.thing("house_array", spots, put(plan.anchor("return_spot", (0.9, 0, 2)), PLAN_X, -room.NORTH), **cabinet)
