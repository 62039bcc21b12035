"""What pieces of furniture share.

A piece stands on the middle of its place, which is 1 m wide (2 m for the wide ones), and faces +Z.
"""

import random

from items.common import leaf
from kit import Node, box, join, lathe, rod, sphere
from kit.level import FURNITURE
from props.points import display_spot, point, set_back

WALL = -0.45  # m; z of the wall behind a place
BOARD = 0.03  # m thick
MARKER_AHEAD = 0.1  # m before a face, so that the bubble never cuts into a door
BOOK_COLOURS = ("coral", "teal", "butter", "denim", "sage", "rose", "cream", "plum")


def piece(name, *parts, solid, **components):
    """`solid` is the width, height and depth of what collides, standing against the wall."""
    width, height, depth = solid
    return Node(name, *parts, layer=FURNITURE, **components).box_collider(solid, (0, height / 2, WALL + depth / 2))


def use_point(action, icon, width, depth, height, *, front=None, marker_x=0, **options):
    """Reached from in front of a piece of that size, with its marker `height` m up, just before its face.

    `front` is the width of the piece's face where that is wider than `width`; the origin stands far enough back to be
    faced from either end of it. `marker_x` m along the face puts the marker over the part that its picture shows, as a
    sink's drop over the tap, where that is not the middle.
    """
    return point(
        action,
        icon,
        size=(width - 0.2, 1.4, 0.7),
        center=(0, 0.7, depth / 2 + 0.25),
        position=(0, 0, WALL + depth / 2),
        icon_at=(marker_x, height, depth / 2 + MARKER_AHEAD),
        back=set_back((front or width) / 2, depth / 2),
        **options
    )


def rack_spots(places, first=0):
    return [display_spot("rack_array", index, place) for index, place in enumerate(places, first)]


def against_wall(mesh, depth):
    return mesh.move(z=WALL + depth / 2 + 0.01)


def shelves(width, depth, heights, wood, back, columns=1):
    """An open carcass centred on X and Z, with the top of a board at each height."""
    bottom, top = heights[0] - BOARD, heights[-1]
    inner = width - BOARD
    boards = [box((inner, BOARD, depth - 0.01), wood, 0.006).move(y=y - BOARD) for y in heights[:-1]]
    uprights = (
        box((BOARD, top - bottom - 0.01, depth), wood, 0.006)
        .move(-inner / 2, bottom)
        .repeat(columns + 1, (inner / columns, 0, 0))
    )
    panels = [
        box((inner, high - low - BOARD, 0.01), back).move(0, low, 0.02 - depth / 2)
        for low, high in zip(heights, heights[1:])
    ]
    return join(boards, uprights, panels, box((width + 0.03, BOARD, depth + 0.02), wood, 0.01).move(y=top - BOARD))


def splayed_legs(width, depth, height, wood="walnut"):
    x, z = width / 2 - 0.06, depth / 2 - 0.05
    return rod((x + 0.02, 0, z + 0.01), (x, height, z), (0.015, 0.026), wood).mirror("xz").grounded()


def front(width, height, colour, knob=(0, 0.5)):
    """A door or drawer facing +Z; `knob` is its place across (-0.5 to 0.5) and up (0 to 1)."""
    return box((width, height, 0.025), colour, 0.008) + sphere(0.018, "gold", 6).move(
        knob[0] * width, knob[1] * height, 0.028
    )


def books(count, seed=0):
    """Standing side by side from the origin towards +X."""
    chance, row, x = random.Random(seed), [], 0
    for i in range(count):
        thickness, height = chance.uniform(0.028, 0.05), chance.uniform(0.16, 0.23)
        book = box((thickness - 0.003, height, 0.15), BOOK_COLOURS[(i * 3 + seed) % len(BOOK_COLOURS)])
        row.append(
            (book + box((thickness - 0.012, 0.025, 0.004), "white").move(0, height * 0.66, 0.075)).move(
                x=x + thickness / 2
            )
        )
        x += thickness
    return join(row)


def flower_pot(radius, height, colour="terracotta"):
    return lathe(
        [
            (0, 0),
            (radius * 0.7, 0),
            (radius * 0.92, height * 0.8),
            (radius, height * 0.8),
            (radius, height),
            (radius * 0.85, height),
            (radius * 0.85, height * 0.88, "soil"),
            (0, height * 0.9),
        ],
        colour,
    )


def small_plant(colour="terracotta"):
    return join(
        flower_pot(0.06, 0.1, colour), [leaf(0.15, 0.06).turn(-25 - i * 6, i * 137).move(y=0.09) for i in range(9)]
    )


def mug(colour):
    handle = box((0.03, 0.05, 0.012), colour, 0.005).move(0.045, 0.018)
    return (
        lathe([(0, 0), (0.036, 0), (0.04, 0.085), (0.033, 0.085), (0.033, 0.07, "walnut"), (0, 0.07)], colour, 8)
        + handle
    )
