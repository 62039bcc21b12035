"""The merry-go-round and the Ferris wheel, both open to ride."""

from functools import cache

import numpy as np

from kit import Mesh, Node, arc, box, circle, cone, cylinder, extrude, join, lathe, rod, sphere, star, sweep
from kit.level import FURNITURE, along, put, ramp, solid, through
from props import ground, playground, rides, signs, street
from props.points import DATE_STAMINA, IGNORED_BY_CASTS, seat_menu
from props.playground import HIPS_AHEAD
from props.seats import SEAT_HEIGHT
from props.signs import Words
from props.surfaces import GLOW, patterned

HORSES = (("white", "gold", "coral"), ("peach", "walnut", "teal"), ("lavender", "white", "rose"))
CABINS, CABIN_COLOURS = 16, ("coral", "yellow", "aqua", "pink")
WHEEL_RADIUS, HUB_Y = 8.5, 11  # m


def _striped(profile, colours, count):
    return join(lathe(profile, colours[i % 2], 1, start=360 * i / count, end=360 * (i + 1) / count) for i in range(count))


def _fence(length):
    return street.railing(length, "white", 0.85, handrail="gold", spacing=0.3)


MGR_DECK = 0.3  # m, the turning platform's top
MGR_HORSE_RADIUS = 2.9  # m from the middle
MGR_SADDLE = MGR_DECK + 0.2 + SEAT_HEIGHT  # m; a rider's feet clear the deck at the lowest of the bob
MGR_STAMINA = 2


def _carousel_horse(number):
    """A horse on the turning platform, facing the way it turns, with the seat of whoever rides it.

    The pole stays on the platform: the horse slides up and down it."""
    coat = HORSES[number % 3]
    shape = playground.horse(*coat).scale(1.1).move(y=MGR_SADDLE)
    seat = rides.ride_seat("trigger_horse", (0, MGR_SADDLE - SEAT_HEIGHT, -HIPS_AHEAD))
    seat.add(seat_menu("mgr", MGR_STAMINA, (0, 1.4, 0.3), "star"))
    horse = Node(f"obj_horse{number}", shape, seat, layer=FURNITURE, rigid_body={"kinematic": True})
    horse.position, horse.rotation = _on_ring(number), (0, number * 60 + 25 + 90, 0)
    return horse


def _on_ring(number):
    angle = np.radians(number * 60 + 25)
    return (MGR_HORSE_RADIUS * np.sin(angle), 0, MGR_HORSE_RADIUS * np.cos(angle))


