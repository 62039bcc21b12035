"""The roller coaster: its track, its station and the cart for two. `coaster` is all of it."""

import numpy as np

from kit import Node, box, cylinder, join, loft, model, rod, sphere, sweep, torus
from kit.level import FURNITURE, put, solid
from kit.space import rotation_matrix
from props import ground
from props.coaster_track import DECK, SPACING, angles, points
from props.points import ride_exit, seat_menu

GAUGE, RAIL_DEPTH = 0.42, 0.2  # m from the cart's middle, and below its floor
PLACE = 0.275  # m from the cart's middle to each rider
STATION = 9  # m long


def beside(offset, every):
    """Points at a fixed place in the track's own cross-section."""
    return [point + rotation_matrix(turn) @ offset for point, turn in zip(points()[::every], angles()[::every])]


def tube(x, y, radius, colour):
    rings = zip(*(beside((x + radius * dx, y + radius * dy, 0), 4) for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1))))
    rings = [list(ring) for ring in rings]
    return loft([*rings, rings[0]], colour, caps=False, smooth=100)


def track():
    left, right, spine = (beside(offset, 5) for offset in ((-GAUGE, -RAIL_DEPTH, 0), (GAUGE, -RAIL_DEPTH, 0), (0, -0.42, 0)))
    ties = join(rod(end, middle, 0.035, "white", 3) for *ends, middle in zip(left, right, spine) for end in ends)
    return join(tube(-GAUGE, -RAIL_DEPTH, 0.06, "coral"), tube(GAUGE, -RAIL_DEPTH, 0.06, "coral"), tube(0, -0.42, 0.12, "white"), ties)


def supports():
    """A column every few metres, except where the track passes underneath."""
    def is_clear(top):
        below = points()[points()[:, 1] < top[1] - 1.5]
        return not len(below) or np.linalg.norm((below - top)[:, [0, 2]], axis=1).min() > 1.6

    def column(x, height, z):
        shape = cylinder(0.17, height, "aqua", 6, top=0.1, caps=False) + cylinder(0.36, 0.25, "stone", 6, top=0.28)
        return [shape.move(x, 0, z), solid((0.4, height, 0.4), (x, 0, z), layer=FURNITURE)]

    return [column(*top) for top in beside((0, -0.45, 0), round(4.5 / SPACING)) if top[1] > 0.4 and is_clear(top)]


def barriers():
    """Nobody walks through the track where it runs low."""
    low = [(point, turn) for point, turn in zip(points()[::8], angles()[::8]) if point[1] < 2.2 and np.hypot(*point[[0, 2]]) > STATION / 2 + 1]
    return [solid((1.1, point[1] + 0.3, 2.1), point * (1, 0, 1), (0, turn[1], 0), layer=FURNITURE) for point, turn in low]


def station():
    """A deck on the cart's left, under a striped roof, with steps down towards -X."""
    deck = box((2.6, DECK - 0.005, STATION), "caramel").move(x=-2.05) + ground.planks(2.6, STATION).move(-2.05, DECK, 0)
    far_side = box((0.6, DECK, STATION), "caramel").move(x=1.05)
    posts = [(x, z) for x in (-3.2, 1.2) for z in (-4.3, 4.3)]
    stripes = [box((2.6, 0.06, 0.8), "white" if i % 2 else "coral").turn(z=16 * side).move(-1 - 1.25 * side, 4.15, 0.8 * i - 4.4)
               for i in range(12) for side in (-1, 1)]
    rail = join(rod((1.2, DECK + y, -4.3), (1.2, DECK + y, 4.3), 0.03, "white", 5) for y in (0.5, 1))
    return [deck, far_side, rail, stripes, solid((4.7, DECK, STATION), (-1, 0, 0)), solid((0.2, 1.6, STATION), (1.3, 0, 0), layer=FURNITURE),
            [[cylinder(0.09, 3.9, "white", 8).move(x, 0, z), solid((0.2, 3.9, 0.2), (x, 0, z), layer=FURNITURE)] for x, z in posts],
            put(ground.steps(3, 1.2, DECK, "oak"), -4.55, 0, 90)]


