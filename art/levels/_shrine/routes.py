"""The visitors' round of the shrine: the water basin, a prayer at the hall, photographs, the food stall, and home."""

from kit import Node
from levels._shrine.plan import TERRACE_Y
from levels._shrine import folk, hall
from props import points
from props.routes import SHRINE, route, spawner, waypoint

# Along the food stall's counter, facing it.
COUNTER = ((-14.48, -20.32), (-14.27, -21.1), (-14.06, -21.87), (-13.86, -22.64))
COUNTER_YAW = 255


def _visit():
    shops = ("wp_shop_taiyaki", "wp_shop_drinks", "wp_shop_corn", "wp_shop_ringo")
    return route(
        "wp_shrine",
        waypoint("wp_temizuya", -4.1, -7, 270),
        waypoint("wp_pray", 0, 6.2, 0, y=TERRACE_Y),
        waypoint("wp_photo_gate", 0.8, -14.5, 0),
        waypoint("wp_photo_pagoda", 15.5, 5.8, 0, y=TERRACE_Y),
        [waypoint(name, x, z, COUNTER_YAW) for name, (x, z) in zip(shops, COUNTER)],
        waypoint("wp_return", -5, -27, 180),
    )


def routes():
    # The hall's bell, which a visitor rings before her prayer; the rope faces the way that she comes.
    ring = points.point("suzu", "hand", name="trigger_suzu", position=(0, -2.7, 0), size=(1.3, 1.8, 1.4), center=(0, 0.9, 0.5), icon_at=(0.3, 2.0, 0.1))
    bell = points.thing("obj_suzu", hall.bell_rope(), ring, size=(0.5, 2.7, 0.1), center=(0, -1.35, -0.1), position=(0, TERRACE_Y + 2.7, 6.68), rotation=(0, 180, 0))
    bell.component("cs_rope", **{f"link{i}": f"link{i}" for i in range(4)})
    bell.component("audio_source", clip="sfx/sfx_suzu", spatial=True, min_distance=3, max_distance=30)
    return [_visit(), bell]


def crowd():
    """Visitors come up from the bus stop, from nine."""
    return spawner(folk.folk(), SHRINE, (-5, -27, 0), "wp_shrine")
