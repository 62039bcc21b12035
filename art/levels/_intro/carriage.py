"""A carriage of the local line, along Z, with its floor at y = 0."""

import numpy as np

from kit import Node, arc, box, cylinder, extrude, join, lighter, loft, quad, rod, sweep, torus
from kit.level import FURNITURE, along, put, solid
from props import buildings, ground, household, nature, points, seats, signs, street
from props.signs import Words
from props.surfaces import GLOW

HALF_WIDTH, HALF_LENGTH, EAVES = 1.8, 8, 2.3  # m, inside
PITCH = 2 * HALF_LENGTH + 1.2  # m from one carriage to the next
LINING, LIVERY, MOQUETTE = "#fff0d6", "teal", "#e08d78"
BENCHES_Z, BENCH_LENGTH = (-4.5, 0, 4.5), 3.6  # m
WINDOW = (1.7, 0.95, 2.0)  # width, sill and top
ADVERTS = (
    (Words("Talvik College", ja="タルヴィク大学", ar="كلية تالفيك"), "book", "teal"),
    (Words("Blossom fair", ja="さくらまつり", ar="مهرجان الأزهار"), "leaf", "rose"),
    (Words("Pool now open", ja="プール営業中", ar="المسبح مفتوح الآن"), "drop", "blue"),
    (Words("Rooms to let", ja="入居者募集", ar="غرف للإيجار"), "house", "orange"),
)


def _side(length):
    openings = [(z + offset, *WINDOW) for z in BENCHES_Z for offset in (-0.95, 0.95)]
    panes = [
        put(
            buildings.glazing(width, top - sill, "oak", (1, 1), depth=0.18)
            + box((width, 0.035, 0.06), "oak").move(y=0.8),
            x,
            -0.06,
            y=sill,
        )
        for x, width, sill, top in openings
    ]
    rack = join(
        rod((-BENCH_LENGTH / 2, 0, 0.06), (BENCH_LENGTH / 2, 0, 0.06), 0.012, "gold", 4).repeat(3, (0, 0.015, 0.14)),
        rod((BENCH_LENGTH / 2, -0.1, 0), (BENCH_LENGTH / 2, 0.03, 0.36), 0.015, "gold", 4).mirror(),
    )
    door = join(
        box((1.15, 2.05, 0.05), LIVERY),
        quad(0.4, 0.85).gradient("#a9d6a0", "#cfe8f6").material(GLOW).move(0.28, 1.42, 0.03).mirror(),
        box((0.02, 2.05, 0.06), "charcoal"),
    )
    return [
        buildings.wall(length + 0.23, EAVES, openings, LINING, "cream", thickness=0.12),
        buildings.wainscot(length, (), "oak", 0.86, "walnut"),
        panes,
        box((length + 0.24, 1.2, 0.04), LIVERY).move(0, -0.35, -0.13),
        [put([_bench(), rack.move(y=2.05)], z) for z in BENCHES_Z],
        door.move(7.15, 0, 0.04).mirror(),
        household.sconce().move(2.25, 1.8).mirror(),
    ]


def _bench():
    """With its back against the plane z = 0."""
    top, places = seats.TRAIN_SEAT_HEIGHT, np.linspace(-1, 1, 6) * (BENCH_LENGTH / 2 - 0.3)
    pads = join(
        box((0.59, 0.14, 0.48), MOQUETTE, bevel=0.05).move(x, top - 0.14, 0.34)
        + box((0.59, 0.46, 0.12), lighter(MOQUETTE, 0.08), bevel=0.05).move(x, top - 0.02, 0.1)
        for x in places
    )
    end = extrude(
        [(0, 0), (0.56, 0), (0.6, 0.62), (0.48, 0.72), (0.2, 0.76), (0.12, 1), (0, 1)],
        0.05,
        "oak",
        plane="zy",
        bevel=0.012,
    )
    pole = sweep([(0, 0.65, 0.54), (0, 1.9, 0.54), (0, 2.08, 0.36)], 0.016, "gold", 6, up=(1, 0, 0))
    return [
        pads,
        (end + pole).move(BENCH_LENGTH / 2 + 0.03).mirror(),
        box((BENCH_LENGTH, top - 0.13, 0.42), "walnut").move(z=0.24),
        solid((BENCH_LENGTH + 0.1, 1, 0.5), (0, 0, 0.25), layer=FURNITURE),
        [put(seats.train_seat(), x, 0.36) for x in places[[1, 4]]],
    ]


