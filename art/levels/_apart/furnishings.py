"""The furniture that came with the flat, and all the small things on its shelves."""

from kit import Node, box, cylinder, darker, disc, extrude, join, lighter, rod, sphere, torus
from kit.level import FURNITURE, put, solid, with_solid
from kit.paths import arc
from levels._apart import places
from levels._apart.room import EAST, FRONT_DOOR_X, NORTH
from props import ground, points, seats, signs, standard, street
from props.household import (
    basket,
    book_pile,
    books,
    cabinet,
    cushion,
    floor_lamp,
    house_plant,
    jar,
    landscape,
    mug,
    sconce,
    slippers,
    sofa,
    suitcase,
    teapot,
    trailing_plant,
    vase,
    wall_clock,
    wall_shelf,
)
from props.surfaces import GLOW, patterned

BED_RACK = 1
SHELF_Y = 2.28  # m; above the tallest furniture


def bed():
    """Along X with its head at -X; one gets out towards +Z."""

    def end(height):
        return extrude(
            [(-0.7, 0.12), (0.7, 0.12), *arc((0.7, 0.16), 0, 180, 8, (0, height))], 0.06, "oak", bevel=0.015, plane="zy"
        )

    top = seats.BED_HEIGHT
    frame = join(
        box((2.14, 0.16, 1.38), "oak", bevel=0.02).move(y=0.14),
        end(0.85).move(-1.08),
        end(0.48).move(1.08),
        cylinder(0.04, 0.15, "walnut", 6).move(1.03, 0, 0.62).mirror("xz"),
    )
    bedding = join(
        box((2.1, 0.17, 1.32), "white", bevel=0.06, steps=2).move(y=top - 0.19),
        patterned(box((1.5, 0.24, 1.42), "#f7c3b4", bevel=0.06, steps=2).move(0.29, top - 0.24), "gingham"),
        box((0.2, 0.245, 1.435), "white", bevel=0.06).move(-0.42, top - 0.238),
        (
            cushion(colour, 0.5).scale(0.75, 0.85, 1.15).move(-0.84, top + 0.02, z)
            for colour, z in (("white", 0.32), ("butter", -0.32))
        ),
    )
    spots = [
        points.display_spot("rack_array", i, position, rack_id=BED_RACK)
        for i, position in enumerate([(0, top, 0), *((x, top, -0.52) for x in (-0.4, 0.0, 0.4, 0.8))])
    ]
    use = points.point(
        "bed", "bed", name="trigger_bedding", size=(2.2, 1.2, 1.4), center=(0, 0.6, 0.5), icon_at=(0, 1.15, 0),
        back=points.set_back(1.1, 0.5),
    )
    return [frame + bedding, points.thing("obj_bed", put(seats.bed_seat(), -0.17, 0.8), use, spots, size=(2.2, 0.9, 1.2), center=(0, 0.45, -0.1))]


def wardrobe():
    """2.1 m wide. The door at -X slides open to show the rail."""

    def leaf(knob_x):
        return join(
            box((1, 1.9, 0.03), "cream", bevel=0.008),
            patterned(box((0.78, 1.1, 0.04), "linen"), "boards", 0.6).move(y=0.68),
            box((0.78, 0.44, 0.04), "linen").move(y=0.12),
            sphere(0.025, "gold", 6).move(knob_x, 0.95, 0.02),
        )

    def garment(i, colour):
        outline = [
            (-0.2, -0.75 - 0.2 * (i % 3 == 1)),
            (0.2, -0.75 - 0.2 * (i % 3 == 1)),
            (0.22, -0.1),
            (0, 0),
            (-0.22, -0.1),
        ]
        return extrude(outline, 0.06, colour, plane="zy").turn(y=25).move(-0.88 + i * 0.15, 1.8)

    case = join(
        box((0.05, 2.05, 0.6), "oak").move(1.025).mirror(),
        box((2.05, 2.05, 0.03), darker("oak", 0.1)).move(z=-0.285),
        box((2.05, 0.14, 0.58), "oak"),
        box((2.2, 0.1, 0.7), "oak", bevel=0.025).move(0, 2.04, 0.03),
        rod((-1, 1.82, 0), (1, 1.82, 0), 0.012, "silver", 4),
    )
    clothes = join(
        garment(i, colour) for i, colour in enumerate(("coral", "denim", "white", "mint", "lavender", "butter"))
    )
    door = Node("obj_door", leaf(-0.44), position=(-0.5, 0.14, 0.335), cs_door={"move_target": 0.85, "door_lock": "0"})
    door.add(
        points.point(
            "wardrobe",
            "shirt",
            name="trigger_wardrobe",
            # Across the whole wardrobe while the door is shut, with its origin at the back, so that the player faces it
            # from either end of its front.
            size=(2, 1.3, 1.1),
            center=(0, 0.65, 0.45),
            # Over her head, as the view from behind one who stands at the doors has it, rather than behind it.
            icon_at=(0, 1.75, 0.7),
            position=(0.5, 0, -0.55),
        )
    )
    on_top = suitcase("teal").turn(x=90).move(0.4, 2.24, -0.2) + cylinder(0.2, 0.22, "blush", bevel=0.015).move(
        -0.55, 2.14
    )
    return [join(case, clothes, leaf(0.44).move(0.5, 0.14, 0.29), on_top), points.thing("obj_wardrobe", door, size=(2.1, 2.1, 0.66), layer=0)]


