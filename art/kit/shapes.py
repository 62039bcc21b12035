"""The solids that models are made of.

Boxes, cylinders, cones and capsules stand on the origin; spheres and tori are centred on it.
"""

import numpy as np

from kit.mesh import CREASE, Mesh
from kit.paths import arc, circle, signed_area
from kit.space import aim, triple, unit

WHITE = "#ffffff"


def _quads(rows, columns):
    return [(i, i + 1, i + columns + 1, i + columns)
            for row in range(rows - 1) for i in range(row * columns, (row + 1) * columns - 1)]


def _outward(mesh):
    a, b, c = (mesh.points - mesh.points.mean(axis=0))[mesh.triangles].transpose(1, 0, 2)
    return mesh if (np.cross(a, b) * c).sum() >= -1e-15 else mesh.inside_out()


def loft(rings, colour=WHITE, *, closed=True, caps=True, smooth=CREASE):
    """A skin over rings with equally many 3D points, facing outward. U runs round and V along.

    With `closed=False` the rings are open rows, and the sheet faces cross(along a row, to the next).
    """
    rings = np.asarray(rings, float)
    if closed:
        rings = np.concatenate([rings, rings[:, :1]], axis=1)
    rows, columns = rings.shape[:2]
    faces = _quads(rows, columns)
    if closed and caps:
        faces += [range(columns - 2, -1, -1), range((rows - 1) * columns, rows * columns - 1)]
    uvs = [(u, v) for v in np.linspace(0, 1, rows) for u in np.linspace(0, 1, columns)]
    mesh = Mesh(rings, faces, colour, smooth=smooth, uvs=uvs)
    return _outward(mesh) if closed else mesh


def lathe(profile, colour=WHITE, sides=12, *, smooth=CREASE, start=0, end=360):
    """(radius, y) points spun round Y. Go out along the bottom, up the outside and down the inside.

    A radius of 0 closes an end. A third item in a point is the colour from there on. Angles run
    from +Z towards +X.
    """
    directions = arc(1, start, end, sides)
    rings = [[(radius * sin, y, radius * cos) for cos, sin in directions] for radius, y, *_ in profile]
    points, colours, uvs = [], [], []
    for row, (point, ring) in enumerate(zip(profile, rings)):
        for colour in dict.fromkeys([colour, *point[2:]]):  # a new colour repeats the ring: a crisp edge
            points += ring
            colours += [colour] * len(ring)
            uvs += [(1 - i / sides, row / (len(profile) - 1)) for i in range(sides + 1)]
    faces = _quads(len(points) // (sides + 1), sides + 1)
    return Mesh(points, faces, colours, smooth=smooth, uvs=uvs)


def box(size, colour=WHITE, bevel=0, steps=1):
    """12 triangles; with a `bevel` 44, shaded as if round; with `steps=2` a rounder 108."""
    half = triple(size) / 2
    if bevel <= 0:
        signs = np.array([(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)])
        sides = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        return Mesh(signs * half, sides, colour).move(y=half[1])
    bevel = min(bevel, half.min())
    quarters = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    around = [(z, x, *quarter) for i, quarter in enumerate(quarters) for z, x in arc(1, 90 * i, 90 * i + 90, steps)]
    upward = [(out, y, side) for side, low in ((-1, -90), (1, 0)) for out, y in arc(1, low, low + 90, steps)]
    rows = [[((out * x, y, out * z), (side_x, side_y, side_z)) for z, x, side_z, side_x in around + around[:1]]
            for out, y, side_y in upward]
    normals, signs = np.reshape(rows, (-1, 2, 3)).transpose(1, 0, 2)
    columns = len(around) + 1
    corners = np.arange(4) * (steps + 1)
    faces = _quads(len(rows), columns) + [corners[::-1], corners + (len(rows) - 1) * columns]
    return Mesh(signs * (half - bevel) + normals * bevel, faces, colour, normals=normals).move(y=half[1])


def cylinder(radius, height, colour=WHITE, sides=12, *, top=None, bevel=0, caps=True):
    """`top` is the radius at the top, if that differs."""
    top = radius if top is None else top
    wall = [(radius, 0), (top, height)]
    if bevel:
        wall = [(radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height)]
    profile = [(0, 0), *wall, (0, height)] if caps else wall
    return lathe(profile, colour, sides, smooth=CREASE if sides > 7 else 75)


def cone(radius, height, colour=WHITE, sides=10):
    return cylinder(radius, height, colour, sides, top=0)


def disc(radius, colour=WHITE, sides=12):
    """Flat and facing up."""
    return lathe([(radius, 0), (0, 0)], colour, sides)


def sphere(radius, colour=WHITE, sides=10, rings=None):
    """Three radii make an ellipsoid."""
    return lathe(arc(1, -90, 90, rings or max(3, round(sides * 0.6))), colour, sides, smooth=180).scale(radius)


def capsule(radius, height, colour=WHITE, sides=10):
    ends = [arc(radius, -90, 0, 3, (0, radius)), arc(radius, 0, 90, 3, (0, height - radius))]
    return lathe(np.vstack(ends), colour, sides, smooth=180)


def torus(radius, thickness, colour=WHITE, sides=14, tube_sides=6, *, start=0, end=360):
    """Lying flat. `radius` reaches the middle of the tube and `thickness` is the tube's radius."""
    return lathe(arc(thickness, -180, 180, tube_sides, (radius, 0)), colour, sides, smooth=180, start=start, end=end)


def sweep(path, radius, colour=WHITE, sides=6, *, section=None, up=(0, 0, 1), loop=False, caps=True, smooth=75):
    """A tube along 3D points (2D points lie in the XY plane).

    `radius` is one number or several, spread along the path. `section` is a 2D outline in place of
    the unit circle, scaled by the radius, whose Y starts out towards `up`.
    """
    path = np.array([(*point, 0)[:3] for point in path], float)
    section = circle(1, sides) if section is None else np.asarray(section, float)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radius)), np.ravel(radius))
    padded = np.vstack([path[-1], path, path[0]] if loop else [path[0], path, path[-1]])
    legs = unit(np.diff(padded, axis=0))
    rings = []
    for point, tangent, size in zip(path, legs[:-1] + legs[1:], radii):
        across, _, up = aim(tangent, up).T
        rings.append(point + size * section @ [across, up])
    return loft(rings + rings[:1] if loop else rings, colour, caps=caps and not loop, smooth=smooth)