def _end(length):
    gable = extrude(arc((HALF_WIDTH + 0.1, 0.5), 0, 180, 8, (0, EAVES)), 0.12, LINING).move(z=-0.06)
    return [
        buildings.wall(length, EAVES, (), LINING, LIVERY, thickness=0.12),
        gable,
        buildings.wainscot(length, [(0, 1.1, 0, 0)], "oak", 0.86, "walnut"),
        buildings.door(LIVERY, 0.9, 1.95, "oak"),
        box((1.4, 2.3, 0.5), "charcoal").move(0, -0.1, -0.37),
    ]


def _roof():
    def vault(rise, spread, colour):
        return loft(
            [
                [(x, y, z) for x, y in arc((HALF_WIDTH + spread, rise), 0, 180, 8, (0, EAVES))]
                for z in np.linspace(-HALF_LENGTH - 0.12, HALF_LENGTH + 0.12, 9)
            ],
            colour,
            closed=False,
        )

    ribs = sweep(arc((HALF_WIDTH, 0.44), 0, 180, 8, (0, EAVES)), 0.04, "oak", 4).move(z=-6.75).repeat(7, (0, 0, 2.25))
    lamps = household.cushion("#fff3d0", 0.4).material(GLOW).move(0, EAVES + 0.42, -5.6).repeat(6, (0, 0, 2.25))
    return [
        vault(0.45, 0.02, "white").inside_out(),
        vault(0.58, 0.2, "slate"),
        ribs,
        lamps,
        box((0.08, 0.08, 2 * HALF_LENGTH), "oak").move(HALF_WIDTH, EAVES - 0.04).mirror(),
        solid((2 * HALF_WIDTH + 0.4, 0.4, 2 * HALF_LENGTH + 0.4), (0, EAVES + 0.3, 0)),
    ]


def _grips():
    grip = box((0.012, 0.2, 0.025), "caramel").move(y=-0.2) + torus(0.055, 0.011, "white", 8, 3).turn(x=90, y=60).move(
        y=-0.25
    )
    rail = rod((0, 0, -6.75), (0, 0, 6.75), 0.015, "gold", 5) + cylinder(0.012, 0.45, "gold", 4, caps=False).move(
        z=-6.75
    ).repeat(7, (0, 0, 2.25))
    # The rails ride on the car's springs and sway with it; each grip rolls on its own as well.
    grips = [Node(f"obj_grip{i}", grip, position=(side * 0.95, 2.24, -6 + 0.6 * i), cs_grip={}) for side in (-1, 1) for i in range(21)]
    return Node("obj_grip_rails", rail.move(0.95, 2.24).mirror(), grips, cs_train_shake={})


def _way_out():
    """The front door, where the map of the town hangs."""
    return [
        signs.sign(Words("Next stop: Talvik", ja="次は タルヴィク", ar="المحطة التالية: تالفيك"), 1.7, 0.28, "navy", "butter", emission=0.8).move(y=2.3),
        # Its volume lies before the door, as the flat's does, so that one who walks up the aisle is offered it as far off.
        points.thing("obj_carriage_door", points.map_point((2.6, 1.6, 1.3), (0, 1.9, 0.15), points.set_back(0.75, 0.05), center=(0, 0.8, 0.6)), size=(1.5, 2.2, 0.1)),
        box((1.06, 0.73, 0.03), "oak").move(-1.19, 1.14),
        street.town_map(1, 0.67).move(-1.19, 1.505, 0.022),
        # A player who walks up to the map beside the door, to choose where to go, is offered it there too; the door's
        # marker stands for both.
        points.thing(
            "obj_carriage_map",
            points.point("map", name="trigger_map_beside", size=(1.2, 1.6, 1.6), back=points.set_back(0.53, 0.03)),
            size=(1.06, 1.87, 0.03),
            center=(0, 0.935, 0.015),
            position=(-1.19, 0, 0),
        ),
        signs.poster(*ADVERTS[0], width=0.6, height=0.84).move(1.18, 1.52, 0.01),
    ]


