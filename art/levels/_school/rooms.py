"""The two teaching rooms. Each has its end wall at z = 0, reaches 12.7 m towards +Z and is 10 m wide."""

from kit import Node, box, cylinder, extrude, join, rod, sphere, spline, torus
from kit.level import FURNITURE, put, solid, with_solid
from props import ground, household, points, seats, signs

from levels._school import piano
from props.signs import Words

DOOR_WALL = 12.76  # z
CLASS_STAMINA = 3  # a class test at a seminar desk


def _chalkboard(*elements):
    ledge = box((4.1, 0.04, 0.1), "oak").move(0, -0.76, 0.05) + box((0.14, 0.04, 0.05), "butter").move(1.2, -0.72, 0.06)
    return (signs.framed(4, 1.4, signs.fill("#41705f"), *elements, frame="oak", border=0.06, density=160) + ledge).move(
        y=1.75
    )


def _bookcase(seed):
    case = join(
        box((0.04, 1.9, 0.34), "oak").move(0.78).mirror(),
        box((1.56, 1.9, 0.02), "walnut").move(z=-0.16),
        box((1.56, 0.04, 0.33), "oak").move(y=0.06).repeat(5, (0, 0.455, 0)),
    )
    rows = (
        household.books(0.55, seed + i).scale(1.5, 1.25, 1.2).move(0.3 * (-1) ** (i + seed), 0.1 + 0.455 * i, 0.04)
        for i in range(4)
    )
    piles = (household.book_pile(3, i).move(-0.45 * (-1) ** (i + seed), 0.1 + 0.455 * i) for i in (1, 2))
    return put([with_solid(case), join(rows, piles), household.trailing_plant().move(0.5, 1.92, 0.06)], 0, 0.22)


def _globe():
    earth = sphere(0.16, "sky", 10).paint("grass", lambda x, y, z: (x * 9 + y * 14) % 2.2 < 0.9 and abs(y) < 0.13)
    return join(
        cylinder(0.09, 0.08, "walnut", 8, top=0.02),
        (earth + torus(0.18, 0.008, "gold", 12, 3).turn(x=90)).turn(z=23).move(y=0.26),
    )


def _plant(pot):
    return [household.house_plant(1.5, pot, 1), solid((0.5, 1, 0.5), layer=FURNITURE)]


# What the board says whatever the day; each lecture adds its own work below it.
WELCOME = [
    signs.lettering(Words("Welcome to the spring term", ja="春学期へようこそ", ar="أهلًا بكم في الفصل الربيعي"), 200, 22, 17, "white"),
    signs.line("butter", "M80 38Q200 32 320 38", 1.5),
]
BOARD_CENTRE = (0, 1.75, 0.046)  # m, the face of the board's drawing
LECTURES = {
    "obj_chalk1": [  # botany
        signs.line("white", "M40 120V56M32 112H130", 1.5),
        signs.line("pink", "M42 106Q62 50 84 88T128 62", 2),
        signs.lettering("春  花  学", 200, 76, 22, "butter"),
        signs.lettering(Words("Field notes due Monday", ja="観察ノートは月曜提出", ar="ملاحظات الحقل تُسلَّم الاثنين"), 325, 112, 9, "white"),
    ],
    "obj_chalk2": [  # geometry
        signs.lettering("a² + b² = c²", 205, 72, 15, "ice"),
        signs.line("ice", "M175 122H235V92z", 1.5),
        signs.line("white", "M300 120L340 60L380 120z", 1.5),
        signs.lettering(Words("Essays due Friday", ja="レポートは金曜締切", ar="المقالات تُسلَّم الجمعة"), 100, 112, 9, "white"),
    ],
}


def chalk():
    """The day's lecture on the seminar room's board, written over its face; hidden until a class day shows one."""
    return [
        Node(name, signs.drawing(4, 1.4, signs.fill("#41705f"), *WELCOME, *work).move(*BOARD_CENTRE), active=False)
        for name, work in LECTURES.items()
    ]


def seminar():
    lesson = WELCOME
    lectern = [
        household.cabinet(1.7, 0.85, 0.7, "walnut", "oak", 3),
        _globe().move(0.55, 0.85),
        household.book_pile(4).move(-0.5, 0.85),
        household.mug().move(-0.15, 0.85, 0.1),
    ]
    desks = [
        put(
            [
                seats.student_desk(
                    ("teal", "mustard", "coral")[(row + column) % 3],
                    "trigger_sdeskr" if x > 0 else "trigger_sdesk",
                    [points.seat_menu("kanji", CLASS_STAMINA, (0, 1.35, 0.55), "book")],
                ),
                household.book_pile(1 + (row + column) % 2, row * 4 + column).move(0.28, seats.TABLE_HEIGHT, 0.5),
            ],
            x,
            z,
            180,
        )
        for row, z in enumerate((4.7, 7.1, 9.5))
        for column, x in enumerate((-3.7, -1.6, 1.6, 3.7))
    ]
    posters = [
        put(signs.poster(*poster, width=0.8, height=1.1), x, 0.02, y=1.8)
        for *poster, x in ((Words("Botany", ja="植物学", ar="علم النبات"), "leaf", "leaf", -3.1), (Words("Astronomy", ja="天文学", ar="علم الفلك"), "star", "navy", 3.1))
    ]
    return [
        _chalkboard(*lesson),
        put(household.wall_clock(0.2, "walnut"), y=2.85),
        put(lectern, -1.6, 1.7),
        desks,
        posters,
        put(_plant("terracotta"), -4.4, 0.6),
        put(_plant("white"), 4.4, 0.6),
        put(_bookcase(0), -3.5, DOOR_WALL, 180),
        put([_bookcase(1), points.thing("obj_course_books", points.shop_point("books", icon="book", size=(1.6, 1.4, 1.2), center=(0, 0.7, 0.3), icon_at=(0, 2.2, 0.3)), size=(1.6, 1.96, 0.34), center=(0, 0.98, 0.22))], 3.8, DOOR_WALL, 180),
    ]


