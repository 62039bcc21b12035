"""Snacks that are eaten from the hand or from a box."""

from items.common import bead, dome, heart, item, items, patch, puff, scatter, speck, wrapped
from kit import arc, box, circle, darker, extrude, join, lathe, rod, sphere, sweep

SEAWEED = "#33473f"


@items("obj_onigiri", {"salmon_rice_ball": ("white", "coral"), "chicken_rice_ball": ("birch", "caramel")})
def rice_ball(rice, filling):
    outline = [point for i in range(3) for point in arc(2, 30 + 120 * i, 150 + 120 * i, 3, arc(3, 90 + 120 * i, 0)[0])]
    body = extrude(outline, 3.8, rice, bevel=0.9).smooth()
    return body, box((3.2, 4, 4.1), SEAWEED, 0.3).move(y=-3.7), bead((1.3, 1, 1.5), filling).move(0, 4.3, 0.4)


@items(
    "obj_taiyaki",
    {
        "custard_taiyaki": ("#e8b563", "butter"),
        "chocolate_taiyaki": ("#80523a", "chocolate"),
        "azuki_taiyaki": ("#d4934a", "berry"),
    },
    pose=(0, 0, 55),
)
def taiyaki(batter, filling):
    crease = darker(batter, 0.3)
    tail = extrude([(-1.2, -3), (-3.2, -7.2), (0, -6.2), (3.2, -7.2), (1.2, -3)], 1.3, batter, bevel=0.4)
    fin = extrude([(2.5, 3), (4.6, 0.8), (4.2, -1.8), (2, -2)], 0.9, batter, bevel=0.3)
    scales = [
        sweep(arc(0.8, 180, 360, 3, centre), 0.14, crease, 3).move(z=1.35)
        for centre in ((-0.9, 0.6), (0.9, 0.6), (0, -0.9))
    ]
    face = bead((0.5, 0.5, 0.3), "chocolate").move(0.9, 3.7, 1.15) + sweep(
        arc(3, 235, 305, 4, (0, 5)), 0.15, crease, 3
    ).move(z=1.35)
    return (
        puff(circle((3.6, 5.2), 12), 3, batter).move(y=1),
        tail,
        fin,
        join(scales, face).mirror("z"),
        bead((1.2, 0.8, 0.8), filling).move(y=5.9),
    )


@item("matcha_ring_cake", "obj_baum", pose=(-35, 0, 0))
def ring_cake():
    layers = [(4.6 - 0.5 * i, 1.5, "lime" if i % 2 else "moss") for i in range(1, 6)]
    return lathe(
        [(1.6, -1.5), (4.9, -1.5), (4.9, 1.3), (4.6, 1.5, "lime"), *layers, (1.6, 1.5), (1.6, -1.5)], "caramel", 14
    ).turn(70)


@item("melon_bun", "obj_melonpan", pose=(25, 0, 0))
def melon_bun():
    ribs = [
        sweep(arc((radius, radius * 0.66), 5, 175, 6), 0.17, "oak", 3).move(z=z)
        for z, radius in ((-2.4, 4.55), (0, 5.1), (2.4, 4.55))
    ]
    bun = lathe([(0, -0.8), (4.5, -0.8), *arc((5.2, 3.4), 0, 90, 4)], sides=14, smooth=180).gradient(
        "gold", "butter", "butter"
    )
    return (bun + join(ribs) + join(ribs).turn(y=75)).move(y=-1)


@item("sweet_potato", "obj_taiyaki")
def sweet_potato():
    potato = lathe([(0, -5), (2.2, -2), (2.8, 2), (2.6, 4.5, "yellow"), (2.1, 5.8), (0, 6.8)], "plum", 9).roughen(
        0.2, smooth=70
    )
    return potato, lathe([(0, -6), (2.2, -5), (3.4, 0.5), (2.6, 0.5)], "linen", 7).roughen(0.3).flat()


@items(
    "obj_pocky",
    {
        "chocolate_sticks": ("chocolate", "aqua"),
        "matcha_sticks": ("leaf", "cream"),
        "strawberry_sticks": ("rose", "blush"),
        "caramel_sticks": ("caramel", "denim"),
    },
)
def biscuit_sticks(coating, carton):
    stick = rod((0, 0, 0), (0, 4, 0), 0.33, "birch", 5) + rod((0, 4, 0), (0, 10.5, 0), 0.42, coating, 5)
    label = patch(circle(2, 10), "white") + patch(heart(2.6), coating).move(z=0.05)
    return (
        box((6, 9.5, 2.2), carton, 0.2).move(y=-7),
        label.move(0, -2, 1.15).mirror("z"),
        [stick.turn(z=-4 * i).move(i * 0.95, -1 - abs(i) * 0.6, 0.3 * (i % 2)) for i in range(-2, 3)],
    )


