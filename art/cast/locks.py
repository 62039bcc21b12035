"""What hair is made of: a cap, locks that lie on the head, and tails, braids and buns that leave it.

Hair is modelled where it sits on the resting body. On the head, `azimuth` is degrees from the nose
towards her right, and `reach` is how far from the crown: degrees down to the widest line at 90,
and steps of the same length below it.
"""

from dataclasses import replace

import numpy as np

from cast import skeleton
from cast.figure import blend, chain
from cast.surface import X, Y, Z, ball, frames, grid, join, look_up, mix, oval, ramp, spline, tube, unit

ORIGIN = np.add(skeleton.HEAD, (0, 0.09, 0.045))  # where the game hangs a hair model
CENTRE = np.array([0, 1.49, -0.009])
RADII = np.array([0.087, 0.109, 0.1])
STEP = 0.0018  # m of height for one unit of reach below the widest line
ROOT = "bone_hroot"
STRIPS = 4  # variants of a lock, side by side in the picture
PICTURE_REACH = 400

# How hair falls below the widest line: height, half width, front, back.
_WIDEST = (CENTRE[1], RADII[0], CENTRE[2] + RADII[2], CENTRE[2] - RADII[2])
CLOSE = [
    (1.38, 0.04, 0.06, -0.052),
    (1.40, 0.052, 0.07, -0.06),
    (1.43, 0.069, 0.082, -0.083),
    (1.46, 0.080, 0.089, -0.102),
    _WIDEST,
]
BOB = [
    (1.355, 0.062, 0.062, -0.080),
    (1.38, 0.079, 0.076, -0.098),
    (1.41, 0.091, 0.085, -0.110),
    (1.45, 0.092, 0.090, -0.113),
    _WIDEST,
]
FLICKED = [
    (1.35, 0.116, 0.085, -0.136),
    (1.375, 0.092, 0.078, -0.11),
    (1.41, 0.084, 0.082, -0.104),
    (1.45, 0.087, 0.089, -0.11),
    _WIDEST,
]
LONG = [
    (0.98, 0.062, -0.078, -0.108),
    (1.08, 0.092, -0.084, -0.122),
    (1.17, 0.108, -0.092, -0.136),
    (1.26, 0.100, -0.087, -0.135),
    (1.33, 0.083, -0.045, -0.121),
    (1.39, 0.084, 0.022, -0.113),
    (1.45, 0.089, 0.075, -0.113),
    _WIDEST,
]
HAIRLINE = [
    (0, 1.552),
    (30, 1.548),
    (55, 1.525),
    (72, 1.48),
    (90, 1.478),
    (108, 1.462),
    (130, 1.42),
    (155, 1.408),
    (180, 1.405),
]


def reach_at(y):
    above = (y - CENTRE[1]) / RADII[1]
    return np.degrees(np.arccos(min(above, 1))) if above > 0 else 90 + (CENTRE[1] - y) / STEP


def hair_normal(point):
    """A ball above the ears and a column below: one soft form for the whole head of hair."""
    x, y, z = point - CENTRE
    return unit((x, max(y, 0) + 0.01, z))


def on_head(azimuth, reach, lift=0.0, fall=CLOSE):
    around, down = np.radians(azimuth), np.radians(reach)
    if reach <= 90:
        girth = np.sin(down) ** 0.88  # fuller than a ball, which would look like an egg
        return CENTRE + (RADII + lift) * (np.sin(around) * girth, np.cos(down), np.cos(around) * girth)
    y = CENTRE[1] - (reach - 90) * STEP
    half_width, front, back = np.mean(
        [look_up(fall, min(y + nearby, CENTRE[1])) for nearby in (-0.008, 0, 0.008)], axis=0
    )
    return oval(around, y, half_width + lift, front + lift, back - lift)


def _uv(strip, across, reach):
    return (strip % STRIPS + mix(0.03, 0.97, across)) / STRIPS, min(reach / PICTURE_REACH, 0.97)


def _strand(sections, reaches, strip, lying=0):
    """A lock from its (left, ridge, right) sections. A flat underside closes it, after the first `lying` of them."""
    uvs = [[_uv(strip, across, reach) for across in (0, 0.5, 1, 0)] for reach in reaches]
    strand = grid([[*section, section[0]] for section in sections], uvs=uvs)
    rows, columns = np.divmod(strand.triangles, 4)
    hidden = (columns.max(axis=1) == 3) & (rows.max(axis=1) < lying)
    return replace(strand, triangles=strand.triangles[~hidden])


