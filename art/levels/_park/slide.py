"""The water slide: stairs, a tower, and a flume that makes one turn and runs out over the lagoon."""

import numpy as np

from kit import Node, arc, box, cylinder, join, loft, rod
from kit.level import FURNITURE, put, ramp, solid, through
from kit.space import unit
from props import buildings, ground, points, signs, street
from props.signs import Words
from props.surfaces import WATER

LANE_X, TURN_Z, TURN_RADIUS = 32, 6, 4.4  # m
TOP_Y, END_Y = 4.8, 0.12  # m
START_Z, END_Z = 10.6, -3  # m
TOWER_Z, TOWER_HALF = 12.8, 2.2  # m
STAIRS_Z, STAIRS_RUN, STAIRS_WIDTH = 13.9, 8.4, 2  # m
HALF_WIDTH = 0.57  # m; a ring fits, but cannot turn round
TROUGH = [(-0.9, 0.5), (-0.76, 0.56), (-0.72, 0.2), (-0.56, 0), (0.56, 0), (0.72, 0.2), (0.76, 0.56), (0.9, 0.5)]
SHELL = [(0.9, 0.5), (0.84, 0.08), (0.6, -0.12), (-0.6, -0.12), (-0.84, 0.08), (-0.9, 0.5)]
STAMINA = 2


def _course():
    """The middle of the flume's floor. It falls evenly, but for a gentle start and end."""
    turn = arc(TURN_RADIUS, 0, -360, 48, (LANE_X - TURN_RADIUS, TURN_Z))
    plan = np.vstack([[(LANE_X, z) for z in np.linspace(START_Z, TURN_Z, 7)[:-1]], turn, [(LANE_X, z) for z in np.linspace(TURN_Z, END_Z, 10)[1:]]])
    legs = np.linalg.norm(np.diff(plan, axis=0), axis=1)
    fall = np.append(0, (legs * np.interp(legs.cumsum(), (0, 3, legs.sum() - 3, legs.sum()), (0.2, 1, 1, 0.3))).cumsum())
    return np.insert(plan, 1, TOP_Y - 0.01 - fall / fall[-1] * (TOP_Y - END_Y), axis=1)


def _rows(course, section):
    left = unit(np.cross(np.gradient(course, axis=0), (0, 1, 0)))
    return np.array([[place + side * across + (0, up, 0) for across, up in section] for place, side in zip(course, left)])


