"""Tables, the desk and soft seats."""

from items.common import GLOW, bar, leaf, puff
from items.joinery import WALL, books, front, mug, piece, splayed_legs
from kit import Node, box, cylinder, join, lathe, lighter, model, rod, rounded_rectangle, sphere, sweep
from kit.level import FURNITURE, put
from props.points import display_spot, marker, point
from props.seats import (
    HIPS_BACK,
    SEAT_HEIGHT,
    TABLE_HEIGHT,
    TABLE_REACH,
    backrest_solid,
    bench_seat,
    chair_seat,
    chair_shape,
    desk_seat,
    dish_spot,
    table_seat,
)

LOW_TABLE_HEIGHT, LOW_TABLE_RADIUS = 0.36, 0.52  # m
FLOOR_SEAT = 0.85  # m from the low table's middle to where each diner kneels


def bud_vase():
    flower = sphere((0.016, 0.005, 0.022), "white", 5).move(z=0.022).around(5) + sphere(0.012, "yellow", 5)
    return join(
        lathe([(0, 0), (0.035, 0.005), (0.04, 0.04), (0.014, 0.09), (0.018, 0.11)], "teal", 8),
        rod((0, 0.05, 0), (0.01, 0.2, 0), 0.003, "leaf", 3),
        leaf(0.06, 0.03).turn(-40, 90).move(y=0.12),
        flower.turn(30).move(0.01, 0.2),
    )


@model("items/low_table")
def low_table():
    top = cylinder(LOW_TABLE_RADIUS, 0.04, "oak", 24, bevel=0.012).move(y=LOW_TABLE_HEIGHT - 0.04)
    runner = box((0.9, 0.004, 0.16), "cream").move(y=LOW_TABLE_HEIGHT)
    cushion = puff(rounded_rectangle(0.62, 0.62, 0.1, 2), 0.06, "coral").turn(90).move(0, 0.03, FLOOR_SEAT)
    seat = point("table", name="trigger_table", size=(1.5, 1, 2.1))
    seat.extras["layer"] = FURNITURE
    seat.add(marker("meal", (0, 0.9, 0))).anchor("trigger_spot", (0, 0, -FLOOR_SEAT))
    seat.anchor("trigger_cspot", (0, 0, FLOOR_SEAT), (0, 180, 0))
    return Node(
        "obj_table",
        top,
        runner,
        splayed_legs(0.66, 0.66, LOW_TABLE_HEIGHT - 0.03),
        cushion,
        cushion.flip("z").paint("teal"),
        bud_vase().move(0.34, LOW_TABLE_HEIGHT),
        seat,
        display_spot("table_array", 0, (0, LOW_TABLE_HEIGHT, -0.21)),
        layer=FURNITURE,
    ).box_collider((0.8, LOW_TABLE_HEIGHT, 0.7))


@model("items/dining_table")
def dining_table():
    top = box((1.1, 0.04, 0.86), "oak", 0.012).move(y=TABLE_HEIGHT - 0.045)
    hanging = [(0, TABLE_HEIGHT - drop, z) for drop, z in ((0.003, 0.42), (0.015, 0.437), (0.16, 0.437))]
    path = [(x, y, -z) for x, y, z in reversed(hanging)] + hanging
    cloth = sweep(path, 1, "white", section=rounded_rectangle(0.005, 0.5, 0.002, 1), up=(1, 0, 0))
    stripes = cloth.inflate(0.001).scale(x=0.06).paint("coral").move(x=0.19).mirror()
    chairs = [
        put(chair_shape("oak", "teal"), 0, side * (TABLE_REACH - 0.2 + HIPS_BACK), 90 + side * 90) for side in (-1, 1)
    ]
    return Node(
        "obj_table",
        top,
        cloth,
        stripes,
        splayed_legs(1.05, 0.8, TABLE_HEIGHT - 0.04, "oak"),
        bud_vase().move(0.38, TABLE_HEIGHT - 0.005),
        chairs,
        table_seat("table"),
        dish_spot("table_array", 0),
        layer=FURNITURE,
    ).box_collider((1.05, TABLE_HEIGHT, 0.25))


