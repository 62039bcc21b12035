"""The college hall, centred on the origin: a lobby between the seminar room (-X) and the music room."""

import math

from kit import box, cylinder, extrude, join, lathe
from kit.level import FURNITURE, along, detail, put, solid
from levels._school import rooms
from props import buildings, ground, household, landmarks, nature, points, seats, signs, street
from props.landmarks import COLLEGE_BRICK, COLLEGE_ROOF
from props.signs import Words
from props.surfaces import patterned

CENTRE_Z = 13
HALF_WIDTH, HALF_DEPTH, LOBBY_HALF = 18, 5, 5  # m, inside the walls
HEIGHT, UPPER_HEIGHT, THICKNESS = 3.6, 3.0, 0.24  # m
BAYS = (6.8, 9.9, 13, 16.1)  # x of the windows on each side
PLASTER, PANELLING = "#fff3dc", "#d2a574"
# m; wide enough that one who turns off the lobby a little short of its middle still walks through, rather than into
# its post
DOOR_WIDTH = 1.8
SEMINAR, MUSIC = Words("Seminar", ja="ゼミ室", ar="قاعة الندوات"), Words("Music", ja="音楽室", ar="قاعة الموسيقى")


def _shell(length, openings, outside=COLLEGE_BRICK, facing="brick"):
    panes = [
        put(buildings.glazing(width, top - bottom, panes=(3, 3)), x, -THICKNESS / 2, y=bottom)
        for x, width, bottom, top in openings
        if bottom
    ]
    return [
        buildings.wall(length, HEIGHT, openings, PLASTER, outside, facing=facing),
        buildings.wainscot(length - 0.5, openings, PANELLING),
        [buildings.casing(each) for each in openings],
        panes,
    ]


def _long_wall(length):
    xs = [side * x for x in BAYS for side in (-1, 1)]
    plinth = (
        patterned(box((HALF_WIDTH - 1.4, 0.55, 0.1), "linen"), "stone")
        .move(HALF_WIDTH / 2 + 1, -0.05, -THICKNESS - 0.03)
        .mirror()
    )
    upper = [
        put(buildings.window(1.3, 1.8, arched=True, panes=(2, 3)), x, -THICKNESS, 180, y=HEIGHT + 0.65)
        for x in (*xs, -3.6, 3.6)
    ]
    pilasters = [
        box((0.4, HEIGHT + UPPER_HEIGHT, 0.16), "cream").move(x, 0, -THICKNESS - 0.06).mirror()
        for x in (5.2, 11.45, HALF_WIDTH + 0.1)
    ]
    return [
        _shell(length + 2 * THICKNESS - 0.01, [(0, 3, 0, 2.8), *((x, 2, 0.95, 2.95) for x in xs)]),
        plinth,
        upper,
        pilasters,
    ]


def _partition(length, label, icon):
    """Its +Z side is the lobby's. The door slides along the room's side."""
    opening = (0, DOOR_WIDTH, 0, 2.3)
    leaf = join(
        box((DOOR_WIDTH + 0.1, 1, 0.05), "teal"),
        buildings.glazing(DOOR_WIDTH + 0.1, 1.33, "teal", (2, 2), bar=0.12, depth=0.05).move(y=1),
        box((0.04, 0.28, 0.1), "gold").move(0.62, 0.9),
    )
    return [
        _shell(length, [opening], PLASTER, None),
        put(buildings.wainscot(length, [opening], PANELLING), 0, -THICKNESS, 180),
        put(points.sliding_door(leaf, DOOR_WIDTH + 0.1), 0, -THICKNESS - 0.09),
        signs.sign(label, 1.5, 0.32, icon=icon).move(y=2.68),
    ]


def NAME_BOARD():
    """Read first from the gate, 27 m off, where thin letters fade: large, and lettered heavily."""
    return signs.sign(Words("TALVIK COLLEGE", ja="タルヴィク大学", ar="كلية تالفيك"), 4.2, 0.5, "white", "teal", frame="white", weight=0.06)


