"""The west side: the playground, the animals' paddock and the grove that is made for hiding in."""

import numpy as np

from kit import box, circle, cone, cylinder, disc, join, lathe, rod, sphere
from kit.level import FURNITURE, put, solid, through, with_solid
from levels._park.plan import PLAZA, PLAZA_RADIUS, PROMENADE_RADIUS, from_island, within
from props import buildings, ground, nature, playground, points, seats, signs, street
from props.signs import Words
from props.surfaces import patterned

PLAYGROUND, PLAYGROUND_RADIUS = (-22, -20), 7
PADDOCK = (-33, -4, -23, 6)
BANDSTAND = (-24, 22)
WALKS = [[(-6.8, -19), (-11, -18), (-15.4, -19)], [(-22, -13.4), (-20, -9), (-14.6, -4)], [(-16.4, 1), (-20, 1.4), (-23.4, 1)], [(-13, 14.4), (-17, 17.5), (-21.2, 20.1)]]
TREES = [(nature.blossom, -9.5, -28.5), (nature.blossom, 10.5, -22.5), (nature.blossom, -12.5, -13.6), (nature.broadleaf, 11.8, -13.8), (nature.broadleaf, -31.5, -28), (nature.pine, -33, -12),
         (nature.broadleaf, -17, -30), (nature.blossom, -27.5, -9), (nature.broadleaf, -30.5, 3.6), (nature.pine, -33, 12), (nature.broadleaf, -22, 10.5), (nature.pine, -32.5, 30.5),
         (nature.blossom, -25, 30), (nature.broadleaf, -14, 28), (nature.broadleaf, -32, 21), (nature.broadleaf, 38, 10), (nature.blossom, 12, -31.5)]
HEDGES = [[(-31, 14), (-26, 14), (-26, 16)], [(-20, 27), (-17, 27), (-17, 22.5)], [(-29.5, 24), (-29.5, 27.5), (-27, 27.5)]]
SHRUBS = [(-34, -31), (-26, -32), (-23, -32.4), (-12, -32.4), (-34, -20), (-34, -17), (-30, -14), (-14, -24), (-17.5, -11.5), (-23.6, -7), (-21, 5), (-20, -2.4), (-34, 8), (-28, 9), (-19, 13),
          (-34, 17), (-34, 26), (-20, 32), (-11, 32), (11, 26.6), (39, 26.5), (-11, 22), (8.6, -29.6), (13, -18), (13.4, -24), (19.6, 6), (19.4, 9), (39, 6), (39, 15), (36.5, 17)]


def _playground():
    spots = [ground.as_ground(disc(radius, colour, 20).move(x, 0.004, z)) for x, z, radius, colour in ((-1.5, 2.6, 3, "#a9d8d2"), (3.4, -1.6, 2.4, "#f7dc94"), (-2.2, -3.4, 2, "#f3b9b4"))]
    return [ground.as_ground(lathe([(PLAYGROUND_RADIUS + 0.25, -0.004), (PLAYGROUND_RADIUS, -0.004, "#edcfa6"), (0, -0.004)], "terracotta", 32)), spots,
            put(playground.swings(), -1.5, 2.6, 140), put(playground.seesaw(), 3.4, -1.6), put(playground.rocking_horse(), -2.2, -3.4, 60),
            put(seats.bench(), -6.1, -1.2, 80), put(seats.bench(), 1.4, -6.1, -12), put(street.lamp("teal"), 5.6, 3.6), put(street.litter_bin(), -0.6, -6.5),
            [put(put(nature.flower_row(3.4), 0, PLAYGROUND_RADIUS + 0.6), yaw=bearing) for bearing in (-110, -80, -50, -24, 30, 120, 150, 180, 210)]]


def _hutch():
    body = patterned(box((1.6, 0.9, 1), "coral").move(y=0.3), "boards") + box((0.08, 0.3, 0.08), "white").move(0.72, 0, 0.42).mirror("xz")
    doors = buildings.flat(buildings.pane_outline(0.36, 0.5, True), "chocolate", 0.51).move(0.4, 0.36).mirror()
    return with_solid(join(body, doors, buildings.gable_roof(1.6, 1, 0.4, "teal", "coral", eaves=0.15).move(y=1.2), box((0.34, 0.03, 0.7), "birch").turn(x=26).move(0.4, 0.16, 0.8)), layer=FURNITURE)


