"""The fruit that grows on the home's fruit plants, pale so that the game can colour it unripe or ripe."""

from items.common import item, leaf
from items.fruit import round_fruit, stalk

PALE = ("#e9e9e9", "#ffffff")  # the game tints it; the gradient keeps a little shading under it


def hanging(body, *leaves):
    """The body first, as the tint goes on the first material; the stalk and leaves keep their own green."""
    return body.gradient(*PALE), [part.material("stem") for part in leaves]


@item("props/garden/tomato", "fruit")
def tomato():
    calyx = leaf(2.2, 1, "leaf").turn(-20).around(5).move(y=3.2)
    return hanging(round_fruit(4.4, 0.85), calyx, stalk(3, 1.4).paint("leaf"))


@item("props/garden/mandarin", "fruit")
def mandarin():
    return hanging(round_fruit(4.8, 0.8), stalk(2.8, 1.2), leaf(4, 2.1, "pine").turn(-20, -60).move(y=4))


@item("props/garden/apple", "fruit")
def apple():
    return hanging(round_fruit(5.2, 1), stalk(3.8, 1.6), leaf(3.8, 2.1).turn(-30, 70).move(y=5.4))