def _porch():
    """Towards +Z from the wall's outer face."""
    column = [
        lathe([(0.27, 0), (0.27, 0.2), (0.19, 0.26), (0.16, 2.85), (0.26, 3), (0.26, 3.1)], "white", 10),
        solid((0.4, 3, 0.4), layer=FURNITURE),
    ]
    pediment = buildings.gable_roof(2.3, 6, 1.15, COLLEGE_ROOF, "cream", eaves=0.25).turn(y=90).move(0, 3.7, 1.1)
    return [
        [put(column, x, 1.9) for x in (-2.6, -1.9, 1.9, 2.6)],
        box((6, 0.6, 2.3), "white", bevel=0.04).move(0, 3.1, 1.1),
        pediment,
        solid((6, 1, 2.3), (0, 3.1, 1.1)),
        NAME_BOARD().move(0, 3.4, 2.23),
        signs.drawing(
            0.6, 0.6, signs.dot("gold", 30, 30, 29), signs.pictogram("book", 30, 30, 44, "white"), blend="cutout"
        ).move(0, 4.16, 2.27),
        [put(street.potted_tree("white"), x, 0.6) for x in (-2.2, 2.2)],
        put(ground.paving(6.4, 2.4, "#d9957a", (0.4, 0.4), stagger=0), 0, 1.1, y=0.012),
    ]


def _upper_storey():
    width, depth = 2 * (HALF_WIDTH + THICKNESS), 2 * (HALF_DEPTH + THICKNESS)
    top = HEIGHT + UPPER_HEIGHT
    dormer = join(
        box((1.3, 1.2, 2), "cream").move(z=-1),
        buildings.window(0.7, 0.75).move(y=0.3),
        buildings.gable_roof(2, 1.3, 0.55, COLLEGE_ROOF, eaves=0.15).turn(y=90).move(0, 1.2, -1),
    )
    return [
        patterned(box((width, UPPER_HEIGHT, depth), COLLEGE_BRICK), "brick").move(y=HEIGHT),
        solid((width, UPPER_HEIGHT + 1, depth), (0, HEIGHT - 0.1, 0)),
        box((width + 0.2, 0.22, depth + 0.2), "white").move(y=HEIGHT - 0.1),
        buildings.hip_roof(width, depth, 3, COLLEGE_ROOF).move(y=top),
        box((0.2, 0.22, 2 * HALF_DEPTH), "oak").move(2.5, HEIGHT - 0.3).mirror(),
        [box((0.2, 0.22, 2 * HALF_DEPTH), "oak").move(x, HEIGHT - 0.3).mirror() for x in (8.35, 11.45, 14.55)],
        [put(dormer, x, -4.4, 180, y=top + 0.7) for x in (-13, -8, 8, 13)],
        put(landmarks.clock_tower(7.2), 0, -3.4, 180, y=HEIGHT),
    ]


def _results_board():
    """The week's grades are posted here."""
    rows = "".join(signs.line("slate", f"M8 {y}H30M38 {y}h4M48 {y}h4M58 {y}h4", 1.2) for y in range(28, 80, 9))
    sheet = signs.drawing(
        0.7,
        0.85,
        signs.fill("white"),
        signs.fill("teal", height=18),
        signs.lettering(Words("Grades", ja="成績", ar="الدرجات"), 35, 9, 11, "white", room=60, largest=11),
        rows,
        density=300,
    )
    notes = [
        signs.poster(*poster).scale(0.8).turn(z=tilt).move(x, y, 0.052)
        for *poster, x, y, tilt in (
            (Words("Choir", ja="合唱部", ar="الكورال"), "music", "violet", 0.85, 0.2, 3),
            (Words("Book swap", ja="本の交換会", ar="تبادل الكتب"), "book", "orange", -0.85, -0.1, -4),
        )
    ]
    return [
        join(signs.framed(2.4, 1.2, signs.fill("#c99f72"), density=10), sheet.move(z=0.052), notes).move(y=1.6),
        points.thing("obj_results_board", points.point("grades", "book", name="trigger_grades", size=(2, 1.4, 1.6), center=(0, 0.7, 0.5), icon_at=(0, 2.4, 0.75), position=(0, 0, -0.5),
                                       back=points.set_back(1.24, 0.56)),
                     size=(2.48, 1.28, 0.06), center=(0, 1.6, 0.03)),
    ]


