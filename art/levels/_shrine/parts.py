"""What the shrine is built from: curved roofs, gates, lanterns, fences and ropes."""

from functools import cache

import numpy as np

from kit import Mesh, box, cylinder, darker, extrude, join, lathe, lighter, loft, rod, sphere, sweep
from kit.level import FURNITURE, put, solid
from props import nature, seats, signs
from props.surfaces import GLOW, patterned

VERMILION, COPPER, TILES, GRANITE, STRAW = "#e8573f", "#6fb3a2", "#6f7c94", "#cfc9bd", "#e6cb8c"
LAMPLIGHT = "#ffe2a0"
SQUARE = [(-1, -1), (1, -1), (1, 1), (-1, 1)]


def curved_roof(width, depth, rise, colour=COPPER, *, hip=1.0, lift=0.35, edge=0.14, pieces=6):
    """Its eaves lie on y = 0 and sweep up by `lift` at the corners. The ends slope for `hip` of the way, then become gables."""
    def place(across, along, climb):
        height = rise * (0.4 * climb + 0.6 * climb**2) + lift * abs(across * along) ** 3 * (1 - climb) ** 2
        return across * (width - depth * min(climb, hip)) / 2, height, along * depth * (1 - climb) / 2

    def sheet(rows, axis):
        mesh = loft(rows, closed=False, smooth=180)
        mesh = mesh if mesh.normals[:, 1].mean() > 0 else mesh.inside_out()
        ribbed = patterned(mesh.gradient(darker(colour, 0.08), lighter(colour, 0.15)), "panels")
        return ribbed.map_uv(lambda *point: (point[axis] / 2.2, point[1]))

    spread, lower = np.linspace(-1, 1, pieces + 1), np.linspace(0, hip, 4)
    climbs = [*lower, *np.linspace(hip, 1, 3)[1:]] if hip < 1 else lower
    front = sheet([[place(across, 1, climb) for across in spread] for climb in climbs], 0)
    end = sheet([[place(1, along, climb) for along in spread] for climb in lower], 2)
    eaves = np.array([*(place(a, 1, 0) for a in spread), *(place(1, -a, 0) for a in spread[1:]),
                      *(place(-a, -1, 0) for a in spread[1:]), *(place(-1, a, 0) for a in spread[1:-1])])
    fascia = loft([eaves, eaves - (0, edge, 0)], "cream", caps=False)
    soffit = loft([eaves - (0, edge, 0), eaves * (0.3, 0, 0.3) - (0, edge * 0.5, 0)], darker(VERMILION, 0.1), caps=False)
    soffit = soffit if soffit.normals[:, 1].mean() < 0 else soffit.inside_out()
    trim, corner = darker(colour, 0.22), [place(1, 1, climb) for climb in climbs]
    ridge = box((width - depth * hip + edge * 3, edge * 2.2, edge * 2), trim).move(y=rise - edge * 0.6)
    gable = [place(1, 1, climb) for climb in climbs[3:]]
    gables = Mesh([*gable, *np.multiply(gable[-2::-1], (1, 1, -1))], [range(5)], "white").both_sides().mirror() if hip < 1 else None
    return join(front.mirror("z"), end.mirror(), fascia, soffit, ridge, gables, sweep(corner, edge * 0.65, trim, 4, up=(0, 1, 0)).mirror("xz"))


@cache
def gate(span=4.6, height=4.1, sides=10):
    """To walk through along Z; `span` lies between the middles of its posts."""
    radius, reach = height * 0.047, span / 2 + height * 0.22
    curve = [(x * reach, height + abs(x) ** 2.5 * height * 0.06, 0) for x in np.linspace(-1, 1, sides - 1)]
    post = lathe([(radius * 1.2, 0), (radius * 1.2, height * 0.1), (radius, height * 0.1, VERMILION), (radius * 0.88, height)], "charcoal", sides)
    beams = [sweep(np.multiply(curve, (0.94, 1, 1)), radius * 0.8, VERMILION, section=SQUARE),
             sweep(np.add(curve, (0, radius * 1.1, 0)), radius, "charcoal", section=np.multiply(SQUARE, (0.42, 1.25))),
             box((reach * 1.8, radius * 1.3, radius * 0.8), VERMILION).move(y=height * 0.77)]
    return [join(post.move(span / 2).mirror(), beams),
            [solid((radius * 2.2, height, radius * 2.2), (side * span / 2, 0, 0), layer=FURNITURE) for side in (-1, 1)]]


