"""Shoes, which are models, and legwear, which is a picture laid over the legs."""

import numpy as np

from cast import figure, skeleton
from cast.body import LEGWEAR_TOP
from cast.figure import LEG, LEG_SIDES, leg_point, loft, stations
from cast.garments import (
    CORAL,
    CREAM,
    GOLD,
    INK,
    LEATHER,
    MUSTARD,
    NAVY,
    PINE,
    PLUM,
    ROSE,
    SAGE,
    SCARLET,
    SKY,
    TAN,
    TEAL,
    WHITE,
    WINE,
)
from cast.surface import Y, circle, grid, join, mix, ramp, tube, turn
from cast.tailoring import bow

SOLE = 0.015  # m that the game raises anyone in shoes
EASE = 0.0045  # m


def _upper(colour, instep, heel):
    """Open down to the height `instep` in front, and as high as `heel` behind."""

    def point(angle, y, ease):
        y = min(y, mix(instep, heel, ramp(abs(angle), 0.5, 1.9)))
        # Ease is sideways, which leaves no room over the flat of the toes.
        return leg_point(angle, y, ease) + Y * ease * ramp(y, 0, 0.015) * ramp(y, 0.08, 0.05)

    rings = [(y, EASE) for y in stations(LEG, -0.007, heel)] + [(heel, 0)]
    return loft(point, rings, LEG_SIDES).painted(colour)


def _sole(colour, height=0.004):
    rings = [(-SOLE, -LEG[0][1]), (-SOLE, EASE + 0.001), (height, EASE + 0.001)]
    return grid([[leg_point(angle, y, ease) for angle in circle(LEG_SIDES)] for y, ease in rings]).painted(colour)


def _strap(colour, y, half_width=0.005, reach=1.1, ease=EASE):
    """Across the instep at the height `y`, and down both sides."""
    course = [
        leg_point(angle, y - 0.014 * angle**2, ease + 0.001) + Y * ease
        for angle in np.linspace(-reach, reach, 5 if reach > 0.5 else 3)
    ]
    return tube(course, half_width, sides=3, facing=Y, flatness=0.5).painted(colour)


def _laces(colour, *heights):
    return join(*(_strap(colour, y, 0.003, 0.4, EASE + 0.002) for y in heights))


def _cuff(colour, y, height=0.025):
    return loft(leg_point, [(y - height, EASE + 0.001), (y, 0.008), (y, 0)], LEG_SIDES).painted(colour)


def trainers(colour, laces=WHITE, top=0.075):
    return [_upper(colour, top - 0.005, top), _sole(WHITE, 0.009), _laces(laces, 0.04, 0.05, 0.06)]


def loafers(colour, trim):
    return [_upper(colour, 0.05, 0.062), _sole(INK, -0.002), _strap(trim, 0.044, 0.007, 0.8)]


def flats(colour, trim):
    ribbon = bow(0.015, trim, 0.6).placed((skeleton.LEG_X, 0.038, 0.104), turn(-65))
    return [_upper(colour, 0.035, 0.056), _sole(TAN, -0.006), ribbon]


def bar_shoes(colour):
    return [_upper(colour, 0.034, 0.06), _sole(LEATHER, -0.003), _strap(colour, 0.056, reach=1.3, ease=0.001)]


def sandals(colour):
    return [
        _sole(TAN),
        _upper(TAN, 0.005, 0.005),
        _strap(colour, 0.033, 0.009, 1.4, 0.001),
        _strap(colour, 0.058, 0.006, 1.6, 0.001),
    ]


def boots(colour, top, cuff, laces=None):
    lacing = [_laces(laces, *np.linspace(0.05, top - 0.04, 2))] if laces else []
    return [_upper(colour, top, top), _sole(INK), _cuff(cuff, top)] + lacing


def pair(pieces):
    return join(*pieces).skinned(figure.leg_weights).paired()