def cap():
    """The dark ground that hides the scalp between the locks."""
    edge = [(azimuth, reach_at(y)) for azimuth, y in HAIRLINE]
    rows = [[on_head(azimuth, reach * share) for azimuth, reach in edge] for share in (0, 0.2, 0.45, 0.72, 1)]
    rows.append([mix(point, CENTRE, 0.18) for point in rows[-1]])
    half = grid(rows, facing=X).mapped(_uv(0, 0.5, 20)).painted("#d0c8d0")
    return half.paired().lit_as(hair_normal).skinned({ROOT: 1})


def lock(root, tip, end_y, width, fall=CLOSE, lift=0.003, start=2, point=38, wave=0.0, hook=0.0):
    """A lock that starts at the azimuth `root` and ends at `tip`, `width` degrees wide.

    It narrows over its last `point` of reach, where it also bends aside by `hook` degrees. `wave`
    is how far long hair ripples, in degrees.
    """
    end = reach_at(end_y)
    stops = [
        reach
        for reach in (15, 29, 44, 59, 75, 92, 114, 140, 172, 208, 245, 285, 325)
        if start + 8 < reach < end - point * 0.7 - 5
    ]
    reaches = [start, *stops, end - point * 0.7, end - point * 0.42, end - point * 0.19, end]
    sections = []
    for reach in reaches:
        along = (reach - start) / (end - start)
        azimuth = mix(root, tip, along**1.25) + wave * np.sin(reach / 23) * ramp(reach, 100, 170)
        fullness = np.sin(np.pi / 2 * min((end - reach) / point, 1)) ** 0.9
        azimuth += hook * max(1 - (end - reach) / point, 0) ** 2
        rise = lift * ramp(reach, start - 8, start + 22)
        ridge = rise + (0.002 + width * 0.00017) * fullness * mix(0.4, 1, ramp(reach, start, start + 30))
        half = width / 2 * fullness
        sections.append(
            [on_head(azimuth + side * half, reach, ridge if side == 0 else rise, fall) for side in (-1, 0, 1)]
        )
    lying = len(reaches) if fall is CLOSE and abs(tip) > 95 else sum(reach < 80 for reach in reaches)
    return _strand(sections, reaches, int(abs(tip) * 0.37 + end), lying).lit_as(hair_normal, 0.6)


def loose_lock(through, width, facing=Z, rings=8, strip=0, first_reach=30):
    """A lock along its own path, widest (`width`, m) a little before its middle."""
    path = spline(through, rings)
    shares = np.linspace(0, 1, rings)
    halves = width / 2 * np.interp(shares, (0, 0.2, 0.45, 0.8, 1), (0.45, 0.88, 1, 0.66, 0))
    sections = [
        [point - sideways * half, point + outward * half * 0.6, point + sideways * half]
        for point, half, (sideways, outward) in zip(path, halves, frames(path, facing))
    ]
    length = np.linalg.norm(np.diff(path, axis=0), axis=1).sum()
    return _strand(sections, first_reach + shares * length / STEP, strip)


def tail(through, radius, count=5, twist=0.0, rings=9):
    """Gathered hair: a core, and locks round it that swell and then part at different lengths."""
    path = spline(through, rings)
    axes = list(frames(path, np.cross(X, path[1] - path[0]) + 1e-4 * Z))
    swell = radius * np.interp(np.linspace(0, 1, rings), (0, 0.15, 0.4, 0.75, 1), (0.22, 0.45, 0.85, 0.7, 0.5))
    locks = [tube(path[:-1], swell[:-1] * np.linspace(1.1, 0.5, rings - 1), sides=3).mapped(_uv(0, 0.1, 20))]
    for index in range(count):
        angles = 2 * np.pi * (index / count + twist * np.linspace(0, 1, rings))
        spokes = [
            np.cos(angle) * outward + np.sin(angle) * sideways for angle, (sideways, outward) in zip(angles, axes)
        ]
        course = (path + np.array(spokes) * swell[:, None])[: rings - index % 2]
        locks.append(loose_lock(course, radius * 7 / count, spokes[0], len(course), index))
    return join(*locks)


