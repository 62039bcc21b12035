"""Street furniture. Things that take a `length` run along X, for `along` and `through`."""

from functools import cache

import numpy as np

from kit import Mesh, Node, box, cone, cylinder, darker, disc, extrude, join, lathe, lighter, rod, sphere, sweep, torus
from kit.level import FURNITURE, put, solid, with_solid
from props import nature, signs
from props.points import map_point, point, set_back, shop_point, thing
from props.surfaces import GLOW, patterned

BUNTING = ("coral", "butter", "aqua", "white", "pink")


def _spaced(length, spacing):
    return np.linspace(-length / 2, length / 2, max(1, round(length / spacing)) + 1)


def _post_solid(height=2.5):
    return solid((0.2, height, 0.2), layer=FURNITURE)


@cache
def lantern(colour="pine"):
    """A glazed lamp head, 0.55 m tall."""
    glass = cylinder(0.11, 0.3, "butter", 4, top=0.18, caps=False).material(GLOW)
    hood = cone(0.26, 0.18, colour, 4).move(y=0.3) + sphere(0.035, colour, 4).move(y=0.5)
    bars = rod((0, 0, 0.115), (0, 0.3, 0.185), 0.012, colour, 3).around(4)
    return join(glass, hood, bars, cylinder(0.06, 0.07, colour, 4, top=0.13).move(y=-0.07)).flat().turn(y=45)


@cache
def lamp(colour="pine", banner=None, icon="leaf"):
    """A street lamp, 3.5 m tall, with a pennant in the colour `banner`."""
    post = lathe(
        [(0.15, -0.05), (0.13, 0.12), (0.085, 0.2), (0.075, 0.8), (0.045, 0.9), (0.035, 2.9)], colour, 6, smooth=70
    )
    # Lit only near the player, and only after dark.
    bulb = Node("obj_lamp", position=(0, 3.1, 0), point_light={"tint": "#ffd49a", "intensity": 1.3, "range": 9, "night_only": True}, cs_light={})
    parts = [post, lantern(colour).move(y=2.95), _post_solid(), bulb]
    if banner:
        cloth = signs.drawing(
            0.4,
            0.8,
            signs.fill(banner),
            signs.pictogram(icon, 20, 34, 32, "white"),
            signs.fill("white", 0, 66, 40, 3),
            density=160,
        ).both_sides()
        parts += [cloth.move(0.28, 2.25), rod((0, 2.66, 0), (0.52, 2.66, 0), 0.015, colour, 4)]
    return parts


def picket_fence(length, colour="white", height=0.95):
    outline = [(-0.05, 0), (0.05, 0), (0.05, height - 0.08), (0, height), (-0.05, height - 0.08)]
    picket = Mesh([(x, y, 0.03) for x, y in outline], [range(5)], colour).both_sides()
    rails = (
        box((length, 0.07, 0.04), darker(colour, 0.08))
        .scale(1, height, 1)
        .move(y=height * 0.22)
        .repeat(2, (0, height * 0.45, 0))
    )
    return [
        join(
            rails,
            (picket.move(x) for x in _spaced(length - 0.2, 0.19)),
            (box((0.1, height + 0.1, 0.1), colour).move(x, -0.05) for x in _spaced(length, 2.4)),
        ),
        solid((length, height + 0.4, 0.16), layer=FURNITURE),
    ]


def rail_fence(length, colour="oak", height=1.0):
    """Round posts and two rails, for fields and banks."""
    posts = (cylinder(0.06, height + 0.1, darker(colour, 0.1), 5).move(x, -0.05) for x in _spaced(length, 2))
    rails = (rod((-length / 2, y, 0), (length / 2, y, 0), 0.04, colour, 5) for y in (height * 0.45, height * 0.88))
    return [join(posts, rails), solid((length, height + 0.4, 0.16), layer=FURNITURE)]


def railing(length, colour="white", height=1.05, *, handrail=None, spacing=0.2):
    """Upright bars under a handrail."""
    bar = cylinder(0.016, height - 0.1, colour, 3, caps=False).smooth().move(y=0.1)
    posts = (box((0.08, height, 0.08), colour).move(x) for x in _spaced(length, 2))
    return [
        join(
            posts,
            (bar.move(x) for x in _spaced(length, spacing)[1:-1]),
            box((length, 0.04, 0.04), colour).move(y=0.1),
            box((length + 0.1, 0.05, 0.12), handrail or colour, bevel=0.015).move(y=height),
        ),
        solid((length, height + 0.4, 0.16), layer=FURNITURE),
    ]


