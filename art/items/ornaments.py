"""Toys, shells, keepsakes and the larger ornaments. All stand on the origin."""

from items.common import GLASS, GLOW, bar, bead, dome, eyes, item, puff, scatter, speck
from kit import (
    arc,
    box,
    circle,
    cone,
    cylinder,
    extrude,
    join,
    lathe,
    quad,
    rod,
    rounded_rectangle,
    sphere,
    spline,
    sweep,
    torus,
)

SIDE_ON = (0, 70, 0)


@item("scallop_shell", pose=(-55, 180, 0))
def scallop_shell():
    rib = sweep(
        [(0, 0.4, 0), (0, 1.5, 3), (0, 1.2, 6), (0, 0.5, 7.6)], (0.3, 0.7, 0.95, 0.6), sides=5, up=(1, 0, 0)
    ).gradient("rose", "pink", "cream", axis="z")
    return join([rib.turn(y=13 * i) for i in range(-4, 5)], box((4, 0.7, 1.6), "pink", 0.3).move(z=0.4)).move(z=-3.5)


@item("spiral_shell", pose=(0, 0, -40))
def spiral_shell():
    whorls = [
        sphere((2.9 * size, 2.2 * size, 2.9 * size), sides=9)
        .gradient("caramel", "cream", "cream")
        .turn(z=12)
        .move(y=7.5 * (1 - size))
        for size in (0.72**i for i in range(6))
    ]
    canal = lathe([(0, -5.5), (1, -3.5), (2.6, -0.8)], sides=9, smooth=180).gradient("oak", "cream")
    mouth = bead((1.5, 2.6, 0.9), "rose") + sweep(circle((1.5, 2.7), 10), 0.4, "blush", 4, loop=True).move(z=0.4)
    return join(whorls, canal, mouth.turn(20, 0, 15).move(-0.7, -1.7, 2)).turn(z=75).grounded()


@item("pillow_trophy")
def pillow_trophy():
    stand = (
        box((7, 2.4, 6), "bark", 0.3)
        + bar(4, 1.1, "gold").move(0, 1.2, 3.03)
        + lathe([(2.2, 2.4), (0.6, 3.4), (0.6, 5.6)], "gold", 8)
    )
    outline = spline([(-3, -5), (0, -4.5), (3, -5), (2.6, 0), (3, 5), (0, 4.5), (-3, 5), (-2.6, 0)], 2, closed=True)
    return stand, puff(outline, 3.4, "yellow").turn(z=-8).move(y=9.8)


@item("little_easel")
def little_easel():
    legs = rod((4, 0, 1.5), (0.6, 15, -1), 0.35, "oak", 4).mirror() + rod((0, 0, -5), (0, 14, -1), 0.35, "oak", 4)
    canvas = (
        box((11.4, 8, 0.6), "white").move(y=-4)
        + box((12, 0.6, 1.8), "oak").move(y=-4.6)
        + quad(10.6, 7.2, "items/prints/hills").move(z=0.33)
    )
    return legs, canvas.turn(-9).move(0, 9, 0.7)


def wheel(radius, colour):
    return (cylinder(radius, 0.6, colour, 8) + speck(radius * 0.4, "yellow").move(y=0.6)).turn(z=-90)


@item("toy_train", pose=SIDE_ON)
def toy_train():
    return (
        box((4, 1, 10), "charcoal").move(y=1),
        cylinder(1.8, 5.6, "leaf", 8, bevel=0.4).turn(90).move(0, 3.6, -1),
        box((4, 4.4, 3.6), "red", 0.3).move(0, 2, -3),
        box((4.8, 0.7, 4.6), "navy", 0.3).move(0, 6.3, -3),
        box((4.1, 1.6, 2), "ice").move(0, 4.2, -3),
        cylinder(0.6, 2.2, "gold", 6, top=1).move(0, 5.1, 3),
        wheel(1.3, "red").move(2, 1.3, -3.2).repeat(3, (0, 0, 3.1)).mirror(),
    )


@item("toy_boat", pose=SIDE_ON)
def toy_boat():
    hull = lathe([(0, 0), (1.8, 0), (2.6, 1.6, "white"), (2.8, 2.4, "birch"), (0, 2.4)], "blue", 10).scale(z=2)
    return (
        hull,
        rod((0, 2, 0.6), (0, 11.5, 0.6), 0.2, "oak", 4),
        extrude([(0.2, 3.2), (0.2, 11), (-4.6, 3.2)], 0.2, "white", plane="zy"),
        extrude([(1, 3.2), (1, 9.6), (4.8, 3.2)], 0.2, "coral", plane="zy"),
    )


@item("toy_rocket", pose=(0, 0, 15))
def toy_rocket():
    body = lathe(
        [(0, 1), (1.4, 1), (1.2, 2, "white"), (2.2, 4), (2.4, 6.5), (1.8, 9, "red"), (1, 10.6), (0, 11.8)], "steel", 10
    )
    window = (torus(0.9, 0.25, "gold", 8, 3) + dome(0.9, 0.3, "sky", 8)).turn(90).move(0, 6.6, 2.25)
    return body, window, extrude([(1.5, 5), (3.6, 2.6), (3.8, 0), (1.4, 2.4)], 0.5, "red").around(4)


