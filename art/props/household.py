"""The small things that make a room look lived in. What hangs on a wall has its back at z = 0."""

from functools import cache
from random import Random

import numpy as np

from kit import (
    Mesh,
    Node,
    box,
    cylinder,
    darker,
    disc,
    extrude,
    join,
    lathe,
    lighter,
    rod,
    sphere,
    spline,
    sweep,
    torus,
)
from kit.level import FURNITURE, put, solid, with_solid
from props import nature, seats, signs, street
from props.surfaces import GLOW

BOOK_COLOURS = ("coral", "teal", "mustard", "denim", "cream", "sage", "berry", "peach", "navy")


@cache
def books(length, seed=0):
    """An upright row along X, spines towards +Z."""
    random, row, left = Random(seed), [], -length / 2
    while left < length / 2 - 0.04:
        thickness, height = random.uniform(0.035, 0.065), random.uniform(0.19, 0.27)
        book = box((thickness, height, 0.16), random.choice(BOOK_COLOURS))
        label = Mesh(
            [(x * thickness / 2, height * y, 0.083) for x, y in ((-1, 0.66), (1, 0.66), (1, 0.8), (-1, 0.8))],
            [range(4)],
            "cream",
        )
        row.append((book + label).move(left + thickness / 2, 0, random.uniform(-0.012, 0.012)))
        left += thickness + 0.002
    return join(row)


def book_pile(count=3, seed=0):
    random = Random(seed)
    return join(
        (box((0.18, 0.036, 0.25), random.choice(BOOK_COLOURS)) + box((0.176, 0.024, 0.256), "white").move(0.005, 0.006))
        .turn(y=random.uniform(-18, 18))
        .move(y=i * 0.036)
        for i in range(count)
    )


def jar(filling="orange", height=0.18):
    return lathe(
        [(0.06, 0), (0.065, height * 0.65, "ice"), (0.06, height * 0.85, "oak"), (0.052, height), (0, height)],
        filling,
        7,
    )


def mug(colour="aqua"):
    cup = lathe([(0.032, 0), (0.042, 0.085), (0.036, 0.085), (0.035, 0.07, "walnut"), (0, 0.07)], colour, 8)
    return cup + torus(0.024, 0.007, colour, 6, 3).turn(x=90).move(0.048, 0.045)


def teapot(colour="white"):
    return join(
        sphere((0.085, 0.07, 0.085), colour, 8).move(y=0.065),
        sphere(0.016, "coral", 5).move(y=0.145),
        rod((0.06, 0.05, 0), (0.135, 0.12, 0), (0.02, 0.01), colour, 5),
        torus(0.04, 0.008, colour, 7, 3).turn(x=90).move(-0.095, 0.07),
    )


def vase(colour="sky", flowers="yellow"):
    body = lathe([(0.04, 0), (0.065, 0.07), (0.03, 0.17), (0.04, 0.2)], colour, 8, smooth=90)
    return body + (nature.flowers(flowers) + nature.flowers("white", 1).turn(y=30).scale(0.85)).scale(
        0.55, 0.8, 0.55
    ).move(y=0.17)


def _leaf(length, width):
    """From the origin towards +Z, folded along its rib."""
    points = [
        (0, 0, 0),
        (-0.42, 0.1, 0.22),
        (-0.5, 0.1, 0.55),
        (0, -0.12, 1),
        (0.5, 0.1, 0.55),
        (0.42, 0.1, 0.22),
        (0, 0.03, 0.5),
    ]
    blade = Mesh(points, [(6, i, (i + 1) % 6) for i in range(6)], smooth=180).scale(width, length, length)
    return blade.gradient("pine", "grass", axis="z").both_sides()


@cache
def house_plant(height=1.4, pot="white", seed=0, count=13):
    """Large leaves on arching stalks. It has no collider."""
    random, radius, fronds = Random(seed), height * 0.15, []
    for i in range(count):
        share = i / (count - 1)
        tip = np.array([0, 0.42 + 0.44 * share, 0.16 - 0.11 * share]) * height
        leaf = _leaf(height * 0.27, height * 0.19).turn(x=random.uniform(20, 45) - 70 * share).move(tip)
        fronds.append(
            (sweep([(0, radius, 0), tip * (1, 0.75, 0.45), tip], height * 0.007, "leaf", 3, caps=False) + leaf).turn(
                y=i * 137.5
            )
        )
    return join(street.pot(pot, radius), fronds)


