"""Sushi on boards."""

from items.common import item, items, leaf, speck
from items.snacks import SEAWEED
from items.tableware import FROM_ABOVE, board, chopped
from kit import box, lathe, sphere, sweep


def topping(colour):
    return sphere((1.9, 0.9, 3.9), colour, 8, 4).move(y=2.3)


def stripes(colour):
    return (
        sweep([(-1.5, 2.75, 0.3), (0, 3.15, 0), (1.5, 2.75, -0.3)], 0.17, colour, 3).move(z=-1.4).repeat(3, (0, 0, 1.4))
    )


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