def merry_go_round():
    """10 m across its fence, with the way in at -Z. All but the fence turns."""
    platform = patterned(lathe([(4.1, 0), (4.1, MGR_DECK - 0.08, "gold"), (4.15, MGR_DECK, "birch"), (0, MGR_DECK)], "berry", 24), "boards")
    drum = _striped([(0.95, 0.3), (0.8, 0.8), (0.8, 2.6), (1.3, 3.2)], ("aqua", "cream"), 12) + cylinder(0.86, 0.1, "gold", caps=False).move(y=0.8).repeat(2, (0, 1.7, 0))
    canopy = _striped([(4.4, 3.5), (2.4, 4.2), (0.9, 5), (0, 5.9)], ("coral", "white"), 24) + _striped([(0, 3.3), (4.35, 3.1)], ("butter", "cream"), 24)
    scallop = Mesh([(x, y, 4.42) for x, y in arc((0.58, 0.3), 180, 360, 5, (0, 3.1))], [range(6)], "rose").both_sides().turn(y=7.5)
    frieze = lathe([(4.42, 3.08), (4.48, 3.14, "teal"), (4.48, 3.48, "gold"), (4.4, 3.56)], "gold", 24) + scallop.around(24)
    bulbs = sphere(0.07, "butter", 4).move(0, 3.31, 4.5).material(GLOW).around(36)
    pennant = rod((0, 5.8, 0), (0, 6.8, 0), 0.03, "gold", 4) + Mesh([(0, 6.8, 0), (0.9, 6.55, 0), (0, 6.3, 0)], [(0, 1, 2)], "yellow").both_sides()
    poles = join(rod((0, MGR_DECK, 0.28 * 1.1), (0, 3.2, 0.28 * 1.1), 0.03, "gold", 5).turn(y=number * 60 + 25 + 90).move(*_on_ring(number)) for number in range(6))
    looks = join(platform, drum, canopy, frieze, bulbs, pennant, poles, cylinder(0.06, 2.9, "white", 6).move(0, 0.3, 3.95).turn(y=30).around(6))
    deck = Node("mgr_deck", layer=FURNITURE).mesh_collider(cylinder(4.15, MGR_DECK, sides=24), convex=True)
    carried = Node("mgr_carried", layer=IGNORED_BY_CASTS, cs_mgr_trigger={}).box_collider((5.6, 1, 5.6), (0, MGR_DECK, 0), is_trigger=True)
    turning = Node("mgr_rot", looks, Node("horses", [_carousel_horse(number) for number in range(6)]), deck, carried, solid((1.7, 3.2, 1.7), (0, MGR_DECK, 0), layer=FURNITURE),
                   layer=FURNITURE, rigid_body={"kinematic": True}, cs_mgr={})
    fence = through([(4.9 * np.cos(angle), 4.9 * np.sin(angle)) for angle in np.radians(np.linspace(-77, 257, 14))], _fence)
    sign = signs.framed(1.6, 0.55, signs.fill("cream"), signs.lettering(Words("Merry-go-round", ja="メリーゴーランド", ar="الخيول الدوّارة"), 80, 24, 14, "berry", room=148, largest=14), frame="gold", density=240)
    sign = sign + sign.turn(y=180)  # lettered on both faces: the riders see its back as they go round
    return [turning, fence, put([box((0.1, 2.5, 0.1), "gold").move(0.95).mirror(), sign.move(y=2.1)], 0, -4.95, 180), put(ramp(1.8, 0.7, MGR_DECK), 0, -4.85),
            solid((6.4, 0.2, 6.4), (0, 3.3, 0))]


CABIN_FLOOR = -2.1  # m below the rim point that a cabin hangs from
CABIN_HALF = (1, 0.9)  # m, half its width and depth
DOOR_WIDTH, DOOR_HEIGHT = 0.52, 1.85  # m, of a leaf; the two meet in the middle of the front
PLATFORM_TOP = HUB_Y - WHEEL_RADIUS + CABIN_FLOOR  # m, level with a cabin's floor at the bottom
GATE_WIDTH, GATE_TRAVEL = 0.75, 0.75  # m; four leaves across the boarding edge, sliding out to both sides
ENTRANCE_Y = PLATFORM_TOP + 1  # m; where a cabin's volume passes lowest, and so the platform's own place


@cache
def _cabin_shell(colour):
    """Hung from the origin, its door at -Z. Walls to the waist, windows above, a bench at the back."""
    width, depth = CABIN_HALF
    floor, sill, eaves = CABIN_FLOOR, CABIN_FLOOR + 0.95, -0.35
    base = box((2 * width, 0.12, 2 * depth), "white", bevel=0.03).move(y=floor - 0.12)
    side = box((0.08, 0.95, 2 * depth), colour, bevel=0.02).move(width - 0.04, floor).mirror()
    back = box((2 * width, 0.95, 0.08), colour, bevel=0.02).move(0, floor, depth - 0.04)
    front = box((width - DOOR_WIDTH, 0.95, 0.08), colour, bevel=0.02).move((width + DOOR_WIDTH) / 2, floor, 0.04 - depth).mirror()
    pillars = box((0.09, eaves - sill, 0.09), "white").move(width - 0.045, sill, depth - 0.045).mirror("xz")
    lintel = box((2 * width, 0.1, 0.09), "white").move(0, eaves - 0.1, 0.045 - depth)
    sills = (box((2 * width, 0.05, 0.14), "cream").move(0, sill, depth - 0.07).mirror("z") + box((0.14, 0.05, 2 * depth), "cream").move(width - 0.07, sill).mirror())
    ceiling = box((2 * width - 0.1, 0.03, 2 * depth - 0.1), "cream").move(y=eaves - 0.03)  # light over the riders' heads
    roof = lathe([(0, eaves), (1.45, eaves, colour), (1.45, eaves + 0.1, "white"), (0.7, eaves + 0.38), (0, eaves + 0.45)], colour, 4, start=45, end=405)
    hanger = rod((0, eaves + 0.4, 0), (0, 0, 0), 0.07, "white", 6) + rod((0, 0, -1.15), (0, 0, 1.15), 0.06, "white", 3)
    bench = box((2 * width - 0.2, SEAT_HEIGHT, 0.42), "birch", bevel=0.04).move(0, floor, depth - 0.29) + box((2 * width - 0.2, 0.5, 0.08), "birch", bevel=0.03).move(0, floor + SEAT_HEIGHT, depth - 0.12)
    return join(base, side, back, front, pillars, lintel, sills, ceiling, roof, hanger, bench)


