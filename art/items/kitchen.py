"""The cooker, the sink and the fridges."""

from items.common import bar, heart, patch
from items.joinery import WALL, against_wall, front, mug, piece, rack_spots, small_plant, use_point
from kit import Node, arc, box, circle, cylinder, darker, join, lathe, lighter, model, rod, sweep, torus
from props.points import display_spot

WIDTH, HEIGHT, DEPTH = 1.96, 0.86, 0.62  # m, of a counter
BASIN_X = 0.35  # m from the sink counter's middle
# m; a counter's use point is laid out as for a piece this wide, and its volume stops 0.18 m short of each end of the
# front: near enough to the seam with the next piece that one who stands there has both in reach, and not so far
# toward its outer end that one who stands a step back beside it, turned to the bare wall, is offered it.
REACH_WIDTH = 1.8
MIDDLE = WALL + DEPTH / 2  # z
PAINT = "sage"


def counter(*fronts):
    """Centred on X and Z, with tiles behind it."""
    tiles = [
        bar(0.157, 0.107, "sky" if (column + row * 2) % 5 == 0 else "white").move(
            (column - 5.5) * 0.163, HEIGHT + 0.06 + row * 0.113
        )
        for column in range(12)
        for row in range(3)
    ]
    return join(
        box((WIDTH - 0.06, 0.09, DEPTH - 0.14), darker(PAINT, 0.35)),
        box((WIDTH - 0.02, 0.73, DEPTH - 0.06), darker(PAINT, 0.1)).move(y=0.09),
        box((WIDTH, 0.045, DEPTH), "birch", 0.012).move(y=HEIGHT - 0.045),
        join(fronts).move(z=DEPTH / 2 - 0.03),
        box((WIDTH, 0.35, 0.012), "linen").move(0, HEIGHT, -DEPTH / 2),
        join(tiles).move(z=0.009 - DEPTH / 2),
    )


def cupboard_doors():
    return (
        join(front(0.45, 0.5, PAINT, (-0.36, 0.85)).move(y=0.11), front(0.45, 0.16, PAINT).move(y=0.63))
        .move(x=0.235)
        .mirror()
    )


def oven_front():
    dials = cylinder(0.022, 0.025, "charcoal", 8).turn(90).move(-0.27, 0.74, 0.02).repeat(4, (0.18, 0, 0))
    return join(
        box((0.9, 0.7, 0.04), "cream", 0.015).move(y=0.1),
        box((0.62, 0.32, 0.05), "slate", 0.02).move(y=0.2),
        dials,
        rod((-0.34, 0.61, 0.06), (0.34, 0.61, 0.06), 0.013, "silver"),
        box((0.17, 0.26, 0.035), "coral", 0.01).move(0.2, 0.37, 0.06),
    )


def utensils():
    ladle = rod((0, 0, 0), (0, -0.24, 0), 0.007, "steel", 4) + lathe(
        [(0, -0.03), (0.03, -0.02), (0.04, 0), (0, -0.01)], "steel", 8
    ).move(0, -0.24, 0.03)
    spatula = rod((0, 0, 0), (0, -0.2, 0), 0.008, "oak", 4) + box((0.06, 0.08, 0.008), "oak", 0.004).move(y=-0.27)
    return join(
        rod((-0.25, 0, 0), (0.25, 0, 0), 0.009, "gold"),
        ladle.move(x=-0.14),
        spatula,
        spatula.paint("coral").move(x=0.14),
    )


@model("items/cooker")
def cooker():
    hob_x, burner_x = 0.48, 0.27
    burner = torus(0.095, 0.009, "ink", 10, 4) + cylinder(0.045, 0.008, "steel", 8)
    hob = box((0.84, 0.016, 0.48), "charcoal", 0.008) + burner.move(hob_x - burner_x, 0.018).mirror()
    hood = (
        lathe([(0, 0.01), (0.56, 0), (0.56, 0.06, "cream"), (0.2, 0.3), (0.2, 0.62), (0, 0.62)], "coral", 4)
        .turn(y=45)
        .scale(z=0.55)
    )
    shape = join(
        counter(oven_front().move(x=hob_x), cupboard_doors().move(x=-0.48)),
        hob.move(hob_x, HEIGHT),
        hood.move(hob_x, 1.72, -0.09),
        utensils().move(-0.5, 1.55, -0.28),
        small_plant("white").move(-0.82, HEIGHT, -0.16),
    )
    ware = display_spot("cook_array", 0, (burner_x, HEIGHT + 0.027, MIDDLE), -60)
    dish = display_spot("cook_array", 9, (-0.25, HEIGHT, MIDDLE + 0.12))
    ware.name, dish.name = "obj_spawn_top0", "obj_spawn_top9"
    ware.component("particle_emitter", picture="effects/puff", play_on_enable=False, rate=9, radius=0.06, spread=14,
                   speed=[0.3, 0.5], lifetime=[1, 1.5], size=[0.1, 0.16], growth=2.4, tints=["#ffffff70"])
    timer = Node("obj_ico_timer", template="templates/cook_timer", position=(burner_x, 1.35, MIDDLE + 0.15))
    return piece(
        "obj_cooker",
        against_wall(shape, DEPTH),
        ware,
        dish,
        timer,
        # Its volume spans the counter, so that one who stands at its end beside the sink, turned to it, has it in
        # reach.
        use_point("cooking", "pot", REACH_WIDTH, DEPTH, 1.4, front=WIDTH, name="trigger_cook", stamina=1),
        solid=(WIDTH, HEIGHT, DEPTH),
        cs_cook_spot={},
        audio_source={"clip": "sfx/sfx_cook", "loop": True, "spatial": True},
    )


