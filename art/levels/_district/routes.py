"""The shoppers' walk up the street: a photograph of the arches, shop windows, one of the robot, and back to the
station."""

from kit.level import put
from props.routes import route, walker, waypoint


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


def walkers():
    """For the level's crowd."""
    return [
        put(walker("Sanna", "npcshopper", "wp_district"), 1.2, 6),
        put(walker("Tomoe", "npctown-gen", "wp_district"), -2, 0),
    ]
