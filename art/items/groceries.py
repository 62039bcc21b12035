"""Ingredients as the grocer sells them, and the cookware that they go into."""

from items.common import bar, bead, dome, item, patch, speck, wrapped
from kit import (
    arc,
    box,
    circle,
    cylinder,
    disc,
    extrude,
    join,
    lathe,
    loft,
    rod,
    rounded_rectangle,
    sphere,
    spline,
    star,
    sweep,
    torus,
)

FROM_ABOVE = (35, 0, 0)


def tray(colour, *goods):
    rings = [
        [(x, y, z) for x, z in rounded_rectangle(15 + grow, 11 + grow, 2, 2)]
        for grow, y in ((-2, 0), (0, 1.6), (-1, 1.6), (-2, 0.6))
    ]
    return loft(rings, colour), join(goods).move(y=0.6)


def salmon_fillet(flesh="#f58b63"):
    outline = spline([(-6, -1), (-2, -2), (3, -2.4), (6, -1), (4, 1.8), (-1, 2.2)], 2, closed=True)
    stripes = (
        sweep([(-0.4, 1.85, -1.5), (0.4, 1.85, 0), (-0.2, 1.85, 1.4)], 0.16, "cream", 3)
        .move(x=-2.5)
        .repeat(4, (1.9, 0, 0))
    )
    return (
        extrude(outline, 1.8, flesh, bevel=0.4, plane="xz")
        + stripes
        + sweep([(x, 0.8, z) for x, z in outline[:7]], 0.5, "steel", 4)
    )


def shrimp_curl():
    body = sweep(arc(2.2, -40, 190, 6), (0.8, 1.25, 1.1, 0.8, 0.45), sides=6).paint(
        lambda x, y, z: "coral" if x * x + y * y > 4.5 else "blush"
    )
    return (body + speck((0.5, 1.3, 0.4), "red").move(y=-1).turn(z=25).mirror().move(-2.1, -0.3)).turn(90).move(y=1.1)


@item("pork", pose=FROM_ABOVE)
def pork():
    chop = spline([(-5.5, 0), (-3, -3.2), (3, -3.4), (5.6, 0), (3, 3.3), (-1, 2.2)], 2, closed=True)
    return tray(
        "white",
        extrude(chop, 1.8, "cream", bevel=0.4, plane="xz"),
        extrude(chop * 0.82, 2, "#ea8d92", plane="xz").move(z=0.3),
        cylinder(0.8, 2.1, "white", 6).move(x=2),
    )


@item("chicken", pose=FROM_ABOVE)
def chicken():
    leg = lathe(
        [(0, -5.5), (1.8, -4.7), (2.2, -2.5), (1.3, 0.5), (0.6, 2, "white"), (0.5, 4.3)], "peach", 8, smooth=180
    )
    leg = (leg + bead(0.75, "white").move(0.5, 4.6).mirror()).turn(90, 90).move(0, 2, 2)
    return tray("butter", leg.around(2))


@item("salmon", pose=FROM_ABOVE)
def salmon():
    return tray("denim", salmon_fillet())


@item("shrimp", pose=FROM_ABOVE)
def shrimp():
    return tray("sky", shrimp_curl().move(3.3, 0, -0.8).around(2))


@item("squid", pose=FROM_ABOVE)
def squid():
    body = lathe([(0, -1.5), (1.9, -1), (2, 2), (0, 6.5)], "white", 8) + extrude(
        [(0, 7), (3, 4), (0, 2.5), (-3, 4)], 0.6, "blush"
    )
    arms = [sweep([(x, -1), (x * 1.1, -4), (x * 2, -6)], (0.5, 0.2), "blush", 4) for x in (-1.4, -0.5, 0.5, 1.4)]
    return tray(
        "teal", join(body, arms, speck(0.4, "ink").move(1, -0.3, -1.7).mirror()).scale(z=0.7).turn(90, 90).move(y=1.4)
    )


@item("octopus", pose=FROM_ABOVE)
def octopus():
    path = spline([(-6, 1.5, 1), (-1, 1.5, 2), (4, 1.3, 1.5), (5, 1.1, -1.8), (2, 1, -2.6), (1.4, 1, -0.8)], 2)
    suckers = [
        cylinder(0.55 - i * 0.03, 0.3, "blush", 5).move(point).move(y=1.45 - i * 0.11)
        for i, point in enumerate(path[1:9])
    ]
    return tray("white", sweep(path, (1.8, 0.35), "berry", 6), suckers)


@item("eggs", pose=FROM_ABOVE)
def eggs():
    egg = sphere((2.1, 2.8, 2.1), "cream", 8).move(2.3, 3.6, 2.3)
    return box((10.5, 3.2, 10.5), "sage", 0.8), egg.around(2), egg.paint("birch").turn(y=90).around(2)


def noodle_nest(radius, colour, thickness):
    return [
        sweep(arc(radius * share, 0, 300, 8), thickness, colour, 4)
        .turn(90, share * 700)
        .move(y=(1 - share) * radius * 0.3)
        for share in (0.25, 0.5, 0.75, 1)
    ]


@item("noodles", pose=FROM_ABOVE)
def noodles():
    nest = join(noodle_nest(4, "butter", 0.5), dome(3.8, 1, "gold", 8).move(y=-0.3))
    return tray("coral", nest.scale(1.4, 1.6, 1).move(y=1))