@item("heart_chocolate", "obj_chocolate")
def heart_chocolate():
    bow = bead((1.4, 0.8, 0.5), "rose").move(x=1.3).turn(z=20).mirror() + bead(0.6, "berry")
    icing = sweep(heart(7.4, 20), 0.18, "cream", 3, loop=True).move(z=1.1)
    return extrude(heart(10, 20), 2.2, "chocolate", bevel=0.5), icing, bow.turn(z=-25).move(2.2, 2.8, 1.4)


def carton(colour):
    """Open at the top, and wider there."""
    walls = lathe(
        [(0, -4), (3.3, -4), (4, -0.5, "white"), (4.25, 0.7, colour), (4.6, 2.4), (4.3, 2.4), (4.1, 1.2), (0, 1.2)],
        colour,
        4,
    )
    return walls.turn(y=45).scale(1.1, 1, 0.85)


def flag(colour):
    return rod((0, 0, 0), (0, 6, 0), 0.1, "birch", 3) + patch([(0, 6), (0, 4.3), (-2.6, 5.2)], colour).both_sides()


@item("fries", "obj_yakibox")
def fries():
    chips = [
        box((0.8, 5.5 + i * 7 % 3, 0.8), "yellow" if i % 2 else "butter")
        .turn(z=(2 - i % 5) * 7, y=i * 2)
        .move((i % 5 - 2) * 1.05, 0, (i // 5 - 1) * 1.3)
        for i in range(15)
    ]
    return carton("teal"), chips


@item("fried_chicken", "obj_yakibox")
def fried_chicken():
    piece = sphere(1.8, sides=6).roughen(0.3, smooth=180).gradient("walnut", "caramel", "gold")
    return carton("yellow"), scatter(piece, 6, 2.6, 2.6).move(y=1.4), flag("red").move(y=3)


def octopus_ball(radius):
    ball = sphere(radius, "#e2ad62", 8) + dome(radius * 0.78, radius * 0.45, "bark", 7).move(y=radius * 0.64)
    return ball + scatter(speck(radius * 0.14, "grass"), 3, radius * 0.6).move(y=radius * 1.04)


@item("octopus_bites", "obj_yakibox")
def octopus_bites():
    return carton("denim"), scatter(octopus_ball(1.8), 4, 2.6, 2.4).move(y=1.3), flag("white").move(y=3)


@item("cup_noodles", "obj_cup_ramen", "blue", circle(1.3, 10))
@item(
    "spicy_cup_noodles",
    "obj_cup_ramen02",
    "red",
    [(0, -1.5), (1.3, -0.6), (1, 0.8), (0.5, 0.3), (0, 1.9), (-1.3, -0.3)],
)
def cup_noodles(colour, emblem):
    cup = lathe(
        [
            (0, -4.5),
            (3.2, -4.5),
            (3.4, -3, colour),
            (4.15, 2.4, "cream"),
            (4.3, 3.6),
            (4.6, 3.7),
            (4.6, 4.1),
            (4.1, 4.1),
            (4, 3.3, "gold"),
            (0, 3.3),
        ],
        "cream",
        14,
    )
    noodles = [
        sweep(arc(radius, 0, 290, 8), 0.35, "butter", 3).turn(90, radius * 90).move(y=3.5) for radius in (1, 2, 3)
    ]
    chopsticks = rod((0, 2, 0), (3.5, 11, -1), (0.2, 0.3), "birch", 4).repeat(2, (0.9, 0, 0.3))
    return (
        cup,
        noodles,
        chopsticks,
        scatter(speck(0.6, "leaf"), 4, 3).move(y=3.9),
        wrapped(patch(emblem, "yellow"), 4).turn(7).move(y=0.2),
    )


@item("pudding", "obj_jar")
def pudding():
    jar = lathe(
        [
            (0, -4),
            (2.6, -4),
            (3, -3.4),
            (3, -2.4, "butter"),
            (3, 1.4, "ice"),
            (2.4, 2.4),
            (2.7, 3.2),
            (2.2, 3.2),
            (2.2, 2.6, "butter"),
            (0, 2.6),
        ],
        "walnut",
        12,
    )
    return (
        jar,
        dome(1.7, 1.9, "white", 8).move(y=2.6),
        bead(0.8, "red").move(y=5),
        wrapped(patch(heart(2.2), "rose"), 3.1).move(y=-0.4),
    )