def upholstery(seats, seat_width, colour):
    """Centred on its sitters' hips."""
    width = seats * seat_width
    cushions = join(
        box((seat_width, 0.16, 0.52), lighter(colour, 0.12), 0.055, 2).move(0, SEAT_HEIGHT - 0.16, 0.0),
        box((seat_width - 0.02, 0.46, 0.15), lighter(colour, 0.12), 0.065, 2)
        .turn(-10)
        .move(0, SEAT_HEIGHT - 0.03, -0.21),
    )
    return join(
        box((width + 0.1, 0.2, 0.62), colour, 0.04).move(0, 0.16, -0.07),
        box((width + 0.1, 0.62, 0.12), colour, 0.05, 2).move(0, 0.24, -0.35),
        box((0.15, 0.5, 0.66), colour, 0.065, 2).move(width / 2 + 0.07, 0.16, -0.07).mirror(),
        cushions.move(x=(seat_width - width) / 2).repeat(seats, (seat_width, 0, 0)),
        splayed_legs(width + 0.2, 0.6, 0.18).move(z=-0.07),
    )


@model("items/armchair")
def armchair():
    return Node("obj_armchair", upholstery(1, 0.58, "mustard"), backrest_solid(0.85), chair_seat(), layer=FURNITURE)


@model("items/sofa")
def sofa():
    cushion = (
        puff(rounded_rectangle(0.34, 0.34, 0.05, 2), 0.13, "butter")
        .turn(-18, -35, 8)
        .move(0.66, SEAT_HEIGHT + 0.17, -0.08)
    )
    return Node(
        "obj_sofa",
        upholstery(2, 0.82, "teal"),
        cushion,
        cushion.flip().paint("blush"),
        backrest_solid(1.9),
        bench_seat(),
        layer=FURNITURE,
    )


def computer():
    icons = bar(0.03, 0.03, "white").move(0.2, 0.1).repeat(3, (0, -0.05, 0))
    picture = bar(0.48, 0.29, "sky") + join(
        bar(0.48, 0.06, "grass").move(y=-0.115), icons, bar(0.22, 0.14, "cream").move(-0.05, 0.03)
    ).move(z=0.002)
    keys = (
        box((0.026, 0.008, 0.024), "white").move(-0.16, 0.012, 0.27).repeat(11, (0.032, 0, 0)).repeat(3, (0, 0, 0.03))
    )
    return join(
        box((0.54, 0.36, 0.035), "cream", 0.015).move(y=0.12),
        box((0.06, 0.2, 0.025), "linen").move(z=-0.025),
        cylinder(0.1, 0.015, "linen", 10),
        box((0.38, 0.014, 0.12), "stone", 0.005).move(z=0.3),
        keys,
        sphere((0.028, 0.018, 0.042), "white", 6).move(-0.28, 0.008, 0.3),
        picture.move(0, 0.305, 0.02).material(GLOW),
    )


@model("items/desk")
def desk():
    width, depth, seat_x = 1.9, 0.6, -0.2
    middle, seat_z = WALL + depth / 2, WALL + depth + 0.16
    drawers = box((0.46, 0.62, depth - 0.06), "white", 0.01).move(y=0.12) + front(0.41, 0.18, "coral").move(
        0, 0.145, depth / 2 - 0.03
    ).repeat(3, (0, 0.195, 0))
    lamp = join(
        cylinder(0.07, 0.02, "yellow", 8),
        sweep([(0, 0, 0), (-0.06, 0.22, 0), (0.06, 0.38, 0.03)], 0.009, "charcoal", 4),
        lathe([(0, 0.02), (0.08, -0.06), (0.05, 0.02), (0, 0.05)], "yellow", 8).turn(z=30).move(0.09, 0.37, 0.03),
    )
    clutter = join(
        computer().move(seat_x, 0, -0.12),
        lamp.move(-0.78, 0, -0.14),
        books(7, 5).move(0.58, 0, -0.18),
        mug("rose").move(0.3, 0, 0.1),
    )
    shape = join(
        box((width, 0.04, depth), "birch", 0.012).move(y=TABLE_HEIGHT - 0.04),
        (drawers + splayed_legs(0.46, 0.5, 0.14, "oak")).move(x=0.68),
        rod((-0.9, 0, 0.25), (-0.86, TABLE_HEIGHT - 0.03, 0.22), (0.016, 0.028), "oak").mirror("z").grounded(),
        clutter.move(y=TABLE_HEIGHT),
    )
    chair = put(chair_shape("white", "coral"), 0, 0.2 - HIPS_BACK)
    sitting_place = Node("obj_desk_seat", chair, desk_seat(), position=(seat_x, 0, seat_z), rotation=(0, 180, 0))
    # The companion's computer game shows on it while she sits there.
    game = Node("pf_game_flappy", position=(0, 0, 0.002), template="templates/screen_game", active=False)
    screen = Node("trigger_pc", game, position=(seat_x, TABLE_HEIGHT + 0.305, middle - 0.095))
    return piece("obj_desk", shape.move(z=middle), sitting_place, screen, solid=(width, TABLE_HEIGHT, depth - 0.34))
