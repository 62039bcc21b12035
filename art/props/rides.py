"""What makes a ride or a pool work, without its looks: the seats, bodies and volumes that the game's code expects.

Each takes the meshes that move, as they stand at rest on the ground at the origin. The rider faces +Z;
art/clips/README.md says where her hips and hands go.
"""

from kit import Node
from kit.level import FURNITURE, put
from props.points import point

LADDER_RISE, LADDER_REACH = 1.5, 0.6  # m, of the climb
ANCHORS = ("anchor", "anchor1")  # the companion finds the other seat of a pair by these names


def ride_seat(name, position=(0, 0, 0), yaw=0):
    """It is where the rider's origin goes. Keep 1.3 m clear behind a saddle, and ahead of any other seat."""
    seat = Node(name, position=position, rotation=(0, yaw, 0), tag="tag_bench", layer=FURNITURE)
    return seat.box_collider((0.6, 0.9, 0.9), is_trigger=True)


def _hinged(name, shape, seat, pivot, mass, drag, **spring):
    """Its origin is the pivot, so that levelling it is only a turn. The weight hangs at the seat."""
    weight = [0, 0.5 - pivot[1], 0]
    back = [-value for value in pivot]
    body = Node(name, shape.move(*back), put(seat, back[0], back[2], y=back[1]), position=pivot, layer=FURNITURE, hinge_joint=spring,
                rigid_body={"mass": mass, "angular_drag": drag, "kinematic": True, "center_of_mass": weight})
    return Node(f"{name}_mount", body)


def swing(seat_and_chains, height=2.5):
    """It hangs from a bar along X at z = -0.31."""
    return _hinged("obj_buranko1", seat_and_chains, ride_seat("trigger_swing"), (0, height, -0.31), 30, 4)


def swings(seat_and_chains, height=2.5, apart=1.6):
    """Two on one bar: the companion takes the one that the player leaves free."""
    pair = [swing(seat_and_chains, height) for _ in ANCHORS]
    for mount, name, side in zip(pair, ANCHORS, (-1, 1)):
        mount.name, mount.position = name, (side * apart / 2, 0, 0)
    return Node("obj_swings", pair)


def rocking_horse(horse):
    """It rocks on a spring whose middle is 0.3 m up."""
    return _hinged("obj_rhorse", horse, ride_seat("trigger_rhorse"), (0, 0.3, 0.125), 2, 0.5, spring=32, damper=0.8, limit=25)


def seesaw(plank, reach=1.5, height=0.4):
    """It runs along Z and pivots `height` above the origin; the riders' origins are `reach` from there."""
    seats = [Node(name, ride_seat("trigger_saw", (0, -height, side * reach), 90 + 90 * side)) for name, side in zip(ANCHORS, (-1, 1))]
    return Node("obj_saw", plank.move(y=-height), seats, position=(0, height, 0), layer=FURNITURE)


def water(width, length, depth, *ladders, name="obj_pool", roaming=None):
    """Its origin is the surface. Swimming starts at 1.2 m; floats are boarded from shallower water or the edge.

    `roaming` is one or two (x, z, width, length) in which the companion swims about, if not all of it.
    """
    areas = [Node(area, position=(x, 0, z), layer=2).box_collider((across, 0.1, along), is_trigger=True)
             for area, (x, z, across, along) in zip(("swim_bounds", "swim_bounds2"), roaming or [(0, 0, width, length)])]
    return Node(name, ladders, areas, layer=4).box_collider((width, depth + 0.15, length), (0, (0.15 - depth) / 2, 0), is_trigger=True)


def ladder_point(number, x, z, yaw, deck):
    """For `water`: a ladder on the wall at (x, z), climbed towards `yaw` onto a deck this high above the surface."""
    landing = point("swimup", name=f"trigger_swimup{number}", size=(1.4, 2, 2), center=(0, -1, -0.6), position=(0, 0, LADDER_REACH / 2))
    return put(landing.anchor("trigger_spot", (0, -LADDER_RISE, -LADDER_REACH)), x, z, yaw, y=deck)


def tap_point():
    """Where the water gun and the watering can are filled."""
    return point("water", "drop", name="trigger_water")
