"""Cooked dishes, standing on their plate, board or bowl. All are about 20 cm across, to fit between two hands."""

from items.common import bar, bead, dome, heart, item, items, leaf, patch, scatter, speck
from items.groceries import noodle_nest, salmon_fillet, shrimp_curl
from items.snacks import SEAWEED, octopus_ball
from kit import box, circle, cylinder, disc, extrude, join, lathe, rod, sphere, spline, sweep, torus

FROM_ABOVE = (22, 0, 0)
CRUMB = ("caramel", "#e5a94f")


def plate(rim, *food):
    dish = lathe([(0, 0), (6, 0), (10.5, 1.6), (10.4, 2, rim), (9.2, 1.7, "white"), (7.4, 0.8), (0, 0.8)], "white", 16)
    return dish, join(food).move(y=0.8)


def bowl(colour, filling, *food):
    dish = lathe([(0, 0), (3.4, 0), (3.4, 0.9), (6.4, 3), (7.9, 6, "cream"), (8.2, 7.4), (7.6, 7.4), (7.3, 6, filling), (0, 6)], colour, 16)
    return dish, join(food).move(y=6)


def board(*food):
    garnish = dome(1.1, 1.3, "lime", 6).move(6.4, 0, 4.2) + bead((1.2, 0.7, 1.2), "blush").move(6.6, 0.4, -3.6)
    return (box((17.5, 1.5, 12), "birch", 0.3).move(y=1.2), box((1.8, 1.3, 11), "oak").move(x=5.5).mirror(),
            join(food, garnish).move(y=2.7))


def greens():
    return leaf(6, 5, "grass").turn(-15, -40).repeat(2, (0, 0.2, 0)) + leaf(6, 5, "leaf").turn(-15, 30) + bead(1.3, "red").move(0, 1.7, 2)


def lemon_wedge():
    return lathe([(0, -2.2), (1.3, -1.2), (1.6, 0), (1.3, 1.2), (0, 2.2)], "yellow", 5, smooth=180).turn(90, 50).move(y=1)


def chopped(colour, count, radius, height=0, size=0.5, seed=1):
    return scatter(speck((size, size * 0.6, size), colour), count, radius, height, seed)


def cubes(colour, count, radius, size, height=0, seed=1):
    return scatter(bead((size, size * 0.75, size * 0.9), colour).roughen(size * 0.15, seed, 180), count, radius, height, seed)


def half_egg():
    return cylinder(1, 0.9, "white", 8).scale(1.6, 1, 2.1) + dome(1, 0.35, "orange", 7).move(y=0.9)


def fried(radii):
    return sphere(radii, sides=8).roughen(0.2, smooth=180).gradient(*CRUMB).grounded()


@item("burnt_dish", "obj_plate", pose=FROM_ABOVE)
def burnt_dish():
    smoke = sweep(spline([(0, 3, 0), (1, 5.5, 0), (-0.6, 8, 0), (0.6, 10.5, 0)], 2), (0.2, 0.7, 0.15), "grey", 4)
    return plate("grey", dome(5.5, 3.5, "ink", 9).roughen(0.6).flat(), cubes("chocolate", 4, 7, 1.2).move(y=0.8), smoke)


@item("murky_soup", "obj_bowl1", pose=FROM_ABOVE)
def murky_soup():
    bone = rod((0, -1, 0), (0, 5, 0), 0.25, "linen", 4) + rod((-1.3, 2, 0), (1.3, 2, 0), 0.2, "linen", 3).repeat(3, (0, 1, 0))
    return bowl("slate", "plum", scatter(dome(1, 0.9, "violet", 6), 5, 7), cubes("moss", 3, 6, 1.2, seed=3), bone.turn(z=25))


@item("potato_salad", "obj_plate1", pose=FROM_ABOVE)
def potato_salad():
    return plate("sky", leaf(8.5, 6, "grass").turn(-6).around(6).move(y=0.3), dome(5, 5, "butter", 10).roughen(0.3, smooth=180),
                 chopped("pine", 6, 5, 5, 0.9), chopped("orange", 6, 5, 5, 0.7, seed=3))