def garden_wall(length, height=1.2, colour="brick", pattern="brick", *, coping="linen", thickness=0.35):
    body = patterned(box((length, height + 0.05, thickness), lighter(colour, 0.15)).move(y=-0.05), pattern)
    return [
        body,
        box((length + 0.06, 0.1, thickness + 0.12), coping, bevel=0.03).move(y=height),
        solid((length, height + 0.3, thickness)),
    ]


def pillar(height=1.7, colour="brick", pattern="brick", width=0.6):
    """To end a `garden_wall` or hold a gate. Its top is at `height` + 0.12."""
    return [
        with_solid(patterned(box((width, height + 0.05, width), lighter(colour, 0.15)).move(y=-0.05), pattern)),
        box((width + 0.14, 0.12, width + 0.14), "linen", bevel=0.035).move(y=height),
    ]


def flower_box(length, colour="oak", flowers=nature.FLOWER_COLOURS, height=0.22, depth=0.26):
    """A trough of flowers, without a collider."""
    trough = box((length, height, depth), colour) + box((length + 0.04, 0.04, depth + 0.04), lighter(colour, 0.2)).move(
        y=height - 0.03
    )
    return join(
        trough,
        box((length - 0.04, 0.02, depth - 0.04), "soil").move(y=height),
        nature.flower_row(length - 0.25, flowers, 0.24).move(y=height),
    )


def flower_bed(width, depth, flowers=nature.FLOWER_COLOURS, edge="terracotta", height=0.3):
    """Raised, with a brick edge."""
    rows = (
        nature.flower_row(width - 0.55, flowers[i % len(flowers) :] + flowers[: i % len(flowers)], 0.38)
        .scale(1, 1.15, 1.15)
        .move(0, height, z)
        for i, z in enumerate(_spaced(depth - 0.6, 0.45))
    )
    return [
        patterned(box((width, height + 0.05, depth), lighter(edge, 0.15)).move(y=-0.05), "brick"),
        patterned(box((width - 0.24, 0.03, depth - 0.24), "leaf").move(y=height), "leaves"),
        join(rows),
        solid((width, height + 0.5, depth), layer=FURNITURE),
    ]


@cache
def pot(colour="terracotta", radius=0.2):
    """Its soil is at 1.4 radii."""
    return lathe(
        [(0.68, 0), (0.92, 1.2), (1.02, 1.22), (1.02, 1.55), (0.86, 1.55), (0.84, 1.4, "soil"), (0, 1.4)], colour, 9
    ).scale(radius)


@cache
def potted_flowers(flowers="pink", colour="terracotta", radius=0.2):
    return pot(colour, radius) + nature.bush(1, flowers).scale(radius * 1.65, radius * 2.1, radius * 2.1).move(
        y=radius * 1.4
    )


@cache
def potted_tree(colour="terracotta"):
    """A clipped bay tree, 1.7 m tall."""
    return [
        with_solid(pot(colour, 0.27), layer=FURNITURE),
        rod((0, 0.3, 0), (0, 1.1, 0), 0.025, "walnut", 5),
        nature.crown([(0, 1.3, 0, 0.42)], nature.GREENS, cards=24, card_size=0.42),
    ]


@cache
def litter_bin(colour="pine"):
    body = patterned(cylinder(0.22, 0.66, "oak", 10, top=0.25, caps=False), "panels", 0.7)
    return with_solid(
        join(body, torus(0.23, 0.035, colour, 10, 4).move(y=0.67), disc(0.23, "charcoal", 10).move(y=0.64)),
        layer=FURNITURE,
    )


def recycling_bin(colour="leaf", reach=0.7):
    """Where the player throws things away, from within `reach` m across its front and half a metre out from it, as a
    counter is used from a step back."""
    label = signs.drawing(
        0.26,
        0.26,
        signs.dot("white", 13, 13, 13),
        signs.pictogram("leaf", 13, 13, 20, colour),
        blend="cutout",
        density=300,
    )
    body = join(
        box((0.46, 0.7, 0.42), colour, bevel=0.04),
        box((0.52, 0.09, 0.48), lighter(colour, 0.3), bevel=0.035).move(y=0.68),
        box((0.16, 0.04, 0.04), "white").move(y=0.77),
        label.move(0, 0.42, 0.216),
    )
    use = point(
        "recycle",
        "leaf",
        name="trigger_recycle",
        tag="tag_action360",
        size=(reach, 1.2, 0.8),
        center=(0, 0.6, 0.35),
        icon_at=(0, 1.15, 0),
    )
    return [body, thing("obj_recycling_bin", use, around=body)]


