"""The front of the college: its gate, the avenue, the round court and all that lines the boundary."""

from kit import arc, cylinder, join, lathe, rod, sphere, sweep, torus
from kit.level import FURNITURE, along, meshes_of, put, solid, through
from kit.node import Node
from props import buildings, ground, horizon, nature, seats, signs, street
from props.signs import Words

GATE_Z, GATE_HALF, PLAZA_Z = -24, 2.6, -3  # m
AVENUE_HALF = 2.5  # m


def _gate():
    span = [(x, y, 0) for x, y in arc((GATE_HALF, 1.0), 0, 180, 10, (0, 2.7))]
    name = signs.sign(Words("Talvik College", ja="タルヴィク大学", ar="كلية تالفيك"), 2.9, 0.55, "teal", "white", icon="book").move(0, 3.25, 0.04)
    leaf = street.railing(2 * GATE_HALF - 0.6, "pine", 1.5, spacing=0.16)
    post = [street.pillar(2.6, "terracotta", width=0.75), sphere(0.24, "linen", 8).move(y=2.92)]
    return [put(post, -GATE_HALF), put(post, GATE_HALF), sweep(span, 0.05, "pine", 4), name, name.turn(y=180), leaf]


def _sundial():
    """An armillary sphere in a round bed of flowers."""
    rim = lathe([(1.9, 0), (1.9, 0.3), (1.84, 0.36), (1.68, 0.36), (1.68, 0.28, "leaf"), (0, 0.4)], "linen", 20)
    pedestal = lathe([(0.42, 0.3), (0.4, 0.55), (0.24, 0.65), (0.17, 1.1), (0.3, 1.25), (0, 1.25)], "white", 8)
    hoop = torus(0.45, 0.025, "gold", 16, 4)
    globe = join(
        hoop,
        hoop.turn(x=90),
        hoop.turn(z=90),
        rod((0, -0.62, 0), (0, 0.68, 0), 0.015, "gold", 4),
        sphere(0.1, "teal", 8),
    ).turn(z=30, x=15)
    rings = [
        nature.flowers(colour, i).move(0, 0.3 + 0.03 * i, radius).around(count)
        for i, (colour, radius, count) in enumerate((("white", 1.45, 22), ("coral", 1.08, 17), ("yellow", 0.7, 11)))
    ]
    return [
        rim,
        pedestal,
        globe.move(y=1.7),
        rings,
        Node("bed", layer=FURNITURE).mesh_collider(cylinder(1.9, 1, sides=10), convex=True),
    ]


def _avenue():
    trees = [(-5.6, -16.5, 0), (5.6, -16, 1), (-6, -9.6, 2), (6.2, -9.8, 0)]
    sides = [
        [
            along((side * AVENUE_HALF, GATE_Z), (side * AVENUE_HALF, -8.6), ground.kerb),
            along(
                (side * 3, -15),
                (side * 3, -9.6),
                lambda length: nature.flower_row(length, ("coral", "white", "yellow"), 0.36),
            ),
            put(street.lamp(banner="teal", icon="book"), side * 3.1, -8.6, 90 + side * 90),
            put(street.lamp(banner="coral", icon="leaf"), side * 3.1, -15.8, 90 + side * 90),
        ]
        for side in (-1, 1)
    ]
    return [
        put(ground.paving(2 * AVENUE_HALF, 32), 0, -8),
        sides,
        put(nature.falling_petals(5.5), -1, -13),
        [
            [put(nature.blossom(seed), x, z, x * 30), nature.fallen_petals(3, 50, seed).move(x * 0.7, 0, z)]
            for x, z, seed in trees
        ],
    ]


def _plaza():
    benches = [put(put(seats.bench(), 0, -5.3), yaw=yaw) for yaw in (-135, 135, -50, 50)]
    shrubs = [
        put(put(nature.firm(nature.bush(i, ("rose", "white")[i % 2])), 0, -6.7), yaw=yaw + turn)
        for i, yaw in enumerate((-135, 135, -50, 50))
        for turn in (-7, 7)
    ]
    return [ground.round_paving(6.1, "#eadfcb"), _sundial(), benches, shrubs, put(street.litter_bin(), 2.4, 5.2)]


def _outside():
    """The lane beyond the gate, and the houses across it."""
    lane = [ground.patch(-60, -30, 60, -24.2, "#b9b4b4", -0.015), put(ground.paving(64, 1.6, slab=(1.6, 0.8)), 0, -25)]
    houses = [put(meshes_of(buildings.house(i)), x, -36) for i, x in enumerate((-18, -9, 0, 9, 18))]
    return [lane, houses, along((-30, -31), (30, -31), lambda length: meshes_of(nature.hedge(length, 0.8)))]


def court():
    racks = [
        street.parked_bicycle(colour).turn(y=172 + 5 * i).move(8.2 + i * 0.85, 0, -22.4)
        for i, colour in enumerate(("coral", "aqua", "butter", "denim"))
    ]
    return [
        put(_gate(), 0, GATE_Z),
        _avenue(),
        put(_plaza(), 0, PLAZA_Z),
        _outside(),
        put(ground.paving(9, 4.4), 7, -21.6),
        put(street.map_board(), 4.6, -20.6, -90),
        racks,
        solid((3.6, 1.2, 1.8), (9.5, 0, -22.4), layer=FURNITURE),
        put(street.flower_bed(4, 1.2), -5.2, -22.9),
        put(ground.paving(40, 2.6), 0, 5, y=0.002),
        put(street.signpost((Words("Garden", ja="庭園", ar="الحديقة"), 0), (Words("Canteen", ja="学生食堂", ar="المقصف"), 180), (Words("Playing fields", ja="グラウンド", ar="الملاعب"), 60)), -2.9, 2.9),
    ]


def boundary(bounds):
    """A brick wall along the lane, and hedges and trees round the rest."""

    def wall(length):
        return [
            street.garden_wall(length, 1.15, "terracotta"),
            [put(street.pillar(1.45, "terracotta"), x * length / 3) for x in (-1.5, -0.5, 0.5, 1.5)],
        ]

    beyond = [
        (-34, -18),
        (-35, -8),
        (-34, 3),
        (-35, 13),
        (34, -19),
        (35, -10),
        (36, 3),
        (34, 13),
        (-44, 15),
        (45, 15),
        (-40, 37),
        (-35, 48),
        (-35, 60),
        (-50, 36),
        (48, 38),
        (47, 50),
        (47, 62),
        (-24, 71),
        (-12, 70),
        (2, 71),
        (14, 70),
        (27, 71),
        (38, 70),
        (-28, -29),
        (28, -29),
    ]
    kinds = horizon.far_trees()
    return [
        along((-30, GATE_Z), (-GATE_HALF - 0.6, GATE_Z), wall),
        along((GATE_HALF + 0.6, GATE_Z), (30, GATE_Z), wall),
        through([*bounds[1:], bounds[0]], lambda length: nature.hedge(length, 1.4, 1, spacing=0.9)),
        [put([kinds[i % len(kinds)], nature.crown_stop()], x, z, i * 70, scale=1.2 + 0.15 * (i % 3)) for i, (x, z) in enumerate(beyond)],
    ]
