"""The merry-go-round and the Ferris wheel. Both stand behind shut gates."""

from kit import Mesh, Node, arc, box, circle, cone, cylinder, extrude, join, lathe, rod, sphere, star, sweep
from kit.level import put, solid, through
from props import ground, playground, signs, street
from props.surfaces import GLOW, patterned

HORSES = (("white", "gold", "coral"), ("peach", "walnut", "teal"), ("lavender", "white", "rose"))
CABINS, CABIN_COLOURS = 16, ("coral", "yellow", "aqua", "pink")
WHEEL_RADIUS, HUB_Y = 8.5, 11  # m


def _striped(profile, colours, count):
    return join(lathe(profile, colours[i % 2], 1, start=360 * i / count, end=360 * (i + 1) / count) for i in range(count))


def _notice(title):
    """It hangs on a gate."""
    return signs.framed(1.3, 0.55, signs.fill("cream"), signs.lettering(title, 65, 19, 13, "berry"), signs.lettering("Opens this summer", 65, 39, 9.5, "chocolate"), frame="gold", density=240)


def _fence(length):
    return street.railing(length, "white", 0.85, handrail="gold", spacing=0.3)


def merry_go_round():
    """10 m across its fence, with the gate at -Z."""
    platform = lathe([(4.1, 0), (4.1, 0.22, "gold"), (4.15, 0.3, "birch"), (0, 0.3)], "berry", 24)
    drum = _striped([(0.95, 0.3), (0.8, 0.8), (0.8, 2.6), (1.3, 3.2)], ("aqua", "cream"), 12) + cylinder(0.86, 0.1, "gold", caps=False).move(y=0.8).repeat(2, (0, 1.7, 0))
    canopy = _striped([(4.4, 3.5), (2.4, 4.2), (0.9, 5), (0, 5.9)], ("coral", "white"), 24) + _striped([(0, 3.3), (4.35, 3.1)], ("butter", "cream"), 24)
    scallop = Mesh([(x, y, 4.42) for x, y in arc((0.58, 0.3), 180, 360, 5, (0, 3.1))], [range(6)], "rose").both_sides().turn(y=7.5)
    frieze = lathe([(4.42, 3.08), (4.48, 3.14, "teal"), (4.48, 3.48, "gold"), (4.4, 3.56)], "gold", 24) + scallop.around(24)
    bulbs = sphere(0.07, "butter", 4).move(0, 3.31, 4.5).material(GLOW).around(36)
    pennant = rod((0, 5.8, 0), (0, 6.8, 0), 0.03, "gold", 4) + Mesh([(0, 6.8, 0), (0.9, 6.55, 0), (0, 6.3, 0)], [(0, 1, 2)], "yellow").both_sides()
    horses = [put(put([playground.horse(*HORSES[i % 3]).scale(1.25).move(y=1.25 + 0.25 * (i % 2)), rod((0, 0.3, 0.28), (0, 3.2, 0.28), 0.03, "gold", 5)], 0, 2.9, 90), yaw=i * 60 + 25) for i in range(6)]
    return [platform, drum, canopy, frieze, bulbs, pennant, horses, cylinder(0.06, 2.9, "white", 6).move(0, 0.3, 3.95).turn(y=30).around(6),
            through(circle(4.9, 14), _fence, closed=True), put(_notice("Merry-go-round"), 0, -4.85, 180, y=0.55), solid((6.4, 0.2, 6.4), (0, 3.3, 0))]


def _cabin(colour):
    """It hangs from the origin."""
    tub = lathe([(0, -2.1), (0.7, -2.1), (0.95, -1.75), (0.95, -1.35, "white"), (0.98, -1.27, "cream"), (0, -1.5)], colour, 8)
    roof = lathe([(0, -0.55), (1.02, -0.55, colour), (0.6, -0.22), (0, -0.05)], "white", 8)
    return join(tub, roof, cylinder(0.04, 0.75, "white", 3, caps=False).move(0.64, -1.3, 0.64).around(4))


def _wheel():
    """Centred on its hub, facing -Z."""
    rim = circle(WHEEL_RADIUS, CABINS)
    side = join(sweep(circle(WHEEL_RADIUS, 32), 0.11, "white", 4, loop=True), sweep(circle(5.6, CABINS), 0.08, "coral", 4, loop=True), sweep(star(5.6, 2.6, 8), 0.06, "yellow", 3, loop=True),
                (sweep([(0, 0), place], 0.06, "white", 3, caps=False) for place in rim))
    hub = cylinder(0.9, 3.4, "teal", 12).turn(x=90).move(z=-1.7) + extrude(star(1.5, 0.75), 0.2, "yellow", bevel=0.06).move(z=1.85).mirror("z")
    bulbs = join(sphere(0.13, "butter", 4, 2).move(x, y, -1.3) for x, y in circle(WHEEL_RADIUS, 32)).material(GLOW)
    return [side.move(z=1.15).mirror("z"), hub, bulbs, [(_cabin(CABIN_COLOURS[i % 4]) + rod((0, 0, -1.15), (0, 0, 1.15), 0.06, "white", 3)).move(x, y) for i, (x, y) in enumerate(rim)]]


def ticket_booth(title, colour):
    """Round, with its shutter down, facing +Z."""
    shutter = patterned(box((0.9, 0.8, 0.1), "white").move(0, 1.05, 0.86), "boards", 0.7) + box((1.1, 0.06, 0.35), colour).move(0, 1, 0.95)
    return [_striped([(0.95, 0), (0.95, 2.4)], (colour, "white"), 14), cone(1.3, 1.1, colour, 14).move(y=2.4), sphere(0.13, "gold", 6).move(y=3.55), shutter,
            signs.sign(title, 1.1, 0.3).move(0, 2.1, 0.95), Node("solid").capsule_collider(0.98, 4, (0, 1, 0))]


def ferris_wheel():
    """20 m tall and wide, with its gate at -Z."""
    legs = join(rod((4.6, 0, 2.6), (0, HUB_Y, 1.55), (0.26, 0.18), "teal"), rod((0, 4.5, 2.17), (2.7, 4.5, 2.17), 0.12, "teal"), box((1.1, 0.5, 1.1), "linen").move(4.6, 0, 2.6)).mirror("xz")
    platform = patterned(box((7, 0.38, 1.8), "birch"), "boards").move(z=-2.2)
    return [put(_wheel(), y=HUB_Y), legs, platform, put(ground.paving(17, 8.4, "#e6dccb", (1.4, 1.4))), through([(-8, 4), (-8, -3.8), (8, -3.8), (8, 4)], _fence),
            put(_notice("Ferris wheel"), 0, -3.88, 180, y=0.6), put(ticket_booth("Tickets", "rose"), -5.4, -5.2, 160), [put(street.flower_bed(3, 0.9), x, -4.5) for x in (3, 6.4)]]
