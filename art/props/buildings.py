"""Houses, their parts, and walls with openings.

What hangs on a wall is centred on X, has its back at z = 0 and faces +Z.
"""

from functools import cache
from random import Random

import numpy as np

from kit import Mesh, arc, box, darker, disc, extrude, join, lighter, quad, rod, sphere, sweep
from kit.level import put, solid, with_solid
from props import nature, street
from props.surfaces import GLASS, GLOW, patterned

STOREY = 2.9  # m
WALL_COLOURS = ("cream", "#f8dcc8", "butter", "#d5e6d2", "#d8e6f0", "blush", "white")
ROOF_COLOURS = ("terracotta", "teal", "denim", "coral", "brick", "#7a86a8")
SHUTTER_COLOURS = ("teal", "sage", "denim", "coral", "walnut")


def pane_outline(width, height, arched):
    if not arched:
        return np.array([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)])
    return np.vstack([[(-width / 2, 0), (width / 2, 0)], arc(width / 2, 0, 180, 6, (0, height - width / 2))])


def flat(outline, colour, z=0):
    """An anticlockwise (x, y) outline as one face towards +Z."""
    return Mesh([(x, y, z) for x, y in outline], [range(len(outline))], colour)


def _bars(width, height, columns, rows, colour, z, thickness=0.04):
    return join(
        (
            quad(thickness, height, colour=colour).move(x, height / 2, z)
            for x in np.linspace(-width / 2, width / 2, columns + 1)[1:-1]
        ),
        (quad(width, thickness, colour=colour).move(0, y, z + 0.002) for y in np.linspace(0, height, rows + 1)[1:-1]),
    )


@cache
def window(width=1.0, height=1.3, frame="white", *, panes=(2, 2), shutters=None, flowers=None, arched=False, lit=False):
    """A closed window whose sill is at y = 0. `shutters` is a colour and `flowers` a tuple of them."""
    glass = flat(pane_outline(width, height, arched), "white", 0.056)
    glass = glass.gradient("peach", "butter").material(GLOW) if lit else glass.gradient("#6f8fb8", "#bfe0f2")
    parts = [
        extrude(pane_outline(width + 0.18, height + 0.09, arched), 0.1, frame),
        glass,
        _bars(width, height, *panes, frame, 0.064),
        box((width + 0.32, 0.08, 0.16), frame).move(0, -0.08, 0.08),
    ]
    if shutters:
        parts.append(
            patterned(
                box((width * 0.4, height, 0.05), shutters).move(width * 0.7 + 0.1, 0, 0.025).mirror(), "boards", 0.8
            )
        )
    if flowers:
        parts.append(street.flower_box(width + 0.1, "walnut", flowers).move(0, -0.3, 0.2))
    return join(parts)


def glazing(width, height, frame="white", panes=(2, 2), *, bar=0.06, depth=0.08, tint="#e4f4ff1c"):
    """A frame with clear glass for an opening in a `wall`; centred on z = 0 and seen from both sides."""
    uprights = (
        box((bar * (1 if abs(x) > width / 2 - bar else 0.55), height, depth), frame).move(x)
        for x in np.linspace(bar - width, width - bar, panes[0] + 1) / 2
    )
    rails = (
        box((width, bar * (1 if i in (0, panes[1]) else 0.55), depth - 0.01), frame).move(y=y)
        for i, y in enumerate(np.linspace(0, height - bar, panes[1] + 1))
    )
    return join(
        uprights, rails, quad(width, height, colour=tint).move(y=height / 2).both_sides().material(GLASS)
    )


@cache
def door(colour="teal", width=1.05, height=2.15, frame="white"):
    """A closed, panelled door with a light in it."""
    # Sunk a shade darker than the door, with a rounded edge: a paler panel read as the door seen through a veil.
    panel = box((width * 0.3, height * 0.33, 0.02), darker(colour, 0.1), bevel=0.008)
    panel = panel.move(width * 0.19, 0.2, 0.085).mirror()
    light = flat(pane_outline(width * 0.56, height * 0.34, True), "white", 0.088).gradient("#8fb0d0", "ice")
    return join(
        box((width + 0.24, height + 0.12, 0.06), frame).move(z=0.03),
        box((width, height, 0.08), colour).move(z=0.04),
        panel,
        (light + _bars(width * 0.56, height * 0.34, 2, 2, colour, 0.094, 0.03)).move(y=height * 0.56),
        sphere(0.04, "gold", 6).move(-width * 0.4, 1.02, 0.12),
    )