def sack(colour, band, emblem):
    rings = [
        [(x, y, z) for x, z in rounded_rectangle(width, depth, depth * 0.4, 2)]
        for y, width, depth in ((0, 9, 5), (1.5, 10.5, 7), (9, 10.5, 7), (13, 10, 1.2), (15, 10.5, 0.8))
    ]
    label = patch(circle(3, 12), band) + emblem.move(z=0.05)
    return loft(rings, colour, smooth=60), label.move(0, 5.4, 3.55), box((10.8, 1.2, 1.5), band).move(y=13)


@item("rice")
def rice():
    return sack("sand", "pine", patch(arc(1.9, 180, 360, 6), "coral") + patch(arc(1.6, 0, 180, 6), "white"))


@item("flour")
def flour():
    ear = patch(circle((0.4, 0.8), 6, (0, 0.8)), "butter").turn(z=40).mirror().move(y=-1.4).repeat(3, (0, 1, 0))
    return sack("white", "blue", ear + bar(0.2, 4, "butter"))


@item("soy_sauce")
def soy_sauce():
    bottle = lathe(
        [
            (0, 0),
            (2.8, 0),
            (2.9, 2, "cream"),
            (2.9, 8, "chocolate"),
            (2.8, 10),
            (1.2, 13),
            (1.2, 15, "gold"),
            (1.5, 15),
            (1.5, 17),
            (0, 17),
        ],
        "chocolate",
    )
    return bottle, wrapped(patch(circle(1.5, 8), "red"), 3.1).move(y=5)


def tin(colour, lid, emblem, radius=3.4, height=8):
    body = lathe(
        [
            (0, 0),
            (radius - 0.4, 0),
            (radius, 0.6),
            (radius, height - 2, lid),
            (radius + 0.25, height - 2),
            (radius + 0.25, height - 0.3),
            (radius - 0.2, height),
            (0, height),
        ],
        colour,
    )
    return body, wrapped(emblem, radius + 0.3).move(y=height / 2 - 0.9)


@item("curry_spice")
def curry_spice():
    return tin("mustard", "brick", patch(star(1.8, 1, 8), "cream"))


@item("matcha")
def matcha():
    return tin("pine", "gold", patch(circle((0.9, 1.8), 8), "lime").turn(z=-30), 3, 9)


@item("honey")
def honey():
    jar = lathe([(0, 0), (3, 0), (4.2, 2), (4.2, 5.5), (3.2, 7.5)], sides=12).gradient("caramel", "gold", "yellow")
    cloth = lathe([(4.2, 6.3), (3.3, 7.6, "red"), (3.3, 8, "white"), (3.2, 9), (0, 9.2)], "white")
    return jar, cloth, wrapped(patch(circle(1.7, 6), "cream"), 4.4).move(y=3.7)


@item("frying_pan", pose=(25, 40, 0))
def frying_pan():
    pan = lathe([(0, 0), (9, 0), (12, 4, "silver"), (11.4, 4, "charcoal"), (8.7, 0.7), (0, 0.7)], "coral", 18)
    return (
        pan,
        rod((11.4, 3.2, 0), (15, 4.4, 0), 0.7, "silver"),
        rod((14.5, 4.2, 0), (26, 6.5, 0), (1.1, 1.3), "oak", 8),
    )


@item("pot")
def pot():
    body = lathe(
        [
            (0, 0),
            (9, 0),
            (10.2, 1.5),
            (10.2, 11, "cream"),
            (10.8, 11.2),
            (10.8, 12, "teal"),
            (9, 13.4),
            (4, 14.6),
            (0, 14.8),
        ],
        "teal",
        18,
    )
    knob = lathe([(0.8, 14.6), (0.8, 15.6), (2, 16.4), (0, 17.2)], "oak", 8)
    flowers = wrapped(patch(circle(0.7, 6, (0, 1.1)), "cream").around(5, "z"), 10.3).move(y=6).around(6)
    return body, knob, flowers, torus(2.8, 0.6, "cream", 6, 5, start=0, end=180).move(10, 9.5).mirror()


@item("cutting_board", pose=FROM_ABOVE)
def cutting_board():
    board = extrude(rounded_rectangle(30, 19, 3), 1.8, "birch", bevel=0.4, plane="xz") + disc(1.1, "walnut", 8).move(
        12.3, 1.83, -6
    )
    blade = extrude([(-12, -1.5), (2, -1.5), (2, 2.2), (-6, 2.2), (-10, 0.8)], 0.3, "silver", plane="xz")
    knife = blade + box((10, 1.4, 2), "bark", 0.5).move(7, 0, -0.5)
    slices = (cylinder(1.8, 0.5, "pine", 8) + disc(1.5, "mint", 8).move(y=0.52)).turn(z=12).repeat(3, (2.2, 0, 0))
    return board, knife.turn(y=-12).move(0, 1.8, 3.5), slices.move(-8, 2.1, -4)


@item("steamer")
def steamer():
    tiers = [
        point
        for y in (0, 5)
        for point in ((10.6, y, "oak"), (10.6, y + 1.2), (10.4, y + 1.3, "birch"), (10.4, y + 3), (10.4, y + 4.9))
    ]
    body = lathe(
        [
            (0, 0),
            *tiers,
            (10.7, 10, "oak"),
            (10.7, 11.5),
            (9.6, 11.7, "birch"),
            (7, 13, "sand"),
            (4, 13.8, "birch"),
            (0, 14.1),
        ],
        "oak",
        18,
    )
    return body, sweep(arc((2.4, 1.8), 0, 180, 5, (0, 13.8)), 0.4, "walnut", 4)
