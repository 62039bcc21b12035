"""East of the way: the carp pond and its arched bridge."""

import numpy as np

from kit import Mesh, Node, box, join, lathe, loft, mix, sphere, sweep
from kit.level import FURNITURE, along, put, ramp, solid
from levels._shrine.parts import GRANITE, SQUARE, VERMILION, cherry, felt_bench, shrubs, stone_lantern
from levels._shrine.plan import GRAVEL, POND, POND_PLOT
from props import ground, nature, points
from props.surfaces import CLEAR_WATER

WATER_Y = -0.16  # m
SPAN, DECK, ARCH = 8, 1.9, 0.85  # m; the bridge crosses the pond's waist, along Z
ANGLES = np.radians(np.arange(0, 360, 10))


def _shore(angle):
    """Two pools and a waist, from the pond's centre."""
    reach = 1 - 0.36 * np.sin(angle) ** 4 + 0.05 * np.sin(3 * angle + 1)
    return np.array([6.6 * np.cos(angle), 4.9 * np.sin(angle)]) * reach


def _facing_up(mesh):
    return mesh if mesh.normals[:, 1].mean() > 0 else mesh.inside_out()


def _bed():
    shore = np.array([_shore(angle) for angle in ANGLES])
    plot = shore / np.abs(shore / np.divide(POND_PLOT, 2)).max(axis=1, keepdims=True) * 1.12

    def ring(outline, y):
        return np.insert(outline, 1, y, axis=1)

    bank = _facing_up(loft([ring(plot, ground.LAWN_Y - 0.006), ring(shore, ground.LAWN_Y)], caps=False))
    bottom = _facing_up(loft([ring(shore, ground.LAWN_Y), ring(shore * 0.93, -0.35), ring(shore * 0.6, -0.6), ring(shore * 0.01, -0.6)], caps=False))
    # Clear enough to show the koi that swim under it in their own colours, tinted by the water.
    surface = _facing_up(loft([ring(shore, WATER_Y), ring(shore * 0.001, WATER_Y)], "#63bfc460", caps=False))
    return [ground.as_ground(bank.paint(lambda x, y, z: ground.meadow_colour(x + POND[0], y, z + POND[1]))),
            bottom.gradient("#3f8f9a", "#6fb0a0", mix("sand", "moss")), surface.material(CLEAR_WATER)]


def _bridge():
    def height(z):
        return ARCH * (1 - (2 * z / SPAN) ** 2)

    def curve(x, lift):
        return [(x, height(z) + lift, z) for z in np.linspace(-SPAN / 2, SPAN / 2, 11)]

    boards = [box((DECK, 0.06, SPAN / 26 + 0.01), ("oak", "#d9ad78")[i % 2]).turn(x=np.degrees(np.arctan(8 * ARCH * z / SPAN**2))).move(0, height(z) - 0.05, z)
              for i, z in enumerate(np.linspace(-SPAN / 2, SPAN / 2, 27))]
    knob = lathe([(0.05, 0.9), (0.085, 0.98), (0, 1.12)], "gold", 6)
    posts = [(box((0.11, 0.9, 0.11), VERMILION) + knob).move(DECK / 2, height(z), z) for z in np.linspace(-SPAN / 2, SPAN / 2, 6)]
    rails = [sweep(curve(DECK / 2, lift), size, VERMILION, section=SQUARE, up=(0, 1, 0)) for lift, size in ((0.76, 0.04), (0.4, 0.028), (-0.08, 0.1))]
    piers = box((0.16, 1.2, 0.16), VERMILION).move(DECK / 2, -0.6, 1.6).mirror("z")
    knots = np.linspace(-SPAN / 2 - 0.1, 0, 5)
    half = [put(ramp(DECK, far - near, height(far) - height(near)), 0, near, y=height(near)) for near, far in zip(knots, knots[1:])]
    return [boards, join(posts, rails, piers).mirror(), half, put(half, yaw=180),
            [solid((0.14, 2.6, SPAN), (side * DECK / 2, 0, 0), layer=FURNITURE) for side in (-1, 1)]]


def _margin():
    """Stones and irises, and what keeps feet dry everywhere but at the bridge."""
    shore = [_shore(angle) for angle in ANGLES]
    open_shore = [(i, place) for i, place in enumerate(shore) if abs(place[0]) > DECK / 2 + 0.3]
    iris = nature.tuft(0.75, "leaf").scale(0.6, 1, 0.6) + nature.flowers("violet").scale(1.2).move(y=0.35).keep(lambda x, y, z: y > 0.45)
    legs = [(start, end) for start, end in zip(shore, shore[1:] + shore[:1]) if min(abs(start[0]), abs(end[0])) > 0.1]
    return [[put(nature.rock(i % 4, GRANITE), *place, i * 67, y=-0.14, scale=0.65 + i * 7 % 5 * 0.13) for i, place in open_shore if i % 5],
            [put(iris, *place * 0.99 + (dx, dx * (-1) ** i), i * 40, y=-0.1) for i, place in open_shore if i % 5 == 0 for dx in (-0.25, 0, 0.25)],
            [along(start, end, lambda length: solid((length + 0.1, 1.6, 0.3), layer=FURNITURE)) for start, end in legs]]


def _life():
    pad = lathe([(0.24, 0), (0, 0)], "leaf", 7, start=20, end=350)
    lilies = [nature.scatter([pad, pad, pad + nature.bloom("pink", 0.26).move(y=0.05)], 8, x - 0.9, z - 0.7, x + 0.9, z + 0.7, seed=i, y=WATER_Y + 0.02 + i * 0.002)
              for i, (x, z) in enumerate(((-4.4, 1), (4.6, -0.8), (2.6, 1.8)))]
    ripples = Node("ps_ripples", position=(0, WATER_Y + 0.02, 0), particle_emitter={
        "picture": "effects/ripple", "tints": ["#ffffff90"], "facing": "ground", "rate": 1.5, "area": [9, 0, 3.5], "speed": [0, 0], "lifetime": [2.5, 3], "size": [0.15, 0.2], "growth": 6, "lit": True})
    # The koi that swim here are the town's animals, placed with them.
    return [lilies, ripples, nature.fallen_petals(2.4, 70).move(-3, WATER_Y)]


def pond():
    x, z = POND
    return [put([_bed(), _bridge(), _margin(), _life()], x, z),
            ground.path([(2.8, -7), (5.5, -5.9), (9, -4.9), (x, -4.8), (17.5, -4.2)], 1.6, GRAVEL, kerbs=None), ground.stepping_stones([(x, -6.6), (x, -6), (x, -5.4)]),
            put(points.date_spot(), 18, -4.2, 200), put(felt_bench(), 9.6, -3, 180), put(stone_lantern(), 15.2, -6.4, scale=0.8), put(stone_lantern(), 6, -8.2, scale=0.8),
            put(cherry(6, 1.15), 20.2, -7.4), put(cherry(8), 20, -15.4),
            shrubs((12, -2.2), (17.4, -2), (20.6, -2.4), (20.8, -11), (20.8, -13.5), (5.2, -13), (7.6, -2.2), (15, -2.2)),
            nature.wild_grass(4, -17, 21, -6, density=2, where=lambda a, b: np.hypot((a - x) / 7, (b - z) / 4.9) > 1)]
