"""A pair of swings, a seesaw and a rocking horse, named and nested as the riders' code expects."""

from functools import cache

from kit import Node, arc, box, cylinder, darker, extrude, join, rod, sphere, sweep
from kit.level import FURNITURE, solid
from props.points import point
from props.seats import HIPS_BACK, SEAT_HEIGHT, TRAIN_SEAT_HEIGHT

SWING_HEIGHT, SWING_PLACE = 2.5, 0.9  # m up to the beam, and from its middle to each swing
SEESAW_PIVOT, SEESAW_PLACE = 0.42, 1.55  # m up, and from the pivot to each rider
HIPS_AHEAD = 0.125  # m, of someone astride
HANDLE = (0, 0.8, 0.48)  # m from a seat that is sat astride


def _seat(name, position, size=(0.7, 1, 0.9)):
    seat = Node(name, point("sit", size=size, tag="tag_action360"), position=position, tag="tag_bench", layer=FURNITURE)
    return seat.box_collider(size, is_trigger=True)


def _swing(anchor, x, colour):
    drop = TRAIN_SEAT_HEIGHT - SWING_HEIGHT
    shape = box((0.58, 0.05, 0.26), colour, bevel=0.02).move(y=drop - 0.05) + rod((0.24, drop, 0), (0.24, 0, 0), 0.012, "linen", 4).mirror()
    swing = Node("obj_buranko1", shape, _seat("trigger_swing", (0, -SWING_HEIGHT, HIPS_BACK), (0.6, 1, 0.8)), layer=FURNITURE, hinge_joint={"limit": 70},
                 rigid_body={"mass": 40, "drag": 0.25, "center_of_mass": [0, drop, 0]})
    return Node(anchor, swing.box_collider((0.58, 0.08, 0.26), (0, drop, 0)), position=(x, SWING_HEIGHT, 0))


def swings(colour="teal"):
    """4.4 m wide. Keep 2.5 m clear before and behind."""
    legs = rod((2.2, -0.05, 1), (1.95, SWING_HEIGHT, 0), 0.06, colour).mirror("z") + rod((2.1, 1, -0.6), (2.1, 1, 0.6), 0.035, colour)
    beam = rod((-2, SWING_HEIGHT, 0), (2, SWING_HEIGHT, 0), 0.065, "white", 8)
    return [(legs + sphere(0.14, "yellow", 8).move(1.97, SWING_HEIGHT)).mirror(), beam, [solid((0.2, 2, 2), (x, 0, 0), layer=FURNITURE) for x in (-2.1, 2.1)],
            Node("obj_swings", _swing("anchor", -SWING_PLACE, "coral"), _swing("anchor1", SWING_PLACE, "yellow"))]


def _handle(foot):
    return rod(foot, HANDLE, 0.02, "white") + rod((-0.17, 0, 0), (0.17, 0, 0), 0.02, "charcoal").move(HANDLE)


def seesaw():
    """It runs along Z, and must not be turned: its ends are told apart by their heading."""
    def end(colour):
        saddle = box((0.3, 0.06, 0.42), colour, bevel=0.025).move(0, SEAT_HEIGHT - 0.06, HIPS_AHEAD)
        return (saddle + _handle((0, SEESAW_PIVOT, 0.55))).move(0, -SEESAW_PIVOT, -SEESAW_PLACE)
    plank = join(box((0.2, 0.07, 2 * SEESAW_PLACE + 0.2), "birch", bevel=0.02).move(y=-0.04), end("coral"), end("aqua").turn(y=180))
    anchors = [Node(name, _seat("trigger_saw", (0, -SEESAW_PIVOT, -SEESAW_PLACE)), rotation=(0, yaw, 0)) for name, yaw in (("anchor", 0), ("anchor1", 180))]
    cheek = extrude([*arc(0.13, 0, 180, 5, (0, SEESAW_PIVOT)), (-0.38, -0.03), (0.38, -0.03)], 0.07, "yellow", plane="zy", bevel=0.015)
    return [cheek.move(x=0.16).mirror(), rod((-0.23, SEESAW_PIVOT, 0), (0.23, SEESAW_PIVOT, 0), 0.04, "teal"), solid((0.4, 0.9, 1.9), layer=FURNITURE),
            Node("obj_saw", plank, anchors, position=(0, SEESAW_PIVOT, 0), rigid_body={"kinematic": True})]


@cache
def horse(coat="white", mane="gold", saddle="coral"):
    """A painted horse at the gallop, facing +Z, with the top of its saddle at the origin. 1.3 m long."""
    body = sweep([(0, -0.19, z) for z in (-0.42, -0.33, 0, 0.3, 0.42)], (0.07, 0.17, 0.16, 0.175, 0.08), coat, 8, up=(0, 1, 0))
    neck = sweep([(0, -0.15, 0.28), (0, 0.12, 0.4), (0, 0.33, 0.45)], (0.14, 0.075), coat, 6, up=(1, 0, 0))
    head = sweep([(0, 0.36, 0.4), (0, 0.3, 0.52), (0, 0.17, 0.69)], (0.07, 0.095, 0.055), coat, 6, up=(1, 0, 0))
    legs = [sweep(path, (0.065, 0.03), coat, 4, up=(1, 0, 0)) for path in
            ([(0.1, -0.24, 0.3), (0.11, -0.3, 0.55), (0.11, -0.47, 0.5)], [(0.1, -0.22, -0.28), (0.11, -0.4, -0.38), (0.11, -0.46, -0.6)])]
    side = join(legs, rod((0.045, 0.38, 0.43), (0.06, 0.49, 0.42), (0.03, 0.004), coat, 3), sphere(0.018, "ink", 4).move(0.08, 0.33, 0.54))
    hair = [sweep(path, radii, mane, 4, up=(1, 0, 0)) for path, radii in (([(0, 0.42, 0.47), (0, 0.36, 0.36), (0, 0.16, 0.29), (0, -0.03, 0.2)], (0.03, 0.06, 0.04)),
                                                                        ([(0, -0.12, -0.38), (0, -0.07, -0.54), (0, -0.32, -0.66)], (0.03, 0.075, 0.015)))]
    return join(body, neck, head, side.mirror(), hair, sphere((0.185, 0.13, 0.2), saddle, 8, 4).move(y=-0.125))


def rocking_horse(coat="peach", mane="walnut", saddle="teal"):
    """On a spring. Keep 1.5 m clear behind it."""
    coil = sweep([(x, 0.04 + i * 0.0065, z + HIPS_AHEAD) for i, (x, z) in enumerate(arc(0.1, 0, 1080, 24))], 0.018, darker(saddle), 4, up=(0, 1, 0))
    shape = horse(coat, mane, saddle).move(0, SEAT_HEIGHT, HIPS_AHEAD) + _handle((0, 0.7, 0.5))
    body = Node("obj_horse", shape, _seat("trigger_rhorse", (0, 0, 0)), layer=FURNITURE,
                rigid_body={"mass": 6, "use_gravity": False}, hinge_joint={"spring": 45, "damper": 0.8, "limit": 18})
    return [coil, cylinder(0.2, 0.04, "steel", 10).move(z=HIPS_AHEAD), Node("obj_rhorse", body.box_collider((0.3, 0.5, 0.9), (0, 0.5, 0.2)))]