@item("pumpkin_soup", "obj_bowl1", pose=FROM_ABOVE)
def pumpkin_soup():
    cream = sweep([(x * (1 - i / 14), 0.1, z * (1 - i / 14)) for i, (x, z) in enumerate([*circle(4.6, 8), *circle(4.6, 8)][:13])], 0.35, "white", 4)
    return bowl("sage", "#f4ae45", cream, chopped("leaf", 4, 2).move(y=0.3))


@item("mango_pudding", "obj_plate1", pose=FROM_ABOVE)
def mango_pudding():
    top = dome(2, 2, "white", 8) + leaf(2.8, 1.6).turn(-30, 60).move(y=1.8)
    return plate("pink", cylinder(5, 5, "#fabb4c", top=3.8, bevel=0.6), top.move(y=5), box(1.7, "orange", 0.3).move(z=6.5).around(5))


@items("obj_plate", {"pork_curry": ("#8d5630", "brick", "denim"), "chicken_curry": ("#d4922f", "birch", "leaf")}, pose=FROM_ABOVE)
def curry(sauce, meat, rim):
    pieces = cubes(meat, 3, 4.2, 1.4) + cubes("orange", 2, 4.4, 1, seed=4) + cubes("butter", 2, 4.6, 1.1, seed=7)
    return plate(rim, dome(7.4, 1.5, sauce).move(x=-0.8), dome(5, 4, "white").scale(z=1.25).roughen(0.2, smooth=180).move(3, 0, -0.8),
                 pieces.scale(x=0.7).move(-4, 1.5, 1), chopped("red", 3, 1).move(4, 1.4, 5.2))


@item("pork_cutlet", "obj_plate_katsu", pose=FROM_ABOVE)
def pork_cutlet():
    slices = [box((2, 2.2, length), bevel=0.6).gradient(*CRUMB).move(x=2.3 * i - 4.6) for i, length in enumerate((5, 7, 7.6, 7, 5))]
    sauce = sweep([(1.3 * i - 4.6, 2.25, 1.2 * (-1) ** i) for i in range(8)], 0.3, "chocolate", 4, up=(0, 1, 0))
    return plate("navy", join(slices, sauce).move(z=2), dome(3.8, 4, "lime", 8).roughen(0.4).move(z=-4), lemon_wedge().move(5, 0.4, -3.5))


@item("dumplings", "obj_plate1", pose=FROM_ABOVE)
def dumplings():
    body = sphere((1.7, 1.6, 3.6), sides=7).gradient("caramel", "gold", "butter").move(y=1.2)
    pleats = [speck((0.5, 0.9, 0.7), "cream").move(0, 2.9 - z * z * 0.13, z) for z in (-2, -1, 0, 1, 2)]
    return plate("red", join(body, pleats).turn(y=25).move(z=4.3).around(5), chopped("leaf", 3, 1).move(y=0.3))


SKEWERS = {
    "pork_skewers": ("brick", [box((2.6, 1.7, 2.3), colour, 0.6) for colour in ("brick", "walnut", "brick", "terracotta")]),
    "chicken_skewers": ("navy", [box((2.5, 1.9, 2.5), "caramel", 0.8), rod((-1.4, 0.9, 0), (1.4, 0.9, 0), 1, "lime")] * 2),
    "vegetable_skewers": ("leaf", [bead(1.3, colour).grounded() for colour in ("red", "grass", "orange", "cream")]),
    "matcha_dango": ("pine", [sphere(1.45, colour, 7).grounded() for colour in ("moss", "lime", "white", "pink")]),
}


@items("obj_plate_sticks", SKEWERS, pose=FROM_ABOVE)
def skewers(rim, pieces):
    skewer = join(rod((0, 1, -6.5), (0, 1.5, 9.5), 0.2, "birch", 4), [piece.move(z=2.5 * i - 4.5) for i, piece in enumerate(pieces)])
    return plate(rim, skewer.move(x=-3.4).repeat(3, (3.4, 0, 0)).turn(y=-35))


