"""Hats and hairbands, modelled where they sit on the resting body."""

import numpy as np

from cast.accessories import flower, star
from cast.garments import CORAL, CREAM, GOLD, INK, MUSTARD, NAVY, PINE, ROSE, SAGE, SCARLET, TAN, WHITE, WINE
from cast.locks import on_head
from cast.surface import X, Y, Z, ball, grid, join, lathe, mix, oval, spline, tube, turn
from cast.tailoring import bow

HAT_RADIUS = 0.098  # m, across the hair where a hat's band sits
HAT_SIDES = 14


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
    edge = root + [(0, -0.012 - 0.02 * np.cos(angle), length * np.cos(angle * 1.3) ** 0.6) for angle in angles]
    return (
        join(grid([root, edge], facing=Y), grid([root - 0.005 * Y, edge - 0.001 * Y], facing=-Y))
        .smoothed()
        .painted(colour)
    )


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
        _dome(colour), _peak(peak, 0.062), ball((0.009, 0.005, 0.009), (0, 0.088, 0), sides=5).painted(peak), tilt=-3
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


def cafe_band():
    """A broad band with a piped front edge: a standing frill over it read as a costume's."""
    band = tube(_over_the_head(0.01), 0.017, sides=6, facing=-X, flatness=0.3).painted(PINE)
    piping = tube(_over_the_head(0.013) + 0.015 * Z, 0.0032, sides=4, facing=-X).painted(WHITE)
    return join(band, piping)


OPEN_ON_TOP = {50001, 50002, 50004, 50028}  # all others cover the hair
HATS = {
    50001: lambda: hairband(CORAL),
    50002: lambda: cat_ears(WHITE, ROSE),
    50004: lambda: cat_ears(INK, ROSE),
    50027: lambda: peaked_cap(WINE, INK),
    50028: cafe_band,
    51001: lambda: beanie(MUSTARD, CREAM),
    51003: lambda: sports_cap(WHITE, CORAL),
    51008: lambda: peaked_cap(WHITE, NAVY),
    51009: lambda: peaked_cap(NAVY, INK),
    51010: lambda: beret(TAN),
    51012: lambda: brimmed_hat(CREAM, SAGE, 0.132, 0.024),
    51013: lambda: pointed_hat("#3e3264"),
    51014: lambda: brimmed_hat("#ecd08c", CORAL, 0.185, 0.018, flower(WHITE, MUSTARD, 0.028)),
    51015: lambda: beret(SCARLET),
}