SHOES = {
    72000: lambda: bar_shoes(INK),
    72001: lambda: trainers(WHITE, CORAL),
    72002: lambda: sandals(WHITE),
    72003: lambda: boots(TAN, 0.125, LEATHER, LEATHER),
    72004: lambda: bar_shoes(WINE),
    72005: lambda: flats(ROSE, WHITE),
    72006: lambda: trainers(NAVY),
    72007: lambda: loafers(LEATHER, "#a87454"),
    72008: lambda: flats(MUSTARD, LEATHER),
    72009: lambda: loafers(INK, GOLD),
    72010: lambda: trainers(PINE, top=0.11),
    72011: lambda: trainers(CORAL),
    72012: lambda: sandals(TEAL),
    72013: lambda: loafers(WHITE, SKY),
    72101: lambda: boots("#54404c", 0.27, PLUM, GOLD),
    72102: lambda: boots(MUSTARD, 0.25, WHITE),
}


def _legwear(colour, top, *marks):
    """Drawn in mm with y up, 250 round the leg; `marks` are cut off at the top."""
    height = LEGWEAR_TOP * 1000
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="128" height="256" viewBox="0 {-height} 250 {height}" preserveAspectRatio="none">
        <g transform="scale(1 -1)"><clipPath id="leg"><rect width="250" height="{top}"/></clipPath><g clip-path="url(#leg)">
        <rect width="250" height="{top}" fill="{colour}"/>{"".join(marks)}
        <rect y="{top - 14}" width="250" height="14" fill="#2a2030" opacity=".12"/></g></g></svg>"""


def _hoops(colour, heights, thickness=12):
    return "".join(f'<rect y="{y}" width="250" height="{thickness}" fill="{colour}"/>' for y in heights)


def _ribs():
    return "".join(
        f'<rect x="{x}" width="4" height="560" fill="#2a2030" opacity=".13"/>' for x in np.arange(0, 250, 15.625)
    )


def _spots(colour):
    return "".join(
        f'<circle cx="{x + row % 2 * 25}" cy="{row * 32}" r="6" fill="{colour}"/>'
        for row in range(18)
        for x in range(0, 251, 50)
    )


def _diamonds(colour):
    return "".join(
        f'<path d="M{x} {y}l31 45l31.5-45l-31.5-45z" fill="{colour}"/>'
        for x in np.arange(0, 250, 62.5)
        for y in range(0, 560, 90)
    )


TIGHTS, KNEE_SOCKS, CREW_SOCKS, ANKLE_SOCKS = 560, 400, 210, 125  # mm; where each ends
LEGWEAR = {
    70001: _legwear(INK, TIGHTS),
    70002: _legwear(NAVY, TIGHTS),
    70003: _legwear("#8c8a96", TIGHTS, _ribs()),
    70004: _legwear(LEATHER, TIGHTS),
    70005: _legwear(WINE, TIGHTS),
    70006: _legwear(MUSTARD, TIGHTS, _ribs()),
    70007: _legwear(PINE, TIGHTS),
    70008: _legwear(PLUM, TIGHTS),
    70009: _legwear(CREAM, TIGHTS, _ribs()),
    70010: _legwear(INK, TIGHTS, _spots(WHITE)),
    70011: _legwear(WHITE, TIGHTS, _hoops(NAVY, range(0, 560, 36))),
    70012: _legwear(TAN, TIGHTS, _diamonds(LEATHER)),
    70013: _legwear(WHITE, TIGHTS),
    70014: _legwear(ROSE, TIGHTS, _spots(WHITE)),
    70015: _legwear(TEAL, TIGHTS),
    70016: _legwear(INK, TIGHTS, _hoops(PLUM, range(0, 560, 50), 25)),
    70017: _legwear(SAGE, TIGHTS, _diamonds(CREAM)),
    71001: _legwear(INK, KNEE_SOCKS),
    71002: _legwear("#8c8a96", KNEE_SOCKS, _diamonds(WINE)),
    71003: _legwear(CREAM, CREW_SOCKS, _ribs()),
    71004: _legwear(SCARLET, CREW_SOCKS, _spots(WHITE)),
    71011: _legwear(WHITE, CREW_SOCKS, _hoops(CORAL, (165, 185), 9)),
    71012: _legwear(SKY, ANKLE_SOCKS),
    71013: _legwear(MUSTARD, CREW_SOCKS, _hoops(WHITE, range(0, 210, 30))),
    71014: _legwear(WHITE, ANKLE_SOCKS, _hoops(ROSE, (108,), 20)),
}
