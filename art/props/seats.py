"""Every kind of fixed seat: a `..._seat` is the trigger alone, and the rest are furniture round one.

A trigger stands on the floor and faces +Z. The numbers follow from where the player's and the
companion's code put a body: its feet stay at that place, and its hips come down `HIPS_BACK` behind.
Bodies walk into their seats, so furniture collides only where they never go.
"""

from functools import cache

from kit import Node, box, cylinder, darker, join, lighter, rod, sweep
from kit.level import FURNITURE, put, solid
from props.points import DATE_STAMINA, display_spot, marker, point, seat_menu
from props.surfaces import patterned

SEAT_HEIGHT, TABLE_HEIGHT = 0.5, 0.78  # m
TRAIN_SEAT_HEIGHT, BED_HEIGHT, DECK_HEIGHT = 0.476, 0.455, 0.333  # m
HIPS_BACK = 0.31  # m
BENCH_PLACE = 0.4  # m from a bench's middle to the player's place, and on the other side to hers
TABLE_REACH = 0.625  # m from a two-person table's trigger to the table's middle
CHAIR_DISTANCE = TABLE_REACH - 0.2 + HIPS_BACK  # m from a two-person table's middle to either chair's


def _seat(name, size, center, position=(0, 0, 0), yaw=0):
    node = Node(name, position=position, rotation=(0, yaw, 0), tag="tag_bench", layer=FURNITURE)
    return node.box_collider(size, center, is_trigger=True)


def _sit_point(x=0):
    return point("sit", size=(0.7, 1, 0.6), center=(0, 0.5, 0.3), position=(x, 0, -0.2))


def bench_seat():
    """For two, on a bench 1.8 m long that is centred on the origin. Keep 1.2 m clear ahead."""
    seat = _seat("trigger_bench", (1.5, 0.8, 0.7), (-BENCH_PLACE, 0.4, 0.2), (BENCH_PLACE, 0, 0))
    return seat.add(_sit_point(), _sit_point(-2 * BENCH_PLACE))


def chair_seat():
    """On a chair centred on the origin. The companion reads here when she is at home."""
    return _seat("trigger_chair", (0.5, 0.8, 0.7), (0, 0.4, 0.2)).add(_sit_point()).anchor("trigger_nspot", (0, 0, 0.8))


def desk_seat(name="trigger_desk"):
    """With the chair at z = -0.1 and the desk from z = 0.16. Neighbours must be 1.8 m apart.

    "trigger_desk" and "trigger_sdesk" are entered from the left, "trigger_deskr" and "trigger_sdeskr"
    from the right: keep 1.1 m clear on that side.
    """
    side = 1 if name.endswith("r") else -1
    # The use button is offered at the chair to one who stands in the aisle beside it, where she sits down from, as
    # it is before a chair or a bench: walked up to, a desk offered only the toolbar's seat.
    sit = point("sit", size=(0.9, 1, 0.7), center=(side * 0.45, 0.5, 0), position=(0, 0, -0.1))
    return (
        _seat(name, (0.7, 0.8, 0.8), (side * 0.1, 0.4, 0.3), (0, 0, -0.33))
        .add(sit)
        .anchor("trigger_nspot", (side * 0.8, 0, 0.1))
    )


def table_seat(action="lunch", name="trigger_2table"):
    """For two across a table centred on the origin; both leave towards -X. Give it a `dish_spot` as sibling."""
    seat = point(action, name=name, size=(1.3, 1, 1.8), center=(0, 0.5, TABLE_REACH), position=(0, 0, -TABLE_REACH))
    seat.extras["layer"] = FURNITURE
    return seat.add(marker("meal", (0, 1.25, TABLE_REACH))).anchor("trigger_cspot", (-0.9, 0, 1.25), (0, 180, 0))


def dish_spot(array, index):
    """The player's plate on a table centred on the origin; hers appears opposite."""
    return display_spot(array, index, (0, TABLE_HEIGHT, -0.21))


def bed_seat():
    """0.1 m outside the edge that one gets out of (+Z). The bed runs along X, with its head at -X."""
    seat = _seat("trigger_bed", (1.2, 1, 1), (0, 0.5, -0.2))
    return seat.anchor("trigger_nspot", (0, 0, 0.45)).anchor(
        "trigger_pillow", (-0.25, BED_HEIGHT + 0.12, -1), (0, 0, 90)
    )


def deck_seat():
    """On a deck chair centred on the origin, feet towards +Z. Keep 1.2 m clear at +X."""
    return _seat("trigger_deck", (1.1, 0.8, 1.4), (0, 0.4, 0)).anchor("trigger_nspot", (0.8, 0, 0.3))


def train_seat():
    """On a cushion centred on the origin, whose passenger faces +Z; the trigger faces its backrest."""
    return _seat("trigger_train", (0.5, 1, 0.9), (0, 0.5, 0.1), (0, 0, 1 / 3), 180).add(
        point("sit", size=(0.6, 1, 0.7), center=(0, 0.5, -0.3), position=(0, 0, 0.4))
    )


def backrest_solid(width, height=0.9):
    """All of a seat centred on the origin that may collide."""
    return solid((width, height, 0.3), (0, 0, -0.17), layer=FURNITURE)