def _trophies():
    cup = lathe(
        [(0.07, 0), (0.06, 0.05), (0.015, 0.07, "gold"), (0.015, 0.14), (0.08, 0.2), (0.09, 0.3), (0, 0.24)],
        "walnut",
        8,
    )
    pennant = extrude([(-0.2, 0), (0, -0.6), (0.2, 0)], 0.01)
    case, _ = household.cabinet(2, 0.95, wood="walnut", front="oak", doors=4)
    case = case.move(z=0.27)
    back = points.set_back(1.0, 0.21)
    look = points.point("zoom", "eye", name="trigger_zoom", size=(2, 1.4, 1.4), center=(0, 0.7, 0.7),
                        icon_at=(0, 1.85, 0), position=(0, 0, 0.27), message="zoomtrophies", back=back)
    # The camera stands a metre behind this, 1.6 m from the cups, and looks a little down on them over the whole
    # cabinet: aimed just under their middle, they stand clear of the line that is said at the foot of the screen.
    pitch, beyond = 10, 0.6  # degrees, m before the cups
    lift, ahead = beyond * math.sin(math.radians(pitch)), beyond * math.cos(math.radians(pitch))
    look.anchor("zoom_target", (-0.2, 1 + lift, ahead + back), (pitch, 180, 0))  # x: the middle of the row of cups
    return [
        case,
        points.thing("obj_trophies", look, around=case),
        [cup.scale(size).move(x, 0.95, 0.27) for x, size in ((-0.6, 0.8), (-0.2, 1.3), (0.2, 1))],
        household.vase().move(0.7, 0.95, 0.27),
        [pennant.paint(colour).move(x, 2.4, 0.02) for x, colour in ((-0.6, "teal"), (0, "coral"), (0.6, "gold"))],
    ]


def _arrow(x, y, pointing):
    """Centred on (x, y), its tip toward `pointing`: -1 for the left of the drawing, 1 for the right."""
    tip, tail, barb = x + pointing * 11, x - pointing * 11, x + pointing * 3
    return signs.line("white", f"M{tail} {y}H{tip}M{barb} {y - 8}L{tip} {y}L{barb} {y + 8}", 3.4)


def _direction_board():
    """Hung just inside the way in, where a newcomer looks first: which side each room lies. Its back, read from the
    garden door, has them the other way round."""
    width, height, border = 2.2, 0.42, 0.03  # m
    middle = HEIGHT - 1.05  # m; over the tallest head, and under the lintel as seen from the porch
    across, tall = width * 100, height * 100

    def half(text, icon, left):
        def at(x):  # from the board's near end
            return x if left else across - x

        return [
            _arrow(at(16), tall / 2, -1 if left else 1),
            signs.pictogram(icon, at(39), tall / 2, 20, "white"),
            signs.lettering(text, at(78), tall / 2, 13, "white", room=46, largest=13),
        ]

    def face(seminar_left):
        rooms = [*half(SEMINAR, "book", seminar_left), *half(MUSIC, "music", not seminar_left)]
        divider = signs.line("cream", f"M{across / 2} 8V{tall - 8}", 1.2)
        return signs.framed(width, height, signs.fill("teal"), divider, *rooms, frame="white", border=border, density=200)

    top = middle + height / 2 + border
    rods = [box((0.02, HEIGHT - top, 0.02), "gold").move(x, top) for x in (-0.8, 0.8)]
    # Its front faces the way in (-Z), where the seminar room lies to the left.
    return [face(True).turn(y=180).move(y=middle), face(False).move(y=middle), rods]


