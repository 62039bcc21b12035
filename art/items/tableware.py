"""What dishes are served on, and their garnishes. All are about 20 cm across, to fit between two hands."""

from items.common import bead, dome, leaf, scatter, speck
from kit import box, cylinder, join, lathe, sphere

FROM_ABOVE = (22, 0, 0)
CRUMB = ("caramel", "#e5a94f")


def plate(rim, *food):
    dish = lathe([(0, 0), (6, 0), (10.5, 1.6), (10.4, 2, rim), (9.2, 1.7, "white"), (7.4, 0.8), (0, 0.8)], "white", 16)
    return dish, join(food).move(y=0.8)


def bowl(colour, filling, *food):
    dish = lathe(
        [(0, 0), (3.4, 0), (3.4, 0.9), (6.4, 3), (7.9, 6, "cream"), (8.2, 7.4), (7.6, 7.4), (7.3, 6, filling), (0, 6)],
        colour,
        16,
    )
    return dish, join(food).move(y=6)


def board(*food):
    garnish = dome(1.1, 1.3, "lime", 6).move(6.4, 0, 4.2) + bead((1.2, 0.7, 1.2), "blush").move(6.6, 0.4, -3.6)
    return (
        box((17.5, 1.5, 12), "birch", 0.3).move(y=1.2),
        box((1.8, 1.3, 11), "oak").move(x=5.5).mirror(),
        join(food, garnish).move(y=2.7),
    )


def greens():
    return (
        leaf(6, 5, "grass").turn(-15, -40).repeat(2, (0, 0.2, 0))
        + leaf(6, 5, "leaf").turn(-15, 30)
        + bead(1.3, "red").move(0, 1.7, 2)
    )


def lemon_wedge():
    return (
        lathe([(0, -2.2), (1.3, -1.2), (1.6, 0), (1.3, 1.2), (0, 2.2)], "yellow", 5, smooth=180).turn(90, 50).move(y=1)
    )


def chopped(colour, count, radius, height=0, size=0.5, seed=1):
    return scatter(speck((size, size * 0.6, size), colour), count, radius, height, seed)


def cubes(colour, count, radius, size, height=0, seed=1):
    return scatter(
        bead((size, size * 0.75, size * 0.9), colour).roughen(size * 0.15, seed, 180), count, radius, height, seed
    )


def half_egg():
    return cylinder(1, 0.9, "white", 8).scale(1.6, 1, 2.1) + dome(1, 0.35, "orange", 7).move(y=0.9)


def fried(radii):
    return sphere(radii, sides=8).roughen(0.2, smooth=180).gradient(*CRUMB).grounded()
