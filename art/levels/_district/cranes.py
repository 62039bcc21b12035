"""The arcade's crane games. Each is a glass case on a cabinet, built of the parts that the game moves: a carriage
under the roof, the head that it lowers, two claws that close round a toy, and a chute in the front left corner that
drops a prize into the tray behind the little door. It stands on the origin and faces +Z."""

import numpy as np

from kit import Node, box, cylinder, darker, join, lighter, quad, rod, sphere, sweep
from kit.level import BLOCKER, solid
from levels._district import signage
from levels._district.fittings import sample
from props import points
from props.signs import Words
from props.surfaces import GLASS, GLOW

WIDTH, DEPTH = 1.2, 1.1  # m, outside
FLOOR, ROOF, TOP = 0.85, 1.77, 2.13  # m: the case's floor, the underside of its roof, its top
GLASS_THICKNESS = 0.02  # m
HOME = (0.40, 0.38)  # m: where the carriage waits, over the chute
CARRIAGE_Y = 1.72  # m
HEAD_DROP = 0.32  # m that the head hangs under the carriage at the top
CHUTE = (0.22, 0.20)  # m: the chute takes the corner beyond this x and z
TRAY = 0.30  # m; the floor of the prize tray
DOOR_TOP = 0.58  # m
GUARD = 0.12  # m: the glass round the chute's mouth stands this high over the floor
LOOSE = 18  # a layer that the camera looks through, so that the claws and toys never push it in
TOY_SCALE = 2.5  # of a figure, which is drawn in centimetres
TOY_RADIUS = 0.085  # m of the ball that stands for a toy's body

# One claw, open, as it hangs from its pivot on the +x side of the head: an arm out and down, and a finger back in.
CLAW_PATH = ((0, 0), (0.06, -0.12), (0.02, -0.17))  # m
CLAW_PIVOT = 0.115  # m either side of the head: wider than a toy, so that none sticks between the arms


def _bar(start, end, thickness=0.02, depth=0.05):
    """A box collider that runs from one point of the claw's plane to another, on the claw's layer, which the camera
    looks through."""
    (x0, y0), (x1, y1) = start, end
    length = float(np.hypot(x1 - x0, y1 - y0))
    tilt = float(np.degrees(np.arctan2(x1 - x0, y0 - y1)))  # a roll that takes +Y towards -X
    return Node("bar", position=((x0 + x1) / 2, (y0 + y1) / 2, 0), rotation=(0, 0, tilt), layer=LOOSE).box_collider(
        (thickness, length + thickness, depth), (0, 0, 0))


def _claw(name, side):
    """A claw turns about its own Z to close: both close by the same roll, so the left one is the right one turned
    round."""
    mesh = join(sweep(CLAW_PATH, 0.011, "silver", 5), sphere(0.018, "steel", 6, 4))
    bars = [_bar(start, end) for start, end in zip(CLAW_PATH, CLAW_PATH[1:])]
    return Node(name, mesh, *bars, position=(side * CLAW_PIVOT, 0, 0), rotation=(0, 0 if side > 0 else 180, 0),
                layer=LOOSE, rigid_body={"kinematic": True})


def _carriage():
    head = join(cylinder(0.07, 0.06, "silver", 12).move(y=0.02), cylinder(0.05, 0.02, "steel", 12).move(y=0.005),
                rod((0, 0.05, 0), (0, 0.75, 0), 0.007, "steel", 4))
    crane_b = Node("crane_b", head, _claw("obj_ufo_clawr", -1), _claw("obj_ufo_clawl", 1), position=(0, -HEAD_DROP, 0))
    trolley = join(box((0.2, 0.06, 0.2), "steel", bevel=0.015), box((0.26, 0.03, 0.05), "silver").move(y=0.03))
    return Node("obj_ufo_crane", trolley, crane_b, position=(HOME[0], CARRIAGE_Y, HOME[1]))


