"""A day out in the park: a drink, a snack and fruit from the kiosks round the fountain, the view of the lagoon, and
home by the gate."""

from kit.level import put
from levels._park import folk
from props import household
from props.routes import PARK, guard, patrol, rest_day_spot, route, spawner, walker, waypoint


def routes():
    return [
        route(
            "wp_park",
            waypoint("wp_shop_drinks", -5.95, -21.09, 252),
            waypoint("wp_shop_corn", -4.76, -15.72, 312),
            waypoint("wp_shop_ringo", 5.59, -19.61, 86),
            waypoint("wp_photo_fountain", 0, -14.2, 180),
            waypoint("wp_lagoon_view", 15, -14, 120),
            waypoint("wp_return", 3.5, -30.5, 180),
        ),
        patrol(
            "wp_guard_park",
            waypoint("wp_guard_gate", -2.5, -24, 180),
            waypoint("wp_guard_fountain", -7, -12, 90),
            waypoint("wp_guard_kiosk", 9, -11, 180),
            waypoint("wp_guard_lagoon", 12, -19, 270),
            arrest_spot=(0.5, -25.5, 180),
        ),
    ]


def walkers():
    """For the level's crowd."""
    return [
        put(walker("Agnes", "npcpark-gen", "wp_park"), 6, -12),
        put(walker("Birgit", "npcpark-gen", "wp_park"), -6, -10),
        put(guard("Vera", "npcguard", "wp_guard_park"), -2.5, -24, 180),
    ]


def crowd():
    """On the rest day a named student suns herself on a lounger by the lagoon, in her track clothes, with her basket."""
    lounger = rest_day_spot([put(household.basket(0.2, 0.26, "sand"), 0.6, 0.4), put(household.mug("coral"), 0.55, -0.1)],
                            38.9, -15.7, -90)
    return spawner(folk.folk().add(walkers()), PARK, (3.5, -30.5, 0), "wp_park", lounger, pf_npc_girl="templates/npc_girl",
                   sunday_spot="sunday_spot")
