"""Rigid things to wear: hair ornaments, wrist items and what is carried on the back.

Back items are modelled where they sit on the resting body. Ornaments face +Z from their
hair point, and wrist items circle the Y axis with +Z on the outer side of the arm.
"""

import numpy as np

from cast import figure
from cast.garments import CORAL, CREAM, GOLD, INK, LEATHER, LILAC, MUSTARD, NAVY, ROSE, SCARLET, TEAL, WHITE, WINE
from cast.skeleton import Bone
from cast.surface import X, Y, Z, ball, circle, grid, join, lathe, oval, spline, tube, turn
from cast.tailoring import bow

CLOTH_UV = (0.3, 0.5)  # where a model that comes in several colours reads its picture


def star(colour, size):
    rim = [
        np.array([np.sin(angle), np.cos(angle), 0]) * size * (1, 0.48)[index % 2]
        for index, angle in enumerate(circle(10) + np.pi)
    ]
    return grid([[Z * size * 0.35] * 11, rim, [-Z * size * 0.1] * 11]).painted(colour)


def flower(petal, heart, size):
    petals = [
        ball(np.array([0.36, 0.52, 0.16]) * size, turn(z=angle) @ Y * size * 0.55, turn(z=angle), sides=4)
        for angle in range(0, 360, 72)
    ]
    return join(join(*petals).painted(petal), ball(np.full(3, size * 0.26), Z * size * 0.1, sides=5).painted(heart))


def hairpins(first, second):
    pin = tube(
        [(-0.02, 0, 0.002), (-0.018, 0, 0.002), (0.018, 0, 0.002), (0.02, 0, 0.002)], [0, 0.003, 0.003, 0], sides=4
    )
    return join(pin.placed(rotation=turn(z=32)).painted(first), pin.placed(0.002 * Z, turn(z=-32)).painted(second))


def beads(first, second):
    return join(
        ball(np.full(3, 0.011), (0, 0.009, 0.003), sides=6).painted(first),
        ball(np.full(3, 0.009), (0, -0.01, 0.003), sides=6).painted(second),
    )


def cuff(colour, height, breadth=0.0245, thickness=0.02, bulge=0.002):
    rings = [(-height / 2, -0.005), (-height / 2, 0), (0, bulge), (height / 2, 0), (height / 2, -0.005)]
    return grid(
        [
            [oval(angle, y, breadth + ease, thickness + ease, -thickness - ease) for angle in circle(8)]
            for y, ease in rings
        ]
    ).painted(colour)


def watch(strap):
    dial = join(
        lathe([(0.012, 0), (0.012, 0.005), (0.01, 0.005)], 10).painted(GOLD),
        lathe([(0.01, 0.0052), (0, 0.0056)], 10).painted(WHITE),
    )
    return join(cuff(strap, 0.011, bulge=0), dial.placed(0.019 * Z, turn(90)))


def bracelet(first, second):
    return join(
        *(
            ball(np.full(3, 0.009), oval(angle, 0, 0.025, 0.021, -0.021), sides=4).painted((first, second)[index % 2])
            for index, angle in enumerate(circle(8)[1:])
        )
    )


def armband(colour, mark):
    return join(cuff(colour, 0.042, 0.042, 0.04, 0.001), cuff(mark, 0.01, 0.0435, 0.0415, 0))


def backpack():
    bag = join(
        ball((0.112, 0.145, 0.055), (0, 1.14, -0.145), sides=8, squareness=3.4),
        ball((0.078, 0.055, 0.022), (0, 1.075, -0.2), sides=6, squareness=3.6),
    )
    flap = ball((0.108, 0.058, 0.058), (0, 1.235, -0.15), sides=8, squareness=3.4).painted(CREAM)
    over = [
        (0.055, 1.26, -0.11),
        (0.074, 1.306, -0.07),
        (0.078, 1.322, -0.02),
        (0.082, 1.292, 0.042),
        (0.092, 1.22, 0.074),
        (0.118, 1.13, 0.03),
        (0.115, 1.06, -0.05),
        (0.08, 1.03, -0.125),
    ]
    strap = tube(spline(over, 10), 0.013, sides=4, facing=-Z, flatness=0.3)
    buckle = tube(
        [(0.045, 1.24, -0.209), (0.045, 1.19, -0.206), (0.045, 1.15, -0.202)], 0.008, sides=4, facing=-Z, flatness=0.4
    )
    return join(bag.mapped(CLOTH_UV), flap, join(strap, buckle).painted(LEATHER).paired())


BACKPACK_CHARM = (0.118, 1.16, -0.165)


def staff():
    shaft = tube([(0, y, 0) for y in (-0.52, -0.51, 0, 0.4)], [0, 0.009, 0.011, 0.013]).painted(LEATHER)
    arc = np.linspace(-np.pi, 1.3, 10)
    crescent = tube(
        [(0.058 * np.sin(angle), 0.455 + 0.058 * np.cos(angle), 0) for angle in arc],
        np.linspace(0.015, 0.002, 10),
        sides=5,
    ).painted(GOLD)
    stone = ball(np.full(3, 0.028), (0, 0.455, 0)).painted("#8ce0e0")
    return join(shaft, crescent, stone).placed((0.01, 1.06, -0.135), turn(0, 0, -30))


_TAIL = spline([(0, 0.93, -0.095), (0, 0.87, -0.17), (0, 0.76, -0.215), (0, 0.69, -0.29), (0, 0.74, -0.37)], 13)
TAIL_NAMES = ["bone_tail", "bone_tail.001", "bone_tail.002", "bone_tail.003"]
TAIL_BONES = [
    Bone(name, parent, tuple(at), (180, 0, 0)) for name, parent, at in zip(TAIL_NAMES, [None] + TAIL_NAMES, _TAIL[::3])
]


def costume_tail():
    """Plush, and pinned to the waistband with a bow."""
    plush = tube(_TAIL, [0.012] + [0.018] * 10 + [0.016, 0.003], facing=X).mapped(CLOTH_UV)
    joints = [(bone.name, bone.position[2] + 0.025, bone.position[2] - 0.025) for bone in TAIL_BONES[1:]]
    return join(plush, bow(0.03, CORAL).placed((0, 0.935, -0.118), turn(-30, 180))).skinned(
        lambda point: figure.chain(point[2], TAIL_NAMES[0], *joints)
    )


ORNAMENTS = {
    52006: lambda: hairpins(TEAL, WHITE),
    52007: lambda: star(GOLD, 0.018),
    52010: lambda: beads(CORAL, WHITE),
    52011: lambda: hairpins(NAVY, NAVY),
    52012: lambda: bow(0.026, WINE),
    52013: lambda: bow(0.022, WHITE),
    52014: lambda: flower(ROSE, MUSTARD, 0.02),
}
WRIST_ITEMS = {
    55010: lambda: watch(LEATHER),
    55011: lambda: bracelet(LILAC, WHITE),
    55012: lambda: cuff(CORAL, 0.036, 0.026, 0.021),
    55101: lambda: armband(MUSTARD, NAVY),
    55102: lambda: armband(TEAL, WHITE),
}
# The colours of the models that read a picture.
DYES = {81002: INK, 81101: CORAL, 81102: TEAL}
