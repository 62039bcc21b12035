"""The head, and the eyes and mouth that lie on it.

An eye is a fixed patch with the iris on it, under two skin-coloured lids that carry the lashes.
Morphs move only the lids, so the iris is covered in a blink and never squashed. Features are laid
out in millimetres as seen from the front, and then dropped onto the head.
"""

from collections import namedtuple
from dataclasses import replace
from functools import cache

import numpy as np

from cast.surface import PLAIN_UV, Z, ball, grid, join, mix, oval, ramp, rgb, turn, unit

MM = 0.001
SIZE, SIZE_CENTRE = 1.08, np.array([0, 1.45, 0.01])
EYE_X, EYE_Y, MOUTH_Y = 34.5, 1464, 1408  # mm; the iris's centre, and the lips
EYE_INNER, EYE_OUTER = 17.5, 52  # mm from the nose
EYE_PICTURE = 48  # mm across the eye's pictures; a gaze offset of 0.1 moves the iris a tenth of this
FACE_PICTURE, FACE_TOP = 160, 1530  # mm across the face's pictures, and the height of their top edge

# height, half width, front, back, squareness, how far the middle of the face stands out (the nose)
SKULL = [
    (1.384, 0.001, 0.005, 0.003, 2.0, 0),
    (1.369, 0.016, 0.064, 0.044, 2.0, 0),
    (1.374, 0.027, 0.071, 0.030, 2.0, 0),
    (1.384, 0.039, 0.075, 0.002, 2.0, 0),
    (1.398, 0.052, 0.079, -0.026, 2.05, 0),
    (1.413, 0.062, 0.083, -0.048, 2.15, 0),
    (1.427, 0.067, 0.084, -0.064, 2.25, 0.002),
    (1.436, 0.070, 0.084, -0.073, 2.3, 0.0095),
    (1.449, 0.072, 0.082, -0.083, 2.4, 0.0045),
    (1.466, 0.0735, 0.080, -0.092, 2.45, 0.001),
    (1.492, 0.075, 0.081, -0.098, 2.4, 0),
    (1.520, 0.075, 0.080, -0.098, 2.2, 0),
    (1.550, 0.066, 0.068, -0.087, 2.0, 0),
    (1.574, 0.045, 0.044, -0.062, 2.0, 0),
    (1.586, 0.0, -0.008, -0.008, 2.0, 0),
]
COLUMNS = np.radians([0, 4.5, 13, 24, 37, 52, 70, 92, 130, 180])

# In mm from the iris's centre: the corners' heights, how far the lids arch from the line between
# them, and where along the eye (0 inner, 1 outer) the upper lid peaks.
Eye = namedtuple("Eye", "inner outer upper lower peak")
CLOSED = Eye(-3.5, -3, -4, 4, 0.5)
DEFAULT_EYE = 4
EYE_SHAPES = {
    1: Eye(-4, 4, 7, 7, 0.55),  # keen, or angry
    2: Eye(-2.5, -0.5, 10.5, 8, 0.5),  # round
    3: Eye(-0.5, -3.5, 8.5, 6.5, 0.4),  # gentle, or sad
    4: Eye(-2, 0.5, 9, 7.5, 0.47),
    12: Eye(-1, 1.5, 5, 7.5, 0.42),  # half-lidded
    17: Eye(-2.5, 0, 12, 9.5, 0.5),  # wide
}

# In mm: half the width, how far the corners rise, and how far the lips part.
Mouth = namedtuple("Mouth", "half_width smile gap")
SMILE = Mouth(12.5, 3.4, 0)
MOUTH_SHAPES = {13: Mouth(11, 3.4, 11), 15: Mouth(8.5, -0.6, 0)}

LASH, LOWER_LASH, CREASE = "#3b2630", "#96626a", "#dba9a0"
LIP_LINE, MOUTH_INSIDE, TONGUE = "#a85a5e", "#8c3a48", "#f08c92"


def to_size(surface):
    """The head and all on it are modelled a little small, and grow together to a seventh of her height."""
    share = ramp(surface.points[:, 1:2], 1.26, 1.37)  # long hair stays where it lies on the body
    morphs = {index: offsets * SIZE for index, offsets in surface.morphs.items()}
    return replace(surface, points=mix(surface.points, sized_point(surface.points), share), morphs=morphs)


def sized_point(point):
    return SIZE_CENTRE + (point - SIZE_CENTRE) * SIZE