def crest(x, y, size, colour="white", heart="gold"):
    """The shrine's five petals, for a drawing."""
    petals = (signs.dot(colour, x + size * 0.55 * np.sin(turn), y - size * 0.55 * np.cos(turn), size * 0.36) for turn in np.arange(5) * np.pi * 0.4)
    return "".join(petals) + signs.dot(heart, x, y, size * 0.22)


@cache
def stone_lantern():
    """1.9 m tall."""
    stem = lathe([(0.36, 0), (0.36, 0.14), (0.15, 0.26), (0.12, 0.95), (0.33, 1.1), (0.33, 1.18), (0, 1.18)], sides=6, smooth=30)
    cap = lathe([(0, 1.48), (0.5, 1.48), (0.5, 1.54), (0.22, 1.62), (0.06, 1.76), (0.11, 1.84), (0, 1.98)], sides=6, smooth=30)
    bars = box((0.07, 0.3, 0.07), GRANITE).move(0.16, 1.18, 0.16).mirror("xz").keep(lambda x, y, z: 1.2 < y < 1.46)
    return [stem.gradient("#a9b394", GRANITE, GRANITE), cap.gradient(GRANITE, "#b4bca0"), bars,
            box((0.3, 0.3, 0.3), LAMPLIGHT).material(GLOW).move(y=1.18), solid((0.5, 1.9, 0.5), layer=FURNITURE)]


@cache
def paper_lantern(colour="coral", sides=10):
    """It hangs from y = 0 and is 0.4 m long."""
    paper = lathe([(0.07, -0.38), (0.13, -0.32), (0.155, -0.22), (0.13, -0.12), (0.07, -0.06)], sides=sides, smooth=180)
    return paper.gradient(lighter(colour, 0.45), colour).material(GLOW) + cylinder(0.072, 0.39, "bark", 5).move(y=-0.4)


def sagging(length, sag, count):
    return [(x * length / 2, -sag * (1 - x * x), 0) for x in np.linspace(-1, 1, count)]


# m; a lantern string's poles, so that the lowest lantern hangs clear above the camera that follows the player
STRING_POLE = 4.1


def lantern_string(length, sag=0.3):
    """Hangs from y = 0 at both ends."""
    places = sagging(length, sag, round(length / 0.8) + 1)
    colours = ("coral", "butter", "pink", "butter")
    return join(sweep(places, 0.008, "charcoal", 3, caps=False),
                (paper_lantern(colours[i % 4], 7).scale(0.8).move(place) for i, place in enumerate(places[1:-1])))


def pole(height=3):
    return [cylinder(0.05, height, "bark", 5), solid((0.12, height, 0.12), layer=FURNITURE)]


@cache
def streamer():
    """Folded white paper that hangs from y = 0."""
    fold = Mesh([(-0.04, 0, 0), (0.04, 0.01, 0), (0.055, -0.1, 0.01), (-0.025, -0.11, 0.01)], [(0, 1, 2, 3)], "white").both_sides()
    return fold.repeat(3, (0.03, -0.095, 0.012))


