"""The shoppers' walk up the street: a photograph of the arches, shop windows, one of the robot, and back to the
station."""

from levels._district import folk
from props.routes import TOWN, route, spawner, waypoint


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
    """Visitors come down from the square, one at a time."""
    return spawner(folk.folk(), TOWN, (0, 33, 180), "wp_district")