@model("items/sink_counter")
def sink_counter():
    shelf_heights = (1.3, 1.65)
    basin = (
        lathe([(0.34, 0), (0.33, 0.03), (0.3, 0.03, "silver"), (0.27, 0.004, "steel"), (0, 0.003)], "white", 4)
        .turn(y=45)
        .scale(1.4, 1, 0.85)
    )
    tap = join(
        sweep([(0, 0, 0), *((0, y, z) for z, y in arc(0.07, 180, -10, 5, (0.07, 0.17)))], 0.013, "gold", up=(1, 0, 0)),
        cylinder(0.02, 0.05, "gold", 6).move(x=0.1).mirror(),
    )
    bracket = rod((0.8, -0.12, -0.11), (0.8, 0, 0.08), 0.009, "gold", 4).mirror()
    racks = [
        (box((1.9, 0.028, 0.26), "birch", 0.008) + bracket).move(0, y - 0.028, 0.13 - DEPTH / 2) for y in shelf_heights
    ]
    plates = cylinder(0.1, 0.012, "white", top=0.12).repeat(4, (0, 0.014, 0))
    shape = join(
        counter(cupboard_doors().move(x=0.48).mirror()),
        (basin + tap.move(z=-0.25)).move(BASIN_X, HEIGHT, 0.02),
        racks,
        plates.move(-0.35, HEIGHT),
        mug("coral").move(-0.62, HEIGHT, 0.06),
        mug("teal").move(-0.74, HEIGHT, -0.06),
    )
    places = [(0.775 - 0.31 * i, y, WALL + 0.15) for y in reversed(shelf_heights) for i in range(6)]
    return piece(
        "obj_sink",
        against_wall(shape, DEPTH),
        rack_spots(places),
        # The drop stands over the tap, where a player looks for the sink, and as high as the cooker's pot: over the
        # counter's middle and lower, it was seen along the kitchen in front of the hob beside it. Its screen holds the
        # shelves over it, as a shelf's does, under the sink's own name.
        use_point("sink", "drop", REACH_WIDTH, DEPTH, 1.4, front=WIDTH, marker_x=BASIN_X),
        solid=(WIDTH, HEIGHT, DEPTH),
    )


@model("items/fridge", "mint")
@model("items/coral_fridge", lighter("coral", 0.15))
def fridge(colour):
    width, height, depth = 0.72, 1.5, 0.68
    doors = box((width, 0.92, 0.09), colour, 0.035, 2).move(y=0.08) + box((width, 0.47, 0.09), colour, 0.035, 2).move(
        y=1.015
    )
    handles = box((0.035, 0.24, 0.04), "white", 0.015).move(0.26, 0.7, 0.06).repeat(2, (0, 0.38, 0))
    notes = join(
        bar(0.13, 0.16, "white").turn(z=8).move(-0.1, 0.72),
        patch(heart(0.05), "red").move(-0.11, 0.8, 0.003),
        patch(circle(0.025, 8), "yellow").move(-0.2, 0.55),
        bar(0.2, 0.025, "white").move(y=1.36),
    )
    shape = join(
        box((width, height - 0.06, depth - 0.1), darker(colour, 0.05), 0.05, 2).move(0, 0.06, -0.05),
        cylinder(0.03, 0.07, "steel", 6).move(0.28, 0, 0.22).mirror("xz"),
        join(doors, handles, notes.move(z=0.048)).move(z=depth / 2 - 0.05),
    )
    return piece(
        "obj_fridge",
        against_wall(shape, depth),
        rack_spots([(0, height, WALL + depth / 2)]),
        use_point("fridge", "fridge", 0.9, depth, 1.3, name="trigger_fridge"),
        solid=(width, height, depth),
    )