def straw_rope(length, thickness=0.07, sag=0.25):
    """Two twisted strands with tassels and paper; it hangs from y = 0 at both ends."""
    line = np.array(sagging(length, sag, round(length / thickness / 2.4) + 1))
    twist = np.array([(0, np.cos(i * 1.2), np.sin(i * 1.2)) for i in range(len(line))]) * thickness * 0.55
    strands = [sweep(line + twist * side, np.multiply(thickness, (0.55, 0.9, 0.55)), colour, 4) for side, colour in ((1, STRAW), (-1, darker(STRAW, 0.1)))]
    tassel = cylinder(thickness, 0.3, STRAW, 5, top=0.015).move(y=-0.3)
    return join(strands, ((tassel if i % 2 else streamer()).move(place).move(y=-thickness) for i, place in enumerate(sagging(length, sag, 9)[1:-1])))


def red_fence(length, height=0.85):
    """For `along` and `through`."""
    post = box((0.11, height, 0.11), VERMILION) + lathe([(0.09, height), (0, height + 0.1)], "charcoal", 4, start=45, end=405)
    posts = (post.move(x) for x in np.linspace(-length / 2, length / 2, max(1, round(length / 1.6)) + 1))
    rails = box((length, 0.07, 0.06), VERMILION).move(y=height * 0.35).repeat(2, (0, height * 0.42, 0))
    return [join(posts, rails), solid((length, 1.6, 0.2), layer=FURNITURE)]


def plaster_wall(length):
    """The boundary, under a little tiled roof; for `along` and `through`. The camera stops at it, and keeps the player
    in view from this side."""
    cap = extrude([(-0.45, 1.5), (-0.45, 1.58), (0, 1.84), (0.45, 1.58), (0.45, 1.5)], length, TILES, plane="zy", smooth=20)
    posts = (box((0.14, 1.1, 0.38), "walnut").move(x, 0.4) for x in np.linspace(-length / 2, length / 2, round(length / 2.6) + 1))
    return [join(patterned(box((length, 0.5, 0.42), GRANITE).move(y=-0.05), "stone"), box((length, 1.1, 0.3), "white").material("limewash", emission=0.3).move(y=0.4), posts, patterned(cap, "panels", 2)),
            solid((length, 3, 0.9))]


def banner(colour="berry"):
    cloth = signs.drawing(0.5, 1.7, signs.fill(colour), signs.fill("white", 0, 150, 50, 5), *(crest(25, 30 + 44 * i, 17 - 3 * i) for i in range(3)), density=110)
    return [cylinder(0.025, 2.8, "birch", 5), rod((0, 2.7, 0), (0.56, 2.7, 0), 0.014, "birch", 4), (cloth + cloth.turn(y=180)).move(0.29, 1.83)]


def felt_bench():
    """A tea-house bench for two under red felt."""
    top = box((1.9, 0.08, 0.52), "red", bevel=0.02).move(0, seats.SEAT_HEIGHT - 0.08, -0.03)
    legs = box((0.08, 0.44, 0.08), "bark").move(0.8, 0, 0.17).mirror("xz").move(z=-0.03)
    return [top, legs, box((1.7, 0.06, 0.4), "bark").move(0, 0.34, -0.03), seats.backrest_solid(1.9), seats.bench_seat()]


def paper_parasol():
    shade = join(lathe([(1.35, 2.2), (0.5, 2.5), (0, 2.62)], ("red", lighter("red", 0.12))[i % 2], 1, start=i * 20, end=i * 20 + 20) for i in range(18))
    return [shade.both_sides(), sphere(0.06, "charcoal", 5).move(y=2.64), pole(2.6)]


def cherry(seed, size=1.0):
    """A blossom tree with its petals, fallen and falling."""
    return [put(nature.blossom(seed % 3), yaw=seed * 67, scale=size), nature.fallen_petals(3 * size, 50, seed), nature.falling_petals(2.6 * size, 3.2 * size)]


def shrubs(*places):
    """Azaleas at each (x, z)."""
    colours = ("rose", "white", "pink", None)
    return [put(nature.firm(nature.bush(i % 3, colours[i % 4])), x, z, i * 50, scale=1.05 + i % 3 * 0.15) for i, (x, z) in enumerate(places)]
