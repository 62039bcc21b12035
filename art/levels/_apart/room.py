"""The studio's floor, walls and roof. North is +Z, where the terrace lies."""

from kit import box, join
from kit.level import along, put, solid
from props import buildings, ground, household, points, street
from props.surfaces import patterned

EAST, NORTH, HEIGHT = 6, 4.5, 3.2  # m; the room reaches as far west and south
THICKNESS = 0.24  # m
WINDOWS_X, TERRACE_DOOR_X, FRONT_DOOR_X = (4.7, -1.0), 1.8, 2.65
WINDOW_WIDTH, SILL, LINTEL, DOORWAY = 1.8, 0.95, 2.45, 2.8  # m
KITCHEN_EDGE = -4.3  # x
PLASTER, PANELLING, CLADDING = "#fff3dc", "#b3cdb2", "#f8dcc8"
# The front door's use volume, m: from the far end of the plan beside it, 1.57 m toward -X, to the door's own edge.
DOOR_REACH = 1.29 / 2 + 1.57
DOOR_REACH_X = (1.29 / 2 - 1.57) / 2


def _wall(length, openings=(), panelling=PANELLING):
    return [
        buildings.wall(
            length + 2 * THICKNESS - 0.01, HEIGHT, openings, PLASTER, CLADDING, lining="sprigs", facing="boards"
        ),
        buildings.wainscot(length, openings, panelling),
        [buildings.casing(each) for each in openings],
        box((length, 0.14, 0.12), "white").move(y=HEIGHT - 0.14),
    ]


def _north_wall(length):
    """It runs from east to west, so its own X is the room's, negated."""
    windows = [(-x, WINDOW_WIDTH, SILL, LINTEL) for x in WINDOWS_X]
    pane = buildings.glazing(WINDOW_WIDTH, LINTEL - SILL, panes=(3, 2))
    flowers = street.flower_box(WINDOW_WIDTH, "white", ("coral", "white", "pink")).move(0, -0.2, -0.32)
    leaf = buildings.glazing(DOORWAY / 4, LINTEL, "teal", (1, 3), bar=0.09, depth=0.05)
    side_light = [leaf, leaf.move(z=0.055), solid((DOORWAY / 4, LINTEL, 0.14))]
    return [
        _wall(length, [*windows, (-TERRACE_DOOR_X, DOORWAY, 0, LINTEL)]),
        [put([pane, flowers], -x, -THICKNESS / 2, y=SILL) for x in WINDOWS_X],
        [put(side_light, -TERRACE_DOOR_X + side * DOORWAY * 3 / 8, -0.15) for side in (-1, 1)],
    ]


def _south_wall(length):
    panelling_gap = [(FRONT_DOOR_X, 1.25, 0, 0)]
    return [
        buildings.wall(length + 2 * THICKNESS - 0.01, HEIGHT, (), PLASTER, CLADDING, lining="sprigs", facing="boards"),
        buildings.wainscot(length, panelling_gap, PANELLING),
        box((length, 0.14, 0.12), "white").move(y=HEIGHT - 0.14),
        # The way out, where the player travels from: the map's point hangs under the door. Its volume reaches 1.25 m
        # into the room, across the door's width: from the view behind her, one who has stopped there is at the door.
        # Toward the plan it reaches on past the plan's far end, so that one who stands by the plan and turns to the
        # door has it in reach; before the plan, turned to it, the plan still goes first.
        put([buildings.door("coral"), points.thing("obj_front_door", points.map_point((DOOR_REACH, 1.6, 1.3), (0, 2.0, 0.15), points.set_back(1.29 / 2, 0.05), center=(DOOR_REACH_X, 0.8, 0.6)), size=(1.29, 2.27, 0.1))], FRONT_DOOR_X),
    ]


def _west_wall(length):
    splashback = patterned(box((5.5, 0.62, 0.04), "#e6f4f2"), "tiles").move(-1.75, 0.93)
    return [_wall(length), splashback, box((5.5, 0.04, 0.06), "teal").move(-1.75, 1.55)]


def _floor():
    kitchen_width, kitchen_depth = KITCHEN_EDGE + EAST, 5.5
    return [
        ground.floor(2 * EAST + 1, 2 * NORTH + 1),
        put(ground.planks(2 * NORTH + 0.5, 2 * EAST, "#dcb07a"), yaw=90),
        put(
            ground.paving(
                kitchen_width,
                kitchen_depth,
                "cream",
                (0.34, 0.34),
                joint=0.008,
                stagger=0,
                second="#9fcbc4",
                variety=0.02,
            ),
            kitchen_width / 2 - EAST,
            NORTH - kitchen_depth / 2,
            y=0.012,
        ),
        put(
            ground.paving(2.4, 1.3, "#d9957a", (0.4, 0.4), joint=0.015, stagger=0),
            FRONT_DOOR_X - 0.3,
            0.65 - NORTH,
            y=0.012,
        ),
    ]


def _roof():
    width, depth = 2 * (EAST + THICKNESS), 2 * (NORTH + THICKNESS)
    beams = box((0.16, 0.2, 2 * NORTH), "oak").move(-5, HEIGHT - 0.2).repeat(6, (2, 0, 0))
    ceiling = patterned(box((2 * EAST, 0.05, 2 * NORTH), "white"), "boards", 2).move(y=HEIGHT - 0.03)
    return [
        join(beams, ceiling),
        solid((width + 0.9, 0.6, depth + 0.9), (0, HEIGHT - 0.03, 0)),
        solid((width, 1.8, depth / 2), (0, HEIGHT, 0)),
        buildings.hip_roof(width, depth, 2.2, "terracotta", eaves=0.45).move(y=HEIGHT + 0.02),
        buildings.chimney().move(-3, HEIGHT + 1.2, 1),
    ]


def _lamps():
    hanging = [(-2.9, 1.9, "coral", 1.0), (-1.7, -0.6, "butter", 0.75), (3, 0.6, "teal", 0.75)]
    return [
        [household.pendant(colour, drop).move(x, HEIGHT, z) for x, z, colour, drop in hanging],
        along((-1.9, NORTH - 0.12), (1.8, NORTH - 0.12), lambda length: street.bunting(length, 0.2, size=0.17), y=2.95),
        along((1.8, NORTH - 0.12), (5.7, NORTH - 0.12), lambda length: street.bunting(length, 0.2, size=0.17), y=2.95),
    ]


def shell():
    corners = [(-EAST, -NORTH), (EAST, -NORTH), (EAST, NORTH), (-EAST, NORTH)]
    walls = (_south_wall, _wall, _north_wall, _west_wall)
    return [
        [along(corners[i], corners[(i + 1) % 4], build) for i, build in enumerate(walls)],
        _floor(),
        _roof(),
        _lamps(),
    ]
