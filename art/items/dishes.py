"""Dishes on plates."""

from items.common import bar, bead, dome, heart, item, items, leaf, speck
from items.groceries import salmon_fillet
from items.snacks import octopus_ball
from items.tableware import CRUMB, FROM_ABOVE, chopped, cubes, fried, greens, lemon_wedge, plate
from kit import box, cylinder, extrude, join, lathe, rod, sphere, spline, sweep


@item("burnt_dish", "obj_plate", pose=FROM_ABOVE)
def burnt_dish():
    smoke = sweep(spline([(0, 3, 0), (1, 5.5, 0), (-0.6, 8, 0), (0.6, 10.5, 0)], 2), (0.2, 0.7, 0.15), "grey", 4)
    return plate("grey", dome(5.5, 3.5, "ink", 9).roughen(0.6).flat(), cubes("chocolate", 4, 7, 1.2).move(y=0.8), smoke)


@item("potato_salad", "obj_plate1", pose=FROM_ABOVE)
def potato_salad():
    return plate(
        "sky",
        leaf(8.5, 6, "grass").turn(-6).around(6).move(y=0.3),
        dome(5, 5, "butter", 10).roughen(0.3, smooth=180),
        chopped("pine", 6, 5, 5, 0.9),
        chopped("orange", 6, 5, 5, 0.7, seed=3),
    )


@item("mango_pudding", "obj_plate1", pose=FROM_ABOVE)
def mango_pudding():
    top = dome(2, 2, "white", 8) + leaf(2.8, 1.6).turn(-30, 60).move(y=1.8)
    return plate(
        "pink",
        cylinder(5, 5, "#fabb4c", top=3.8, bevel=0.6),
        top.move(y=5),
        box(1.7, "orange", 0.3).move(z=6.5).around(5),
    )


@items(
    "obj_plate",
    {"pork_curry": ("#8d5630", "brick", "denim"), "chicken_curry": ("#d4922f", "birch", "leaf")},
    pose=FROM_ABOVE,
)
def curry(sauce, meat, rim):
    pieces = cubes(meat, 3, 4.2, 1.4) + cubes("orange", 2, 4.4, 1, seed=4) + cubes("butter", 2, 4.6, 1.1, seed=7)
    return plate(
        rim,
        dome(7.4, 1.5, sauce).move(x=-0.8),
        dome(5, 4, "white").scale(z=1.25).roughen(0.2, smooth=180).move(3, 0, -0.8),
        pieces.scale(x=0.7).move(-4, 1.5, 1),
        chopped("red", 3, 1).move(4, 1.4, 5.2),
    )


@item("pork_cutlet", "obj_plate_katsu", pose=FROM_ABOVE)
def pork_cutlet():
    slices = [
        box((2, 2.2, length), bevel=0.6).gradient(*CRUMB).move(x=2.3 * i - 4.6)
        for i, length in enumerate((5, 7, 7.6, 7, 5))
    ]
    sauce = sweep([(1.3 * i - 4.6, 2.25, 1.2 * (-1) ** i) for i in range(8)], 0.3, "chocolate", 4, up=(0, 1, 0))
    return plate(
        "navy",
        join(slices, sauce).move(z=2),
        dome(3.8, 4, "lime", 8).roughen(0.4).move(z=-4),
        lemon_wedge().move(5, 0.4, -3.5),
    )


@item("dumplings", "obj_plate1", pose=FROM_ABOVE)
def dumplings():
    body = sphere((1.7, 1.6, 3.6), sides=7).gradient("caramel", "gold", "butter").move(y=1.2)
    pleats = [speck((0.5, 0.9, 0.7), "cream").move(0, 2.9 - z * z * 0.13, z) for z in (-2, -1, 0, 1, 2)]
    return plate("red", join(body, pleats).turn(y=25).move(z=4.3).around(5), chopped("leaf", 3, 1).move(y=0.3))


