"""Behind the hall: a 100 m straight, a tennis court and a baseball diamond."""

import numpy as np

from kit import Node, arc, box, cylinder, disc, extrude, join
from kit.level import FURNITURE, along, put, solid, through
from levels._school import ball_games
from props import buildings, ground, nature, points, seats, signs, street
from props.signs import Words
from props.surfaces import netting

TRACK_Z, LANES, LANE_WIDTH, TRACK_LENGTH = 26, 4, 1.2, 100  # m
COURT, HOME_PLATE = (-16, 48), (36, 60)
PAINT_Y = 0.008  # m


def _line(length, width=0.07):
    return ground.patch(-length / 2, -width / 2, length / 2, width / 2, "white", PAINT_Y)


def _track():
    half, end = LANES * LANE_WIDTH / 2, TRACK_LENGTH / 2
    numbers = [
        put(
            signs.drawing(
                0.8, 0.8, signs.lettering(str(lane + 1), 40, 40, 70, "white"), blend="cutout", density=100
            ).turn(x=-90),
            -end - 1,
            half - (lane + 0.5) * LANE_WIDTH,
            -90,
            y=PAINT_Y,
        )
        for lane in range(LANES)
    ]

    def gantry(text):
        board = signs.sign(text, 2.2, 0.55, "coral", "white")
        return [
            [
                put([cylinder(0.06, 3.1, "white", 6), solid((0.15, 3, 0.15), layer=FURNITURE)], x)
                for x in (-half - 0.4, half + 0.4)
            ],
            street.bunting(2 * half + 0.8, 0.15).move(y=3.05),
            (board + board.turn(y=180)).move(y=3.2),
        ]

    return [
        ground.paving(TRACK_LENGTH + 9, 2 * half + 0.4, "#d9806a", (10, 6), joint=0, variety=0.005),
        numbers,
        [_line(TRACK_LENGTH + 9).move(z=z) for z in np.linspace(-half, half, LANES + 1)],
        [
            [along((x, -half), (x, half), lambda length: _line(length, 0.15), y=0.002), put(gantry(text), x, 0, 90)]
            for x, text in ((-end, Words("Start", ja="スタート", ar="البداية")), (end, Words("100 m", ja="100m", ar="100 م")))
        ],
    ]


def _tall_fence(length, height=2.6):
    posts = (
        cylinder(0.045, height, "pine", 5).move(x) for x in np.linspace(-length / 2, length / 2, round(length / 3) + 1)
    )
    return [
        join(posts, box((length, 0.05, 0.05), "pine").move(y=height), netting(length, height, "pine", 0.22)),
        solid((length, height, 0.15), layer=FURNITURE),
    ]


# The way in: a gap in the fence's south side at the east corner opens into a lane between the fence and a panel set
# outside it, closed to the west and open to the east, where the path comes up. People walk round the bend; a ball
# that rolls or bounces out through the gap meets the panel, and one that creeps along the lane, the kick board
# across its mouth, which people step over.
GAP, LANE, LANE_END, LANE_MOUTH = (6.5, 8.5), 1.6, 5, 12  # m
KICK_BOARD = 0.09  # m: taller than a ball's radius, so that one rolling cannot climb it
OTHER_BLOCKER = 15  # a layer that the player and the companion pass, and balls meet


def _kick_board(length):
    return [box((length, KICK_BOARD, 0.04), "pine"), solid((length, KICK_BOARD, 0.04), layer=OTHER_BLOCKER)]


def _tennis():
    """The net runs along X. The fence is closed but for the way in, behind the south baseline at the east corner:
    a ball that gets past stays on the court."""
    x, singles, z, service = 5.5, 4.1, 11.9, 6.4
    lines = [
        through([(-x, -z), (x, -z), (x, z), (-x, z)], _line, closed=True),
        along((0, -service), (0, service), _line),
        [
            [along((side * singles, -z), (side * singles, z), _line), _line(2 * singles).move(z=side * service)]
            for side in (-1, 1)
        ],
    ]
    net = [
        netting(12, 0.92, "charcoal", 0.12),
        box((12, 0.07, 0.02), "white").move(y=0.9),
        cylinder(0.05, 1.05, "pine", 6).move(6).mirror(),
        ball_games.tennis_net(),
    ]
    return [
        ground.patch(-8.5, -15, 8.5, 15, "#6fb08f", -0.004),
        ground.patch(-x, -z, x, z, "#6f9fd0", 0.002),
        lines,
        net,
        through([(GAP[0], -15), (-8.5, -15), (-8.5, 15), (8.5, 15), (GAP[1], -15), (LANE_MOUTH, -15)], _tall_fence),
        through([(LANE_END, -15), (LANE_END, -15 - LANE), (LANE_MOUTH, -15 - LANE)], _tall_fence),
        along((LANE_MOUTH - 0.2, -15 - LANE), (LANE_MOUTH - 0.2, -15), _kick_board),
        put(seats.bench("white", "teal"), -7.7, -3, 90),
        put(ball_games.ball_cart(), 7, -ball_games.HALF_COURT - 0.5, -90),
        signs.sign(Words("Tennis", ja="テニスコート", ar="ملعب التنس"), 1.6, 0.45, "white", "pine", icon="star").turn(y=90).move(8.56, 1.7, -13.2),
    ]


