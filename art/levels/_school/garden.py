"""West of the avenue: the lily pond, the rose arch and the old tree under which people confess."""

import numpy as np

from kit import Node, arc, cylinder, disc, join, lathe, sweep
from kit.level import FURNITURE, invisible_wall, put, solid, through
from props import ground, nature, points, seats, street
from props.surfaces import CLEAR_WATER

POND, POND_RADII = (-14.5, -13.5), (3.6, 2.6)
WALK = [(-5.8, -3), (-10, -3.6), (-14.5, -7.2), (-18.5, -8.2), (-21.6, -7.8), (-22.4, -5.6)]
OLD_TREE, CONFESSION = (-22.5, 0.6), (-22.5, -3)


def _pond():
    radii = np.array(POND_RADII)
    stones = [
        put(nature.rock(i % 4, "#cfc6b8").scale(0.7 + 0.12 * (i % 3)), x, z, i * 67).scale(1, 0.6, 1)
        for i, (x, z) in enumerate(arc(radii, 0, 360, 24)[:-1])
    ]
    pad = lathe([(0.22, 0), (0, 0)], "leaf", 7, start=20, end=350)
    lilies = [
        put([pad, nature.bloom("pink", 0.24).move(y=0.04) if i % 2 else None], x, z, i * 80, y=0.22)
        for i, (x, z) in enumerate(
            ((-1.6, 0.4), (-1.2, 0.9), (-1.1, 0.2), (1.3, -0.8), (1.8, -0.4), (0.4, 1.3), (0.2, -1.4))
        )
    ]
    reeds = [put(nature.tuft(0.9, "leaf").scale(0.6, 1, 0.6), x, z) for x, z in arc(radii * 0.86, 120, 200, 5)]
    # Deep enough for the koi to swim under it, and clear enough to show them, tinted by the water over a darker bed.
    water = disc(1, "#4f98a6", 20).scale(radii[0], 1, radii[1])
    surface = disc(1, "#6cc2d060", 20).scale(radii[0], 1, radii[1])
    return [
        water.move(y=0.02),
        surface.material(CLEAR_WATER).move(y=0.2),
        stones,
        lilies,
        reeds,
        Node("pond", layer=FURNITURE).mesh_collider(
            cylinder(1, 1, sides=12).scale(radii[0] + 0.3, 1, radii[1] + 0.3), convex=True
        ),
    ]


def _rose_arch():
    """To walk through along Z."""
    hoop = [(1.25, 0), *arc((1.25, 0.9), 0, 180, 6, (0, 1.9)), (-1.25, 0)]
    roses = [
        nature.bush(i % 3, "rose").scale(0.55).move(x, y - 0.2)
        for i, (x, y) in enumerate([*hoop[1:-1], (1.25, 1.2), (-1.25, 1.2)])
    ]
    return [
        sweep(hoop, 0.035, "white", 4).move(z=0.3).mirror("z"),
        join(roses),
        [
            [put(nature.bush(1, "rose"), x * 1.2, 0, scale=0.8), solid((0.5, 2, 0.8), (x, 0, 0), layer=FURNITURE)]
            for x in (-1.3, 1.3)
        ],
    ]


def _confession():
    """It opens on the story's last day, and its walls then keep the player from wandering off."""
    fence = Node(
        "player_block",
        through([(-2.6, -7), (2.6, -7), (2.6, 1.6), (-2.6, 1.6)], invisible_wall, closed=True),
        active=False,
    )
    spot = points.point("final", name="trigger_final", size=(1.6, 1.4, 1.8))
    spot.extras["box_collider"]["enabled"] = False
    return spot.add(fence, Node("pf_pillow", active=False, rotation=(0, 180, 0), template="templates/pf_pillow"))


def _is_lawn(x, z):
    """Clear of the pond, the paved round and the paths between them."""
    return (
        np.hypot((x - POND[0]) / 5.5, (z - POND[1]) / 5) > 1
        and np.hypot(x - CONFESSION[0], z - CONFESSION[1]) > 3
        and abs(z - np.interp(-x, *np.transpose(WALK) * [[-1], [1]])) > 1.3
    )


def garden():
    shrubs = [
        (-27.5, -3, "white"),
        (-26.5, 2, "rose"),
        (-18.6, 1.6, "lavender"),
        (-19.5, -15.5, None),
        (-28, -6, "rose"),
        (-28.3, 5, None),
        (-28, -15, "white"),
        (-17.5, -4.2, "white"),
        (-11, -17.4, "white"),
        (-17, -18, "rose"),
        (-27, -12, None),
        (-25.5, -21.5, "lavender"),
        (-12, -22.4, "white"),
        (-20, -22.5, None),
        (-9.5, 1.4, "rose"),
    ]
    return [
        ground.path(WALK, 1.9),
        put(_pond(), *POND),
        put(_rose_arch(), -9.4, -3.4, 80),
        put(ground.round_paving(2.7, "#f0dcd2", "#e8a9a4"), *CONFESSION),
        put(nature.blossom(3), *OLD_TREE, scale=1.45),
        nature.fallen_petals(5, 200).move(OLD_TREE[0], 0, OLD_TREE[1] - 2),
        put(_confession(), *CONFESSION),
        put(nature.falling_petals(4, 4), OLD_TREE[0] - 1, OLD_TREE[1] - 2),
        put(points.date_spot(), -14.5, -8.9, 180),
        put(seats.bench("white"), -20.5, -11.4, 20),
        put(seats.date_bench(), -14, -1.6, 190),
        put(points.practice_spot(), -20.5, -20),
        put(street.lamp(), -18.4, -6.6),
        [put(nature.firm(nature.bush(i % 3, flowers)), x, z, scale=1.3) for i, (x, z, flowers) in enumerate(shrubs)],
        put(nature.broadleaf(0), -24, -17.5, scale=1.15),
        put(nature.pine(), -27.5, -8),
        put(nature.broadleaf(1), -14.5, -20.5),
        put(nature.pine(1), -26, 10),
        put(nature.broadleaf(2), -24, 16),
        ground.path([(-19.5, 5), (-21, 9), (-20.6, 15), (-20, 21.5)], 1.8),
        put(ground.stepping_stones([(0, 0), (0.2, -0.8), (0, -1.5)]), -14.5, -8.4),
        [put(nature.flower_row(5, spacing=0.35), x, z, yaw) for x, z, yaw in ((-26, -3.5, 90), (-17.5, -9.9, 0))],
        nature.wild_grass(-29, -23, -7, 3, density=1.6, where=_is_lawn),
    ]