@cache
def _door_leaf(side, colour):
    x = side * DOOR_WIDTH / 2
    leaf = box((DOOR_WIDTH, 0.95, 0.05), colour, bevel=0.015).move(x, CABIN_FLOOR, -CABIN_HALF[1] - 0.04)
    frame = join(box((DOOR_WIDTH, 0.06, 0.05), "white").move(x, CABIN_FLOOR + DOOR_HEIGHT - 0.06, -CABIN_HALF[1] - 0.04),
                 box((0.05, DOOR_HEIGHT - 0.95, 0.05), "white").move(x + side * (DOOR_WIDTH / 2 - 0.025), CABIN_FLOOR + 0.95, -CABIN_HALF[1] - 0.04),
                 box((0.03, 0.3, 0.04), "gold").move(x - side * (DOOR_WIDTH / 2 - 0.06), CABIN_FLOOR + 0.7, -CABIN_HALF[1] - 0.08))
    return leaf + frame


def _door(name, side, colour):
    """A leaf that closes the front's half on `side`, outside the wall so that it slides along it. Its shape is a child
    of its own, which the cabin puts away while nobody can reach it."""
    x = side * DOOR_WIDTH / 2
    shape = Node("solid", layer=FURNITURE).box_collider((DOOR_WIDTH, DOOR_HEIGHT, 0.06), (x, CABIN_FLOOR + DOOR_HEIGHT / 2, -CABIN_HALF[1] - 0.04))
    return Node(name, _door_leaf(side, colour), shape, layer=FURNITURE)


def _cabin(number, colour):
    """The player and her companion sit side by side on the back bench, looking out through the doors.

    Its walls are the children of "solids", the floor among them, of the default layer that a body rising from the seat
    does not pass through. The volume stays clear of them, so that physics has no pair to test while the cabin turns."""
    width, depth = CABIN_HALF
    walls = [((0.1, 2.6, 2 * depth), (width, CABIN_FLOOR, 0)), ((0.1, 2.6, 2 * depth), (-width, CABIN_FLOOR, 0)), ((2 * width, 2.6, 0.1), (0, CABIN_FLOOR, depth)),
             ((width - DOOR_WIDTH, 2.6, 0.1), ((width + DOOR_WIDTH) / 2, CABIN_FLOOR, -depth)), ((width - DOOR_WIDTH, 2.6, 0.1), (-(width + DOOR_WIDTH) / 2, CABIN_FLOOR, -depth))]
    solids = Node("solids", [solid(size, at, layer=FURNITURE) for size, at in walls], solid((2 * width, 0.3, 2 * depth), (0, CABIN_FLOOR - 0.3, 0)))
    seat = rides.ride_seat("trigger_fw", (-0.4, CABIN_FLOOR, depth - 0.35), 180).anchor("trigger_cspot", (-0.8, 0, 0.28))
    seat.add(seat_menu("date", DATE_STAMINA, (-0.4, 1.5, 0.1)))
    inside = Node("obj_fw_inside", layer=IGNORED_BY_CASTS, cs_fw_trigger={}).box_collider((2 * width - 0.3, 1.5, 2 * depth - 0.3), (0, 0, 0), is_trigger=True)
    inside.position = (0, CABIN_FLOOR + 1, 0)
    cabin = Node(f"obj_cabin{number}", _cabin_shell(colour), solids, _door("obj_fw_door", 1, colour), _door("obj_fw_door1", -1, colour), inside, seat,
                 rotation=(0, -90, 0), layer=FURNITURE, rigid_body={"kinematic": True})
    return cabin