def awning(width, colour="coral", depth=1.0, second="white"):
    """Striped canvas with a rolled front edge and a scalloped valance; it meets the wall at y = 0 and drops 0.6 m.
    Every part has a thickness, so that it reads as cloth close by and from below."""
    count = round(width / 0.6) * 2 + 1
    half, drop = width / count / 2, -0.42
    canvas, roll, valance = 0.035, 0.05, 0.025  # m: the sheet's thickness, the roll's radius, the valance's thickness
    # Each stripe runs from the wall over the roll and down the valance, so the stripes stay unbroken round the edge.
    sheet = extrude([(0, 0), (depth, drop), (depth, drop - canvas), (0, -canvas)], 2 * half, plane="zy")
    edge = sweep([(-half, drop - canvas / 2, depth), (half, drop - canvas / 2, depth)], roll, sides=8, caps=False)
    scallop = [(half, drop), (-half, drop), *arc((half, 0.09), 180, 360, 5, (0, drop - 0.1))]
    flap = extrude(scallop, valance, plane="xy").move(z=depth)
    stripe = join(sheet, edge, flap)
    # The roll's open ends are closed at the sides by a disc each.
    ends = disc(roll, sides=8).turn(z=-90).move(width / 2, drop - canvas / 2, depth).mirror()
    # The cheeks sit just under the sheet, so that they never share its face.
    cheek = extrude([(0, -0.01), (depth, drop - 0.01), (0, drop - 0.01)], valance, plane="zy")
    return join(
        cheek.move(width / 2 - valance / 2).mirror().paint(colour),
        ends.paint(colour),
        (stripe.paint(second if i % 2 else colour).move((2 * i + 1) * half - width / 2) for i in range(count)),
    )


def gable_roof(width, depth, rise, colour="terracotta", gable="cream", *, eaves=0.45, trim="white"):
    """Sits on y = 0 over a centred plan, with its ridge along X."""
    half = depth / 2 + eaves
    drop, length = -rise * eaves / (depth / 2), width + 2 * eaves

    def layer(lift, thickness, span, paint):
        outline = [
            (-half, drop),
            (0, rise),
            (half, drop),
            (half, drop + thickness),
            (0, rise + thickness),
            (-half, drop + thickness),
        ]
        return extrude(outline, span, paint, plane="zy").flat().move(y=lift)

    return join(
        extrude([(-depth / 2, 0), (depth / 2, 0), (0, rise)], width, gable, plane="zy").flat(),
        layer(0, 0.16, length, trim),
        patterned(layer(0.16, 0.08, length + 0.12, lighter(colour, 0.1)).scale(1, 1, 1.015), "shingle"),
        rod((-length / 2 - 0.08, rise + 0.23, 0), (length / 2 + 0.08, rise + 0.23, 0), 0.1, darker(colour, 0.12), 5),
    )


def hip_roof(width, depth, rise, colour="terracotta", *, eaves=0.5, trim="white"):
    """Sits on y = 0 and slopes on all four sides; `width` is at least `depth`."""
    x, z, ridge = width / 2 + eaves, depth / 2 + eaves, (width - depth) / 2
    points = [(-x, 0, -z), (-x, 0, z), (x, 0, z), (x, 0, -z), (-ridge, rise, 0), (ridge, rise, 0)]
    slopes = Mesh(points, [(0, 1, 4), (1, 2, 5, 4), (2, 3, 5), (3, 0, 4, 5)], lighter(colour, 0.1), smooth=1)
    return patterned(slopes.move(y=0.16), "shingle") + box((2 * x, 0.16, 2 * z), trim)


def chimney(height=1.6):
    return patterned(box((0.6, height, 0.6), lighter("brick", 0.15)), "brick") + box((0.74, 0.14, 0.74), "linen").move(
        y=height
    )


def block(width, depth, height, colour="cream", pattern=None, *, plinth="stone", bands=(), trim="white"):
    """A building's bare body, centred, with its collider. `bands` are heights of string courses."""
    body = box((width, height, depth), colour)
    return [
        with_solid(patterned(body, pattern) if pattern else body),
        patterned(box((width + 0.12, 0.65, depth + 0.12), lighter(plinth, 0.2)).move(y=-0.15), "stone"),
        *(box((width + 0.16, 0.16, depth + 0.16), trim).move(y=y - 0.08) for y in bands),
    ]


def spread(thing, width, count):
    """Copies in the middles of `count` equal bays across `width`."""
    return [put(thing, (i + 0.5) * width / count - width / 2) for i in range(count)]