def braid(through, radius, plaits):
    """Lobes that lean left and right in turn, then a band and a tuft."""
    path = spline(through, plaits + 3)
    pieces = []
    for index, (sideways, outward) in enumerate(list(frames(path, -Z))[:plaits]):
        size, side = radius * mix(1, 0.68, index / plaits), (-1) ** index
        start, end = path[index] + sideways * side * size * 0.75, path[index + 2] - sideways * side * size * 0.2
        course = [mix(start, end, share) for share in (-0.15, 0.2, 0.65, 1.05)]
        lobe = tube(course, np.array([0.1, 0.8, 0.75, 0.1]) * size, sides=4, facing=outward)
        pieces.append(_combed(lobe, 4, index, 34, 85))
    end, heading = path[-2], unit(path[-1] - path[-2])
    tuft = tube(
        [end + heading * distance for distance in (-0.02, 0.004, 0.03, 0.07)],
        np.array([0.4, 0.35, 0.72, 0.02]) * radius,
        sides=5,
    )
    return join(*pieces, _combed(tuft, 5, 1, 100, 160), band(end, heading, radius * 0.55))


def _combed(form, sides, strip, first_reach, last_reach):
    """Runs the picture's strands along a tube or a ball, from its first ring to its last."""
    reaches = np.linspace(first_reach, last_reach, len(form.points) // (sides + 1))
    uvs = iter([_uv(strip, abs(column % 4 - 2) / 2, reach) for reach in reaches for column in range(sides + 1)])
    return form.mapped(lambda _: next(uvs))


def bun(at, radius, width=1.0):
    """`width` draws it out across the head, as a chignon is wound."""
    outward = unit(np.subtract(at, CENTRE))
    sideways = unit(np.cross(outward, Z + 0.3 * Y))
    axes = np.column_stack([sideways, outward, np.cross(sideways, outward)])
    coil = ball((radius * width, radius * 0.85, radius), at, axes, sides=8)
    return join(_combed(coil, 8, 2, 20, 110), band(at - outward * radius * 0.62, outward, radius * 0.85))


def band(at, heading, radius):
    course = [np.add(at, unit(heading) * distance) for distance in (-0.007, -0.004, 0.004, 0.007)]
    return (
        tube(course, np.array([0.6, 1, 1, 0.6]) * radius, sides=6, facing=X + 0.1 * Z)
        .mapped(_uv(0, 0.5, 20))
        .painted("#6a6068")
    )


def swaying(bone, share, start_y, end_y):
    """Weights that give `bone` up to `share` of a point, between two heights."""
    return lambda point: blend({ROOT: 1}, {bone: 1}, share * ramp(point[1], start_y, end_y))


def hanging(bones):
    """Weights down a chain of bones, by height."""
    joints = [(bone.name, bone.position[1] + 0.02, bone.position[1] - 0.05) for bone in bones]
    return lambda point: chain(point[1], ROOT, *joints)


def _strip(index):
    """Dark edges part the locks, and two strands run down each."""
    strands = "".join(
        f"M{x} {top}l2.2 60l-2.2 190l-1.2-190z" for x, top in ((27 + index * 4, 62), (72 - index * 3, 78))
    )
    return f"""<g transform="translate({index * 100})"><rect width="100" height="400" fill="url(#edges)"/>
        <path d="{strands}" fill="#40384a" opacity=".3"/></g>"""


def _gleam():
    """Slivers that join into a band round the head. A layer of its own, so that it is never tinted."""
    slivers = [(20 * at + 10, 54 + at * 7 % 3, 2.5 + at * 5 % 7 * 0.7) for at in range(5 * STRIPS)]
    return "".join(
        f"M{x - 11} {y - 1}l11 {-height}l11 {height}v2l-11 {height}l-11 {-height}z" for x, y, height in slivers
    )


_SVG = f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="1024" viewBox="0 0 400 {PICTURE_REACH}" preserveAspectRatio="none">'
GLEAM = f"""{_SVG}<rect width="400" height="400" fill="#fff4ec" opacity=".07"/><path d="{_gleam()}" fill="#fff4ec" opacity=".26"/></svg>"""
PICTURE = f"""{_SVG}
    <linearGradient id="length" x2="0" y2="1"><stop stop-color="#7c7a80"/><stop offset=".13" stop-color="#8e8e90"/>
    <stop offset=".3" stop-color="#807e88"/><stop offset=".8" stop-color="#949294"/></linearGradient>
    <linearGradient id="edges"><stop stop-color="#40384a" stop-opacity=".55"/><stop offset=".16" stop-color="#40384a" stop-opacity="0"/>
    <stop offset=".84" stop-color="#40384a" stop-opacity="0"/><stop offset="1" stop-color="#40384a" stop-opacity=".55"/></linearGradient>
    <rect width="400" height="400" fill="url(#length)"/>{"".join(_strip(index) for index in range(STRIPS))}</svg>"""