def _rim_point(number):
    """Where cabin `number` hangs, about the hub in the wheel's own axes, whose x is the axle. Cabin 0 starts at the bottom."""
    angle = np.radians(-90 + 360 * number / CABINS)
    return (0, WHEEL_RADIUS * np.sin(angle), WHEEL_RADIUS * np.cos(angle))


def _wheel():
    """Centred on its hub, facing -Z."""
    rim = circle(WHEEL_RADIUS, CABINS)
    side = join(sweep(circle(WHEEL_RADIUS, 32), 0.11, "white", 4, loop=True), sweep(circle(5.6, CABINS), 0.08, "coral", 4, loop=True), sweep(star(5.6, 2.6, 8), 0.06, "yellow", 3, loop=True),
                (sweep([(0, 0), place], 0.06, "white", 3, caps=False) for place in rim))
    hub = cylinder(0.9, 3.4, "teal", 12).turn(x=90).move(z=-1.7) + extrude(star(1.5, 0.75), 0.2, "yellow", bevel=0.06).move(z=1.85).mirror("z")
    bulbs = join(sphere(0.13, "butter", 4, 2).move(x, y, -1.3) for x, y in circle(WHEEL_RADIUS, 32)).material(GLOW)
    return join(side.move(z=1.15).mirror("z"), hub, bulbs)


def _gate(number):
    """One leaf of the boarding edge's gates, on a mount that says which way it opens."""
    left = number < 2
    x = (number - 1.5) * GATE_WIDTH
    leaf = join(street.railing(GATE_WIDTH - 0.04, "white", 1, handrail="gold", spacing=0.15)[0], box((GATE_WIDTH - 0.1, 0.22, 0.04), "coral", bevel=0.01).move(y=0.45))
    gate = Node(f"obj_fw_gate{number + 1}", leaf, layer=FURNITURE, rigid_body={"kinematic": True}).box_collider((GATE_WIDTH, 1.2, 0.12))
    # Both halves slide along their mount's -x: the left one turned to slide left, the right one to slide right.
    return Node(f"gate_mount{number + 1}", gate, position=(x, PLATFORM_TOP - ENTRANCE_Y, -1.2), rotation=(0, 0 if left else 180, 0))


def _entrance():
    """The platform's boarding edge, where a cabin's volume passes lowest. Its children stand in the world's axes."""
    gates = [_gate(number) for number in range(4)]
    spots = [Node(name, position=(x, -ENTRANCE_Y, -4.6), rotation=(0, 180, 0)) for name, x in (("return_spot1", 0.9), ("return_spot2", -0.9))]
    rules = {"gate1": "gate_mount1/obj_fw_gate1", "gate2": "gate_mount2/obj_fw_gate2", "gate3": "gate_mount3/obj_fw_gate3", "gate4": "gate_mount4/obj_fw_gate4",
             "move_target": [-GATE_TRAVEL, 0, 0]}
    return Node("obj_entrance", gates, spots, position=(0, ENTRANCE_Y, 0), rotation=(0, -90, 0), cs_fw_gates=rules, audio_source={"clip": "sfx/sfx_fw_gate", "spatial": True})


def _ride():
    """In the ride's own axes the axle runs along x, as the wheel turns about it; the root turns it to face -Z."""
    anchors = [Node(f"anchor{number}", position=_rim_point(number)) for number in range(CABINS)]
    wheel = Node("obj_wheel", _wheel().turn(y=-90), anchors, position=(0, HUB_Y, 0), layer=FURNITURE, cs_fw={})
    cabins = [_cabin(number, CABIN_COLOURS[number % 4]) for number in range(CABINS)]
    for number, cabin in enumerate(cabins):
        cabin.position = np.add(_rim_point(number), (0, HUB_Y, 0))
    return Node("obj_fw", wheel, Node("cabins", cabins, _entrance()), rotation=(0, 90, 0))


