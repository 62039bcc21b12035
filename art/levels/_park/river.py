"""The lazy river, which runs in a ring round the merry-go-round's island, and the promenade along it."""

import numpy as np

from kit import Node, arc, box, join, lathe, loft, sphere, sweep
from kit.level import FURNITURE, along, put, solid
from levels._park import water
from levels._park.plan import BED_Y, ISLAND, ISLAND_RADIUS, PROMENADE_RADIUS, RIVER_RADIUS, WATER_Y, round_island
from props import ground, nature, points, seats, signs, street
from props.signs import Words

MIDSTREAM = (ISLAND_RADIUS + RIVER_RADIUS) / 2
BRIDGES, LADDERS = (125, 235), (20, 152, 200, 280)  # bearings
BRIDGE_SPAN, BRIDGE_RISE, BRIDGE_WIDTH = 7.4, 1.25, 2.2  # m
FORD, FORD_HALF, FORD_Y = 90, 15, -0.85  # its bearing, and degrees to either side; m
INWARD = 4  # degrees by which the current leans to the island, so that what drifts keeps off the bank


def _channel():
    profile = [(RIVER_RADIUS, -0.02, "teal"), (RIVER_RADIUS, -0.2, water.SHALLOWS), (RIVER_RADIUS, BED_Y, water.DEEPS), (ISLAND_RADIUS, BED_Y, water.SHALLOWS),
               (ISLAND_RADIUS, -0.2, "teal"), (ISLAND_RADIUS, -0.02)]
    coping = [lathe([(radius + 0.24, 0), (radius + 0.2, 0.035), (radius - 0.2, 0.035), (radius - 0.24, 0), (radius - 0.24, -0.05)], "white", 48)
              for radius in (RIVER_RADIUS + 0.18, ISLAND_RADIUS - 0.18)]
    surface = lathe([(RIVER_RADIUS, WATER_Y), (ISLAND_RADIUS, WATER_Y)], water.SURFACE, 48).material(water.CLEAR_WATER)
    return [lathe(profile, "teal", 48), coping, surface]


def _current():
    """In the ford the waypoints tilt upward, which slows a float enough to board it."""
    def waypoint(bearing):
        way = (-72 if abs(bearing - FORD) < FORD_HALF else 0, 90 + INWARD, 0)
        return put(Node(f"wp{bearing}", position=(0, WATER_Y, MIDSTREAM), rotation=way), yaw=bearing)
    return Node("wp_river", map(waypoint, range(0, 360, 10)))


def _ford():
    """Shallows with steps down to them, since a swimmer cannot board a float. It is centred on +Z."""
    def lift(bearing):
        return np.interp(abs(bearing), (FORD_HALF, FORD_HALF + 24), (FORD_Y, BED_Y))
    bed = loft([[(radius * np.sin(np.radians(bearing)), lift(bearing), radius * np.cos(np.radians(bearing))) for radius in (ISLAND_RADIUS - 0.1, RIVER_RADIUS + 0.1)]
                for bearing in range(-FORD_HALF - 24, FORD_HALF + 25, 6)], closed=False)
    return [bed.gradient(water.DEEPS, "white"), Node("ford").mesh_collider(bed), put(ground.steps(2.6, 1.3, -FORD_Y, "ice"), 0, RIVER_RADIUS - 1.37, y=FORD_Y),
            put(street.notice_board(signs.poster(Words("Lazy river", ja="流れるプール", ar="النهر الكسول"), "drop", "teal", width=0.9, height=1), width=1, roof="coral", wood="white"), 2.4, RIVER_RADIUS + 0.5)]


def _bridge():
    """Humped, so that a float and its rider pass under it. It runs along Z."""
    hump = [(BRIDGE_RISE * (1 - share ** 2), share * BRIDGE_SPAN / 2) for share in np.linspace(-1, 1, 19)]
    half = BRIDGE_WIDTH / 2
    way = loft([[(x, y, z) for y, z in hump] for x in (-half, half)], closed=False)
    deck = join(loft([[(x, y - drop, z) for x, drop in ((-half, 0), (half, 0), (half, 0.08), (-half, 0.08))] for y, z in hump[i:i + 2]], ("birch", "#dcb988")[i % 2])
                for i in range(len(hump) - 1))
    square = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    rails = [sweep([(half, y + lift, z) for y, z in hump[1:-1:2]], size, colour, section=square, up=(1, 0, 0))
             for lift, size, colour in ((-0.03, 0.09, "coral"), (0.5, 0.022, "white"), (0.92, 0.04, "coral"))]
    posts = [(box((0.1, 1.1, 0.1), "white") + sphere(0.08, "yellow", 5).move(y=1.15)).move(half, y - 0.05, z) for y, z in hump[1::4]]
    sides = [solid((0.12, 1.4, 1.7), (x, y - 0.2, z), layer=FURNITURE) for x in (-half, half) for y, z in hump[3::4]]
    return [deck, join(rails, posts).mirror(), sides, Node("bridge").mesh_collider(way)]


def _island():
    turf = lathe([(ISLAND_RADIUS - 0.3, 0), (7, 0)], sides=36).paint(ground.meadow_colour).move(y=ground.LAWN_Y)
    beds = [put(put([nature.flowers(("coral", "white", "yellow", "pink")[bearing // 12 % 4], bearing % 3).scale(1.3)], 0, 7.8), yaw=bearing)
            for bearing in range(0, 360, 3) if all(abs(bearing - bridge) > 11 for bridge in BRIDGES)]
    return [ground.as_ground(turf), ground.round_paving(7.2, "#f3dfd0", "#e8a9a4", inner=4.2, course=1), beds]


def _promenade():
    lamps = range(15, 360, 30)
    posts = np.add(ISLAND, arc(PROMENADE_RADIUS + 0.2, 90 - 15, 90 - 375, 12))
    return [put(ground.round_paving(PROMENADE_RADIUS, "#efe0c6", "#e9b08e", inner=RIVER_RADIUS + 0.3, course=1.05), *ISLAND, y=-0.003),
            [round_island(street.lamp("teal", ("coral", "yellow", "aqua")[i % 3], ("star", "heart", "drop")[i % 3]), PROMENADE_RADIUS + 0.2, bearing, 90) for i, bearing in enumerate(lamps)],
            [along(posts[i], posts[i + 1], lambda length: street.bunting(length, 0.3, size=0.3), y=3) for i in (1, 2, 4, 6, 8, 9, 10)],
            [round_island(seats.bench("white", "teal"), PROMENADE_RADIUS - 0.5, bearing, 180) for bearing in (52, 82, 150, 210, 274, 328)],
            [round_island(water.lifebuoy(), RIVER_RADIUS + 0.7, bearing - 6) for bearing in LADDERS],
            round_island(points.date_spot(), RIVER_RADIUS + 1.9, 168, 180)]


def river():
    ladders = [(RIVER_RADIUS * np.sin(np.radians(bearing)), RIVER_RADIUS * np.cos(np.radians(bearing)), bearing) for bearing in LADDERS]
    swim_areas = [(0, side * MIDSTREAM, 9, 4.4) for side in (-1, 1)]
    return [put([_channel(), _current(), put(_ford(), yaw=FORD), _island()], *ISLAND), water.water("obj_river", ISLAND, (2 * RIVER_RADIUS,) * 2, ladders, *swim_areas),
            [round_island(_bridge(), MIDSTREAM, bearing) for bearing in BRIDGES], _promenade()]