def _toy(name, figure, item, at):
    """A figure on a ball's body: it stays upright, and its pick-up wakes once it lands in the tray."""
    pick_up = Node("pf_item_obtain", template="templates/pf_item_obtain", active=False, position=(0, TOY_RADIUS, 0),
                   cs_action={"obtain": item}, sphere_collider={"radius": 0.8, "is_trigger": True})
    toy = Node(name, sample(f"items/{figure}_figure", TOY_SCALE), pick_up, position=(at[0], FLOOR, at[1]),
               rotation=(0, float(np.degrees(np.arctan2(-at[0], 1))), 0), layer=LOOSE,
               rigid_body={"mass": 0.2, "upright": True, "drag": 0.5, "angular_drag": 5,
                           "placed_at_rest": True})
    return toy.sphere_collider(TOY_RADIUS, (0, TOY_RADIUS, 0))


def _case(colour):
    """What is drawn: the cabinet with its chute and door, the glass, the roof and the sign."""
    left, back = CHUTE
    front = DEPTH / 2
    cabinet = join(box((WIDTH / 2 + left, FLOOR, DEPTH), colour, bevel=0.03).move((left - WIDTH / 2) / 2),
                   box((WIDTH / 2 - left, FLOOR, back + front), colour, bevel=0.03).move((WIDTH / 2 + left) / 2, 0, (back - front) / 2),
                   box((WIDTH / 2 - left, TRAY, front - back), colour).move((WIDTH / 2 + left) / 2, 0, (front + back) / 2),
                   box((WIDTH / 2 - left, FLOOR - DOOR_TOP, 0.03), colour).move((WIDTH / 2 + left) / 2, DOOR_TOP, front - 0.015),
                   box((0.03, FLOOR - TRAY, front - back), colour).move(WIDTH / 2 - 0.015, TRAY, (front + back) / 2),
                   box((WIDTH / 2 - left - 0.03, 0.04, 0.02), "charcoal").move((WIDTH / 2 + left) / 2 - 0.015, TRAY, front - 0.01),
                   box((WIDTH / 2 - left - 0.03, 0.01, front - back), darker(colour, 0.5)).move((WIDTH / 2 + left) / 2 - 0.015, TRAY, (front + back) / 2))
    floor = quad(WIDTH - 0.04, DEPTH - 0.04, colour=lighter(colour, 0.55)).turn(x=-90).move(y=FLOOR + 0.002)
    roof = box((WIDTH, TOP - ROOF, DEPTH), colour, bevel=0.04).move(y=ROOF)
    posts = box((0.05, ROOF - FLOOR, 0.05), "white").move(WIDTH / 2 - 0.025, FLOOR, DEPTH / 2 - 0.025).mirror("xz")
    rails = join(box((WIDTH - 0.1, 0.02, 0.03), "silver").move(0, CARRIAGE_Y + 0.03, z) for z in (HOME[1] + 0.13, -0.55 + 0.13))
    backdrop = quad(WIDTH - 0.1, ROOF - FLOOR, colour="white").gradient(lighter(colour, 0.4), "white").material(GLOW)
    # Each pane is a thing of its own, so that the one that the camera looks through is left out alone.
    panes = [Node(f"glass_{side}", quad(length, ROOF - FLOOR, colour="#e4f4ff1c").material(GLASS).turn(y=yaw).move(x, (ROOF + FLOOR) / 2, z))
             for side, length, yaw, x, z in (("front", WIDTH - 0.1, 0, 0, DEPTH / 2 - 0.01), ("left", DEPTH - 0.1, 90, WIDTH / 2 - 0.01, 0),
                                             ("right", DEPTH - 0.1, -90, -WIDTH / 2 + 0.01, 0))]
    guard = join(box((0.02, GUARD, front - back), "#dff2ff60").move(left, FLOOR, (front + back) / 2),
                 box((WIDTH / 2 - left, GUARD, 0.02), "#dff2ff60").move((WIDTH / 2 + left) / 2, FLOOR, back)).material(GLASS)
    desk = join(box((1.0, 0.08, 0.14), "white", bevel=0.02).move(0, 0.74, DEPTH / 2 + 0.06),
                cylinder(0.05, 0.03, "red", 8).move(-0.2, 0.82, DEPTH / 2 + 0.07), cylinder(0.05, 0.03, "blue", 8).move(0, 0.82, DEPTH / 2 + 0.07),
                box((0.36, 0.06, 0.12), "charcoal", bevel=0.01).move(-0.35, 0.6, DEPTH / 2 + 0.04))
    return [Node("case_floor", floor), Node("case", cabinet, roof, posts, rails, backdrop.move(0, (ROOF + FLOOR) / 2, -DEPTH / 2 + 0.03), desk,
                 signage.lightbox(Words("Crane", ja="クレーン", ar="الرافعة"), "star", 1.0, 0.24, "white", colour).move(0, TOP, DEPTH / 2 - 0.08)), Node("guard", guard), panes]


