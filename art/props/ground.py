"""What people walk on. All of it is centred and lies at y = 0, give or take the millimetres that
keep one surface above another: lawn, then path, then paving, then rug. Only `floor` and `steps`
collide."""

from math import sin
from random import Random

import numpy as np

from kit import Mesh, box, darker, grid, join, lathe, lighter, loft, mix, spline, sweep
from kit.ground_shade import GROUND
from kit.level import ramp, solid
from kit.space import unit

LAWN_Y, PATH_Y, JOINT_Y, RUG_Y = -0.03, -0.018, -0.008, 0.006  # m
PAVING = "#e3d5c0"
COVER_GAP = 0.05  # m; the most by which ground may lie over what it hides, as with layers of it, not raised floors
UP = (0, 1, 0)


def as_ground(mesh):
    """Marks a mesh as ground, which takes the soft shade of whatever stands on it."""
    return mesh.material(GROUND)


def floor(width, depth):
    """The collider under level ground."""
    return solid((width, 1, depth), (0, -1, 0))


def uncovered(mesh, *above):
    """The mesh without the triangles that lie wholly within a filled rectangle of the ground in `above` (nested lists
    of meshes, as a level has them), which would only be drawn to be hidden. A patch counts, and so does the bed of
    paving; a rectangle must lie a little higher than what it hides, and not so high that one could see under it."""
    rectangles = np.array(list(_rectangles(above))).reshape(-1, 5)
    corners = mesh.points[mesh.triangles]
    low, high = corners.min(axis=1), corners.max(axis=1)
    hidden = (
        (low[:, None, 0] >= rectangles[:, 0])
        & (low[:, None, 2] >= rectangles[:, 1])
        & (high[:, None, 0] <= rectangles[:, 2])
        & (high[:, None, 2] <= rectangles[:, 3])
        & (high[:, None, 1] < rectangles[:, 4])
        & (low[:, None, 1] > rectangles[:, 4] - COVER_GAP)
    ).any(axis=1)
    return mesh.subset(~hidden)


def _rectangles(things):
    """(left, near, right, far, y) of each level of flat ground in the meshes that fills its bounds."""
    if isinstance(things, Mesh):
        is_ground = np.array([material == GROUND for material in things.materials])[things.slots]
        corners = things.points[things.triangles][is_ground]
        heights = corners[:, :, 1]
        areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])[:, 1] / 2
        flat = (np.ptp(heights, axis=1) < 1e-6) & (areas > 0)  # and facing up
        for y in np.unique(heights[flat, 0]):
            chosen = flat & (heights[:, 0] == y)
            points = corners[chosen].reshape(-1, 3)
            (left, _, near), (right, _, far) = points.min(axis=0), points.max(axis=0)
            points = {(x, z) for x, _, z in points.tolist()}
            is_filled = np.isclose(areas[chosen].sum(), (right - left) * (far - near), rtol=1e-6)
            if is_filled and {(left, near), (left, far), (right, near), (right, far)} <= points:
                yield left, near, right, far, y
    elif isinstance(things, (list, tuple)):
        for each in things:
            yield from _rectangles(each)


def meadow_colour(x, _, z):
    """Grass, with lighter and darker drifts."""
    drift = sin(x * 0.31 + 2 * sin(z * 0.17)) * sin(z * 0.27 + 1.7 * sin(x * 0.13)) + 0.4 * sin(x * 0.9 + z * 1.3)
    return mix("grass", "lime" if drift > 0 else "leaf", min(abs(drift) * 0.45, 1))


def lawn(width, depth):
    return as_ground(grid(width, depth, cell=2.5).paint(meadow_colour).move(y=LAWN_Y))


def patch(left, near, right, far, colour, y=0):
    """A flat rectangle between two corners."""
    corners = [(left, y, near), (left, y, far), (right, y, far), (right, y, near)]
    return as_ground(Mesh(corners, [(0, 1, 2, 3)], colour, normals=[UP] * 4))


def paving(
    width, depth, colour=PAVING, slab=(0.9, 0.6), *, joint=0.025, stagger=0.5, second=None, variety=0.07, seed=0
):
    """Slabs in rows along X, each a shade of its own; with a `second` colour, a chequer."""
    random = Random(seed)
    rows, columns = max(1, round(depth / slab[1])), max(1, round(width / slab[0]))
    slabs = []
    def edge(row):
        return row * depth / rows - depth / 2

    for row in range(rows):
        cuts = np.unique(np.clip((np.arange(columns + 2) - row * stagger % 1) / columns, 0, 1)) * width - width / 2
        for column, (left, right) in enumerate(zip(cuts, cuts[1:])):
            base = second if second and (row + column) % 2 else colour
            shade = random.choice(
                [lighter(base, random.uniform(0, variety * 2.5)), darker(base, random.uniform(0, variety))]
            )
            slabs.append((row, left, right, shade))
    if not joint:
        return as_ground(_butted(slabs, rows, depth))
    return join(
        patch(-width / 2, -depth / 2, width / 2, depth / 2, darker(colour, 0.2), JOINT_Y),
        (
            patch(left + joint / 2, edge(row) + joint / 2, right - joint / 2, edge(row + 1) - joint / 2, shade)
            for row, left, right, shade in slabs
        ),
    )


def _butted(slabs, rows, depth):
    """Slabs without joints need no sheet beneath them as long as they leave no crack for the ground below to show
    through, so each takes the corners of the rows on either side along its edges."""
    chains = [sorted({x for each, *span, _ in slabs if each == row for x in span}) for row in range(rows)]
    pieces = []
    for row, left, right, shade in slabs:
        below, above = (chains[each] if 0 <= each < rows else [] for each in (row - 1, row + 1))
        edges = ((row + end) * depth / rows - depth / 2 for end in (0, 1))
        lower, upper = ([left, *(x for x in chain if left < x < right), right] for chain in (below, above))
        pieces.append(_band(lower, upper, *edges, shade))
    return join(pieces)


