"""What item scripts share: their declaration, and the small shapes that recur on food and toys."""

import random
from math import sqrt

import numpy as np

from kit import Material, Mesh, Node, arc, join, lathe, lighter, loft, model, sphere

CM = 0.01
GOLDEN_ANGLE = 137.5  # degrees
GLASS = Material("glass", blend="alpha")
GLOW = Material("glow", emission=0.8)


def item(name, root=None, *arguments, pose=None, **components):
    """Declares a model that is drawn in centimetres; a name without a folder lies in items/.

    `root` names its object, by which the game chooses how to hold and eat it. The function is given
    the arguments and returns meshes, and nodes in metres. `pose` turns the model for its icon;
    other keywords are components of the root.
    The game replaces the first material, so the first mesh must be a plain one.
    """

    def declare(draw):
        @model(name if "/" in name else "items/" + name, ao=0.8)
        def build():
            node = Node(root or name.rpartition("/")[2], draw(*arguments), **components)
            node.mesh = node.mesh.scale(CM)
            return node.anchor("icon_pose", rotation=pose) if pose else node

        return draw

    return declare


def items(root, variants, **options):
    """Declares a model for each entry of a table of names and arguments."""

    def declare(draw):
        for name, arguments in variants.items():
            item(name, root, *arguments, **options)(draw)
        return draw

    return declare


def speck(radius, colour):
    """The cheapest blob, for seeds and crumbs."""
    return sphere(radius, colour, 4, 2)


def bead(radius, colour):
    return sphere(radius, colour, 6, 4)


def dome(radius, height, colour, sides=12):
    return lathe(
        [(radius, 0), (radius * 0.87, height * 0.55), (radius * 0.5, height * 0.9), (0, height)],
        colour,
        sides,
        smooth=180,
    )


def scatter(mesh, count, radius, height=0, seed=1):
    """Copies spread evenly over a disc, or over a dome of that height, each turned at random."""
    chance = random.Random(seed)
    shares = [sqrt((i + 0.5) / count) * 0.85 for i in range(count)]
    return join(
        mesh.turn(y=chance.uniform(0, 360))
        .move(0, height * sqrt(1 - share**2), radius * share)
        .turn(y=i * GOLDEN_ANGLE + seed * 40)
        for i, share in enumerate(shares)
    )


def leaf(length, width, colour="leaf"):
    """Growing from the origin along +Z, folded along its rib and drooping at the tip."""
    rib = [(0, 0, 0), (0, 0.04 * length, 0.3 * length), (0, 0.03 * length, 0.68 * length), (0, -0.08 * length, length)]
    edge = [(width / 2, 0.1 * length, 0.28 * length), (width * 0.42, 0.08 * length, 0.68 * length)]
    half = Mesh(rib + edge, [(0, 1, 4), (1, 2, 5, 4), (2, 3, 5)], colour, smooth=180)
    return half.mirror().gradient(colour, lighter(colour, 0.2), axis="z").both_sides()


def heart(width, points=16):
    half = [(0, 0.27), *arc(0.26, 135, -25, points // 2 - 2, (0.24, 0.18)), (0.28, -0.19), (0.05, -0.42)]
    return np.array(half + [(-x, y) for x, y in half[:0:-1]]) * width


def puff(outline, depth, colour):
    """A stuffed shape, from an outline in the XY plane that surrounds the origin."""
    layers = [(0, -0.5), (0.55, -0.44), (0.88, -0.24), (1, 0), (0.88, 0.24), (0.55, 0.44), (0, 0.5)]
    return loft(
        [[(x * size, y * size, z * depth) for x, y in outline] for size, z in layers], colour, caps=False, smooth=180
    )


def patch(outline, colour):
    """A flat shape that faces +Z, to lay on a surface."""
    mesh = Mesh([(x, y, 0) for x, y in outline], [range(len(outline))], colour)
    return mesh if mesh.normals[0, 2] > 0 else mesh.inside_out()


def bar(width, height, colour):
    return patch([(x * width / 2, y * height / 2) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))], colour)


def wrapped(mesh, radius):
    """A small flat decoration on the front of an upright cylinder, bent half as much so that it stays outside."""
    return mesh.warp(lambda x, y, z: (x, y, z + radius - x * x / radius / 4))


def gores(profile, colours, count, steps=2):
    """A lathe whose segments take the colours in turn, like a beach ball."""
    return join(
        lathe(profile, colours[i % len(colours)], steps, start=360 * i / count, end=360 * (i + 1) / count)
        for i in range(count)
    ).smooth(60)


def eyes(apart, radius, colour="ink"):
    """A pair with glints, centred on the origin and looking along +Z."""
    eye = bead((radius, radius * 1.15, radius * 0.6), colour)
    glint = speck(radius * 0.38, "white").move(radius * 0.25, radius * 0.4, radius * 0.45)
    return (eye + glint).move(x=-apart / 2).repeat(2, (apart, 0, 0))