def _solids():
    """What toys and people bump into: the cabinet round the chute, the tray's lip, the glass and the chute's guard.
    The camera passes through them all, so that it looks in through the glass."""
    left, back = CHUTE
    half_w, front = WIDTH / 2, DEPTH / 2
    inner = half_w - GLASS_THICKNESS
    pieces = [((half_w - left, FLOOR, back + front), ((half_w + left) / 2, 0, (back - front) / 2)),
              ((half_w - left, TRAY, front - back), ((half_w + left) / 2, 0, (front + back) / 2)),
              ((half_w - left, FLOOR - DOOR_TOP, 0.03), ((half_w + left) / 2, DOOR_TOP, front - 0.015)),
              ((half_w - left, 0.05, 0.03), ((half_w + left) / 2, TRAY, front - 0.015)),
              ((0.03, FLOOR - TRAY, front - back), (half_w - 0.015, TRAY, (front + back) / 2)),
              ((WIDTH, ROOF - FLOOR, GLASS_THICKNESS), (0, FLOOR, front - GLASS_THICKNESS / 2)),
              ((WIDTH, ROOF - FLOOR, GLASS_THICKNESS), (0, FLOOR, -front + GLASS_THICKNESS / 2)),
              ((GLASS_THICKNESS, ROOF - FLOOR, DEPTH), (inner + GLASS_THICKNESS / 2, FLOOR, 0)),
              ((GLASS_THICKNESS, ROOF - FLOOR, DEPTH), (-inner - GLASS_THICKNESS / 2, FLOOR, 0)),
              ((0.02, GUARD, front - back), (left, FLOOR, (front + back) / 2)),
              ((half_w - left, GUARD, 0.02), ((half_w + left) / 2, FLOOR, back)),
              ((WIDTH, TOP - ROOF, DEPTH), (0, ROOF, 0))]
    return [solid(size, position, layer=BLOCKER) for size, position in pieces]


def _triggers(name):
    left, back = CHUTE
    half_w, front = WIDTH / 2, DEPTH / 2
    # The stopper fills the chute's mouth from its guard's top down past the claws' reach: a claw dropped over the
    # chute, or onto its guard, comes back up there instead of fishing in the chute or passing through the glass.
    inner_x, inner_z, edge, below = half_w - GLASS_THICKNESS, front - GLASS_THICKNESS, 0.01, 0.1  # m
    stop_size = (inner_x - left + edge, GUARD + below, inner_z - back + edge)
    stop = Node("obj_ufo_stop", position=((inner_x + left - edge) / 2, FLOOR - below, (inner_z + back - edge) / 2), layer=BLOCKER,
                cs_ufo_stop={"ufo_ref": name})
    chute = Node("obj_ufo_chute", position=((half_w + left) / 2, TRAY, (front + back) / 2), layer=BLOCKER, cs_ufo_assign={})
    return [stop.box_collider(stop_size, is_trigger=True),
            chute.box_collider((half_w - left - 0.06, 0.15, front - back - 0.06), is_trigger=True)]


def crane_game(name, colour, toys, price=150):
    """`toys` are (figure, item, (x, z)) on the case's floor, out of the chute's corner."""
    left = CHUTE[0]
    point = points.point("ufo", "star", name="trigger_ufo", size=(0.9, 1.4, 0.8), center=(0, 0.7, 0.55),
                         icon_at=(0, 2.55, 0), position=((left - WIDTH / 2) / 2, 0, 0.2))
    toy_nodes = [_toy(f"toy{i}", figure, item, at) for i, (figure, item, at) in enumerate(toys)]
    machine = points.thing(name, point, size=(WIDTH / 2 + left, FLOOR, DEPTH), center=((left - WIDTH / 2) / 2, FLOOR / 2, 0))
    machine.component("cs_ufo", ufo_price=price, toy_array=[toy.name for toy in toy_nodes])
    return machine.add(_case(colour), _solids(), _triggers(name), _carriage(), toy_nodes,
                       Node("zoom_target", rotation=(0, 180, 0)))  # the case's middle, which the views from each side turn round