def drinks_machine(colour="coral", stock="drinks"):
    cans = (
        signs.fill(
            BUNTING[(row * 2 + i) % len(BUNTING)] if (row + i) % 3 else "teal", 6 + i * 14.5, 7 + row * 29, 9, 17, 2.5
        )
        + signs.fill("slate", 6.5 + i * 14.5, 27 + row * 29, 8, 2.5, 1)
        for row in range(3)
        for i in range(5)
    )
    front = join(
        signs.drawing(0.8, 0.92, signs.fill("#eaf6fa"), *cans, emission=0.8).move(y=1.14),
        signs.drawing(
            0.8, 0.18, signs.fill("white"), signs.lettering(signs.Words("Cold drinks", ja="つめた〜い", ar="مشروبات باردة"), 40, 9, 10.5, colour, room=74, largest=10.5), emission=0.8
        ).move(y=1.72),
        box((0.56, 0.18, 0.02), "charcoal").move(0.1, 0.18),
        box((0.14, 0.2, 0.03), "silver").move(-0.32, 0.42),
    )
    body = box((1, 1.9, 0.7), colour, bevel=0.05)
    use = shop_point(stock, icon="cup", tag="tag_action360", size=(1, 1.4, 1), center=(0, 0.7, 0.5), icon_at=(0, 2.15, 0.2))
    return [body, front.move(z=0.356), thing("obj_drinks_machine", use, around=body, layer=0)]


def _sagging(length, sag, count):
    xs = np.linspace(-0.5, 0.5, count)
    return np.column_stack([xs * length, sag * (4 * xs**2 - 1), xs * 0])


def bunting(length, sag=0.35, colours=BUNTING, size=0.24):
    """Hangs from y = 0 at both ends."""
    places = _sagging(length, sag, round(length / size / 1.3) * 2 + 1)
    flags = (
        Mesh(
            [start, end, (start + end) / 2 - (0, size * 1.15, -0.03)], [(0, 1, 2)], colours[i % len(colours)]
        ).both_sides()
        for i, (start, end) in enumerate(zip(places[::2], places[::2] * 0.2 + np.roll(places[::2], -1, axis=0) * 0.8))
        if end[0] > start[0]
    )
    return join(sweep(_sagging(length, sag, 9), 0.007, "linen", 3, caps=False), flags)


def string_lights(length, sag=0.3, spacing=0.6):
    """Hangs from y = 0 at both ends."""
    bulb = sphere((0.04, 0.05, 0.04), "butter", 5).material(GLOW).move(y=-0.05)
    places = _sagging(length, sag, round(length / spacing) + 1)
    return join(sweep(places, 0.006, "charcoal", 3, caps=False), (bulb.move(place) for place in places[1:-1]))


def parasol(colour="coral", radius=1.3, height=2.6):
    gores = (
        lathe(
            [(radius, -0.1), (radius, 0), (radius * 0.55, 0.27), (0, 0.42)],
            "white" if i % 2 else colour,
            1,
            start=i * 36,
            end=i * 36 + 36,
        )
        for i in range(10)
    )
    return join(
        join(gores).both_sides().move(y=height - 0.42),
        cylinder(0.022, height + 0.1, "white", 5),
        cylinder(0.2, 0.08, "stone", 8, top=0.16),
    )


def notice_board(*content, width=1.6, height=1.1, wood="walnut", roof="teal", uses=()):
    """A board on two posts under a little roof. `content` are meshes centred on its face; `uses` hang under it."""
    top = 0.95 + height
    posts = box((0.1, top + 0.2, 0.1), wood).move(width / 2 + 0.05, -0.05).mirror()
    cover = extrude(
        [(-0.34, 0), (0, 0.07), (0.34, 0), (0.34, 0.05), (0, 0.26), (-0.34, 0.05)], width + 0.55, roof, plane="zy"
    )
    return [
        posts,
        patterned(cover.flat(), "shingle", 1.0).move(y=top + 0.08),
        box((width, height + 0.08, 0.06), "oak").move(y=0.91),
        join(content).move(0, 0.95 + height / 2, 0.04),
        thing("obj_board", *uses, size=(width + 0.2, top, 0.2)),
    ]