def _band(lower, upper, near, far, colour):
    """Flat ground from `near` to `far` in Z, with corners along its near edge at the X of `lower` and along its far
    edge at those of `upper`; both run from the same left to the same right."""
    points = [(x, 0, near) for x in lower] + [(x, 0, far) for x in upper]
    faces, low, high = [], 0, 0
    while low < len(lower) - 1 or high < len(upper) - 1:
        if high < len(upper) - 1 and (low == len(lower) - 1 or upper[high + 1] <= lower[low + 1]):
            faces.append((low, len(lower) + high, len(lower) + high + 1))
            high += 1
        else:
            faces.append((low, len(lower) + high, low + 1))
            low += 1
    return Mesh(points, faces, colour, normals=[UP] * len(points))


def planks(width, depth, colour="oak", board=0.2):
    """Floorboards that run along X."""
    return paving(width, depth, colour, (2.2, board), joint=0.012, stagger=0.37)


def round_paving(radius, colour=PAVING, accent="terracotta", *, inner=0, course=0.6):
    """Rings of slabs with a border; it lies a little above `paving`."""
    random, slabs = Random(1), []
    radii = np.linspace(inner, radius, max(2, round((radius - inner) / course) + 1))
    for near, far in zip(radii, radii[1:]):
        count = max(6, round(far * 4.2 / course))
        gap, base = 0.7 / far, accent if far == radius else colour
        slabs += [
            lathe(
                [(far - 0.012, 0), (near + 0.012, 0)],
                darker(base, random.uniform(0, 0.09)),
                1,
                start=360 * i / count + gap,
                end=360 * (i + 1) / count - gap,
            )
            for i in range(count)
        ]
    return as_ground(join(lathe([(radius, 0.004), (inner, 0.004)], darker(colour, 0.2), 32), join(slabs).move(y=0.009)))


def path(points, width, colour="sand", *, kerbs="stone"):
    """A winding way through (x, z) points, paler along its middle. `kerbs` is a colour or None."""
    middle = np.insert(spline(points, 5), 1, PATH_Y, axis=1)
    across = np.cross(unit(np.gradient(middle, axis=0)), UP) * width / 2
    halves = [loft([middle + across * near, middle + across * far], closed=False) for near, far in ((0, -1), (1, 0))]
    edge, crown = darker(colour, 0.07), lighter(colour, 0.15)
    way = join(
        half.replace(colours=half.paint(lambda *point: crown if _lies_on(middle, point) else edge).colours)
        for half in halves
    )
    way = way if way.normals[0, 1] > 0 else way.inside_out()
    edging = (
        [
            sweep(middle + across * side, 0.08, kerbs, section=[(-1, 0), (-0.6, 0.7), (0.6, 0.7), (1, 0)], up=UP)
            for side in (-1, 1)
        ]
        if kerbs
        else None
    )
    return join(as_ground(way), edging)


def _lies_on(line, point):
    return np.isclose(line, point).all(axis=1).any()


def kerb(length, colour="stone"):
    """For `along` and `through`. It is low enough to walk over, so it has no collider."""
    count, random = max(1, round(length / 1.6)), Random(round(length * 10))
    return join(
        box((length / count - 0.02, 0.09, 0.18), lighter(colour, random.uniform(0.1, 0.4))).move(
            (i + 0.5) * length / count - length / 2, -0.04
        )
        for i in range(count)
    )


def stepping_stones(points, spacing=0.75, colour="stone"):
    line, random = spline(points, 12), Random(len(points))
    travelled = np.append(0, np.linalg.norm(np.diff(line, axis=0), axis=1).cumsum())
    stone = lathe([(0.3, -0.04), (0.26, 0.005), (0, 0.005)], sides=7)
    return join(
        stone.paint(lighter(colour, random.uniform(0.1, 0.45)))
        .scale(1.15, 1, 0.9)
        .turn(y=random.uniform(0, 180))
        .move(np.interp(distance, travelled, line[:, 0]), 0, np.interp(distance, travelled, line[:, 1]))
        for distance in np.arange(0, travelled[-1], spacing)
    )


def steps(width, run, rise, colour="stone"):
    """A flight that starts at the origin and climbs towards +Z. It collides as a ramp."""
    count = max(1, round(rise / 0.15))
    tread = run / count
    return [
        ramp(width, run, rise),
        *(
            box((width, rise * (i + 1) / count, tread), lighter(colour, 0.2 + 0.12 * (i % 2)), bevel=0.02).move(
                z=(i + 1) * tread
            )
            for i in range(count)
        ),
    ]


def round_rug(radius, *colours):
    """Rings of the colours, from the edge inward. Two radii make it oval."""
    rings = [(1 - i / len(colours) * 0.8, 0, colour) for i, colour in enumerate(colours)]
    width, depth = np.broadcast_to(radius, 2)
    return as_ground(lathe([*rings, (0, 0)], colours[0], 32).scale(width, 1, depth).move(y=RUG_Y))


def striped_rug(width, depth, *colours, stripe=0.2):
    cuts = np.linspace(-width / 2, width / 2, round(width / stripe) + 1)
    return join(
        patch(left, -depth / 2, right, depth / 2, colours[i % len(colours)], RUG_Y)
        for i, (left, right) in enumerate(zip(cuts, cuts[1:]))
    )