@item("takoyaki", "obj_plate_balls", pose=FROM_ABOVE)
def takoyaki():
    ball = octopus_ball(2.2).move(y=2)
    return plate("berry", ball, ball.move(z=4.5).around(5), rod((0, 3, 0), (1.5, 8, 0), 0.12, "birch", 3))


@item("grilled_salmon", "obj_plate1", pose=FROM_ABOVE)
def grilled_salmon():
    marks = bar(0.5, 3, "walnut").turn(-90, 30).move(-2.5, 2.05).repeat(3, (2.6, 0, 0))
    return plate("denim", (salmon_fillet("#ee9560") + marks).scale(1.2).move(z=1.5), lemon_wedge().move(3.5, 0, -4), greens().turn(y=200).move(-2, 0, -2))


@item("omelette_rice", "obj_plate", pose=FROM_ABOVE)
def omelette_rice():
    return plate("coral", dome(4.6, 4, "yellow").scale(x=1.6).move(z=1), extrude(heart(4.2), 0.8, "red", bevel=0.25).turn(-80).move(0, 3.8, 1.6),
                 greens().turn(y=180).move(z=-2.8))


@item("pancakes", "obj_plate", pose=FROM_ABOVE)
def pancakes():
    pancake = lathe([(5.4, 0), (6.2, 0.5), (6.2, 1.2), (5.5, 1.7, "#dc9f55"), (0, 1.8)], "butter", 14)
    honey = dome(4.2, 0.5, "caramel", 9).roughen(0.1) + sweep([(0, 0.1, 3.5), (0, 0, 5.7), (0, -1, 6.3), (0, -3, 6.3)], 0.55, "caramel", 4, up=(1, 0, 0)).around(3)
    return plate("mint", pancake.repeat(3, (0.1, 1.7, 0)), honey.move(y=5.2), box((2.4, 1, 2), "butter", 0.3).move(y=5.6))


@item("fried_shrimp", "obj_plate_katsu", pose=FROM_ABOVE)
def fried_shrimp():
    tail = speck((0.8, 0.4, 1.8), "red").move(z=-1.4).turn(y=25).mirror().move(0, 1.4, -4.8)
    shrimp = (fried((1.5, 1.4, 5.4)) + tail).turn(12).move(y=0.8)
    return plate("sky", [shrimp.turn(y=-14 * i).move(x=-3.1 * i) for i in (-1, 0, 1)], dome(1.7, 1.6, "cream", 7).move(0, 0.3, 6.6))


@item("croquettes", "obj_plate_katsu", pose=FROM_ABOVE)
def croquettes():
    croquette = fried((2.7, 1.4, 3.8))
    return plate("leaf", croquette.turn(z=-18).move(-3.6, 0.4, 1.8).repeat(3, (3.6, 0, 0)), greens().turn(y=180).move(z=-2.4))


def topping(colour):
    return sphere((1.9, 0.9, 3.9), colour, 8, 4).move(y=2.3)


def stripes(colour):
    return sweep([(-1.5, 2.75, 0.3), (0, 3.15, 0), (1.5, 2.75, -0.3)], 0.17, colour, 3).move(z=-1.4).repeat(3, (0, 0, 1.4))


BELT = box((3.7, 3.5, 1.2), SEAWEED, 0.4)
NIGIRI = {
    "salmon_sushi": (topping("#f58b63") + stripes("cream"),),
    "egg_sushi": (box((3.3, 1.4, 7), "yellow", 0.4).move(y=1.9) + BELT,),
    "shrimp_sushi": (topping("blush") + stripes("red") + speck((0.7, 0.4, 1.4), "red").move(0.5, 2.6, -4.3).mirror(),),
    "squid_sushi": (topping("ice") + leaf(8, 4.6).move(0, 1.4, -3.6) + chopped("orange", 3, 0.7).move(y=3.3),),
    "octopus_sushi": (topping("berry") + topping("white").scale(0.8, 1, 0.85).move(0.3, 0.2) + BELT,),
}


@items("obj_cboard", NIGIRI, pose=FROM_ABOVE)
def nigiri(top):
    return board((box((3, 2.2, 6), "white", 0.9) + top).turn(y=20).scale(1.1).move(x=-5.4).repeat(3, (4.7, 0, 0)))