def radio(height):
    """It plays the level's music, and stands `height` m up on a stool beside the sofa."""
    grille = patterned(box((0.2, 0.16, 0.01), "cream"), "boards", 0.2).move(-0.08, 0.05, 0.085)
    # Its dial is painted to glow in the dark.
    dial = Node("obj_dial", box((0.13, 0.05, 0.01), "butter").material(GLOW).move(0.12, 0.15 + height, 0.085), cs_gitd={})
    knobs = cylinder(0.022, 0.02, "white", 8).turn(x=90).move(0.085, 0.08, 0.085).repeat(2, (0.07, 0, 0))
    body = join(
        box((0.44, 0.26, 0.17), "coral", bevel=0.04, steps=2),
        grille,
        knobs,
        rod((0.15, 0.25, 0), (0.02, 0.55, 0), 0.004, "silver", 3),
    )
    return [
        body.move(y=height),
        dial,
        standard.music(
            "bgm_apart",
            points.thing(
                "obj_radio",
                points.point(
                    "music", "music", name="trigger_music", size=(1, 1.3, 0.7), center=(0, 0.65, 0.35), icon_at=(0, 1.15, 0.1)
                ),
                size=(0.46, height + 0.27, 0.44),
            ),
        ),
    ]


def floor_plan():
    """On the wall over the shoe cabinet."""
    rooms = signs.line(
        "white", "M6 20H48V60H6zM20 20V7H48V20M6 42H14V20M38 20V30H48M14 50h16v6H14zM23 31a4 4 0 1 0 .1 0", 1.2
    )
    return [
        signs.framed(0.54, 0.66, signs.fill("denim"), rooms, frame="white", border=0.03, density=400).move(y=1.48),
        put(cabinet(0.74, 0.82, 0.32, front="white"), 0, 0.23),
        house_plant(0.36, "aqua", 2, 7).move(-0.24, 0.82, 0.22),
        basket(0.1, 0.06).move(0.17, 0.82, 0.24),
    ]


def entrance():
    hooks = box((0.34, 0.08, 0.03), "oak").move(0, 1.75, 0.015)
    tote = box((0.3, 0.34, 0.07), "butter", bevel=0.025).move(0, 1.12, 0.06) + torus(0.1, 0.008, "walnut", 8, 3).turn(
        x=90
    ).scale(1, 2.2, 1).move(0, 1.56, 0.05)
    return [
        put(floor_plan(), places.PLAN_X - FRONT_DOOR_X),
        put([hooks, tote], 0.87),
        put(ground.striped_rug(1, 0.55, "mustard", "sand", stripe=0.09), 0, 0.5, y=0.012),
        put(slippers(), -0.75, 1.5, 10),
        put(slippers("sky"), -1.1, 1.48, -8),
        landscape(0.5, 0.3, "peach", "teal").move(y=2.6),
    ]


def lounge():
    """The sofa faces +Z across its table."""
    table = join(
        cylinder(0.4, 0.04, "birch", 16, bevel=0.012).move(y=0.36),
        rod((0, 0, 0.33), (0, 0.37, 0.22), (0.014, 0.024), "oak", 5).around(4).turn(y=45),
    )
    tea = join(
        teapot().move(-0.12, 0, 0.05),
        mug().move(-0.33, 0, -0.08),
        mug("coral").turn(y=140).move(0.03, 0, -0.14),
        book_pile(2).move(0.33, 0, 0.04),
    )
    stool = cylinder(0.22, 0.035, "birch", bevel=0.01).move(y=0.5) + rod(
        (0, 0, 0.19), (0, 0.5, 0.1), 0.016, "oak", 4
    ).around(3)
    return [
        sofa(),
        put(ground.round_rug((1.9, 1.35), "#d98c74", "cream", "#e9b89c", "cream", "#9fcbc4", "cream"), 0, 0.85),
        put([with_solid(table.scale(1.5, 1, 0.8), layer=FURNITURE), tea.move(y=0.4)], 0, 1.5),
        put(floor_lamp(), -1.45, -0.25),
        # Away from the windows, whose curtains it would shadow.
        put([with_solid(stool, layer=FURNITURE), radio(0.535)], 1.45, -0.1, -30),
    ]