def ticket_booth(title, colour):
    """Round, with its shutter down, facing +Z."""
    shutter = patterned(box((0.9, 0.8, 0.1), "white").move(0, 1.05, 0.86), "boards", 0.7) + box((1.1, 0.06, 0.35), colour).move(0, 1, 0.95)
    return [_striped([(0.95, 0), (0.95, 2.4)], (colour, "white"), 14), cone(1.3, 1.1, colour, 14).move(y=2.4), sphere(0.13, "gold", 6).move(y=3.55), shutter,
            signs.sign(title, 1.1, 0.3).move(0, 2.1, 0.95), Node("solid").capsule_collider(0.98, 4, (0, 1, 0))]


def ferris_wheel():
    """20 m tall and wide, boarded from a platform at -Z up two steps."""
    legs = join(rod((4.6, 0, 2.6), (0, HUB_Y, 1.55), (0.26, 0.18), "teal"), rod((0, 4.5, 2.17), (2.7, 4.5, 2.17), 0.12, "teal"), box((1.1, 0.5, 1.1), "linen").move(4.6, 0, 2.6)).mirror("xz")
    near, far = -2.8, -1.0  # m; the platform's edges, the far one at the cabins' doors
    deck = patterned(box((7, PLATFORM_TOP, far - near), "birch"), "boards").move(z=(near + far) / 2)
    flight, treads = 1.6, 3  # m; gentle enough to walk up without a stop
    steps = join(box((2.6, PLATFORM_TOP / treads * (1 + i), flight / treads), "linen", bevel=0.02).move(z=near - flight + flight / treads * (i + 0.5)) for i in range(treads))
    fence = [through([(-1.6, -3.8), (-8, -3.8), (-8, 4), (8, 4), (8, -3.8), (1.6, -3.8)], _fence),
             through([(-1.3, near - flight), (-1.3, near), (-3.5, near), (-3.5, far)], lambda length: street.railing(length, "white", 1, handrail="gold", spacing=0.15)),
             through([(3.5, far), (3.5, near), (1.3, near), (1.3, near - flight)], lambda length: street.railing(length, "white", 1, handrail="gold", spacing=0.15)),
             [along((side * 1.55, far - 0.05), (side * 3.5, far - 0.05), lambda length: street.railing(length, "white", 1, handrail="gold", spacing=0.15)) for side in (-1, 1)]]
    sign = signs.framed(1.6, 0.55, signs.fill("cream"), signs.lettering(Words("Ferris wheel", ja="観覧車", ar="العجلة الدوّارة"), 80, 24, 16, "berry", room=148, largest=16), frame="gold", density=240)
    # Where a cabin's floor passes the deck, a floor that stays and walls round it, so that nobody who steps in as the
    # cabin moves on drops down into the wheel's pit; the cabin's own walls hide them. Floors are of the default layer,
    # which a body that sits down or stands up does not pass through.
    bay = [solid((2.5, PLATFORM_TOP, 2.1), (0, 0, far + 1.05)), solid((2.5, 2.4, 0.1), (0, PLATFORM_TOP, far + 2.1), layer=FURNITURE),
           [solid((0.1, 2.4, 2.5), (side * 1.3, PLATFORM_TOP, far + 0.85), layer=FURNITURE) for side in (-1, 1)]]
    return [_ride(), legs, deck, steps, bay, solid((7, PLATFORM_TOP, far - near), (0, 0, (near + far) / 2)), put(ramp(2.6, flight, PLATFORM_TOP), 0, near - flight),
            put(ground.paving(17, 8.4, "#e6dccb", (1.4, 1.4))), fence, put([box((0.1, 2.5, 0.1), "gold").move(1.7).mirror(), sign.move(y=2.1)], 0, -3.9, 180),
            put(ticket_booth("Tickets", "rose"), -5.4, -5.2, 160), [put(street.flower_bed(3, 0.9), x, -4.5) for x in (3, 6.4)]]
