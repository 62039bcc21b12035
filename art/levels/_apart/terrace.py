"""The roof terrace north of the studio, and the storeys beneath them both."""

import numpy as np

from kit import Node, box, cylinder, join, rod, sweep, torus
from kit.level import FURNITURE, along, put, solid
from levels._apart import room
from props import buildings, ground, household, nature, points, seats, signs, street

WEST, EAST, SOUTH, NORTH = -2.6, 6, room.NORTH + room.THICKNESS, 11.2
MIDDLE = ((WEST + EAST) / 2, (SOUTH + NORTH) / 2)
TRELLIS_HEIGHT, STOREYS_BELOW = 2.3, 3
BOUNDS = [(-6.3, -4.8), (6.3, -4.8), (6.3, NORTH + 0.2), (WEST - 0.3, NORTH + 0.2), (WEST - 0.3, 4.8), (-6.3, 4.8)]


def _trellis(length):
    """Grown over with roses along its top. Its face is the plane z = 0."""
    lattice = join(
        box((0.03, TRELLIS_HEIGHT - 0.9, 0.02), "white")
        .move(-length / 2, 0.9, -0.02)
        .repeat(round(length / 0.28) + 1, (0.28, 0, 0)),
        box((length, 0.03, 0.02), "white").move(0, 1.15, -0.04).repeat(4, (0, 0.28, 0)),
    )
    posts = box((0.12, 2.7, 0.12), "white").move(-length / 2 + 0.06, 0, -0.07).repeat(3, (length / 2 - 0.06, 0, 0))
    roses = [
        put(
            nature.bush(i % 3, ("rose", "white")[i % 2]).scale(0.8, 0.6, 0.5),
            x,
            -0.12,
            y=TRELLIS_HEIGHT - 0.15 + 0.1 * (i % 2),
        )
        for i, x in enumerate(np.linspace(0.6 - length / 2, length / 2 - 0.4, 6))
    ]
    return [
        lattice,
        posts,
        roses,
        box((length, 0.08, 0.1), "white").move(0, TRELLIS_HEIGHT, -0.06),
        put(buildings.wainscot(length, (), "#9fcbc4"), 0, -0.04),
        solid((length, TRELLIS_HEIGHT, 0.2), (0, 0, -0.1), layer=FURNITURE),
    ]


def _parapet(length):
    troughs = [
        put(street.flower_box(1.5, "terracotta", colours), x, 0.2)
        for x, colours in (
            (-3.2, ("pink", "white")),
            (-1.2, ("yellow", "coral")),
            (1.2, ("lavender", "white")),
            (3.2, ("coral", "pink")),
        )
    ]
    return [street.railing(length, handrail="oak", spacing=0.24), troughs, solid((length, 1, 0.6), layer=FURNITURE)]


def _drawing_easel():
    """A blank sheet on an easel, where the player colours pictures; the last one kept is shown on the sheet."""
    sheet_size = (0.352, 0.448)  # m: the paintable part of a drawing, a millimetre to its pixel
    paper = signs.framed(0.4, 0.5, signs.fill("cream"), frame="white", border=0.02, depth=0.02)
    shown = Node(
        "canvas_easel",
        position=(0, 1.16, 0.034),
        rotation=(9, 180, 0),
        scale=0.001,
        ui_canvas={"in_world": True},
        ui_rect={"size": [size * 1000 for size in sheet_size]},
        ui_image={"tint": "#ffffff00", "blocks_pointer": False},
        cs_img_load={},
    )
    spot = points.point("draw", "hand", name="trigger_draw", size=(1.0, 1.4, 1.0), center=(0, 0.7, 0.6),
                        icon_at=(0, 1.75, 0), stamina=1)
    return [household.easel(paper), shown, points.thing("obj_easel", spot, size=(0.6, 1.6, 0.6), center=(0, 0.8, -0.18))]


def _watering_can():
    return join(
        cylinder(0.1, 0.2, "aqua", 8),
        rod((0.08, 0.04, 0), (0.3, 0.24, 0), (0.018, 0.012), "aqua", 4),
        torus(0.09, 0.01, "aqua", 8, 3).turn(x=90).move(-0.07, 0.16),
    )


def _storeys_below():
    height = STOREYS_BELOW * buildings.STOREY
    window = buildings.window(shutters="teal")

    def wing(width, depth):
        sides = [
            put(
                put(buildings.spread(window, span, round(span / 3)), 0, reach / 2, y=1.1 + storey * buildings.STOREY),
                yaw=yaw,
            )
            for span, reach, yaw in ((width, depth, 0), (depth, width, 90), (depth, width, -90))
            for storey in (1, 2)
        ]
        return put(
            [
                box((width, height - 0.05, depth), room.CLADDING),
                box((width + 0.3, 0.25, depth + 0.3), "white").move(y=height - 0.28),
                sides,
            ],
            y=-height,
        )

    return [
        wing(2 * (room.EAST + room.THICKNESS), 2 * SOUTH),
        put(wing(EAST - WEST + 0.4, NORTH - SOUTH + 0.3), *MIDDLE),
    ]


def terrace():
    width, depth = EAST - WEST, NORTH - SOUTH
    lights = [
        along((WEST, z), (EAST, other), street.string_lights, y=2.68)
        for z, other in ((SOUTH, MIDDLE[1]), (NORTH, MIDDLE[1]), (NORTH, NORTH))
    ]
    lantern = street.lantern("charcoal").scale(0.6).move(0, 0, 0.2) + sweep(
        [(0, -0.15, 0), (0, -0.15, 0.2), (0, 0, 0.2)], 0.012, "charcoal", 4
    )
    pots = [
        (-0.2, 5.15, "pink", "white", 0.22),
        (3.5, 5.15, "yellow", "terracotta", 0.2),
        (3.95, 5.1, "lavender", "aqua", 0.14),
    ]
    return [
        put([ground.floor(width + 1, depth + 1), ground.planks(width + 0.2, depth, "#cfa888", 0.17)], *MIDDLE),
        _storeys_below(),
        along((EAST, SOUTH), (EAST, NORTH), _trellis),
        along((WEST, NORTH), (WEST, SOUTH), _trellis),
        along((EAST, NORTH), (WEST, NORTH), _parapet),
        lights,
        [put(lantern, x, SOUTH, y=2.15) for x in (0.13, 3.5)],
        [put(street.potted_flowers(*kind), x, z) for x, z, *kind in pots],
        put(_watering_can(), 4.45, 5.2, 30),
        # Along the parapet, clear of the places for plants: by the wall its point took the button from their fruit.
        # It reaches a step past each side: brought up beside it along the railing by the stick, a player stops a hand
        # short of its side.
        put(street.recycling_bin(reach=1.2), 1.2, NORTH - 0.35, 180),
        put(seats.bench("white", "teal"), 3.6, 9.2),
        put(street.parasol("butter", 1.25, 2.5), 4.3, 8.55),
        solid((0.2, 2, 0.2), (4.3, 0, 8.55), layer=FURNITURE),
        put(_drawing_easel(), -0.5, 9.9, 160),
        put(street.potted_tree(), EAST - 0.45, NORTH - 0.65),
        put(street.potted_tree("white"), WEST + 0.45, NORTH - 0.65),
        put(nature.falling_petals(3, 3), 0, NORTH),
        put(ground.round_rug(1.1, "teal", "cream", "sand", "cream", "coral"), 1.3, 7.4),
    ]
