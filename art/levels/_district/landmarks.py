"""The robot in the square, the radio mast behind it, and the trees."""

import numpy as np

from kit import Node, box, cylinder, join, lathe, rod, sphere, sweep, torus
from kit.level import FURNITURE, put
from levels._district import signage
from levels._district.gadgets import dial
from props import nature, signs
from props.surfaces import GLOW

BED_RADIUS = 2.3  # m


def _head():
    face = signs.drawing(1.4, 0.95, signs.fill("navy"), signs.line("mint", "M28 44q13-24 26 0M86 44q13-24 26 0M54 62q16 18 32 0", 8),
                         signs.dot("rose", 22, 64, 8), signs.dot("rose", 118, 64, 8), emission=1)
    ears = cylinder(0.3, 0.2, "yellow", 10, bevel=0.05).turn(z=-90).move(0.88, 0.68).mirror()
    aerials = (rod((0.1, 1.3, 0), (0.5, 1.95, 0), 0.03, "silver", 4) + sphere(0.12, "coral", 8).material(GLOW).move(0.5, 1.95)).mirror()
    return join(box((1.8, 1.35, 1.3), "white", bevel=0.18, steps=2), face.move(0, 0.68, 0.656), ears, aerials,
                box((1, 0.05, 0.04), "steel").move(0, 0.45, -0.65).repeat(4, (0, 0.14, 0)))


def _arm(*path):
    return join(sweep(path, 0.15, "white", 8), sphere(0.25, "yellow", 8).move(path[0]), sphere(0.27, "coral", 8).move(path[-1]))


def robot():
    """The district's mascot waves from a round bed of flowers; 4.5 m tall."""
    legs = (box((0.6, 0.3, 0.9), "coral", bevel=0.12, steps=2).move(z=0.1) + cylinder(0.2, 0.56, "yellow", 8).move(y=0.28)).move(0.42).mirror()
    heart = signs.drawing(0.7, 0.7, signs.dot("white", 35, 35, 34), signage.emblem("bolt", 35, 35, 58, "orange"), blend="cutout", emission=signage.LIT)
    body = join(box((1.5, 1.35, 1.1), "aqua", bevel=0.2, steps=2), heart.move(0, 0.8, 0.556), cylinder(0.25, 0.2, "silver", 8).move(y=1.33),
                (dial(0.07, colour).move(x, 0.3, 0.556) for x, colour in ((-0.25, "coral"), (0, "yellow"), (0.25, "white"))))
    figure = join(legs, body.move(y=0.8), _head().turn(z=-6).move(y=2.25),
                  _arm((0.85, 1.85, 0), (1.35, 2.05, 0.1), (1.55, 2.75, 0.2)), _arm((-0.85, 1.85, 0), (-1.15, 1.45, 0), (-1.1, 1, 0.25)))
    bed = lathe([(BED_RADIUS, 0), (BED_RADIUS, 0.34), (BED_RADIUS - 0.22, 0.36), (BED_RADIUS - 0.22, 0.28, "leaf"), (1.2, 0.34, "linen"), (1.2, 0.5), (0, 0.5)], "linen", 20)
    flowers = [nature.flowers(colour, i).move(0, 0.3, radius).around(count) for i, (colour, radius, count) in enumerate((("yellow", 1.85, 28), ("coral", 1.48, 22)))]
    return [figure.scale(0.95).move(y=0.5), bed, flowers, Node("bed", layer=FURNITURE).mesh_collider(cylinder(BED_RADIUS, 1.5, sides=12), convex=True)]


def street_tree(seed):
    """In blossom, in a round bed."""
    bed = lathe([(0.95, 0), (0.95, 0.26), (0.78, 0.26), (0.78, 0.2, "leaf"), (0, 0.26)], "linen", 12)
    return [put(nature.blossom(seed), y=0.2, scale=0.8), bed, nature.flowers("white", seed).move(0, 0.2, 0.52).around(8), nature.falling_petals(2.4),
            nature.fallen_petals(2.6, 50, seed).move(y=0.014), Node("bed", layer=FURNITURE).mesh_collider(cylinder(0.95, 1, sides=8), convex=True)]


def radio_mast(height=30):
    levels = np.linspace(0, height, 9)
    corners = [(0.3 + 3.6 * (1 - y / height) ** 2, y, 0.3 + 3.6 * (1 - y / height) ** 2) for y in levels]

    def storey(i, low, high):
        colour = "white" if i % 2 else "coral"
        brace = rod(low, np.multiply(high, (-1, 1, 1)), 0.09, colour, 3).mirror()
        return join(rod(low, high, 0.18, colour, 4), brace).around(4)
    deck = cylinder(2.1, 1.3, "white", 10, top=2.5) + torus(2.35, 0.25, "sky", 10, 4).move(y=0.7)
    return join((storey(i, *pair) for i, pair in enumerate(zip(corners, corners[1:]))), deck.move(y=height / 2), rod((0, height, 0), (0, height + 5, 0), 0.12, "white", 4))