def rod(start, end, radius, colour=WHITE, sides=6):
    """A straight bar between two points; two radii taper it."""
    return sweep([start, end], radius, colour, sides)


def extrude(outline, depth, colour=WHITE, *, bevel=0, plane="xy", smooth=CREASE):
    """A slab with a 2D outline, which may be concave.

    In the plane "xy" it is centred on z = 0 and in "zy" on x = 0; in "xz" it stands on y = 0.
    """
    outline = np.asarray(outline, float)
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    inward = edges[:, ::-1] * (-1, 1) * np.sign(signed_area(outline))
    bisectors = unit(inward + np.roll(inward, 1, axis=0))
    mitres = bisectors / np.maximum((bisectors * inward).sum(axis=1, keepdims=True), 0.5)
    layers = [(bevel, 0), (0, bevel), (0, depth - bevel), (bevel, depth)] if bevel else [(0, 0), (0, depth)]
    place = {"xy": lambda a, b, level: (a, b, level - depth / 2),
             "zy": lambda a, b, level: (level - depth / 2, b, a),
             "xz": lambda a, b, level: (a, level, b)}[plane]
    rings = [[place(a, b, level) for a, b in outline + mitres * inset] for inset, level in layers]
    return loft(rings, colour, smooth=min(smooth, 40) if bevel else smooth)


def quad(width, height, texture=None, colour=WHITE, *, uv=(0, 0, 1, 1), **description):
    """An upright, centred picture that reads properly from +Z. `uv` is left, bottom, right, top."""
    x, y = width / 2, height / 2
    left, bottom, right, top = uv
    mesh = Mesh([(x, -y, 0), (x, y, 0), (-x, y, 0), (-x, -y, 0)], [(0, 1, 2, 3)], colour,
                uvs=[(left, bottom), (left, top), (right, top), (right, bottom)])
    return mesh.material(texture or "palette", texture=texture, **description)


def grid(width, depth, colour=WHITE, cell=1.0):
    """A centred floor facing up, with enough points to carry shading or to be warped."""
    xs, zs = (np.linspace(-size / 2, size / 2, max(1, round(size / cell)) + 1) for size in (width, depth))
    return loft([[(x, 0, z) for z in zs] for x in xs], colour, closed=False).map_uv(
        lambda x, y, z: (x / width + 0.5, z / depth + 0.5))
