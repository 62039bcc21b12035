"""Ice cream, shaved ice and crepes."""

from math import cos, radians, sin

from items.common import bead, dome, item, items, scatter
from kit import box, cylinder, lathe, rod, sphere, sweep, torus


def strawberry(size=1.0):
    berry = lathe([(0, -1.2), (1.1, -0.8), (1.2, 0), (0.6, 1.3), (0, 1.7)], "#e8484f", 7, smooth=180)
    return berry.scale(size)


def wafer_cone():
    rings = [(0.35 + i * 0.42, -5.5 + i * 1.6, "oak" if i % 2 else "birch") for i in range(7)]
    return lathe([(0, -5.8), *rings, (0, 4.1)], "birch", 10)


def swirl(colour, radius=2.0, height=7.0):
    path = [
        ((1 - t) * radius * sin(radians(t * 1000)), t * height, (1 - t) * radius * cos(radians(t * 1000)))
        for t in (i / 22 for i in range(23))
    ]
    return sweep(path, [radius * share for share in (0.7, 0.75, 0.65, 0.55, 0.1)], colour, 5, up=(0, 1, 0), smooth=180)


def scoop(colour):
    return sphere(3.1, colour, 10) + torus(2.7, 0.8, colour, 10, 4).roughen(0.2, smooth=180).move(y=-1.5)


@items("obj_icecream1", {"chocolate_ice": ("#7a4d3a",), "matcha_ice": ("#9cc26b",), "coffee_ice": ("#c79c74",)})
def soft_ice(colour):
    return wafer_cone(), dome(3, 3, colour, 10).move(y=4), swirl(colour).move(y=5)


SCOOPS = {
    "strawberry_ice": ("pink", strawberry().move(y=3.6)),
    "mango_ice": ("#f9b548", scoop("#fbcb5e").scale(0.8).move(y=3.8)),
    "lemon_ice": (
        "#faf0a8",
        (cylinder(1.9, 0.4, "yellow", 8) + cylinder(1.5, 0.5, "butter", 8).move(y=-0.05)).turn(80).move(1.4, 3, 0),
    ),
    "azuki_ice": ("#c79aa5", scatter(bead((0.45, 0.4, 0.65), "berry"), 6, 3.1, 3.1)),
    "banana_ice": ("butter", box((2, 5, 0.4), "oak", 0.1).turn(z=-20).move(0.8, 1.5, 0)),
}


@items("obj_icecream", SCOOPS)
def scooped_ice(colour, topping):
    return wafer_cone(), (scoop(colour) + topping).move(y=6)


@items(
    "obj_kakigoori",
    {
        "strawberry_shaved_ice": ("#ee5f74",),
        "matcha_shaved_ice": ("moss",),
        "blue_shaved_ice": ("#4fb4ea",),
        "lemon_shaved_ice": ("yellow",),
        "melon_shaved_ice": ("#72d680",),
    },
)
def shaved_ice(syrup):
    cup = lathe([(0, -4), (2.8, -4), (3.2, -2, "sky"), (3.7, 0.5, "white"), (4, 2), (4.4, 2.2), (0, 2.2)], "white", 12)
    snow = lathe([(4, 2.2), (4.3, 3.6), (3.7, 5.4), (2.6, 7.2), (1.2, 8.4), (0, 8.7)], sides=10).roughen(0.3).flat()
    return (
        cup,
        snow.gradient("white", "white", syrup, syrup, syrup),
        rod((1, 4, 0), (4, 11, -1), (0.25, 0.4), "coral", 4),
    )


@item("strawberry_crepe", "obj_crepe", "pink", strawberry())
@item("banana_crepe", "obj_crepe1", "mint", cylinder(1.4, 0.7, "butter", 8).turn(60))
def crepe(paper, fruit):
    roll = lathe(
        [(0, -5), (2.6, 2.5), (2.3, 2.5, "#f1cd8c"), (3.9, 7.5), (3.4, 7.5), (3.2, 6.8, "white"), (0, 8)], paper, 10
    )
    sauce = sweep([(-2, 9, 0), (-0.8, 10, 1), (0.4, 10.3, -0.6), (1.8, 9.2, 0.6)], 0.25, "chocolate", 4)
    return roll.scale(z=0.8), dome(2.3, 2.8, "white", 8).move(y=7.3), fruit.move(0, 8.4, 2.1).around(5), sauce