@cache
def trailing_plant(pot="terracotta", drop=0.5):
    """For the edge of a shelf: it hangs down towards +Z."""
    strands = [
        nature.crown(
            [(x, 0.12 - i * 0.11, 0.1 + 0.03 * min(i, 2), 0.03) for i in range(round(drop * share / 0.11) + 1)],
            nature.GREENS,
            cards=2,
            card_size=0.17,
            core=False,
        )
        for x, share in ((-0.07, 1), (0.08, 0.6))
    ]
    return join(
        street.pot(pot, 0.09), nature.crown([(0, 0.2, 0.02, 0.12)], nature.GREENS, cards=9, card_size=0.2), strands
    )


def wall_shelf(length, *things, colour="oak"):
    """Its top is at y = 0. Each thing is (x, mesh)."""
    bracket = extrude([(0, 0), (0.2, 0), (0, -0.14)], 0.03, "white", plane="zy").move(length / 2 - 0.2, -0.04).mirror()
    return join(
        box((length, 0.04, 0.26), colour).move(0, -0.04, 0.13), bracket, (thing.move(x, 0, 0.13) for x, thing in things)
    )


@cache
def pendant(colour="coral", drop=0.7):
    """A lamp that hangs from y = 0."""
    shade = lathe([(0.27, 0), (0.24, 0.1), (0.14, 0.19), (0.04, 0.22), (0.03, 0.28)], colour, 12, smooth=90)
    light = (sphere(0.08, "#fff6d8", 6).move(y=0.01) + disc(0.26, "butter").inside_out().move(y=0.02)).material(GLOW)
    return (shade + light).move(y=-drop) + rod((0, 0, 0), (0, 0.26 - drop, 0), 0.008, "charcoal", 3)


@cache
def sconce():
    arm = sweep([(0, -0.1, 0), (0, -0.13, 0.08), (0, -0.02, 0.13)], 0.01, "gold", 4)
    shade = (
        cylinder(0.09, 0.14, "white", 8, top=0.055).gradient("#ffd9a0", "#fff3d6").material(GLOW).move(0, -0.02, 0.13)
    )
    return join(arm, shade, cylinder(0.045, 0.02, "gold", 8).turn(x=90).move(y=-0.1))


def floor_lamp():
    legs = rod((0, 0, 0.22), (0, 1.3, 0.01), 0.014, "walnut", 4).around(3)
    shade = cylinder(0.24, 0.3, "white", 12, top=0.17).gradient("#ffd9a0", "#fff3d6").material(GLOW).move(y=1.28)
    return [legs + shade, solid((0.3, 1.5, 0.3), layer=FURNITURE)]


@cache
def cushion(colour="coral", size=0.42):
    """Plump, square and lying flat; centred."""

    def square_off(x, y, z):
        return np.sign(x) * abs(x) ** 0.5, y, np.sign(z) * abs(z) ** 0.5

    return sphere(1, colour, 12, 4).turn(y=15).warp(square_off, 180).scale(size / 2, size * 0.18, size / 2)


def sofa(colour="teal", cushions=("butter", "coral")):
    """For two, 2.3 m long."""
    pad = box((0.94, 0.17, 0.6), lighter(colour, 0.14), bevel=0.06, steps=2).move(
        0.475, seats.SEAT_HEIGHT - 0.17, -0.07
    )
    back = box((0.94, 0.5, 0.18), lighter(colour, 0.14), bevel=0.08, steps=2).turn(x=-10).move(0.475, 0.48, -0.28)
    arm = box((0.2, 0.56, 0.72), colour, bevel=0.08, steps=2).move(1.05, 0.12, -0.13)
    frame = box((2, 0.23, 0.66), colour, bevel=0.03).move(0, 0.12, -0.12) + box(
        (2.1, 0.76, 0.16), colour, bevel=0.06
    ).move(0, 0.12, -0.44)
    feet = cylinder(0.025, 0.13, "walnut", 5, top=0.04).move(1.02, 0, 0.28).mirror("xz").move(z=-0.14)
    pillows = (
        cushion(each, 0.36).turn(x=72, y=-side * 48).move(side * 0.83, 0.66, -0.1)
        for each, side in zip(cushions, (-1, 1))
    )
    return [
        join(join(pad, back, arm).mirror(), frame, feet, pillows),
        solid((2.3, 0.95, 0.5), (0, 0, -0.27), layer=FURNITURE),
        seats.bench_seat(),
    ]


