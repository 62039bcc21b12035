"""Books, papers, gadgets and other small things to hold."""

from items.common import bar, bead, heart, item, patch, speck
from kit import (
    Material,
    Node,
    arc,
    box,
    circle,
    cylinder,
    extrude,
    join,
    lathe,
    quad,
    rod,
    rounded_rectangle,
    star,
    sweep,
    torus,
)

COVER = Material("cover", "items/book_covers/recipes")  # the catalogue's second picture replaces it
FROM_BEHIND = (0, 180, 0)


def slab(width, height, depth, colour, radius=1.0):
    return extrude(rounded_rectangle(width, height, radius, 2), depth, colour, bevel=min(depth, radius) * 0.25)


def writing(width, lines, colour="grey"):
    return join(bar(width * (0.6 if i == lines - 1 else 1), 0.35, colour).move(y=-1.3 * i) for i in range(lines))


def cover(width, height):
    return quad(width, height).material(COVER)


@item("holds/obj_book", None, 2.6, None)
@item("holds/obj_book_grimoire", None, 4.4, box((3, 2.4, 5), "gold", 0.3).move(-6.6, -1.2))
def closed_book(thickness, clasp):
    boards = cover(15, 21).move(z=thickness / 2) + quad(15, 21, uv=(0, 0, 0.05, 0.05)).turn(y=180).move(
        z=thickness / 2 - 0.2
    ).material(COVER)
    spine = quad(thickness, 21, uv=(0, 0, 0.05, 0.05)).material(COVER).turn(y=90).move(x=7.5).both_sides()
    ribbon = bar(1, 3, "red").move(2, -11).both_sides()
    return box((14.4, 20, thickness - 0.3), "cream").move(0.2, -10), ribbon, clasp, boards.around(2), spine


@item("holds/obj_book_hold")
def open_book():
    """Tilted up towards its reader, who stands behind it."""
    pages = box((12.4, 17, 0.9), "cream").move(-6.2, -8.5, -0.5) + writing(9, 9).turn(y=180).move(-6.4, 5.5, -1)
    half = (pages + cover(13, 18).move(x=-6.5).both_sides()).turn(y=-16)
    return (half + half.flip()).move(y=6).turn(50)