def cart_body():
    floor = box((1.3, 0.12, 1.9), "navy", bevel=0.04).move(0, -0.12, 0.3)
    bonnet = box((1.3, 0.62, 0.85), "yellow", bevel=0.16, steps=3).warp(lambda x, y, z: (x * (0.93 - 0.17 * z), y * (0.85 - 0.35 * z), z))
    stripe = box((0.24, 0.02, 0.56), "coral").turn(x=12.2).move(0, 0.517, 0)
    nose = join(bonnet, stripe, rod((-0.5, 0.07, 0.46), (0.5, 0.07, 0.46), 0.05, "silver", 8)).move(0, -0.1, 1.55)
    lamps = (sphere((0.085, 0.085, 0.04), "white", 10) + torus(0.085, 0.015, "silver", 10, 4).turn(x=90)).move(0.3, 0.15, 1.975).mirror()
    bench = join(box((1.24, 0.42, 0.55), "yellow", bevel=0.06).move(z=-0.08), box((1.3, 0.95, 0.22), "yellow", bevel=0.08, steps=2).move(z=-0.42),
                 box((0.1, 0.68, 0.6), "yellow", bevel=0.04).move(0.62, 0, -0.12).mirror())
    cushions = box((0.52, 0.09, 0.46), "teal", bevel=0.035).move(y=0.41, z=-0.05) + box((0.5, 0.42, 0.08), "teal", bevel=0.035).move(0, 0.52, -0.29)
    wheels = cylinder(0.09, 0.08, "charcoal", 8).turn(z=90).move(GAUGE + 0.04, -0.13, -0.35).repeat(2, (0, 0, 1.4)).mirror()
    return join(floor, nose, lamps, bench, cushions.move(x=PLACE).mirror(), wheels)


def lap_bar():
    """Raised, it stands ahead of the riders' feet; the game swings it back over their laps."""
    bar = sweep([(0.56, 0, 0), (0.56, 0.3, 0.6), (0.48, 0.34, 0.7), (-0.48, 0.34, 0.7), (-0.56, 0.3, 0.6), (-0.56, 0, 0)], 0.022, "silver", 5, up=(0, 1, 0))
    pad = rod((-0.46, 0.34, 0.7), (0.46, 0.34, 0.7), 0.04, "coral", 8)
    return Node("obj_lever", bar + pad, position=(0, 0.05, 0.5), audio_source={"clip": "sfx/sfx_knock", "spatial": True})


def cart_seat():
    menu = seat_menu("rc", 2, (PLACE, 1.3, 0.9), "star")
    seat = Node("trigger_rc", menu, position=(-PLACE, 0, 0), tag="tag_bench", layer=FURNITURE)
    return seat.box_collider((1.3, 0.8, 1), (PLACE, 0.4, 0.25), is_trigger=True)


@model("props/coaster_cart")
def cart():
    def sound(name, clip, **fields):
        return Node(name, audio_source={"clip": clip, "loop": True, "play_on_enable": True, "spatial": True, **fields})

    return Node("coaster_cart", Node("obj_cart", cart_body(), lap_bar(), cart_seat()),
                sound("rolling", "sfx/sfx_coaster", volume=0), sound("lift", "sfx/sfx_train", pitch=2, enabled=False),
                position=(0, DECK, 0), layer=FURNITURE, rigid_body={"kinematic": True},
                clip_player={"clips": ["clips/coaster/Idle", "clips/coaster/cart5"], "first": "Idle"},
                cs_cart={"lift_sound": "lift", "a_sources": ["rolling"], "min_pitch": [0.85], "min_volume": [0], "pitch_per_velocity": [0.01]})


def coaster():
    """It needs x from -5 to 28 and z from -27 to 26, of level ground that people may walk on."""
    return [track(), supports(), barriers(), station(), put(ride_exit((2, 3, 0.5)), 0, -2), Node("obj_coaster", Node("coaster_cart", template="props/coaster_cart"))]
