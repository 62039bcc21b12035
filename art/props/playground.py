"""A pair of swings, a seesaw and a rocking horse."""

from functools import cache

from kit import arc, box, cylinder, darker, extrude, join, rod, sphere, sweep
from kit.level import FURNITURE, put, solid
from props import rides
from props.seats import HIPS_BACK, SEAT_HEIGHT, TRAIN_SEAT_HEIGHT

SWING_HEIGHT = 2.5  # m
SEESAW_PIVOT, SEESAW_PLACE = 0.42, 1.55  # m up, and from the pivot to each rider
HIPS_AHEAD = 0.125  # m, of someone astride
HANDLE = (0, 0.8, 0.48)  # m from a seat that is sat astride


def swings(colour="teal"):
    """4.4 m wide. Keep 2.5 m clear before and behind."""
    legs = rod((2.2, -0.05, 1), (1.95, SWING_HEIGHT, 0), 0.06, colour).mirror("z") + rod((2.1, 1, -0.6), (2.1, 1, 0.6), 0.035, colour)
    beam = rod((-2, SWING_HEIGHT, 0), (2, SWING_HEIGHT, 0), 0.065, "white", 8)
    seat = box((0.58, 0.05, 0.26), "coral", bevel=0.02).move(y=TRAIN_SEAT_HEIGHT - 0.05)
    ropes = rod((0.24, TRAIN_SEAT_HEIGHT, 0), (0.24, SWING_HEIGHT, 0), 0.012, "linen", 4).mirror()
    return [(legs + sphere(0.14, "yellow", 8).move(1.97, SWING_HEIGHT)).mirror(), beam, [solid((0.2, 2, 2), (x, 0, 0), layer=FURNITURE) for x in (-2.1, 2.1)],
            put(rides.swings((seat + ropes).move(z=-HIPS_BACK), SWING_HEIGHT), 0, HIPS_BACK)]


def _handle(foot):
    return rod(foot, HANDLE, 0.02, "white") + rod((-0.17, 0, 0), (0.17, 0, 0), 0.02, "charcoal").move(HANDLE)


def seesaw():
    """It runs along Z, and must not be turned: its ends are told apart by their heading."""
    def end(colour):
        saddle = box((0.3, 0.06, 0.42), colour, bevel=0.025).move(0, SEAT_HEIGHT - 0.06, HIPS_AHEAD)
        return (saddle + _handle((0, SEESAW_PIVOT, 0.55))).move(z=-SEESAW_PLACE)
    plank = join(box((0.2, 0.07, 2 * SEESAW_PLACE + 0.2), "birch", bevel=0.02).move(y=SEESAW_PIVOT - 0.04), end("coral"), end("aqua").turn(y=180))
    cheek = extrude([*arc(0.13, 0, 180, 5, (0, SEESAW_PIVOT)), (-0.38, -0.03), (0.38, -0.03)], 0.07, "yellow", plane="zy", bevel=0.015)
    return [cheek.move(x=0.16).mirror(), rod((-0.23, SEESAW_PIVOT, 0), (0.23, SEESAW_PIVOT, 0), 0.04, "teal"), solid((0.4, 0.9, 1.9), layer=FURNITURE),
            rides.seesaw(plank, SEESAW_PLACE, SEESAW_PIVOT)]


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
    return [coil, cylinder(0.2, 0.04, "steel", 10).move(z=HIPS_AHEAD), solid((0.3, 0.9, 0.7), (0, 0, 0.3), layer=FURNITURE), rides.rocking_horse(shape)]
