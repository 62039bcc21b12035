"""Soups, noodles and rice in bowls, and the lunch box."""

from items.common import bead, dome, item, items, leaf, scatter
from items.groceries import noodle_nest, shrimp_curl
from items.snacks import SEAWEED
from items.tableware import FROM_ABOVE, bowl, chopped, cubes, fried, half_egg
from kit import box, circle, cylinder, disc, join, lathe, rod, sweep, torus


def chopsticks():
    return rod((-9.5, 1.7, -3.4), (9.5, 1.7, -5.4), (0.35, 0.2), "berry", 4).repeat(2, (0, 0, 1))


PORK_SLICE = (cylinder(2.3, 0.5, "walnut", 8) + disc(1.9, "peach", 8).move(y=0.52)).turn(z=12)
NOODLE_SOUPS = {
    "pork_ramen": (
        "red",
        "oak",
        "butter",
        [
            PORK_SLICE.move(-4, 0.9, 0).repeat(2, (1.2, 0.3, 2.4)),
            half_egg().move(3.6, 0.5, 2.4),
            box((4, 5, 0.2), SEAWEED).turn(-20).move(0, -0.5, -5.6),
        ],
    ),
    "chicken_ramen": (
        "blue",
        "yellow",
        "cream",
        [cubes("birch", 4, 2.6, 1.4).move(-3, 1.2, 1), half_egg().move(3.8, 0.5, 1.5)],
    ),
    "vegetable_udon": (
        "pine",
        "caramel",
        "white",
        [
            scatter(cylinder(1.2, 0.5, "orange", 5), 4, 5.5).move(y=1),
            dome(1.8, 1.2, "bark", 7).move(3, 1, 3),
            leaf(5, 3.4).move(-3.5, 1, -1),
        ],
    ),
    "seafood_noodles": (
        "navy",
        "linen",
        "butter",
        [
            shrimp_curl().scale(0.8).move(-3, 0.6, 1),
            torus(1.3, 0.5, "white", 8, 4).move(3.6, 1.2, 2.4).repeat(2, (0.5, 0.3, -2.6)),
        ],
    ),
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
    return bowl(
        "berry",
        "white",
        dome(6.6, 2.6, "yellow").roughen(0.3, smooth=180),
        cubes("oak", 6, 5.6, 1.3, 2.5),
        leaf(2.6, 1.8).around(3).move(y=3.4),
    )


@item("lunch_box", "obj_lbox", pose=FROM_ABOVE)
def lunch_box():
    walls = lathe([(0, 0), (8.2, 0), (8.6, 4.6), (8, 4.6, "red"), (7.9, 3.2), (0, 3.2)], "berry", 16).scale(
        1.25, 1, 0.8
    )
    rice = (
        dome(4.6, 1.9, "white").move(x=4.3)
        + bead(0.9, "red").move(4.3, 2)
        + chopped("ink", 6, 3.8, 1.9, 0.2).move(x=4.3)
    )
    egg = box((1.7, 2.2, 3.2), "yellow", 0.5).move(-4.6, 0, -3).repeat(2, (1.9, 0, -0.3))
    sides = join(
        fried((1.8, 1.4, 1.8)).move(-2.6, 0, 3).repeat(2, (-3, 0, -0.7)),
        bead(1.3, "red").move(-7.4, 1.3, -0.8),
        leaf(10, 3).move(-0.8, 1, -5),
    )
    return walls, join(rice, egg, sides).move(y=3.2)


@item("murky_soup", "obj_bowl1", pose=FROM_ABOVE)
def murky_soup():
    bone = rod((0, -1, 0), (0, 5, 0), 0.25, "linen", 4) + rod((-1.3, 2, 0), (1.3, 2, 0), 0.2, "linen", 3).repeat(
        3, (0, 1, 0)
    )
    return bowl(
        "slate", "plum", scatter(dome(1, 0.9, "violet", 6), 5, 7), cubes("moss", 3, 6, 1.2, seed=3), bone.turn(z=25)
    )


@item("pumpkin_soup", "obj_bowl1", pose=FROM_ABOVE)
def pumpkin_soup():
    cream = sweep(
        [(x * (1 - i / 14), 0.1, z * (1 - i / 14)) for i, (x, z) in enumerate([*circle(4.6, 8), *circle(4.6, 8)][:13])],
        0.35,
        "white",
        4,
    )
    return bowl("sage", "#f4ae45", cream, chopped("leaf", 4, 2).move(y=0.3))
