"""The upper ground: the hall and its gravel court, the booths, the pagoda and the view over the pond."""

import numpy as np

from kit import box, circle, cylinder, join, lathe, rod, sphere, sweep, torus
from kit.level import FURNITURE, along, put, solid, through
from levels._shrine import booths, hall
from levels._shrine.parts import GRANITE, STRAW, banner, cherry, felt_bench, plaster_wall, red_fence, shrubs, stone_lantern, streamer
from levels._shrine.plan import EAST, FLAGSTONE, GRAVEL, NORTH, TERRACE_Y, TERRACE_Z, TUNNEL_X, WEST
from props import ground, nature, points
from props.surfaces import patterned

HALL_Z = 12.6
OLD_TREE = (-15, 9)


def _guardian():
    """A stone fox in a red bib, on a plinth."""
    stone = "#e6e1d6"
    fox = join(sphere((0.17, 0.3, 0.2), stone, 7).turn(x=14).move(y=0.28), sphere((0.13, 0.12, 0.13), stone, 7).move(0, 0.66, 0.08),
               cylinder(0.07, 0.17, stone, 6, top=0.015).turn(x=98).move(0, 0.64, 0.16), cylinder(0.055, 0.17, stone, 4, top=0).turn(z=-12).move(0.07, 0.73, 0.06).mirror(),
               cylinder(0.04, 0.36, stone, 5).move(0.07, 0, 0.19).mirror(), sphere(0.014, "charcoal", 4).move(0.06, 0.7, 0.19).mirror(),
               sweep([(0, 0.05, -0.15), (0, 0.2, -0.3), (0, 0.45, -0.3), (0, 0.68, -0.24)], (0.05, 0.11, 0.11, 0.01), stone, 6, up=(1, 0, 0)),
               cylinder(0.18, 0.15, "red", 7, top=0.09).turn(x=22).move(0, 0.43, 0.06))
    return [patterned(box((0.7, 0.8, 0.85), GRANITE), "stone"), box((0.82, 0.1, 0.97), GRANITE, bevel=0.02).move(y=0.8), fox.move(y=0.9), solid((0.8, 1.6, 0.95), layer=FURNITURE)]


def _old_tree():
    """A weeping cherry, girdled with rope; its blossom hangs down to head height."""
    trunk = lathe([(0.8, -0.1), (0.52, 0.4), (0.44, 1.6), (0.46, 2.8), (0.2, 4.4)], sides=9).gradient("bark", "walnut")
    girdle = torus(0.5, 0.06, STRAW, 10, 4) + streamer().move(0, -0.04, 0.57).around(6)
    dome = nature.crown([(0, 5.2, 0, 1.9), *((x, 4.3, z, 1.45) for x, z in circle(2, 6))], nature.PINKS, spray=nature.BLOSSOM_SPRAY, cards=22, card_size=1.15)
    strands = [(x * (1 + i % 2 * 0.15), y, z * (1 + i % 2 * 0.15), 0.1) for i, (x, z) in enumerate(circle(2.7, 22)) for y in np.arange(3.7, 1.7 + i % 3 * 0.35, -0.27)]
    veil = nature.crown(strands, nature.PINKS[::-1], spray=nature.BLOSSOM_SPRAY, cards=3, card_size=0.42, core=False)
    ring = [put([nature.rock(i % 4, GRANITE).scale(0.5).move(z=1.5), nature.flowers(("white", "pink", "lavender")[i % 3]).scale(1.5).move(z=1.05)], yaw=i * 26) for i in range(14)]
    return [trunk, girdle.move(y=1.5), dome, veil, ring, nature.fallen_petals(4.5, 220), nature.falling_petals(4.5, 4), solid((2.6, 1, 2.6), layer=FURNITURE)]