def _keyboard():
    """Its front edge is at z = 0."""
    sharps = (
        box((0.02, 0.015, 0.09), "ink").move(-0.6 + (octave * 7 + key) * 0.036, 0.03, -0.1)
        for octave in range(5)
        for key in (0, 1, 3, 4, 5)
    )
    return join(box((1.3, 0.03, 0.16), "white").move(z=-0.08), sharps)


GRAND_KEYS_FRONT = 0.2  # z of the keyboard's front edge


def _grand_piano():
    """Played from +Z, as a duet from the same two chairs as the upright."""
    outline = [
        (0.72, 0),
        (-0.72, 0),
        *spline([(-0.72, -0.45), (-0.25, -0.95), (0, -1.6), (0.4, -1.8), (0.72, -1.5)], 3),
    ]
    case = join(
        extrude(outline, 0.3, "charcoal", plane="xz", bevel=0.02).move(y=0.65),
        box((1.44, 0.1, 0.24), "charcoal").move(0, 0.64, 0.1),
        (
            cylinder(0.035, 0.66, "charcoal", 6, top=0.06).move(x, 0, z)
            for x, z in ((-0.62, -0.05), (0.62, -0.05), (0.35, -1.5))
        ),
    )
    lid = (
        extrude(outline, 0.03, "charcoal", plane="xz")
        .scale(1, 1, 0.85)
        .move(0, 0.96, -0.27)
        .turn(z=-32, about=(0.72, 0.96, 0))
    )
    strings = extrude(outline, 0.01, "gold", plane="xz").scale(0.88, 1, 0.78).move(0.02, 0.95, -0.28)
    return [
        with_solid(case, layer=FURNITURE),
        lid,
        strings,
        rod((-0.62, 0.95, -0.45), (-0.38, 1.65, -0.5), 0.012, "charcoal", 4),
        _keyboard().move(0, 0.73, GRAND_KEYS_FRONT),
        box((0.44, 0.26, 0.01), "white").turn(x=-15).move(0, 0.96, -0.1),
        Node("grand_piano", put(piano.chairs(), 0, GRAND_KEYS_FRONT + piano.KEYS_FRONT, 180)),
    ]


def _music_stand():
    return join(
        rod((0, 0, 0.2), (0, 0.25, 0), 0.008, "charcoal", 3).around(3),
        cylinder(0.01, 1.1, "charcoal", 3),
        (box((0.44, 0.3, 0.01), "charcoal") + box((0.38, 0.26, 0.01), "white").move(0, 0.03, 0.008))
        .turn(x=-20)
        .move(y=1.0),
    )


def music():
    tune = [
        signs.line("white", "".join(f"M24 {y}H376" for y in range(56, 113, 14)), 1),
        signs.lettering(Words("Concert on Saturday", ja="土曜日にコンサート", ar="حفل موسيقي يوم السبت"), 200, 24, 16, "butter"),
        *(
            signs.dot("white", 60 + i * 36, y, 5.5) + signs.line("white", f"M{65 + i * 36} {y}v-28", 1.6)
            for i, y in enumerate((112, 98, 84, 91, 77, 84, 98, 105, 112))
        ),
    ]
    audience = [put(put(seats.chair("walnut", "berry"), 0, -5.2), 0, 2.6, yaw) for yaw in (-218, -198, 198, 218)]
    pictures = [
        put(household.landscape(0.9, 0.65, sky, land), x, y=1.85)
        for x, sky, land in ((3.5, "lavender", "teal"), (-3.5, "peach", "leaf"))
    ]
    return [
        _chalkboard(*tune),
        pictures,
        put(ground.round_rug((3, 2.1), "berry", "cream", "#c9706a", "gold", "#c9706a"), 0, 3.2),
        put(piano.duet_piano(), -2.8, 0.8, 180),
        put(_grand_piano(), 0.3, 3, 0),  # facing the board, as the upright does
        audience,
        put(_music_stand(), 2.6, 2, 200),
        put(_music_stand(), -2.3, 4, 150),
        put(_plant("white"), 4.4, 0.6),
        put(_bookcase(2), 3.6, DOOR_WALL, 180),
        put(_plant("terracotta"), -4.3, 12.1),
    ]
