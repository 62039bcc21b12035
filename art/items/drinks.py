"""Cans, bottles and cups. Each is centred on where the hand grips it."""

from items.common import bead, heart, item, items, leaf, patch, wrapped
from kit import Material, circle, cylinder, disc, lathe, lighter, star, sweep, torus

BEAN = circle((1.0, 1.5), 8)
CANS = {
    "orange_soda": (
        "orange",
        "white",
        patch(circle(1.5, 10), "yellow") + patch(star(1.3, 0.3, 6), "orange").move(z=0.05),
    ),
    "cola": ("navy", "red", patch(star(1.7, 0.8), "white")),
    "cocoa": ("walnut", "cream", patch(heart(3), "chocolate")),
    "melon_soda": ("grass", "white", patch(circle(1.5, 10), "leaf") + patch(star(1.4, 0.2, 4), "mint").move(z=0.05)),
    "grape_soda": ("violet", "white", patch(circle(0.75, 8, (0, -0.9)), "plum").around(3, "z")),
    "black_coffee": ("ink", "gold", patch(BEAN, "chocolate") + patch(BEAN * (0.15, 1), "gold").move(z=0.05)),
    "milk_coffee": ("oak", "cream", patch(BEAN, "walnut") + patch(BEAN * (0.15, 1), "cream").move(z=0.05)),
    "azuki_drink": ("berry", "blush", patch(BEAN * 0.7, "berry").turn(z=25).move(-0.8, 0.3).repeat(2, (1.6, -0.6, 0))),
}


@items("obj_cola", CANS)
def can(colour, band, emblem):
    body = lathe(
        [
            (0, -6),
            (2.7, -6),
            (3.3, -5.3, colour),
            (3.3, -2.3, band),
            (3.3, 2.3, colour),
            (3.3, 4.8),
            (2.8, 5.7, "silver"),
            (2.9, 6.1),
            (2.5, 6.1),
            (2.5, 5.8),
            (0, 5.8),
        ],
        "silver",
        14,
    )
    tab = torus(0.6, 0.18, "grey", 6, 3).move(0, 5.95, 0.5) + disc(0.75, "charcoal", 6).move(0, 5.85, -1.3)
    return body, tab, wrapped(emblem, 3.5)


@item("holds/obj_pet", None, True)
@item("holds/obj_pet_open", None, False)
def bottle(is_capped):
    """The catalogue's second picture wraps it from foot to shoulder: the drink, and the label over it."""
    neck = lathe([(2.6, 5.6), (1.3, 7.4), (1.3, 8.8), (1, 8.8), (1, 7.6), (0, 7.6)], "ice", 12)
    body = lathe(
        [(0, -8), (2.5, -8), (3.1, -7.2), (3.1, -4.6), (2.85, -4), (3.1, -3.4), (3.1, 4.2), (2.6, 5.6)],
        sides=12,
        start=-180,
        end=180,
    )
    body = body.replace(uvs=[(1, 0)] * body.uvs + [(0, 1)] * (body.points[:, 1:2] + 8) / 13.6)
    cap = cylinder(1.6, 1.7, "white", 10, bevel=0.25).move(y=7.7) if is_capped else None
    return neck, cap, body.material(Material("label", "items/labels/water"))


def straw(colour):
    return sweep([(0, 0, 0), (0.6, 6, 0), (1, 7, -0.3), (2.4, 8, -1.2)], 0.35, colour, 5)


@item("matcha_latte", "obj_cola")
def matcha_latte():
    cup = lathe(
        [
            (0, -6),
            (2.7, -6),
            (2.95, -3.5, "grass"),
            (3.3, 0.5, lighter("grass", 0.55)),
            (3.55, 2.8, "white"),
            (3.7, 4.2),
            (4, 4.3),
            (4, 4.9),
            (3.2, 5.2),
            (2.2, 6.3),
            (0, 6.8),
        ],
        "moss",
        14,
    )
    return cup, straw("pine").move(y=3.5), leaf(3, 1.8).turn(-20, -60).move(y=6.9)


@item("coconut_drink", "obj_coconut1")
def coconut_drink():
    shell = lathe(
        [(0, -5), (3, -4.4), (5.2, -2), (5.6, 0.6), (4.6, 3.2, "white"), (3.7, 3.3), (3.6, 2.5, "ice"), (0, 2.5)],
        "walnut",
        12,
    )
    petals = bead((0.9, 0.3, 1.3), "rose").move(z=1.1).around(5) + bead(0.5, "yellow").move(y=0.3)
    return shell, straw("aqua").move(y=1), petals.turn(50).move(0, 3.4, 4.4).turn(y=-30)