@cache
def bench(wood="oak", iron="pine"):
    """A park bench for two, 1.9 m long."""
    slat = box((1.9, 0.04, 0.125), wood, bevel=0.012)
    seat = slat.move(0, SEAT_HEIGHT - 0.04, -0.16).repeat(3, (0, 0, 0.145))
    back = slat.turn(x=80).move(0, 0.67, -0.29).repeat(2, (0, 0.16, -0.028))
    frame = join(
        sweep([(0, 0, -0.33), (0, 0.44, -0.25), (0, 0.92, -0.35)], 0.028, iron, 4),
        sweep(
            [(0, 0, 0.2), (0, 0.45, 0.15), (0, 0.66, 0.17), (0, 0.7, 0.08), (0, 0.69, -0.3)],
            0.026,
            iron,
            4,
            up=(1, 0, 0),
        ),
        box((0.04, 0.04, 0.42), iron).move(0, 0.42, -0.05),
    )
    return [join(seat, back, frame.move(x=0.88).mirror()), backrest_solid(1.9), bench_seat()]


def date_bench(wood="white", iron="berry"):
    """A bench that offers a date to a couple who sit on it."""
    *furniture, _ = bench(wood, iron)
    seat = bench_seat().add(seat_menu("date", DATE_STAMINA, (-BENCH_PLACE, 1.5, -0.2)))
    # The close-up has her face in view whether or not she has slid nearer.
    return [furniture, Node("obj_date_bench", seat).anchor("zoom_target", (-BENCH_PLACE / 2, 0.14, 0), (0, 180, 0))]


@cache
def chair_shape(wood="birch", cushion="coral"):
    """A chair centred on the origin, without a seat trigger."""
    legs = rod((0.19, 0, 0.18), (0.16, 0.45, 0.15), 0.02, wood, 4).mirror("xz")
    posts = rod((0.17, 0.45, -0.18), (0.18, 0.9, -0.24), 0.018, wood, 4).mirror()
    return [
        join(
            legs,
            posts,
            box((0.42, 0.035, 0.4), wood).move(y=0.43),
            box((0.38, 0.045, 0.36), cushion, bevel=0.02).move(y=SEAT_HEIGHT - 0.045),
            box((0.42, 0.16, 0.03), wood, bevel=0.012).turn(x=-8).move(0, 0.76, -0.205),
        ),
        solid((0.3, 0.9, 0.08), (0, 0, -0.22), layer=FURNITURE),
    ]


def chair(wood="birch", cushion="coral"):
    return [chair_shape(wood, cushion), chair_seat()]


def student_desk(colour="teal", name="trigger_sdesk", on_seat=()):
    """`on_seat` are children of the seat, such as the `seat_menu` that it offers."""
    top = box((1.0, 0.04, 0.56), "birch", bevel=0.015).move(0, TABLE_HEIGHT - 0.04, 0.58)
    frame = sweep(
        [(0.44, 0, 0.36), (0.44, 0.73, 0.38), (0.44, 0.73, 0.78), (0.44, 0, 0.8)], 0.022, "white", 4, up=(1, 0, 0)
    ).mirror()
    front = box((0.86, 0.26, 0.02), colour).move(0, 0.46, 0.79)
    return [
        (top + frame + front).move(z=-0.13),
        solid((1, TABLE_HEIGHT, 0.24), (0, 0, 0.62), layer=FURNITURE),
        put(chair_shape("birch", colour), 0, 0.2 - HIPS_BACK),
        desk_seat(name).add(*on_seat),
    ]


def table_for_two(array, index, cloth="coral", action="lunch", name="trigger_2table"):
    """A round table, its chairs along Z, its seat and its dish. Keep 1.4 m clear at -X, and 3 m to the next."""
    top = patterned(cylinder(0.5, 0.07, lighter(cloth, 0.45), 16, top=0.49).smooth(30), "gingham").move(
        y=TABLE_HEIGHT - 0.07
    )
    stand = cylinder(0.04, 0.72, "white", 6, caps=False) + cylinder(0.24, 0.05, "white", 10, top=0.06)
    return [
        top + stand,
        solid((0.8, TABLE_HEIGHT, 0.25), layer=FURNITURE),
        [put(chair_shape("white", darker(cloth, 0.03)), 0, side * CHAIR_DISTANCE, 90 + side * 90) for side in (-1, 1)],
        Node("obj_table", table_seat(action, name), dish_spot(array, index)),
    ]


def deck_chair(canvas="aqua"):
    profile = [(0.95, DECK_HEIGHT - 0.04), (-0.2, DECK_HEIGHT - 0.04), (-0.8, 0.72)]
    section = [(-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5)]
    stripes = [
        sweep(
            [(0.13 * i, y, z) for z, y in profile],
            0.065,
            "white" if i % 2 else canvas,
            section=section,
            up=(0, 1, 0),
            smooth=30,
        )
        for i in range(-2, 3)
    ]
    frame = join(
        sweep([(0.35, y - 0.02, z) for z, y in profile], 0.03, "oak", 4, up=(1, 0, 0)),
        (
            rod((0.35, 0, foot), (0.35, y, z), 0.025, "oak", 4)
            for foot, y, z in ((0.85, 0.28, 0.8), (-0.2, 0.28, -0.1), (-0.8, 0.58, -0.62))
        ),
    )
    return [join(stripes, frame.mirror()), solid((0.5, 0.7, 0.3), (0, 0, -0.65), layer=FURNITURE), deck_seat()]