@item("phone", "obj_phone", pose=(-50, 180, 0))
def phone():
    apps = [
        bar(1.3, 1.3, colour).move(i % 3 * 1.8 - 1.8, 3.6 - i // 3 * 1.9, 0.55)
        for i, colour in enumerate(("coral", "yellow", "white", "grass", "violet", "blue"))
    ]
    body = join(
        slab(7, 13.5, 0.9, "pink"),
        bar(6, 11.4, "sky").move(z=0.5),
        apps,
        bead((0.6, 0.6, 0.2), "ink").move(2, 5, -0.45),
    )
    return body.turn(y=180).turn(50)


@item("camera", "pf_phone1")
def camera():
    body = box((12, 7, 4), "cream", 0.7).move(y=-3.5) + box((12.2, 3.8, 4.2), "walnut", 0.6).move(y=-2.8)
    lens = (
        lathe([(2.9, 0), (2.9, 1.4, "charcoal"), (2.5, 1.4), (2.5, 3), (1.9, 3, "denim"), (0, 3.3)], "silver")
        .turn(90)
        .move(0, -0.4, 2)
    )
    return (
        body,
        lens,
        speck(0.4, "white").move(0.6, 0.3, 5.2),
        cylinder(0.8, 0.7, "red", 8).move(4, 3.5),
        bar(2, 1.1, "ice").move(-4, 2.1, 2.05),
        bar(7, 4.5, "slate").turn(y=180).move(z=-2.15),
    )


@item("handheld_game", "pf_phone2", pose=FROM_BEHIND)
def handheld_game():
    screen = (
        bar(8.6, 6, "charcoal")
        + bar(7.6, 5, "sky").move(z=0.03)
        + join(bar(7.6, 1.2, "grass").move(y=-1.9), patch(star(1, 0.5), "yellow")).move(z=0.06)
    )
    pad = bar(2.4, 0.8, "charcoal").move(x=6.1) + bar(0.8, 2.4, "charcoal").move(x=6.1)
    buttons = bead((0.6, 0.6, 0.3), "coral").move(-6.8, 0.6).repeat(2, (1.2, -1.1, 0))
    return (slab(16.5, 7.6, 1.6, "butter", 2.6) + join(screen, pad, buttons).move(z=0.83)).turn(y=180)


@item("money", pose=(20, 0, 0))
def money():
    note = box((14, 7, 0.1), "mint").move(y=-3.5) + join(
        patch(circle(2.3, 10), "leaf"), bar(1.4, 5, "sage").move(x=5.3).mirror()
    ).move(z=0.08)
    coin = lathe([(0, 0), (2.4, 0), (2.4, 0.7), (1.9, 0.7, "yellow"), (1.8, 0.55), (0, 0.55)], "gold", 10)
    return (
        [note.turn(z=12 * i).move(0, 4.5, -0.3 * i).turn(-25) for i in range(3)],
        coin.move(-3.5, 0, 3).repeat(4, (0.1, 0.7, 0)),
        coin.move(1.5, 0, 4),
    )


@item("pencil", "obj_pencil", pose=(0, 0, -40))
def pencil():
    return lathe(
        [
            (0, -5),
            (0.2, -4.3, "birch"),
            (0.55, -3, "leaf"),
            (0.55, 8, "silver"),
            (0.58, 9, "pink"),
            (0.5, 10),
            (0, 10.1),
        ],
        "ink",
        6,
    )


@item("pen", "obj_pencil", pose=(0, 0, -40))
def pen():
    barrel = lathe(
        [
            (0, -5),
            (0.5, -3.4),
            (0.35, -2.8, "ink"),
            (0.6, -0.5, "gold"),
            (0.7, 0, "navy"),
            (0.75, 4),
            (0.6, 8.5),
            (0, 9.2),
        ],
        "gold",
        8,
    )
    return barrel, rod((0.8, 8, 0), (0.9, 4, 0), 0.15, "gold", 4)


@item("fine_notice")
def fine_notice():
    stamp = sweep(circle(1.5, 10), 0.18, "red", 3, loop=True).move(-2.3, -4.4)
    return box((10, 14, 0.1), "white").move(y=-7), join(
        bar(8, 1.8, "red").move(y=5), writing(7.5, 4).move(y=2.5), stamp
    ).move(z=0.08)


@item("game_ticket", pose=(0, 0, 15))
def game_ticket():
    end = [(7, -3.5), *arc(1, 270, 90, 4, (7, 0)), (7, 3.5)]
    print_ = (
        patch(star(2.2, 1), "yellow").move(x=2.5)
        + writing(3, 3, "white").move(-1.7, 1.3)
        + bar(0.2, 0.6, "white").move(-4.2, -2.8).repeat(6, (0, 1.1, 0))
    )
    return extrude(end + [(-x, -y) for x, y in end], 0.15, "violet"), print_.move(z=0.1)


@item("photo", "pf_photo")
def photo():
    """The picture shows on both sides, as it is read from behind in the hand and from the front on a wall."""
    picture = quad(14.4, 8.1, "items/prints/hills").move(z=0.09)
    return (
        box((15.6, 9.3, 0.12), "white").move(y=-4.65),
        picture.around(2),
        Node("scale", Node("canvas", position=(0, -0.03, 0.002))),
    )


TABLET = [(-7, -4), (7, -4), (7, 2.2), (0, 5), (-7, 2.2)]


@item("ema", "pf_ema", TABLET, sweep([(-7.4, 2.1), (0, 5.1), (7.4, 2.1)], 0.55, "walnut", 4))
@item(
    "heart_ema", "pf_ema", heart(12.5, 20) - (0, -0.6), sweep(heart(12.5, 20) - (0, -0.6), 0.45, "rose", 4, loop=True)
)
def wishing_tablet(outline, trim):
    cord = sweep(circle((0.8, 2.2), 8, (0, 5)), 0.18, "red", 4, loop=True) + bead(0.5, "red").move(0, 3, 0.4)
    flower = patch(circle(0.5, 6, (0, 0.65)), "rose").around(5, "z").move(3.6, 1.2, 0.43)
    return (
        extrude(outline, 0.8, "birch"),
        trim,
        cord,
        flower,
        Node("scale", Node("canvas", position=(0, -0.005, 0.005))),
    )


@item("collect/obj_box_small")
def parcel():
    """Stands in on a shelf for whatever has no model that fits there."""
    bow = torus(1.6, 0.35, "coral", 6, 3).turn(z=20).move(1.5, 10.8).mirror()
    return box((16, 10, 13), "sand", 0.5), box((1.6, 10.1, 13.2), "coral"), box((16.2, 10.1, 1.6), "coral"), bow
