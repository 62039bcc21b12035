"""A town bicycle that can be ridden, with a carrier for a second person. It faces +Z."""

import numpy as np

from kit import Node, box, cylinder, join, model, rod, sphere, sweep, torus
from kit.level import FURNITURE

WHEEL = 0.31  # m, its radius
RIDER = (0, 0.3, 0)  # where the rider's origin goes; the clips fix the rest from there
CRANK, CRANK_RADIUS = (0, 0.3, 0.32), 0.15
REAR_HUB, FRONT_HUB = (0, WHEEL, -0.18), (0, WHEEL, 0.92)
HEAD, RAKE = np.array((0, 0.85, 0.734)), -19  # the top of the head tube; degrees
MASS, SPRING, TRAVEL = 40, 8000, 0.1  # kg, N/m, m


def wheel():
    spokes = rod((0, 0, 0), (WHEEL - 0.03, 0, 0), 0.003, "silver", 3).around(12)
    hub = cylinder(0.025, 0.08, "silver", 6).move(y=-0.04)
    return join(torus(WHEEL - 0.02, 0.02, "charcoal", 20, 5), torus(WHEEL - 0.042, 0.012, "cream", 20, 4), spokes, hub).turn(z=90)


def mudguard(hub, start, end, colour):
    angles = np.radians(np.linspace(start, end, 9))
    path = [np.add(hub, (WHEEL + 0.02) * np.array((0, np.sin(angle), np.cos(angle)))) for angle in angles]
    return sweep(path, 0.03, colour, section=[(-0.25, -1), (0.25, -1), (0.25, 1), (-0.25, 1)], up=(1, 0, 0))


def frame(colour):
    tubes = join(sweep([CRANK, (0, 0.34, 0.46), (0, 0.5, 0.62), (0, 0.72, 0.775)], 0.024, colour, 6, up=(1, 0, 0)),
                 rod(CRANK, (0, 0.72, 0.18), 0.02, colour), rod((0, 0.66, 0.8), HEAD, 0.026, colour))
    hub = np.add(REAR_HUB, (0.05, 0, 0))
    stays = join(rod(hub, end, 0.011, colour, 4) for end in ((0.02, 0.3, 0.32), (0.015, 0.66, 0.2)))
    struts = join(rod(hub, (0.07, 0.62, z), 0.007, "silver", 4) for z in (-0.42, -0.1))
    carrier = box((0.2, 0.04, 0.46), "walnut", bevel=0.015).move(0, 0.62, -0.22)
    lamp = box((0.06, 0.035, 0.02), "red").move(0, 0.59, -0.46)
    guard = box((0.02, 0.1, 0.6), "cream", bevel=0.008).move(0.06, 0.26, 0.1)
    return join(tubes, (stays + struts).mirror(), carrier, lamp, guard, mudguard(REAR_HUB, 40, 185, "cream"))


def saddle():
    return sphere((0.1, 0.03, 0.13), "walnut", 8).move(0, 0.82, 0.15) + rod((0, 0.62, 0.21), (0, 0.81, 0.15), 0.012, "silver", 5)


def steering(colour):
    """The fork with all that turns with it, about its own Y."""
    bar = sweep([(0, 1.03, 0.675), (0.12, 1.05, 0.69), (0.19, 1.06, 0.62), (0.22, 1.06, 0.6)], 0.011, "silver", 5, up=(0, 1, 0))
    grip = rod((0.19, 1.06, 0.605), (0.3, 1.06, 0.595), 0.017, "walnut")
    blade = rod((0.035, 0.67, 0.8), np.add(FRONT_HUB, (0.045, 0, 0)), 0.012, colour, 4)
    basket = cylinder(0.13, 0.2, "oak", 10, top=0.16, caps=False).both_sides() + cylinder(0.13, 0.01, "caramel", 10)
    basket = (basket + torus(0.16, 0.012, "caramel", 10, 4).move(y=0.2)).scale(1.1, 1, 0.8).move(0, 0.76, 0.91)
    parts = join((bar + grip + blade).mirror(), rod(HEAD, (0, 1.03, 0.675), 0.013, "silver"), basket,
                 sphere(0.022, "gold", 6).move(-0.13, 1.075, 0.685), mudguard(FRONT_HUB, 35, 175, "cream"))
    front = Node("wheel_front", wheel(), position=(0, -np.linalg.norm(HEAD - FRONT_HUB), 0))
    return Node("steering", parts.move(*-HEAD).turn(x=-RAKE), front, position=HEAD, rotation=(RAKE, 0, 0))


def crank():
    """It rests half a turn round, with the right pedal up."""
    arms = [rod((0.075 * side, 0, 0), (0.075 * side, -CRANK_RADIUS * side, 0), 0.01, "silver", 4) for side in (1, -1)]
    pedals = [Node(name, box((0.08, 0.018, 0.06), "charcoal").move(y=-0.009), position=(0.12 * side, -CRANK_RADIUS * side, 0))
              for name, side in (("pedal_right", 1), ("pedal_left", -1))]
    return Node("pedal_axis", arms, rod((-0.075, 0, 0), (0.075, 0, 0), 0.014, "silver"), pedals, position=CRANK, rotation=(180, 0, 0))


def suspension(name, hub):
    sag = MASS * 9.81 / 2 / SPRING
    return Node(name, position=np.add(hub, (0, TRAVEL - sag, 0)),
                wheel_collider={"radius": WHEEL, "travel": TRAVEL, "spring": SPRING, "damper": 450, "grip": 2.5, "rolling_resistance": 0.06})


@model("props/bicycle")
def bicycle_model(colour="aqua"):
    seat = Node("trigger_bicycle", position=RIDER, tag="tag_bench", layer=FURNITURE).box_collider((1.2, 0.8, 2.2), (0, 0.2, 0.3), is_trigger=True)
    rules = {"wheelColliders": ["hub_front", "hub_rear"], "wheelMeshes": ["wheel_front", "wheel_rear"], "max_speed": 60,
             "steeringWheelMesh": "steering", "seat": "saddle",
             **{part: part for part in ("pedal_axis", "pedal_left", "pedal_right")}}
    return Node("obj_bicycle", Node("frame", frame(colour), seat), Node("saddle", saddle()), steering(colour), crank(),
                Node("wheel_rear", wheel(), position=REAR_HUB), suspension("hub_front", FRONT_HUB), suspension("hub_rear", REAR_HUB),
                layer=FURNITURE, cs_bicycle=rules, rigid_body={"mass": MASS, "angular_drag": 2, "upright": True},
                audio_source={"clip": "sfx/sfx_coaster", "pitch": 1.8, "loop": True, "spatial": True},
                ).capsule_collider(0.28, 1.7, (0, 0.55, 0.37), axis="z", friction=0)


def bicycle():
    """For a level. Riders get off only with 1 m of room all round."""
    return Node("obj_bicycle", template="props/bicycle")
