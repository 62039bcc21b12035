"""The shoppers' walk up the street: a drink from the machine, shop windows, a photograph of the robot, and back to the
station."""

from kit.level import put
from props.routes import route, walker, waypoint


def routes():
    return [
        route(
            "wp_district",
            waypoint("wp_shop_drinks", -3, -6.4, 270),
            waypoint("wp_window_gadgets", 3.4, -12, 90),
            waypoint("wp_window_fashion", -3.4, 4, 270),
            waypoint("wp_photo_robot", 2.5, 18.8, 340),
            waypoint("wp_square", -5, 31, 90),
            waypoint("wp_return", 0, -24, 180),
        )
    ]


def walkers():
    """For the level's crowd."""
    return [
        put(walker("Sanna", "npcshopper", "wp_district"), 1.4, -22),
        put(walker("Tomoe", "npctown-gen", "wp_district"), -1.2, -16),
    ]