def face_normal(point):
    """Nearly a cylinder's, so that the sun at any height shades the face in one clean sweep."""
    x, y, z = point
    return (x * mix(1, 0.9, ramp(z, 0.0, 0.06)), 0.012 + (y - 1.47) * mix(0.25, 1, ramp(y, 1.5, 1.56)), z + 0.015)


def face_uv(point):
    x, y, z = point / MM
    across = x if z > 0 else np.copysign(FACE_PICTURE, x)
    return np.clip((0.5 - across / FACE_PICTURE, (FACE_TOP - y) / FACE_PICTURE), 0.01, 0.99)


@cache
def _skull():
    def ring(*section, nose):
        half = [oval(angle, *section) for angle in COLUMNS]
        half[0][2] += nose
        half[1][2] += nose * 0.15
        jaw = ramp(section[0], 1.43, 1.385) * (section[1] > 0.01)  # the jaw line climbs towards the ear
        return [point + (0, jaw * 0.014 * ramp(point[2], 0.045, -0.02), 0) for point in half]

    rows = [ring(*section, nose=nose) for *section, nose in SKULL]
    return grid(rows, facing=(1, 0, 0)).paired().smoothed()


def on_face(x, y, lift):
    """The point `lift` mm off the skin, at (x, y) mm as seen from the front."""
    skull = _skull()
    first, second, third = (skull.points[skull.triangles[:, corner]] for corner in range(3))
    along, across, offset = second - first, third - first, np.array([x * MM, y * MM, 0]) - first

    def area(a, b):
        return a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0]

    whole = area(along, across) + 1e-15
    u, v = area(offset, across) / whole, area(along, offset) / whole
    inside = (u > -1e-6) & (v > -1e-6) & (u + v < 1 + 1e-6)
    z = (first[:, 2] + u * along[:, 2] + v * across[:, 2])[inside].max()
    return np.array([x * MM, y * MM, z + lift * MM * (1 + (x / 55) ** 2)])


def _patch(draw, rest, shapes, lift):
    """The sheet that `draw(rest)` lays out, with a morph for each of `shapes`."""

    def points(shape):
        return np.array([[on_face(x, y, lift) for x, y in row] for row in draw(shape)])

    # Meshed in a shape where no row has collapsed, so that it keeps every triangle.
    sheet = max(
        (grid(points(shape), facing=Z) for shape in (rest, *shapes.values())), key=lambda each: len(each.triangles)
    )
    sheet = replace(sheet, points=points(rest).reshape(-1, 3))
    for index, shape in shapes.items():
        sheet = sheet.morphed(index, points(shape).reshape(-1, 3) - sheet.points)
    return sheet


_ALONG_EYE = (1 - np.cos(np.linspace(0.0, np.pi, 11))) / 2
_EYE_XS = mix(EYE_INNER, EYE_OUTER, _ALONG_EYE)


def _lid(eye, arch, peak):
    bulge = np.abs(np.sin(np.pi * _ALONG_EYE ** (np.log(0.5) / np.log(peak)))) ** 0.58
    return np.column_stack([_EYE_XS, EYE_Y + mix(eye.inner, eye.outer, _ALONG_EYE) + arch * bulge])


def _upper_edge(eye):
    return _lid(eye, eye.upper, eye.peak)


def _lower_edge(eye):
    return _lid(eye, -eye.lower, 0.5 if eye is CLOSED else 0.54)


def _cover(edge, height):
    edge = np.vstack([edge[0] - (1.5, 0), edge, edge[-1] + (1.5, 0)])
    rim = np.column_stack([edge[:, 0], np.full(len(edge), EYE_Y + height)])
    return [edge, mix(edge, rim, 0.5), rim]


def _lashes(eye):
    edge = _upper_edge(eye)
    weight = 0.7 if eye is CLOSED else 1
    thickness = np.array([0.2, 1.2, 2.3, 3.1, 3.5, 3.8, 4.1, 4.2, 3.8, 2.4, 0.6]) * weight
    outward = np.array([-1, -0.8, -0.5, -0.3, -0.1, 0, 0.3, 0.9, 2.0, 5.0, 1.2])
    top = edge + np.column_stack([outward, thickness])
    return [edge - (0, 0.3), top]


def _flick(eye):
    """One lash that stands out of the line, near the outer corner."""
    edge = _upper_edge(eye)
    tip = edge[8] + ((3.5, -3) if eye is CLOSED else (4.4, 5.2))
    return [[edge[7] + (0, 2), edge[8] + (0, 1.2)], [tip, tip]]