def _lobby():
    plant = [household.house_plant(1.7, "teal"), solid((0.5, 1, 0.5), layer=FURNITURE)]
    sofa = [
        put(household.sofa("#d98c74", ("cream", "teal")), 0, 0.6),
        household.landscape(1.3, 0.8, "peach", "sage").move(y=1.85),
    ]
    return [
        ground.paving(
            2 * LOBBY_HALF,
            2 * HALF_DEPTH + 0.5,
            "cream",
            (0.7, 0.7),
            joint=0.012,
            stagger=0,
            second="#d9b79a",
            variety=0.02,
        ),
        ground.round_rug(1.7, "teal", "cream", "teal", "gold", "teal").move(y=0.006),
        put(_results_board(), -3.3, HALF_DEPTH, 180),
        put(_trophies(), 3.3, HALF_DEPTH, 180),
        put(sofa, -LOBBY_HALF, -2.8, 90),
        put(sofa, LOBBY_HALF, -2.8, -90),
        put(household.wall_clock(0.3, "walnut"), LOBBY_HALF, 2.6, -90, y=2.3),
        put(signs.poster(Words("Tennis club", ja="テニス部", ar="نادي التنس"), "star", "leaf", width=0.7, height=1), -LOBBY_HALF + 0.02, 2.5, 90, y=1.85),
        put(seats.bench("oak", "teal"), 0.45 - LOBBY_HALF, 2.5, 90),
        [put(plant, x, -4.5) for x in (-2.4, 2.4)],
        [household.pendant("gold", 0.8).move(0, HEIGHT, z) for z in (-2.5, 2.5)],
        put(_direction_board(), 0, -3.7),
    ]


def _borders():
    """The planting under the front windows."""
    shrubs = [
        put(nature.firm(nature.bush(i % 3, (None, "white", "lavender")[i % 3])), side * x, 0.75, scale=1.1)
        for side in (-1, 1)
        for i, x in enumerate((4.4, 8.3, 11.4, 14.6, 17.6))
    ]
    rows = [nature.flower_row(13.5, ("yellow", "white", "coral"), 0.42).move(side * 10.8, 0, 1.3) for side in (-1, 1)]
    return [shrubs, rows, [solid((15, 1.2, 1.2), (side * 10.8, 0, 0.6), layer=FURNITURE) for side in (-1, 1)]]


def hall():
    x, z = HALF_WIDTH, HALF_DEPTH
    front = -z - THICKNESS
    room_middle, room_width = (x + LOBBY_HALF) / 2, x - LOBBY_HALF
    return [
        along((-x, -z), (x, -z), _long_wall),
        along((x, z), (-x, z), _long_wall),
        along((x, -z), (x, z), lambda length: _shell(length, [])),
        along((-x, z), (-x, -z), lambda length: _shell(length, [])),
        along((-LOBBY_HALF, z), (-LOBBY_HALF, -z), lambda length: _partition(length, SEMINAR, "book")),
        along((LOBBY_HALF, -z), (LOBBY_HALF, z), lambda length: _partition(length, MUSIC, "music")),
        [
            [
                put(ground.planks(room_width, 2 * z, "#dcb07a", 0.26), side * room_middle),
                [
                    household.pendant("white", 0.7).move(side * along_x, HEIGHT, across)
                    for along_x in (9.9, 13)
                    for across in (-2.4, 2.4)
                ],
            ]
            for side in (-1, 1)
        ],
        _upper_storey(),
        put([_porch(), _borders()], 0, front, 180),
        detail(24, _lobby()),
        put(
            [
                buildings.awning(3.8, "teal", 1.3).move(y=3.45),
                buildings.window(1.3, 1.8, arched=True, panes=(2, 3)).move(y=HEIGHT + 0.65),
            ],
            0,
            -front,
        ),
        detail(17, [put(rooms.seminar(), -x, 0, 90), put(rooms.music(), x, 0, -90)]),
        cylinder(0.06, 6.6, "white", 5).move(x + 0.35, 0, z - 0.3).mirror("xz"),
    ]