def town_map(width=1.5, height=1.0):
    """The drawing on every map board."""
    places = [
        ("house", "coral", 26, 70),
        ("book", "blue", 44, 34),
        ("leaf", "red", 84, 27),
        ("drop", "teal", 124, 44),
        ("bag", "violet", 106, 78),
    ]
    art = [
        signs.fill("#cfe3a8"),
        signs.shape("#b4d48e", "M0 40Q30 5 70 22T150 14V0H0z"),
        signs.line("sky", "M150 66Q110 52 84 60T58 100", 8),
        signs.line("cream", "M26 70Q28 44 44 34T84 27T124 44T106 78T26 70M44 34L70 80", 4),
        *(
            signs.dot("leaf", x, y, 3.5)
            for x, y in ((10, 50), (15, 44), (66, 46), (98, 44), (103, 48), (138, 86), (132, 90), (44, 90))
        ),
        *(
            signs.dot("white", x, y, 11) + signs.dot(colour, x, y, 9.5) + signs.pictogram(icon, x, y, 15, "white")
            for icon, colour, x, y in places
        ),
        signs.fill("cream", 4, 4, 44, 13, 6),
        signs.lettering(signs.Words("Talvik", ja="タルヴィク", ar="تالفيك"), 26, 10.5, 9, "chocolate"),
    ]
    return signs.drawing(1.5, 1.0, *art, density=300).scale(width / 1.5, height, 1)


def map_board():
    """The town map, from which the player travels."""
    # The marker floats just under the eaves, where the camera behind the player still has it in the picture.
    width = 1.6
    board = width + 0.2  # the solid that notice_board gives it
    # m past the end of the board, where a body pressed against its post stands and still faces the map
    beside = 0.3
    return notice_board(town_map(), width=width, uses=[map_point((2, 1.6, 1.5), (0, 2.3, 0.3), set_back(board / 2 + beside, 0.1))])


def signpost(*arms):
    """Each arm is (text, yaw); at yaw 0 it reads from +Z and points to the reader's right."""
    board = extrude([(-0.05, -0.11), (-0.05, 0.11), (-0.92, 0.11), (-1.04, 0), (-0.92, -0.11)], 0.04, "cream")

    def arm(text):
        label = signs.drawing(
            0.8, 0.18, signs.fill("cream"), signs.lettering(text, 40, 9, min(11, 112 / len(text)), "chocolate")
        )
        return board + (label.move(z=0.026) + label.move(z=0.026).turn(y=180)).move(x=-0.5)

    return [
        cylinder(0.05, 2.3, "walnut", 6),
        sphere(0.07, "walnut", 6).move(y=2.33),
        _post_solid(),
        *(put(arm(text), yaw=yaw, y=2.08 - 0.28 * i) for i, (text, yaw) in enumerate(arms)),
    ]


@cache
def parked_bicycle(colour="coral"):
    """Scenery only, pointing along +Z."""
    wheel = (
        torus(0.32, 0.022, "charcoal", 12, 3) + rod((-0.31, 0, 0), (0.31, 0, 0), 0.005, "silver", 3).around(3)
    ).turn(z=90)
    rear, crank, saddle, head, front = (
        (0, 0.34, -0.52),
        (0, 0.3, -0.08),
        (0, 0.84, -0.24),
        (0, 0.84, 0.36),
        (0, 0.34, 0.52),
    )
    frame = (
        rod(start, end, 0.018, colour, 4)
        for start, end in (
            (rear, crank),
            (rear, (0, 0.72, -0.2)),
            (crank, saddle),
            (crank, head),
            (front, (0, 1, 0.31)),
        )
    )
    bars = sweep(
        [(-0.26, 1, 0.16), (-0.16, 1, 0.31), (0.16, 1, 0.31), (0.26, 1, 0.16)], 0.013, "silver", 4, up=(0, 1, 0)
    )
    return join(
        wheel.move(rear),
        wheel.move(front),
        frame,
        bars,
        sphere((0.08, 0.035, 0.13), "walnut", 6).move(saddle),
        box((0.3, 0.2, 0.22), "oak").move(0, 0.74, 0.52),
    ).turn(z=6)
