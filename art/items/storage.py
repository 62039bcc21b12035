"""Shelves and cabinets, with a display spot for each place of their rack."""

from items.joinery import (
    WALL,
    against_wall,
    books,
    front,
    piece,
    rack_spots,
    shelves,
    small_plant,
    splayed_legs,
    use_point,
)
from kit import arc, box, extrude, join, model


@model("items/bookshelf")
def bookshelf():
    width, depth = 0.92, 0.34
    heights = [0.1, 0.42, 0.74, 1.06, 1.38, 1.7]
    shape = join(
        shelves(width, depth, heights, "oak", "cream"),
        box((width - 0.04, 0.08, depth - 0.04), "walnut"),
        books(21).move(-0.42, heights[4], 0.05),
        books(8, 3).move(-0.4, heights[5]),
        small_plant("teal").move(0.25, heights[5]),
    )
    places = [(x, y, WALL + 0.2) for y in heights[3::-1] for x in (0.28, 0, -0.28)]
    return piece(
        "obj_bookshelf",
        against_wall(shape, depth),
        rack_spots(places),
        use_point("racka", "shelf", width, depth, 1.3),
        solid=(width, heights[-1], depth),
    )


@model("items/cabinet")
def cabinet():
    width, depth = 0.9, 0.38
    heights = [0.46, 0.78, 1.1, 1.42]
    drawers = (
        box((width, 0.29, depth), "white", 0.01).move(y=0.14)
        + front(0.4, 0.21, "sky").move(0.215, 0.18, depth / 2).mirror()
    )
    valance = extrude(
        [
            (-0.43, 0),
            (0.43, 0),
            *(p for i in range(6) for p in arc((0.0716, 0.04), 0, -150, 4, (0.358 - 0.1432 * i, -0.02))),
        ],
        0.015,
        "white",
    )
    shape = join(
        shelves(width, depth, heights, "white", "sky"),
        drawers,
        splayed_legs(width, depth, 0.16, "oak"),
        valance.move(0, heights[-1] - 0.025, depth / 2 - 0.01),
    )
    places = [(0, heights[-1], WALL + 0.2)] + [(x, y, WALL + 0.22) for y in heights[2::-1] for x in (0.27, 0, -0.27)]
    return piece(
        "obj_cabinet",
        against_wall(shape, depth),
        rack_spots(places),
        use_point("rackc", "shelf", width, depth, 1.3),
        solid=(width, heights[-1], depth),
    )


@model("items/low_shelf")
def low_shelf():
    width, depth, heights = 1.8, 0.42, [0.2, 0.6]
    shape = join(
        shelves(width, depth, heights, "oak", "teal", columns=4),
        splayed_legs(width - 0.1, depth, 0.18),
        books(6, 2).move(0.55, heights[1]),
        small_plant("white").scale(1.4).move(-0.68, heights[1]),
    )
    places = [(0.66 - 0.44 * i, heights[0], WALL + 0.25) for i in range(4)] + [(0, heights[1], WALL + 0.22)]
    return piece(
        "obj_low_shelf",
        against_wall(shape, depth),
        rack_spots(places),
        use_point("rackb", "shelf", width, depth, 1.2),
        solid=(width, heights[1], depth),
    )