def survey_desk():
    """The college's survey for new students lies open on it, until it has been filled in."""
    survey = Node("obj_book", book_pile(1, 2), position=(0.05, seats.TABLE_HEIGHT, 0.42), cs_survey_book={})
    return seats.student_desk("coral", "trigger_sdesk", [survey, points.marker("book", (0, 1.35, 0.45))])


def _corner_plant(height, pot, seed):
    return [house_plant(height, pot, seed), solid((0.5, 1, 0.5), layer=FURNITURE)]


def _kitchen_shelves():
    plates = join(
        (disc(0.12, colour, 10) + disc(0.075, "white", 10).move(y=0.003)).turn(x=80).move(i * 0.27, 0.12, -0.07)
        for i, colour in enumerate(("sky", "coral", "sky"))
    )
    return [
        wall_shelf(
            2.2,
            (-0.9, trailing_plant()),
            (-0.55, jar()),
            (-0.38, jar("berry", 0.14)),
            (-0.2, jar("butter", 0.24)),
            (0.25, plates),
        ).move(-2.3, SHELF_Y),
        wall_shelf(
            1.8,
            (-0.65, teapot("aqua")),
            (-0.35, mug("white")),
            (-0.2, mug("butter")),
            (0.15, jar("lime")),
            (0.32, jar("walnut", 0.22)),
            (0.7, trailing_plant("white", 0.35)),
        ).move(0.1, SHELF_Y),
        sconce().move(2, 2.1),
        sconce().move(4, 2.1),
    ]


def _book_shelves(seed):
    return [
        wall_shelf(
            2.4,
            (-0.7, books(0.7, seed)),
            (-0.1, landscape(0.22, 0.18, frame="white").move(0, 0.12, -0.05)),
            (0.35, book_pile(3, seed)),
            (0.95, trailing_plant("blush")),
        ).move(-1.4, SHELF_Y),
        wall_shelf(
            1.8, (-0.65, house_plant(0.42, "butter", seed, 7)), (0.05, books(0.6, seed + 1)), (0.62, basket(0.12, 0.16))
        ).move(1.7, SHELF_Y),
        sconce().move(0.3, 2.2),
        sconce().move(-3, 2.2),
    ]


def all_fixed():
    sideboard = [
        cabinet(1.5, 0.72, front="mint", doors=3),
        vase().move(0.52, 0.72),
        book_pile(3, 4).move(0.25, 0.72, 0.02),
    ]
    pouf = [sphere((0.3, 0.2, 0.3), "mustard", 12).move(y=0.17), solid((0.45, 0.8, 0.45), layer=FURNITURE)]
    laundry = basket(0.24, 0.36) + cushion("sky", 0.34).turn(x=20).move(y=0.36)
    return [
        put(bed(), 4.85, 3.6, 180),
        put(wardrobe(), 4.85, 0.36 - NORTH),
        put(sideboard, -1, NORTH - 0.48, 180),
        put(entrance(), FRONT_DOOR_X, -NORTH),
        put(survey_desk(), 0.4, 0.95 - NORTH, 180),
        put(lounge(), -1.7, -1.9),
        put(wall_clock(), EAST, 3.6, -90, y=1.95),
        put(_kitchen_shelves(), -EAST, 0, 90, y=0.14),  # over a cooker hood
        put(_book_shelves(1), -2, -NORTH),
        put(_book_shelves(5), EAST, -0.1, -90),
        put(
            [
                wall_shelf(
                    2.4,
                    (-0.9, trailing_plant("aqua")),
                    (-0.2, books(0.5, 9)),
                    (0.4, jar("rose")),
                    (0.85, vase("white", "lavender")),
                )
            ],
            -3.7,
            NORTH,
            180,
            y=SHELF_Y,
        ),
        put(_corner_plant(1.7, "white", 0), 0.5 - EAST, 0.45 - NORTH),
        put(_corner_plant(1.25, "terracotta", 1), 0.2, NORTH - 0.5),
        put(laundry, 3.45, NORTH - 0.4),
        put(street.potted_flowers("yellow", "aqua", 0.16), 0.4 - EAST, NORTH - 0.28),
        put(ground.round_rug(1.45, "sage", "cream", "butter", "cream", "sage", "cream", "butter"), *places.TABLE),
        put(
            ground.striped_rug(3.2, 2.3, "#a9c4de", "cream", lighter("coral", 0.35), "cream", stripe=0.16), 2.9, 0.7, 90
        ),
        put(pouf, -3.05, -0.45),
        put(slippers("butter"), 4.1, 2.62, 170),
        put(book_pile(4, 7), -3.3, -0.95),
    ]