SKEWERS = {
    "pork_skewers": (
        "brick",
        [box((2.6, 1.7, 2.3), colour, 0.6) for colour in ("brick", "walnut", "brick", "terracotta")],
    ),
    "chicken_skewers": (
        "navy",
        [box((2.5, 1.9, 2.5), "caramel", 0.8), rod((-1.4, 0.9, 0), (1.4, 0.9, 0), 1, "lime")] * 2,
    ),
    "vegetable_skewers": ("leaf", [bead(1.3, colour).grounded() for colour in ("red", "grass", "orange", "cream")]),
    "matcha_dango": ("pine", [sphere(1.45, colour, 7).grounded() for colour in ("moss", "lime", "white", "pink")]),
}


@items("obj_plate_sticks", SKEWERS, pose=FROM_ABOVE)
def skewers(rim, pieces):
    skewer = join(
        rod((0, 1, -6.5), (0, 1.5, 9.5), 0.2, "birch", 4),
        [piece.move(z=2.5 * i - 4.5) for i, piece in enumerate(pieces)],
    )
    return plate(rim, skewer.move(x=-3.4).repeat(3, (3.4, 0, 0)).turn(y=-35))


@item("takoyaki", "obj_plate_balls", pose=FROM_ABOVE)
def takoyaki():
    ball = octopus_ball(2.2).move(y=2)
    return plate("berry", ball, ball.move(z=4.5).around(5), rod((0, 3, 0), (1.5, 8, 0), 0.12, "birch", 3))


@item("grilled_salmon", "obj_plate1", pose=FROM_ABOVE)
def grilled_salmon():
    marks = bar(0.5, 3, "walnut").turn(-90, 30).move(-2.5, 2.05).repeat(3, (2.6, 0, 0))
    return plate(
        "denim",
        (salmon_fillet("#ee9560") + marks).scale(1.2).move(z=1.5),
        lemon_wedge().move(3.5, 0, -4),
        greens().turn(y=200).move(-2, 0, -2),
    )


@item("omelette_rice", "obj_plate", pose=FROM_ABOVE)
def omelette_rice():
    return plate(
        "coral",
        dome(4.6, 4, "yellow").scale(x=1.6).move(z=1),
        extrude(heart(4.2), 0.8, "red", bevel=0.25).turn(-80).move(0, 3.8, 1.6),
        greens().turn(y=180).move(z=-2.8),
    )


@item("pancakes", "obj_plate", pose=FROM_ABOVE)
def pancakes():
    pancake = lathe([(5.4, 0), (6.2, 0.5), (6.2, 1.2), (5.5, 1.7, "#dc9f55"), (0, 1.8)], "butter", 14)
    honey = dome(4.2, 0.5, "caramel", 9).roughen(0.1) + sweep(
        [(0, 0.1, 3.5), (0, 0, 5.7), (0, -1, 6.3), (0, -3, 6.3)], 0.55, "caramel", 4, up=(1, 0, 0)
    ).around(3)
    return plate(
        "mint", pancake.repeat(3, (0.1, 1.7, 0)), honey.move(y=5.2), box((2.4, 1, 2), "butter", 0.3).move(y=5.6)
    )


@item("fried_shrimp", "obj_plate_katsu", pose=FROM_ABOVE)
def fried_shrimp():
    tail = speck((0.8, 0.4, 1.8), "red").move(z=-1.4).turn(y=25).mirror().move(0, 1.4, -4.8)
    shrimp = (fried((1.5, 1.4, 5.4)) + tail).turn(12).move(y=0.8)
    return plate(
        "sky",
        [shrimp.turn(y=-14 * i).move(x=-3.1 * i) for i in (-1, 0, 1)],
        dome(1.7, 1.6, "cream", 7).move(0, 0.3, 6.6),
    )


@item("croquettes", "obj_plate_katsu", pose=FROM_ABOVE)
def croquettes():
    croquette = fried((2.7, 1.4, 3.8))
    return plate(
        "leaf", croquette.turn(z=-18).move(-3.6, 0.4, 1.8).repeat(3, (3.6, 0, 0)), greens().turn(y=180).move(z=-2.4)
    )