def _luggage():
    overhead = [
        (-1, -5.2, "caramel"),
        (1, -3.8, "denim"),
        (1, 0.6, "berry"),
        (-1, -0.6, "sage"),
        (-1, 3.6, "mustard"),
        (1, 5.2, "teal"),
    ]
    hanging = [
        (signs.poster(*advert, width=0.56, height=0.42).move(z=0.002).turn(y=turn).move(x, 2.5, z) for turn in (0, 180))
        for advert, x, z in zip(ADVERTS, (-0.32, 0.32) * 2, (-2.25, -2.25, 4.5, 4.5))
    ]
    shopping = household.basket(0.17, 0.2) + nature.flowers("yellow").move(y=0.1)
    return [
        [
            put(
                household.suitcase(colour, (0.62, 0.34, 0.16)).turn(x=90).move(0, 0.08, -0.17),
                side * 1.6,
                z,
                90,
                y=2.08,
            )
            for side, z, colour in overhead
        ],
        hanging,
        put(household.suitcase(size=(0.62, 0.5, 0.24)), 1.5, -2.25, 10),
        put(shopping, -1.42, 0.2, y=seats.TRAIN_SEAT_HEIGHT),
        put(household.book_pile(2), 1.42, 4.4, y=seats.TRAIN_SEAT_HEIGHT),
    ]


def _undercarriage():
    wheels = cylinder(0.42, 0.1, "ink", 10).turn(z=90).move(0.85, -0.68, 0.9).mirror("xz")
    return box((3.3, 0.45, 2 * HALF_LENGTH), "charcoal").move(y=-0.5) + wheels.move(z=5.5).mirror("z")


def exterior(livery=LIVERY):
    """Another carriage, seen only from outside."""
    width, length = 2 * HALF_WIDTH + 0.24, 2 * HALF_LENGTH + 0.24
    panes = (
        quad(1.7, 1)
        .gradient("#6f8fb8", "#bfe0f2")
        .turn(y=90)
        .move(width / 2 + 0.02, 1.48, -6.3)
        .repeat(7, (0, 0, 2.1))
        .mirror()
    )
    return join(
        box((width, 1.2, length), livery).move(y=-0.35),
        box((width, EAVES - 0.85, length), "cream").move(y=0.85),
        panes,
        extrude(arc((width / 2 + 0.08, 0.58), 0, 180, 8, (0, EAVES)), length, "slate"),
        _undercarriage(),
    )


def carriage():
    x, z = HALF_WIDTH, HALF_LENGTH
    return [
        ground.floor(2 * x + 1, 2 * z + 1),
        put(ground.planks(2 * z, 2 * x, "#c99a6c", 0.15), yaw=90),
        put(ground.striped_rug(1.1, 2 * z - 1, "gold", *["#5b9a9a"] * 9, stripe=0.1)),
        along((x, -z), (x, z), _side),
        along((-x, z), (-x, -z), _side),
        along((-x, -z), (x, -z), _end),
        along((x, z), (-x, z), _end),
        _roof(),
        _grips(),
        put(_way_out(), 0, z, 180),
        _luggage(),
        _undercarriage(),
        [
            signs.poster(*ADVERTS[i], width=0.6, height=0.84).move(side, 1.52, 0.01 - z)
            for i, side in ((1, -1.18), (2, 1.18))
        ],
    ]
