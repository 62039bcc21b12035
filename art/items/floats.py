"""Floats and balls. A seat lies as far below its sitter's hips as the pose lowers them."""

import numpy as np

from items.common import CM, bead, eyes, gores, item
from kit import Node, arc, cylinder, extrude, lathe, model, sphere, sweep

RING_RADIUS, RING_TUBE = 36, 14  # cm
RING_SEAT = -0.34  # m
BALL_RADIUS = 12  # cm; fits between the hands


def seat(name, height, length):
    """Off until the float is put down."""
    return Node(name, position=(0, height, 0), tag="tag_bench", active=False).sphere_collider(
        length / 2 + 0.1, (0, -height, 0), is_trigger=True
    )


def afloat(density, kind, keel=70, **shape):
    """A collider and buoyancy, both off while the thing is carried."""
    return {kind: {**shape, "enabled": False}, "cs_buoyancy": {"Density": density, "keel": keel, "enabled": False}}


def ring_afloat(hull):
    """A rounded hull glides down the water slide, where a box would jam."""
    return afloat(450, "mesh_collider", mesh=hull, convex=True, friction=0.3)


@model("props/ring_hull")
def ring_hull():
    """Longer than the single ring, so that the slide's walls keep its rider facing forward."""
    return ring("white").move(z=20).mirror("z").scale(CM)


def ball_afloat():
    return afloat(200, "sphere_collider", keel=0, radius=BALL_RADIUS / 100, bounce=0.6)


def splashes():
    return (Node("ps_splash", template="templates/effects/water_drops", particle_emitter={"area": [1, 0, 1]}, audio_source={"clip": "sfx/sfx_slide", "loop": True}),
            Node("sfx_splash", audio_source={"clip": "sfx/sfx_splash", "spatial": True, "volume": 0.6}))


def ring(colour):
    return gores(arc(RING_TUBE, -180, 180, 8, (RING_RADIUS, 0)), (colour, "white"), 8)


@item("swim_ring", "pf_swimring", pose=(25, 0, 0), **ring_afloat("props/ring_hull"))
def swim_ring():
    return ring("coral"), seat("trigger_swimring", RING_SEAT, 1.1), splashes()


@item("double_swim_ring", "pf_swimring2", pose=(20, 60, 15), **ring_afloat("items/double_swim_ring"))
def double_swim_ring():
    handle = sweep(arc(5, 0, 180, 4), 1.2, "navy", 4).turn(y=90).move(RING_RADIUS, RING_TUBE - 1, 40)
    return (
        ring("yellow").move(z=40),
        ring("aqua").move(z=-40),
        handle.mirror("xz"),
        seat("trigger_swimring2", RING_SEAT, 1.9), splashes(),
    )


@item("dolphin_float", "pf_dolphin", pose=(-20, 60, 0), **afloat(150, "box_collider", size=[0.9, 0.44, 1.6]))
def dolphin_float():
    profile = [
        (0, -92),
        (6, -86),
        (12, -65),
        (20, -35),
        (24, 0),
        (26, 30),
        (24, 50),
        (16, 66),
        (8, 72),
        (6, 84),
        (0, 88),
    ]
    body = lathe(profile, sides=12, smooth=180).turn(90).gradient("white", "white", "sky", "blue", "blue")
    fin = (
        extrude([(0, -12), (0, 12), (16, 4), (30, -14), (14, -10)], 6, "blue", bevel=2, plane="xz").smooth().move(y=-3)
    )
    return (
        body,
        fin.turn(z=-15).move(18, -6, 32).mirror(),
        fin.move(z=-82).mirror(),
        fin.scale(0.7).turn(z=90).move(0, 22, 40),
        eyes(0, 2.6).turn(y=65).move(17.5, 6, 60).mirror(),
        bead((1, 2, 3.4), "pink").move(21.2, -1, 55).mirror(),
        seat("trigger_dolphin", -0.1, 1.7),
        splashes(),
    )


@item("beach_ball", "pf_ball", pose=(20, 0, 20), **ball_afloat())
def beach_ball():
    panels = gores(arc(BALL_RADIUS, -90, 90, 8), ("red", "white", "yellow", "white", "blue", "white"), 6, 3)
    return panels, cylinder(2.6, 0.5, "white", 8).move(y=BALL_RADIUS - 0.4).mirror("y")


@item("football", "pf_football", **ball_afloat())
def football():
    golden = (1 + 5**0.5) / 2
    corners = [np.roll((0, a, b * golden), shift) for a in (-1, 1) for b in (-1, 1) for shift in range(3)]
    radius = BALL_RADIUS - 1
    spot = lathe(arc(radius + 0.15, 70, 90, 2), "charcoal", 5)
    return sphere(radius, "white", 16), [spot.aim(corner) for corner in corners]