@cache
def house(seed=0, width=7, depth=6, storeys=2):
    """A town house, centred, with its door at +Z; `seed` picks colours and trimmings. About 900 triangles."""
    random = Random(seed)
    colour, roof, accent = (choices[seed % len(choices)] for choices in (WALL_COLOURS, ROOF_COLOURS, SHUTTER_COLOURS))
    height, bays, pattern = storeys * STOREY, max(2, round(width / 2.4)), random.choice([None, "boards", None])
    shuttered = window(shutters=accent)
    blooming = window(shutters=accent, flowers=tuple(random.sample(nature.FLOWER_COLOURS, 2)))
    entrance = [door(accent), box((1.6, 0.14, 0.6), "stone").move(0, -0.04, 0.3), awning(1.7, accent, 0.7).move(y=2.8)]
    front = [
        put(
            entrance if (storey, bay) == (0, bays // 2) else (shuttered if storey else blooming).move(y=1.05),
            (bay + 0.5) * width / bays - width / 2,
            y=storey * STOREY,
        )
        for storey in range(storeys)
        for bay in range(bays)
    ]
    side = [put(spread(window(), depth, 2), 0, width / 2, y=storey * STOREY + 1.05) for storey in range(storeys)]
    if seed % 2:
        top = [
            gable_roof(depth, width, width * 0.36, roof, colour).turn(y=90),
            window(0.6, 0.8, arched=True).move(0, 0.5, depth / 2),
        ]
    else:
        top = [gable_roof(width, depth, depth * 0.38, roof, colour)]
    return [
        block(width, depth, height, colour, pattern, bands=[STOREY * i + 0.1 for i in range(1, storeys)]),
        put(front, 0, depth / 2),
        put(side, yaw=90),
        put(side, yaw=-90),
        put([top, chimney(2.2).move(width * 0.26, 0.5, -depth * 0.15)], y=height),
    ]


@cache
def far_house(seed=0):
    """For beyond the walls: 110 triangles, windows all round and no collider."""
    random = Random(seed)
    width, depth, storeys = random.uniform(6.5, 9), random.uniform(5.5, 6.5), random.choice([1, 2, 2])
    colour, height = WALL_COLOURS[seed % len(WALL_COLOURS)], storeys * STOREY + 0.3
    pane = quad(1.15, 1.4, colour="white") + quad(0.9, 1.15).gradient("#6f8fb8", "#a9cde8").move(z=0.04)
    panes = [
        put(put(spread(pane, span, count), 0, reach / 2 + 0.04, y=1.8 + storey * STOREY), yaw=yaw + turn)
        for storey in range(storeys)
        for span, reach, count, yaw in ((width, depth, 3, 0), (depth, width, 2, 90))
        for turn in (0, 180)
    ]
    return join(
        box((width, height + 2, depth), colour).move(y=-2),
        panes,
        chimney().move(width * 0.25, height + 1.2, 0.8),
        hip_roof(width, depth, 2.4, ROOF_COLOURS[seed % len(ROOF_COLOURS)]).move(y=height),
    )


def wall(length, height, openings=(), inside="cream", outside="cream", *, thickness=0.24, lining=None, facing=None):
    """A wall with holes, and its colliders. Its inner face is the plane z = 0 and looks towards +Z.

    Each opening is (x, width, bottom, top). Windows stay shut to the player; doorways have a bottom of 0.
    `lining` and `facing` are the patterns inside and outside.
    """
    pieces, left = [], -length / 2
    for x, width, bottom, top in sorted(openings):
        pieces += [
            (left, x - width / 2, 0, height),
            (x - width / 2, x + width / 2, 0, bottom),
            (x - width / 2, x + width / 2, top, height),
        ]
        left = x + width / 2
    pieces.append((left, length / 2, 0, height))

    def leaf(colour, pattern, z):
        boxes = join(
            box((right - left, top - bottom, thickness / 2), colour).move((left + right) / 2, bottom, z)
            for left, right, bottom, top in pieces
            if top > bottom
        )
        return patterned(boxes, pattern) if pattern else boxes

    shut = [(x - width / 2, x + width / 2, bottom, top) for x, width, bottom, top in openings if bottom]
    return [
        leaf(inside, lining, -thickness / 4),
        leaf(outside, facing, -thickness * 3 / 4),
        *(
            solid((right - left, top - bottom, thickness), ((left + right) / 2, bottom, -thickness / 2))
            for left, right, bottom, top in pieces + shut
            if top > bottom
        ),
    ]


def wainscot(length, openings=(), colour="sage", height=0.9, trim="white"):
    """Panelling with a skirting and a rail for a `wall`, which stops at its doorways."""
    gaps = sorted((x - width / 2, x + width / 2) for x, width, bottom, _ in openings if bottom < height)
    ends = np.reshape([-length / 2, *np.ravel(gaps), length / 2], (-1, 2))
    return [
        join(
            patterned(box((right - left, height, 0.03), colour), "panels"),
            box((right - left, 0.12, 0.06), trim),
            box((right - left, 0.05, 0.07), trim).move(y=height),
        ).move((left + right) / 2)
        for left, right in ends
    ]


def casing(opening, colour="white", thickness=0.24):
    """The trim round one opening of a `wall`, on both faces."""
    x, width, bottom, top = opening
    depth = thickness + 0.08
    sill = box((width + 0.3, 0.06, depth + 0.1), colour).move(y=bottom - 0.05) if bottom else None
    return join(
        box((0.1, top - bottom, depth), colour).move(width / 2 + 0.04, bottom).mirror(),
        sill,
        box((width + 0.26, 0.12, depth + 0.02), colour).move(y=top - 0.01),
    ).move(x, 0, -thickness / 2)