def _paddock():
    left, near, right, far = PADDOCK
    bale = with_solid(patterned(box((1, 0.5, 0.6), "butter", bevel=0.08), "panels", 0.5), layer=FURNITURE)
    log = with_solid(cylinder(0.25, 1.6, "walnut", 8).paint("birch", lambda x, y, z: not 0.01 < y < 1.59).turn(z=90).move(0.8, 0.22), layer=FURNITURE)
    name = signs.sign(Words("Animal Corner", ja="ふれあい動物コーナー", ar="ركن الحيوانات"), 2.2, 0.45, "leaf", "white", icon="heart").move(0, 2.45, 0.06)
    return [through([(right, 2.3), (right, far), (left, far), (left, near), (right, near), (right, -0.3)], street.picket_fence),
            put([box((0.12, 2.7, 0.12), "white").move(1.25).mirror(), name, name.turn(y=180)], right, 1, 90), put(_hutch(), -31.6, -0.5, 90), put(_hutch(), -27, 4.9, 180),
            put(bale, -31.6, -3, 10), put(bale, -30.4, -3.1, -15), put(log, -27, -2.4, 25), put(street.pot("sky", 0.22).scale(1, 0.4, 1), -29.8, 1), put(seats.bench(), -24.8, -3.2)]


def _bandstand():
    """Open all round, and level with the lawn, so that one can shelter in it."""
    posts = [put([cylinder(0.09, 3, "white", 6), box((0.3, 0.35, 0.3), "white"), solid((0.25, 3, 0.25), layer=FURNITURE)], x, z) for x, z in circle(3.1, 8)]
    roof = lathe([(0, 3.2), (3.3, 3), (3.3, 2.8), (3.6, 3.05, "teal"), (1.6, 3.9), (0.5, 4.7), (0, 5.4)], "white", 8).flat()
    return [ground.round_paving(3.5, "#f0dcd2", "#8fcfcf"), posts, roof, sphere(0.16, "gold", 6).move(y=5.45), solid((5.6, 0.2, 5.6), (0, 3.1, 0)),
            through(circle(3.1, 8), lambda length: street.string_lights(length, 0.25, 0.45), closed=True, y=2.8), through(circle(3.1, 8)[1:6], lambda length: street.railing(length, height=0.85, spacing=0.3)),
            put(points.date_spot(), 0.1, 0, -68)]


def _toadstools():
    one = rod((0, 0, 0), (0, 0.16, 0), 0.035, "cream", 5) + cone(0.13, 0.1, "red", 7).move(y=0.14)
    return join(one, one.scale(0.7).move(0.2, 0, 0.1), one.scale(0.5).move(-0.1, 0, 0.18))


def _is_lawn(x, z):
    rounds = ((PLAYGROUND, PLAYGROUND_RADIUS), (PLAZA, PLAZA_RADIUS), (BANDSTAND, 3.5))
    on_walk = any(np.hypot(*(place - (x, z))) < 1.6 for walk in WALKS for ends in zip(walk, walk[1:]) for place in np.linspace(*ends, 5))
    paved = any(within(area, x, z) for area in ((-8, -34, 10, -24), (4, -29, 15, -24), (-9, 20, 9, 34)))
    return from_island(x, z) > PROMENADE_RADIUS + 0.3 and not on_walk and not paved and all(np.hypot(x - cx, z - cz) > radius + 0.4 for (cx, cz), radius in rounds)


def gardens():
    return [put(_playground(), *PLAYGROUND), _paddock(), put(_bandstand(), *BANDSTAND, 11.5), [ground.path(walk, 2.2) for walk in WALKS],
            [put(tree(i % 3), x, z, i * 70) for i, (tree, x, z) in enumerate(TREES)], [through(line, lambda length: nature.hedge(length + 0.8, 1.8)) for line in HEDGES],
            [put(nature.firm(nature.bush(i % 3, (None, "rose", "white", "lavender")[i % 4])), x, z, scale=1.4) for i, (x, z) in enumerate(SHRUBS)],
            [put(put(nature.flower_row(2.6), 0, 4), *BANDSTAND, bearing) for bearing in (-150, -105, -60, -15, 30, 75, 170)],
            [put(_toadstools(), x + 0.8, z - 0.5, x * 50) for _, x, z in TREES[8:15]], put(nature.falling_petals(3), -9.5, -28.5),
            nature.wild_grass(-35, -33, 14, 27, density=0.9, where=_is_lawn)]