def _lower_lashes(eye):
    edge = _lower_edge(eye)[4:]
    return [edge + (0, 0.1), edge - np.outer([0, 0.5, 0.8, 1.0, 1.1, 0.9, 0.3], (-0.4, 1))]


def _crease(eye):
    edge = _upper_edge(eye)[2:8] + (0, 5.6 + 0.3 * (EYE_SHAPES[DEFAULT_EYE].upper - eye.upper) * (eye is not CLOSED))
    return [edge, edge + np.outer([0, 0.6, 0.8, 0.7, 0.5, 0], (0, 1))]


def _eye_part(draw, lift, own):
    """Rests open. Morph 0 shuts it, and each of the others opens it again into its own shape."""
    part = _patch(draw, EYE_SHAPES[DEFAULT_EYE], {0: CLOSED, **EYE_SHAPES, **own}, lift)
    shut = part.morphs[0]
    return replace(part, morphs={index: offsets - shut if index else shut for index, offsets in part.morphs.items()})


def _mouth():
    across = np.linspace(-1, 1, 9)
    fullness = np.sqrt(1 - across**2)

    def line(mouth, opening, thickness=0.0):
        """`opening` runs from 0 on the upper lip to 1 on the lower."""
        parted = mouth.gap * fullness * mix(0.18, -0.82, opening)
        return np.column_stack([across * mouth.half_width, MOUTH_Y + mouth.smile * across**2 + parted + thickness])

    pen = np.array([0.25, 0.6, 0.55, 0.45, 0.4, 0.45, 0.55, 0.6, 0.25])
    bands = [
        (LIP_LINE, lambda mouth: [line(mouth, 0, pen), line(mouth, 0, -pen)], 0.9),
        ("#ffffff", lambda mouth: [line(mouth, 0), line(mouth, 0.18)], 0.7),
        (MOUTH_INSIDE, lambda mouth: [line(mouth, 0.18), line(mouth, 0.6)], 0.7),
        (TONGUE, lambda mouth: [line(mouth, 0.6), line(mouth, 1)], 0.7),
    ]
    return join(*(_patch(draw, SMILE, MOUTH_SHAPES, lift).painted(colour) for colour, draw, lift in bands))


def _ear():
    at = np.array([0.0735, 1.456, -0.008])
    ear = ball((0.0055, 0.019, 0.012), at, turn(-14, -24, -12), sides=6)
    return ear.painted(lambda point: mix(rgb("#f2c4bc"), 1, ramp(np.linalg.norm(point - at), 0.007, 0.012)))


def face(own_eyes=None):
    """Skin, lids, lashes and mouth: everything in the face's material. `own_eyes` gives {morph: Eye} more shapes."""
    own = own_eyes or {}
    lids = join(
        _eye_part(lambda eye: _cover(_upper_edge(eye), 16), 0.9, own),
        _eye_part(lambda eye: _cover(_lower_edge(eye), -15.5), 0.9, own),
    )
    strokes = (_lashes, LASH, 1.5), (_flick, LASH, 1.5), (_lower_lashes, LOWER_LASH, 1.25), (_crease, CREASE, 1.25)
    lines = join(*(_eye_part(draw, lift, own).painted(colour) for draw, colour, lift in strokes))
    front = join(join(_skull(), lids.paired()).mapped(face_uv), lines.paired(), _mouth())
    # The underside of the jaw keeps its own normals, which is what gives the chin its outline.
    true_share = ramp(front.points[:, 1:2], 1.392, 1.374) * 0.55
    normals = unit(mix(front.lit_as(face_normal).normals, front.normals, true_share))
    ears = _ear().lit_as(face_normal, 0.4).paired().mapped(PLAIN_UV)
    return join(replace(front, normals=normals), ears).skinned({"head": 1})


def eyes():
    """Both patches read the picture the same way round, so one offset turns both eyes alike."""
    rows = [[on_face(x, EYE_Y + y, 0.35) for x in _EYE_XS[[0, 2, 3, 4, 5, 6, 7, 8, 10]]] for y in (-14.5, -4, 4, 15)]

    def uv(point):
        x, y, _ = point / MM
        return 0.5 - (x - np.copysign(EYE_X, x)) / EYE_PICTURE, 0.5 - (y - EYE_Y) / EYE_PICTURE

    return grid(rows, facing=Z).paired().mapped(uv).lit_as(face_normal).skinned({"head": 1})