@item("toy_robot")
def toy_robot():
    limbs = (
        box((1.5, 2.4, 2), "slate", 0.3).move(x=1.1)
        + rod((2.2, 5.6, 0), (3, 3.4, 0.8), 0.55, "silver")
        + bead(0.75, "red").move(3.1, 3.1, 0.9)
    )
    head = (
        box((3.6, 2.8, 3), "silver", 0.5)
        + eyes(1.6, 0.45).move(0, 1.6, 1.5)
        + bar(1.6, 0.3, "slate").move(0, 0.6, 1.53)
    )
    return (
        box((4.2, 4, 3), "aqua", 0.5).move(y=2.3),
        limbs.mirror(),
        head.move(y=6.3),
        rod((0, 9, 0), (0, 10.4, 0), 0.12, "slate", 3),
        bead(0.5, "red").move(y=10.6),
        speck(0.45, "yellow").move(-1, 4.6, 1.5).repeat(3, (1, 0, 0)),
    )


@item("spinning_top")
def spinning_top():
    return (
        lathe(
            [
                (0, 0),
                (0.5, 1),
                (3.8, 3, "red"),
                (4, 4),
                (3.2, 4.4, "yellow"),
                (2.3, 4.6, "teal"),
                (1.3, 4.7, "birch"),
                (0.4, 4.8),
                (0.45, 7.6),
                (0, 7.8),
            ],
            "birch",
            14,
        )
        .turn(z=14)
        .grounded()
    )


@item("rubber_duck", pose=(0, 55, 0))
def rubber_duck():
    return (
        sphere((3, 2.3, 3.8), "yellow").move(y=2.2),
        sphere(2.1, "yellow").move(0, 5.4, 1.6),
        cone(1.4, 2.8, "yellow", 6).turn(-50).move(0, 2.8, -2.6),
        bead((1.2, 0.45, 1.1), "orange").move(0, 5, 3.7),
        eyes(2.2, 0.33).move(0, 5.9, 3.25),
        bead((0.6, 1.2, 2), "gold").move(2.7, 2.6, -0.2).mirror(),
    )


@item("fish_bowl")
def fish_bowl():
    fish = (
        bead((3.4, 2.2, 1.4), "#f4733a")
        + extrude([(2.6, 0), (6, 2.4), (5, 0), (6, -2.4)], 0.4, "orange")
        + speck(0.45, "ink").move(-2, 0.5, 1).mirror("z")
    )
    weed = sweep(spline([(0, 2, 0), (1, 7, 0), (-0.6, 11, 0), (0.6, 16, 0)], 2), (0.9, 0.3), "leaf", 4)
    glass = lathe([*arc(14, -58, 28, 6, (0, 12)), (12.36, 18.6, "#dceff550"), (9, 23), (10, 25)], "#79cfd460", 16)
    return (
        cylinder(7.2, 2.6, "sand", top=10),
        scatter(bead((1.4, 1, 1.2), "blush"), 5, 8).move(y=2.8),
        fish.move(-1, 12, 3),
        weed.move(5, 0, -3),
        weed.scale(0.7).move(-5, 0, -3),
        torus(10, 0.5, "ice", 16, 4).move(y=25),
        glass.material(GLASS),
    )


@item("table_lamp")
def table_lamp():
    spots = [
        bead((2, 0.5, 2), "white").move(y=14.7).turn(30 + i % 2 * 28, i * 51).scale(y=0.85).move(y=19) for i in range(7)
    ]
    cap = lathe([(0, 20), (14, 18), *arc((15, 12.8), 0, 90, 4, (0, 19))], "coral", 16, smooth=70)
    return lathe([(0, 0), (7, 0), (7.4, 2), (5, 8), (4, 20)], "cream"), join(cap, spots).material(GLOW)


@item("television")
def television():
    case = box((44, 32, 26), "coral", 3.5, 2).move(y=4) + extrude(rounded_rectangle(39, 27, 3), 1, "cream").move(
        0, 20, 13
    )
    dials = cylinder(2, 1.4, "walnut", 8).turn(90).move(-15.3, 27, 13.4).repeat(2, (0, -6, 0))
    aerial = rod((0, 36, 0), (11, 52, 0), 0.35, "steel", 4) + bead(1, "gold").move(11, 52)
    return (
        case,
        dials,
        bar(5, 0.6, "walnut").move(-15.3, 11, 13.55).repeat(3, (0, 1.8, 0)),
        aerial.mirror(),
        dome(4, 2.6, "cream", 8).move(y=36),
        rod((15, 5, 8), (17, 0, 9), (1.6, 1), "oak").mirror("xz"),
        extrude(rounded_rectangle(29.5, 23, 2), 1, "charcoal").move(3.4, 20, 13.3),
        quad(27, 20.4, "items/prints/weather", emission=0.7).move(3.4, 20, 13.85),
    )