def _sweepings():
    """A broom left beside a heap of petals."""
    broom = rod((0, 0.4, 0), (0, 1.5, 0), 0.018, "birch", 4) + cylinder(0.17, 0.5, STRAW, 7, top=0.03)
    heap = patterned(sphere((0.55, 0.24, 0.45), nature.PINKS[1], 8).roughen(0.04, 1, 180), "leaves", 0.5)
    return [broom.turn(x=16), heap.move(0.7, 0, -0.4), nature.fallen_petals(1.2, 60).move(0.7, 0, -0.4)]


def _is_lawn(x, z):
    return not (abs(x) < 10.3 and z < 17) and not 0.6 < z < 3.6 and not (abs(x - TUNNEL_X) < 1.6 and z < 6)


def precinct():
    edge = TERRACE_Z + 0.05
    fences = [(WEST, TUNNEL_X - 1.5), (TUNNEL_X + 1.5, -2.7), (2.7, EAST)]
    return put([
        ground.patch(-10, TERRACE_Z, 10, NORTH, GRAVEL, -0.02), put(ground.paving(3.6, 8.6, FLAGSTONE, (1.2, 0.8)), 0, TERRACE_Z + 4.3),
        [put(ground.paving(length, 2, FLAGSTONE, (0.8, 1)), x, 2.1) for x, length in ((-9.1, 14.6), (9.4, 15.2))],
        put(ground.paving(2.4, 2.1, FLAGSTONE, (0.8, 1)), TUNNEL_X, 0.05), [through([(x, 3.2), (x, NORTH)], ground.kerb) for x in (-10, 10)],
        [along((start, edge), (end, edge), red_fence) for start, end in fences],
        through([(WEST, TERRACE_Z), (WEST, NORTH), (EAST, NORTH), (EAST, TERRACE_Z)], plaster_wall),
        put(_sweepings(), 5, 8.5), put(hall.hall(), 0, HALL_Z, 180), put(hall.pagoda(), 15.5, 11, 180),
        put(booths.charm_booth(), 7.6, 5.8, 200), put(booths.ema_stand(), -5.6, 6, 170), put(booths.fortune_stand(), -8.7, 5.2, 150),
        [[put(_guardian(), side * 3, 5, 180 + side * 25), put(stone_lantern(), side * 3, 0.2), put(banner("plum"), side * 4.2, 7.8, 90 - side * 90)] for side in (-1, 1)],
        put(_old_tree(), *OLD_TREE), put(ground.round_paving(2, FLAGSTONE, "#e8a9a4"), OLD_TREE[0], 4.9), put(points.date_spot(), OLD_TREE[0], 5),
        put(ground.round_paving(2.2, FLAGSTONE, "#e8a9a4"), 18, 2.1), put(points.date_spot(), 18, 1.8, 180),
        put(felt_bench(), 12.4, 4, 180), put(felt_bench(), -18.4, 4.6, 90), [put(stone_lantern(), x, 7.6) for x in (13.6, 17.4)],
        ground.stepping_stones([(15.5, 3.8), (15.4, 6), (15.5, 8.6)]),
        put(cherry(1, 1.3), -8.6, 12), put(cherry(2, 1.3), 9.2, 11.5), put(cherry(4, 1.05), 20, 6), put(cherry(12, 0.8), -18, 15), put(nature.pine(1), 24, 19),
        [put(stone_lantern(), OLD_TREE[0] + side * 2.5, 6.9, scale=0.8) for side in (-1, 1)],
        shrubs((-11, 4.6), (-11.2, 8), (-18.8, 8), (-18.6, 0.2), (-12, 0.1), (11, 7), (11.2, 0.1), (14, 0.1), (20.8, 3.5), (19, 9), (11.6, 15), (-15, 15.8), (-7.5, 15.8), (7.5, 15.8)),
        nature.fallen_petals(8, 160).move(z=6), nature.wild_grass(WEST + 1, 0, EAST - 1, NORTH - 1, density=0.9, where=_is_lawn),
    ], y=TERRACE_Y)
