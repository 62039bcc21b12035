"""Rigid things to wear: hats, hair ornaments, wrist items and what is carried on the back.

Hats and back items are modelled where they sit on the resting body. Ornaments face +Z from their
hair point, and wrist items circle the Y axis with +Z on the outer side of the arm.
"""

import numpy as np

from cast import figure
from cast.garments import (
    CORAL,
    CREAM,
    GOLD,
    INK,
    LEATHER,
    LILAC,
    MUSTARD,
    NAVY,
    PINE,
    ROSE,
    SAGE,
    SCARLET,
    TAN,
    TEAL,
    WHITE,
    WINE,
)
from cast.locks import on_head
from cast.skeleton import Bone
from cast.surface import X, Y, Z, ball, circle, grid, join, lathe, mix, oval, spline, tube, turn
from cast.tailoring import bow

HAT_RADIUS = 0.098  # m, across the hair where a hat's band sits
HAT_SIDES = 16
CLOTH_UV = (0.3, 0.5)  # where a model that comes in several colours reads its picture


def _worn(*pieces, tilt=-10, lean=0):
    """Sets a hat, modelled on the origin, on the hair."""
    return join(*pieces).placed(scale=np.array([1, 1, 1.14])).placed((0, 1.534, -0.011), turn(tilt, 0, lean))


def _turned(colour, *profile):
    return lathe(profile, HAT_SIDES).painted(colour)


def _dome(colour, height=0.088):
    return _turned(
        colour,
        (0.085, 0),
        (HAT_RADIUS, 0),
        (0.096, height * 0.32),
        (0.085, height * 0.62),
        (0.064, height * 0.85),
        (0.034, height * 0.97),
        (0, height),
    )


def _brim(colour, radius, droop):
    middle = mix(HAT_RADIUS, radius, 0.55)
    return _turned(
        colour,
        (0.085, -0.002),
        (radius - 0.003, -droop - 0.004),
        (radius, -droop),
        (middle, 0.002 - droop * 0.35),
        (0.09, 0.006),
    )


def _hatband(colour, height=0.022):
    return _turned(colour, (HAT_RADIUS + 0.002, 0), (HAT_RADIUS + 0.001, height), (0.09, height + 0.001))


def _peak(colour, length):
    angles = np.linspace(-1.15, 1.15, 9)
    root = np.array([oval(angle, 0.004, 0.095, 0.095, -0.095) for angle in angles])
    edge = root + [(0, -0.024 + 0.014 * np.cos(angle), length * np.cos(angle * 1.3) ** 0.6) for angle in angles]
    return (
        join(grid([root, edge], facing=Y), grid([root - 0.005 * Y, edge - 0.001 * Y], facing=-Y))
        .smoothed()
        .painted(colour)
    )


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


def brimmed_hat(colour, ribbon, radius, droop, trim=None):
    trim = trim or bow(0.032, ribbon)
    return _worn(
        _dome(colour),
        _brim(colour, radius, droop),
        _hatband(ribbon),
        trim.placed((0.092, 0.022, 0.045), turn(0, 62)),
        tilt=-13,
    )


def beret(colour):
    felt = _turned(
        colour,
        (0.085, 0),
        (0.096, 0.002),
        (0.1, 0.012),
        (0.116, 0.026),
        (0.118, 0.042),
        (0.102, 0.062),
        (0.06, 0.08),
        (0, 0.086),
    )
    stalk = tube([(0, 0.08, 0), (0.002, 0.1, 0), (0.003, 0.102, 0)], [0.004, 0.003, 0], sides=4).painted(colour)
    return _worn(felt, stalk, tilt=-17, lean=-11).placed((0.001, 0.005, -0.002))


def sports_cap(colour, peak):
    return _worn(
        _dome(colour), _peak(peak, 0.062), ball((0.009, 0.005, 0.009), (0, 0.088, 0), sides=5).painted(peak), tilt=-7
    )


def peaked_cap(crown, band):
    top = _turned(crown, (HAT_RADIUS, 0.024), (0.122, 0.062), (0.118, 0.072), (0.06, 0.082), (0, 0.084))
    cord = tube(
        [oval(angle, 0.008, 0.103, 0.103, -0.103) for angle in np.linspace(-1.2, 1.2, 7)], 0.003, sides=4, facing=Y
    ).painted(GOLD)
    return _worn(
        top,
        _hatband(band, 0.028),
        _peak(INK, 0.04),
        cord,
        ball((0.015, 0.012, 0.004), (0, 0.04, 0.11), turn(22)).painted(GOLD),
    )