def _flume():
    course = _course()
    trough, shell = _rows(course, TROUGH), _rows(course, SHELL)
    outside = join(loft(shell[i:i + 5], ("coral", "white")[i // 4 % 2], closed=False, smooth=70) for i in range(0, len(course) - 1, 4))
    lips = [loft([trough[end], np.insert(shell[end][::-1], (2, 4), shell[end][[3, 2]], axis=0)], "white", closed=False).both_sides() for end in (0, -1)]
    stream = loft(_rows(course, [(-0.6, 0.05), (0.6, 0.05)]), "#7fdce6c8", closed=False).material(WATER)
    guide = loft(_rows(course, [(-HALF_WIDTH, 1.1), (-HALF_WIDTH, 0), (HALF_WIDTH, 0), (HALF_WIDTH, 1.1)]), closed=False)
    legs = [put([cylinder(0.13, y - 0.08, "white", 6), cylinder(0.28, 0.14, "stone", 6), solid((0.3, y - 0.2, 0.3), layer=FURNITURE)], x, z) for x, y, z in course[13:56:6]]
    return [loft(trough, "butter", closed=False, smooth=70), outside, lips, stream, legs, Node("flume").mesh_collider(guide, friction=0)]


def _rail(length):
    return street.railing(length, "white", handrail="teal", spacing=0.3)


def _stairs():
    """They start at the origin and climb towards +Z."""
    count, half = 26, STAIRS_WIDTH / 2
    tread = box((STAIRS_WIDTH, TOP_Y / count, STAIRS_RUN / count), "birch").move(z=STAIRS_RUN / count * 0.9)
    slope = np.array([0, TOP_Y, STAIRS_RUN])
    side = join(rod((half, 0, 0), slope + (half, -0.1, 0), 0.14, "teal", 4), rod((half, 1, 0), slope + (half, 1, 0), 0.045, "teal", 5),
                box((0.05, 1, 0.05), "white").move(half).repeat(14, slope / 13), box((0.14, TOP_Y / 2, 0.14), "white").move(half, 0, STAIRS_RUN / 2))
    walls = [solid((0.1, 1.5, np.hypot(STAIRS_RUN, TOP_Y)), slope / 2 + (x, 0, 0), (-np.degrees(np.arctan2(TOP_Y, STAIRS_RUN)), 0, 0), layer=FURNITURE) for x in (-half, half)]
    return [tread.repeat(count, slope / count), side.mirror(), ramp(STAIRS_WIDTH, STAIRS_RUN, TOP_Y), walls]


def _tower():
    """Centred on the origin, with the flume at -Z and the stairs at -X."""
    half, stairs_edge = TOWER_HALF, STAIRS_Z - TOWER_Z - STAIRS_WIDTH / 2
    post = box((0.2, TOP_Y + 3, 0.2), "white").move(half, 0, half)
    brace = join(rod((-half, low, half), (half, high, half), 0.05, "teal", 4) for low, high in ((2.2, TOP_Y - 0.2), (TOP_Y - 0.2, 2.2)))
    # Without friction, so that a ring leaves it with all of its push.
    deck = Node("solid", position=(0, TOP_Y - 0.25, 0)).box_collider((2 * half, 0.25, 2 * half), friction=0)
    rails = [through(line, _rail, y=TOP_Y) for line in ([(0.95, -half), (half, -half), (half, half), (-half, half)], [(-half, stairs_edge), (-half, -half), (-0.95, -half)])]
    boards = join(box((2 * half, 0.25, half / 5), ("birch", "#dcb988")[i % 2]).move(0, TOP_Y - 0.25, (i - 4.5) * half / 5) for i in range(10))
    return [(post + brace).around(4), boards, deck, rails, buildings.hip_roof(2 * half, 2 * half, 1.7, "coral").move(y=TOP_Y + 3),
            solid((2 * half + 1, 0.2, 2 * half + 1), (0, TOP_Y + 3, 0)), [solid((0.25, TOP_Y - 0.3, 0.25), (x, 0, z), layer=FURNITURE) for x in (-half, half) for z in (-half, half)],
            _two_faced(signs.sign(Words("Ready, steady, splash!", ja="よーい、ザブン！", ar="استعد، انطلق، طرطش!"), 2.6, 0.45, "teal", "white", icon="drop")).move(0, TOP_Y + 2.6, -half)]


def _two_faced(board):
    """Read from the deck as well as from below."""
    return board + board.turn(y=180)


def _start():
    """A ring is laid here, and then offers the ride to whoever sits in it."""
    return points.point("wslide", name="trigger_wslide", size=(1.2, 1.4, 1.2)).add(points.seat_menu("wslide", STAMINA, (0, 1.3, 0.9), "star"))


def slide():
    foot = LANE_X - TOWER_HALF - STAIRS_RUN
    finish = put(points.ride_exit((5, 3, 1)), LANE_X, END_Z - 1.6, y=-1)
    how = street.notice_board(signs.poster(Words("Bring a ring!", ja="浮き輪を持ってきてね！", ar="أحضروا عوّاماتكم!"), "drop", "teal", width=0.9, height=1), width=1, roof="coral", wood="white")
    return [_flume(), put(_tower(), LANE_X, TOWER_Z), put(_stairs(), foot, STAIRS_Z, 90), put(_start(), LANE_X, START_Z + 1, 180, y=TOP_Y), finish,
            put(how, foot - 0.2, STAIRS_Z + 2, -110), ground.path([(14.5, 11), (17.5, 13.4), (foot + 0.3, STAIRS_Z)], 2.4)]
