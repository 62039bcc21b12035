"""The shoppers' walk up the street: a photograph of the arches, shop windows, one of the robot, and back to the
station."""

from kit import box, cylinder
from kit.level import put
from levels._district import folk
from props.seats import TABLE_HEIGHT
from props.routes import TOWN, rest_day_spot, route, spawner, waypoint

# On the street side of the cafe's front table by the window, facing it.
CAFE_SEAT = (-12.26, 15.8, 270)


def routes():
    return [
        route(
            "wp_district",
            waypoint("wp_photo_arches", 1.8, -17, 180),
            waypoint("wp_window_gadgets", 1.4, -12, 90),
            waypoint("wp_window_fashion", -1.4, 4, 270),
            waypoint("wp_photo_robot", 2.5, 18.8, 340),
            waypoint("wp_square", -5, 31, 90),
            waypoint("wp_return", 6.5, -22, 90),
        )
    ]


def crowd():
    """Visitors come down from the square, one at a time. On the rest day a named student plays her pocket game at a
    table in the cafe, over a slice of cake; the table is laid with its own cups."""
    cake = cylinder(0.085, 0.012, "white", 12) + box((0.07, 0.05, 0.08), "cream").move(y=0.012) + box(
        (0.072, 0.014, 0.082), "pink").move(y=0.062)
    things = put(cake, -0.1, 0.42, y=TABLE_HEIGHT)
    return spawner(folk.folk(), TOWN, (0, 33, 180), "wp_district", rest_day_spot(things, *CAFE_SEAT),
                   pf_npc_girl="templates/npc_girl", sunday_spot="sunday_spot")