def _baseball():
    """Home plate is the origin, and the batter faces +Z."""
    side = 15
    bases = [(0, 0), (side * 0.707, side * 0.707), (0, side * 1.414), (-side * 0.707, side * 0.707)]
    infield = extrude([(0, -3), *arc(side * 1.65, 38, 142, 10)], 0.004, "#dcb184", plane="xz").move(y=-0.012)
    turf = extrude(
        [(x * 0.75, side * 0.707 + (z - side * 0.707) * 0.75) for x, z in bases], 0.004, "#9ccb6e", plane="xz"
    ).move(y=-0.004)
    return [
        ground.as_ground(
            join(infield, turf, disc(1.6, "#dcb184", 14).move(0, 0.005, ball_games.PITCH), disc(3, "#dcb184", 16).move(y=-0.002))
        ),
        [box((0.45, 0.03, 0.45), "white").turn(y=45).move(x, 0, z) for x, z in bases],
        [along((0, 0), (x, 20), _line) for x in (-20, 20)],
        through([(-6, 1), (-2.5, -3.4), (2.5, -3.4), (6, 1)], lambda length: _tall_fence(length, 3.4)),
        ball_games.baseball(),
    ]


def _stand():
    """Three rows for spectators, who face +Z."""
    rows = [
        box((7, 0.4 * (i + 1), 0.7), "linen").move(z=-0.7 * i)
        + box((7.1, 0.07, 0.5), colour).move(0, 0.4 * (i + 1), 0.13 - 0.7 * i)
        for i, colour in enumerate(("coral", "butter", "teal"))
    ]
    return [
        join(rows),
        solid((7.1, 1.8, 2.2), (0, 0, -0.7), layer=FURNITURE),
        cylinder(0.04, 3.2, "white", 5).move(3.5, 0, -1.7).mirror(),
        street.bunting(7).move(0, 3.15, -1.7),
    ]


def _mown_outfield():
    return [ground.patch(x, 29.5, x + 2.2, 65, "#9ccb6e", -0.02) for x in np.arange(11, 40, 4.4)]


def _pavilion():
    score = [
        signs.fill("pine"),
        *(
            signs.lettering(text, 20, y, 22, "white", "start", room=180)
            for text, y in ((Words("Talvik    2 0 1 3", ja="タルヴィク 2 0 1 3", ar="تالفيك    2 0 1 3"), 28), (Words("Guests  0 1 1 2", ja="ビジター 0 1 1 2", ar="الضيوف  0 1 1 2"), 66))
        ),
    ]
    return [
        buildings.block(6, 4, 2.8, "white", "boards"),
        buildings.gable_roof(6, 4, 1.4, "teal").move(y=2.8),
        put(
            [buildings.door("coral").move(-1.9), signs.framed(2.2, 0.95, *score, frame="white").move(0.9, 1.7)], 0, 2.05
        ),
        put(seats.bench(), 0.9, 2.6),
    ]


def fields():
    return [
        put(_track(), 0, TRACK_Z),
        put(_tennis(), *COURT),
        put(_baseball(), *HOME_PLATE, 225),
        put(_pavilion(), 0, 46, 180),
        _mown_outfield(),
        put(_stand(), 24, 63.2, 180),
        put(_stand(), 17, 30.6, 180),
        put(ground.paving(44, 2.4, slab=(1.2, 0.8)), 0, 22.2),
        put(ground.paving(4, 2.8), 0, 19.6),
        ground.path([(0, 28.6), (-0.5, 33), (-0.6, 38), (0, 42.6)], 1.8),
        ground.path([(-0.5, 31.5), (-3, 32.2), (-8.5, 32.2), (-8.5, 33.6)], 1.2, kerbs=None).move(y=0.003),
        [put(seats.bench(), x, 20.6) for x in (-9.9, 9.9)],
        [put(street.lamp(banner="teal", icon="star"), x, 20.7) for x in (-3, 3)],
        [
            put(nature.firm(nature.bush(i % 3, ("white", None, "rose")[i % 3])), x, 19.2, scale=1.2)
            for i, x in enumerate((-17, -14, -6, 6, 14, 17))
        ],
        put(nature.blossom(2), 5.5, 37),
        nature.fallen_petals(3).move(5, 0, 35.5),
        put(points.date_spot(), 4.6, 33.6, 20),
        put(nature.broadleaf(0), -4, 56),
        put(nature.broadleaf(1), 5, 60),
        put(nature.pine(), -27.5, 34),
        put(nature.broadleaf(2), 38.5, 34),
        nature.wild_grass(1, 29, 11, 43, density=1.4, seed=2),
        nature.wild_grass(-29, 29, -2, 30.2, density=1.2, seed=3),
        nature.wild_grass(-7, 34, -2, 64, density=1.2, seed=4),
        nature.wild_grass(-2, 49, 10, 65, density=0.9, seed=5),
    ]
