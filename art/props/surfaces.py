"""The materials that levels share, and the pale patterns that give walls and roofs their grain."""

from random import Random

import numpy as np

from kit import Material, mix, picture, quad, svg

FOLIAGE = Material("foliage", wind=0.03)
GLOW = Material("glow", emission=0.85)
GLASS = Material("glass", blend="alpha", emission=0.4)
WATER = Material("water", shader="water")
CLEAR_WATER = Material("clear_water", shader="water", blend="alpha")  # for water that shows what swims or lies in it

TILE = 256  # pixels along a pattern's side
REPEATS = {
    "brick": 1.3,
    "stone": 2.4,
    "shingle": 1.6,
    "boards": 1.4,
    "panels": 1.0,
    "tiles": 0.8,
    "sprigs": 0.7,
    "gingham": 0.36,
    "leaves": 1.1,
    "windows": 6.0,
}  # m to one repeat of each pattern


def patterned(mesh, pattern, size=None):
    """The mesh under a pattern of `REPEATS`, which darkens its colours a little. Rows lie level."""
    normals, points = mesh.normals, mesh.points
    is_level = np.abs(normals[:, 1]) > 0.97
    across = np.where(~is_level & (np.abs(normals[:, 0]) > np.abs(normals[:, 2])), points[:, 2], points[:, 0])
    upward = np.where(is_level, points[:, 2], points[:, 1] / np.sqrt(np.maximum(1 - normals[:, 1] ** 2, 0.05)))
    uvs = np.column_stack([across, upward]) / (size or REPEATS[pattern])
    return mesh.replace(uvs=uvs).material(pattern, texture=f"props/patterns/{pattern}")


def netting(width, height, colour, mesh_size):
    """A see-through net that stands on the origin and runs along X."""
    net = quad(width, height, colour=colour, uv=(0, 0, width / mesh_size, height / mesh_size)).move(y=height / 2)
    return net.material("net", texture="props/patterns/net", blend="alpha", two_sided=True)


def _shade(amount):
    return mix("#ffffff", "#5a4660", amount)


def _tile(background, *elements):
    return svg(TILE, TILE, f'<rect width="{TILE}" height="{TILE}" fill="{_shade(background)}"/>', *elements)


def _courses(columns, rows, *, joint, radius, variety, stagger=0.5, mortar=0.3):
    """Rows of rounded blocks, each a slightly different shade."""
    width, height, random = TILE / columns, TILE / rows, Random(columns)
    shades = [[random.uniform(0, variety) for _ in range(columns)] for _ in range(rows)]
    return _tile(
        mortar,
        *(
            f'<rect x="{(column + row % 2 * stagger) * width + joint / 2}" y="{row * height + joint / 2}" rx="{radius}" '
            f'width="{width - joint}" height="{height - joint}" fill="{_shade(shades[row][column])}"/>'
            for row in range(rows)
            for column in range(-1, columns)
        ),
    )


@picture("props/patterns/brick")
def brick():
    return _courses(4, 10, joint=3, radius=3, variety=0.16)


@picture("props/patterns/stone")
def stone():
    return _courses(4, 8, joint=3, radius=8, variety=0.16, stagger=0.38)


@picture("props/patterns/tiles")
def tiles():
    return _courses(4, 8, joint=2.5, radius=4, variety=0.05, mortar=0.2)


@picture("props/patterns/shingle")
def shingle():
    random = Random(2)
    shades = [[random.uniform(0, 0.17) for _ in range(6)] for _ in range(6)]
    size = TILE / 6
    return _tile(
        0.3,
        *(
            f'<rect x="{(column + row % 2 / 2) * size}" y="{(row - 0.6) * size}" width="{size}" height="{size * 1.6}" '
            f'rx="15" fill="{_shade(shades[row % 6][column])}" stroke="{_shade(0.38)}" stroke-width="2.5"/>'
            for row in range(6, -2, -1)
            for column in range(-1, 6)
        ),
    )


@picture("props/patterns/boards")
def boards():
    random = Random(3)
    return _tile(
        0.26,
        *(
            f'<rect y="{y + 3}" width="{TILE}" height="29" fill="{_shade(random.uniform(0, 0.06))}"/>'
            for y in range(0, TILE, 32)
        ),
    )


@picture("props/patterns/panels")
def panels():
    random = Random(4)
    return _tile(
        0.2,
        *(
            f'<rect x="{x + 2}" width="30" height="{TILE}" fill="{_shade(random.uniform(0, 0.04))}"/>'
            for x in range(0, TILE, 32)
        ),
    )


@picture("props/patterns/gingham")
def gingham():
    return _tile(
        0,
        *(
            f'<rect {side}="{place}" {extent}="64" {length}="{TILE}" fill="{_shade(1)}" opacity="0.12"/>'
            for place in (0, 128)
            for side, extent, length in (("x", "width", "height"), ("y", "height", "width"))
        ),
    )


@picture("props/patterns/sprigs")
def sprigs():
    leaves = "".join(
        f'<ellipse cy="-9" rx="3.4" ry="7" fill="#c3d6b6" transform="rotate({angle})"/>' for angle in (-48, 48)
    )
    sprig = f'<path d="M0 7V-14" stroke="#c3d6b6" stroke-width="2"/>{leaves}<circle cy="-18" r="5" fill="#f6c3bd"/>'
    stripes = (f'<rect x="{x}" width="5" height="{TILE}" fill="#f6f0ea"/>' for x in (0, 128))
    return _tile(
        0,
        *stripes,
        *(f'<g transform="translate({x} {y})">{sprig}</g>' for x, y in ((66, 40), (66, 168), (194, 104), (194, 232))),
    )


@picture("props/patterns/leaves")
def leaves():
    random = Random(5)
    scatter = [
        (random.uniform(0, TILE), random.uniform(0, TILE), random.uniform(0, 180), 0.3 * (1 - i / 420))
        for i in range(420)
    ]
    return _tile(
        0.36,
        *(
            f'<ellipse rx="13" ry="7.5" fill="{_shade(shade)}" transform="translate({x + dx} {y + dy}) rotate({angle})"/>'
            for x, y, angle, shade in scatter
            for dx in (-TILE, 0, TILE)
            for dy in (-TILE, 0, TILE)
        ),
    )


@picture("props/patterns/windows")
def windows():
    random = Random(6)
    return _tile(
        0,
        *(
            f'<rect x="{x + 20}" y="{y + 34}" width="46" height="62" rx="4" '
            f'fill="{random.choice(["#9db6d6", "#8aa3c8", "#b4cbe2"])}"/>'
            for x in (0, TILE / 3, TILE * 2 / 3)
            for y in (0, 128)
        ),
    )


@picture("props/patterns/net")
def net():
    return svg(
        64,
        64,
        '<rect width="64" height="64" fill="#fff" opacity="0.02"/>',
        '<path d="M0 0L64 64M64 0L0 64" stroke="#fff" stroke-width="4"/>',
    )