def beanie(colour, trim):
    return _worn(
        _dome(colour, 0.098),
        _turned(trim, (0.09, -0.012), (0.105, -0.01), (0.104, 0.022), (0.09, 0.026)),
        ball(np.full(3, 0.026), (0, 0.115, 0)).painted(trim),
        tilt=-18,
    )


def pointed_hat(colour):
    course = spline(
        [
            (0, 0, 0, 0.098),
            (0, 0.07, 0, 0.074),
            (0, 0.14, -0.012, 0.04),
            (0.012, 0.195, -0.045, 0.02),
            (0.04, 0.19, -0.095, 0.001),
        ],
        8,
    )
    cone = tube(course[:, :3], course[:, 3], sides=12).painted(colour)
    return _worn(
        cone,
        _brim(colour, 0.19, 0.012),
        _hatband(WINE, 0.026),
        star(GOLD, 0.022).placed((0.04, 0.022, 0.096), turn(0, 22)),
        tilt=-14,
    )


def _over_the_head(lift, spread=84, count=11):
    """Points from ear to ear, a little in front of the crown."""
    return (
        np.array([on_head(np.copysign(90, reach), abs(reach), lift) for reach in np.linspace(-spread, spread, count)])
        + 0.012 * Z
    )


def hairband(colour):
    return tube(_over_the_head(0.009), 0.008, sides=4, facing=-X, flatness=0.5).painted(colour)


def cat_ears(fur, inner):
    def ear(size, z):
        return tube(
            np.outer([0, 0.5, 1], (0, 0.062 * size, 0)) + z * Z,
            np.array([0.031, 0.023, 0.001]) * size,
            sides=6,
            flatness=0.4,
        )

    right = join(ear(1, 0).painted(fur), ear(0.7, 0.007).painted(inner)).placed(
        on_head(90, 34, 0.002) + 0.016 * Z, turn(4, 8, -27)
    )
    return join(hairband(fur), right.paired())


def frilled_band():
    root, edge = _over_the_head(0.008, 62, 21), _over_the_head(0.036, 62, 21)
    edge += [(0, 0, 0.006 * (-1) ** index) for index in range(len(edge))]
    frill = join(grid([root, edge], facing=Z), grid([root - 0.003 * Z, edge - 0.001 * Z], facing=-Z))
    return join(hairband(PINE), frill.painted(WHITE))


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
            ball(np.full(3, 0.0068), oval(angle, 0, 0.025, 0.021, -0.021), sides=4).painted((first, second)[index % 2])
            for index, angle in enumerate(circle(12)[1:])
        )
    )


def armband(colour, mark):
    return join(cuff(colour, 0.046, 0.045, 0.044, 0.001), star(mark, 0.015).placed(0.046 * Z))


def backpack():
    bag = join(
        ball((0.112, 0.145, 0.055), (0, 1.14, -0.145), sides=12, squareness=3.4),
        ball((0.078, 0.055, 0.022), (0, 1.075, -0.2), squareness=3.6),
    )
    flap = ball((0.108, 0.058, 0.058), (0, 1.235, -0.15), sides=12, squareness=3.4).painted(CREAM)
    over = [
        (0.055, 1.26, -0.11),
        (0.074, 1.312, -0.07),
        (0.08, 1.33, -0.02),
        (0.082, 1.292, 0.042),
        (0.092, 1.22, 0.074),
        (0.124, 1.13, 0.03),
        (0.122, 1.06, -0.05),
        (0.08, 1.03, -0.125),
    ]
    strap = tube(spline(over, 12), 0.013, sides=4, facing=-Z, flatness=0.3)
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


HATS = {
    50001: lambda: hairband(CORAL),
    50002: lambda: cat_ears(WHITE, ROSE),
    50004: lambda: cat_ears(INK, ROSE),
    50027: lambda: peaked_cap(WINE, INK),
    50028: frilled_band,
    51001: lambda: beanie(MUSTARD, CREAM),
    51003: lambda: sports_cap(CORAL, WHITE),
    51008: lambda: peaked_cap(WHITE, NAVY),
    51009: lambda: peaked_cap(NAVY, INK),
    51010: lambda: beret(TAN),
    51012: lambda: brimmed_hat(CREAM, SAGE, 0.132, 0.024),
    51013: lambda: pointed_hat("#3e3264"),
    51014: lambda: brimmed_hat("#ecd08c", CORAL, 0.185, 0.018, flower(WHITE, MUSTARD, 0.028)),
    51015: lambda: beret(SCARLET),
}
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
    55102: lambda: armband(SCARLET, WHITE),
}
# The colours of the models that read a picture.
DYES = {81002: INK, 81101: CORAL, 81102: TEAL}