@item("cucumber_rolls", "obj_cboard1", pose=FROM_ABOVE)
def cucumber_rolls():
    roll = lathe([(2.1, 0), (2.1, 2.8), (1.8, 2.9, "white"), (0.8, 3, "leaf"), (0, 3)], SEAWEED, 8)
    return board(roll.move(-5.9, 0, 2.3).repeat(3, (4.4, 0, 0)).mirror("z"))


def chopsticks():
    return rod((-9.5, 1.7, -3.4), (9.5, 1.7, -5.4), (0.35, 0.2), "berry", 4).repeat(2, (0, 0, 1))


PORK_SLICE = (cylinder(2.3, 0.5, "walnut", 8) + disc(1.9, "peach", 8).move(y=0.52)).turn(z=12)
NOODLE_SOUPS = {
    "pork_ramen": ("red", "oak", "butter", [PORK_SLICE.move(-4, 0.9, 0).repeat(2, (1.2, 0.3, 2.4)), half_egg().move(3.6, 0.5, 2.4),
                                           box((4, 5, 0.2), SEAWEED).turn(-20).move(0, -0.5, -5.6)]),
    "chicken_ramen": ("blue", "yellow", "cream", [cubes("birch", 4, 2.6, 1.4).move(-3, 1.2, 1), half_egg().move(3.8, 0.5, 1.5)]),
    "vegetable_udon": ("pine", "caramel", "white", [scatter(cylinder(1.2, 0.5, "orange", 5), 4, 5.5).move(y=1),
                                                    dome(1.8, 1.2, "bark", 7).move(3, 1, 3), leaf(5, 3.4).move(-3.5, 1, -1)]),
    "seafood_noodles": ("navy", "linen", "butter", [shrimp_curl().scale(0.8).move(-3, 0.6, 1),
                                                   torus(1.3, 0.5, "white", 8, 4).move(3.6, 1.2, 2.4).repeat(2, (0.5, 0.3, -2.6))]),
}


@items("obj_bowl", NOODLE_SOUPS, pose=FROM_ABOVE)
def noodle_soup(colour, broth, noodle, toppings):
    return bowl(colour, broth, noodle_nest(5, noodle, 0.5), toppings, chopped("leaf", 5, 1.8).move(y=1.7), chopsticks())


@item("pork_bowl", "obj_bowl1", pose=FROM_ABOVE)
def pork_bowl():
    strip = box((2.6, 0.6, 5.2), bevel=0.25).gradient("walnut", "terracotta").turn(18).move(0, 2.2, 3.3)
    return bowl("charcoal", "white", dome(7.2, 2.6, "white"), strip.around(7), chopped("lime", 6, 1.6).move(y=3.3))


@item("chicken_bowl", "obj_bowl1", pose=FROM_ABOVE)
def chicken_bowl():
    return bowl("berry", "white", dome(6.6, 2.6, "yellow").roughen(0.3, smooth=180), cubes("oak", 6, 5.6, 1.3, 2.5),
                leaf(2.6, 1.8).around(3).move(y=3.4))


@item("lunch_box", "obj_lbox", pose=FROM_ABOVE)
def lunch_box():
    walls = lathe([(0, 0), (8.2, 0), (8.6, 4.6), (8, 4.6, "red"), (7.9, 3.2), (0, 3.2)], "berry", 16).scale(1.25, 1, 0.8)
    rice = dome(4.6, 1.9, "white").move(x=4.3) + bead(0.9, "red").move(4.3, 2) + chopped("ink", 6, 3.8, 1.9, 0.2).move(x=4.3)
    egg = box((1.7, 2.2, 3.2), "yellow", 0.5).move(-4.6, 0, -3).repeat(2, (1.9, 0, -0.3))
    sides = join(fried((1.8, 1.4, 1.8)).move(-2.6, 0, 3).repeat(2, (-3, 0, -0.7)), bead(1.3, "red").move(-7.4, 1.3, -0.8), leaf(10, 3).move(-0.8, 1, -5))
    return walls, join(rice, egg, sides).move(y=3.2)