def cabinet(width, height, depth=0.42, wood="oak", front="cream", doors=2):
    """On short legs, centred, with its collider."""
    leaf_width = (width - 0.06) / doors
    leaf = box((leaf_width - 0.025, height - 0.23, 0.025), front, bevel=0.008).move(0, 0.18) + sphere(
        0.018, "gold", 5
    ).move(0, height - 0.16, 0.025)
    return with_solid(
        join(
            box((width, height - 0.14, depth), wood, bevel=0.015).move(y=0.14),
            leaf.move((1 - doors) * leaf_width / 2, 0, depth / 2).repeat(doors, (leaf_width, 0, 0)),
            cylinder(0.016, 0.15, darker(wood), 5, top=0.028).move(width / 2 - 0.08, 0, depth / 2 - 0.07).mirror("xz"),
        ),
        layer=FURNITURE,
    )


def basket(radius=0.22, height=0.3, colour="sand"):
    rings = [
        (radius * (0.8 + 0.04 * i + 0.03 * (i % 2)), height * i / 5, darker(colour, 0.12 * (i % 2))) for i in range(6)
    ]
    return lathe([*rings, (radius * 0.92, height), (radius * 0.85, height * 0.6), (0, height * 0.6)], colour, 10)


def landscape(width, height, sky="sky", land="grass", frame="walnut"):
    """A small framed painting, centred."""
    w, h = width * 100, height * 100
    return signs.framed(
        width,
        height,
        signs.fill(sky),
        signs.dot("butter", w * 0.72, h * 0.3, h * 0.13),
        signs.shape(lighter(land, 0.3), f"M0 {h * 0.62}Q{w * 0.3} {h * 0.3} {w * 0.6} {h * 0.62}T{w} {h * 0.6}V{h}H0z"),
        signs.shape(land, f"M0 {h * 0.85}Q{w * 0.6} {h * 0.55} {w} {h * 0.78}V{h}H0z"),
        frame=frame,
        border=0.025,
        depth=0.025,
    )


def wall_clock(radius=0.24, rim="coral"):
    """Centred; its hands show the game's time."""

    def hand(name, length, width, z):
        outline = [(-width, -0.15), (width, -0.15), (width * 0.6, length), (-width * 0.6, length)]
        return Node(name, extrude(outline, 0.015, "ink").scale(radius), position=(0, 0, z * radius))

    case = lathe([(1.12, 0), (1.12, 0.2), (1.06, 0.26), (1, 0.2), (1, 0.12, "white"), (0, 0.12)], rim, 20).turn(x=90)
    marks = box((0.04, 0.12, 0.02), "slate").move(0, 0.78, 0.13).around(12, "z") + box((0.07, 0.22, 0.03), "ink").move(
        0, 0.68, 0.13
    ).around(4, "z")
    return [
        join(case, marks, sphere(0.07, "gold", 6).move(z=0.2)).scale(radius),
        Node(
            "obj_clock",
            hand("obj_arrow_hour", 0.5, 0.055, 0.16),
            hand("obj_arrow_minute", 0.78, 0.04, 0.19),
            cs_clock={},
        ),
    ]


def easel(picture):
    """With a centred picture about 0.5 m tall on its ledge."""
    legs = rod((0.33, 0, 0.15), (0.04, 1.7, -0.12), 0.02, "oak", 4).mirror() + rod(
        (0, 0, -0.55), (0, 1.6, -0.12), 0.02, "oak", 4
    )
    return [
        join(legs, box((0.72, 0.04, 0.1), "oak").move(0, 0.84, 0.06), picture.turn(x=-9).move(0, 1.16, 0)),
        solid((0.6, 1.6, 0.6), (0, 0, -0.18), layer=FURNITURE),
    ]


def suitcase(colour="caramel", size=(0.62, 0.42, 0.2)):
    width, height, depth = size
    straps = box((0.04, height + 0.008, depth + 0.012), darker(colour, 0.35)).move(width * 0.28, -0.004).mirror()
    handle = sweep(spline([(-0.07, height), (0, height + 0.05), (0.07, height)], 2), 0.012, "chocolate", 4)
    return join(box(size, colour, bevel=0.035), straps, handle)


def slippers(colour="pink"):
    one = sphere((0.045, 0.012, 0.12), "cream", 6).move(y=0.012) + sphere((0.05, 0.04, 0.07), colour, 6).move(
        0, 0.02, 0.05
    )
    return join(put(one, -0.06, 0, -6), put(one, 0.06, 0.02, 5))
