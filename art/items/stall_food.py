"""Festival food on sticks, upright and gripped at the origin."""

from items.common import bead, item, speck
from items.fruit import cucumber_body, round_fruit
from kit import capsule, cylinder, extrude, join, lathe, rod, sphere, spline, sweep

TILTED = (0, 0, 30)


def stick():
    return rod((0, -4, 0), (0, 9, 0), 0.35, "birch", 5)


@item("candy_apple", "obj_apple_candy", pose=TILTED)
def candy_apple():
    apple = round_fruit(4, 1).gradient("berry", "#e23c44") + cylinder(2.8, 0.7, "#e23c44", bevel=0.25).move(y=3.3)
    return stick(), (apple + bead((0.7, 1.1, 0.25), "blush").move(0, 1.2, 3.8).turn(y=30)).move(y=11)


@item("grilled_corn", "obj_baked_corn", pose=TILTED)
def grilled_corn():
    kernels = [
        speck((0.95, 0.95, 0.6), "caramel" if (row * 3 + i * 5) % 7 == 0 else "yellow")
        .move(0, 6 + row * 1.4, 2 - (row - 3) ** 2 * 0.025)
        .turn(y=45 * i)
        for row in range(8)
        for i in range(8)
    ]
    return stick(), capsule(2, 13, "gold", 8).move(y=4.4), kernels


@item("frankfurter", "obj_frankfurt", pose=TILTED)
def frankfurter():
    zigzag = spline([(0.8 * (-1) ** i, 7 + i * 1.6, 1.65) for i in range(7)], 2)
    return stick(), capsule(1.7, 14.5, "brick").move(y=4.5), sweep(zigzag, 0.35, "yellow", 4).mirror("z")


@item("grilled_squid", "obj_ikayaki", pose=TILTED)
def grilled_squid():
    body = (
        lathe([(0, 8), (2.7, 8), (2.8, 12), (2, 17), (0, 21)], sides=10).scale(z=0.5).gradient("caramel", "terracotta")
    )
    fins = extrude([(0, 21.5), (4, 17), (0, 15), (-4, 17)], 0.7, "brick", bevel=0.2)
    arms = [sweep([(x, 8.3), (x * 1.2, 6), (x * 1.8, 4.4)], (0.55, 0.25), "brick", 4) for x in (-2, -1, 1, 2)]
    return (
        stick(),
        body,
        fins,
        arms,
        bead((2, 0.25, 0.4), "cream").move(0, 10, 1.1).repeat(3, (0, 1.8, -0.05)).mirror("z"),
    )


@item("chocolate_banana", "obj_chocolate_banana", pose=TILTED)
def chocolate_banana():
    banana = lathe(
        [(0, 5), (1.6, 5.2), (1.8, 7.5, "chocolate"), (1.9, 11), (1.85, 14), (1.4, 18), (0, 19.5)], "butter", 8
    )
    sprinkles = [
        speck((0.3, 0.5, 0.3), ("pink", "sky", "yellow", "white")[i % 4]).move(0, 8.5 + i * 0.5, 1.8).turn(y=i * 137)
        for i in range(16)
    ]
    return stick(), join(banana, sprinkles).warp(lambda x, y, z: (x + (y - 7) ** 2 * 0.016, y, z), 70)


@item("pickled_cucumber", "obj_frankfurt", pose=TILTED)
def pickled_cucumber():
    return stick(), cucumber_body().paint("mint", where=lambda x, y, z: abs(z) > 1.45).move(0.5, 13)


@item("cotton_candy", "obj_cotton_candy", pose=TILTED)
def cotton_candy():
    tufts = [sphere(3.4, sides=7).move(0, 11 + i * 1.1, 2.9).turn(y=i * 137) for i in range(7)]
    return stick(), join(tufts, sphere(4, sides=8).move(y=18)).gradient("sky", "blush", "pink")
