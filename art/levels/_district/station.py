"""Where the player arrives: a forecourt between the railway arches and the street's gate."""

import math
from random import Random

from kit import Node, box, extrude, join, lighter, quad, rod, sphere
from kit.level import FURNITURE, put, solid, with_solid
from levels._district import fronts, gadgets, landmarks, signage
from levels._district.avenue import HALF_WIDTH, START
from levels._district.fittings import FRONT
from levels._district.fronts import PIER, Front
from props import buildings, ground, household, nature, seats, signs, street
from props.signs import Words
from props.surfaces import GLOW, patterned

HALF, ARCHES_Z = 10, -31  # m
VIADUCT_HEIGHT = 3.9  # m
TIMETABLE = ((Words("Departures", ja="発車時刻", ar="مواعيد المغادرة"), 14, "white"), (Words("9:10   Talvik College", ja="9:10　タルヴィク大学", ar="9:10   كلية تالفيك"), 38, "yellow"), (Words("9:25   Shrine", ja="9:25　神社", ar="9:25   المزار"), 60, "yellow"),
             (Words("9:40   Park", ja="9:40　公園", ar="9:40   الحديقة"), 82, "yellow"))


def _carriage():
    windows = quad(1.1, 0.75).gradient("#6f8fb8", "ice").move(-3.75, 1.55, 1.31).repeat(6, (1.5, 0, 0))
    return join(box((9.6, 2.4, 2.6), "cream", bevel=0.25), box((9.3, 0.4, 2.62), "teal").move(y=0.55), windows)


def _arch(colour, *contents):
    opening = buildings.flat(buildings.pane_outline(3.2, 3.1, True), "white", 0.03).gradient(colour, "cream").material(fronts.LAMPLIT)
    return [buildings.flat(buildings.pane_outline(3.7, 3.35, True), "linen", 0.015), opening, contents]


def _viaduct():
    """Its face is at z = 0. The station's doors are shut, since one travels by the map."""
    body = patterned(box((60, VIADUCT_HEIGHT, 4), "#d98f74"), "brick").move(z=-2)
    doors = [buildings.door("teal").move(0.58, 0, 0.03).mirror(), signage.lightbox(Words("Station", ja="駅", ar="المحطة"), "map", 2, 0.42, "navy").move(0, 2.55, 0.03)]
    times = (signs.lettering(text, 10, y, 11, colour, "start", room=150) for text, y, colour in TIMETABLE)
    timetable = [signs.framed(1.7, 1, signs.fill("navy"), *times, frame="silver", emission=signage.LIT).move(0, 1.7, 0.03), [put(street.potted_tree("white"), x, 0.4) for x in (-1.5, 1.5)]]
    adverts = [signage.advert(*advert, 2.4, 1.5).move(0, 1.5, 0.03) for advert in ((Words("Talvik Park", ja="タルヴィク公園", ar="حديقة تالفيك"), Words("Ride, slide and swim", ja="乗って、すべって、泳ごう", ar="اركب، انزلق، واسبح"), "drop", "teal"), (Words("Star Arcade", ja="スターアーケード", ar="صالة ألعاب ستار"), Words("At the top of the street", ja="この通りのいちばん奥", ar="في آخر الشارع"), "pad", "violet"))]
    arches = [_arch("sky", adverts[0]), _arch("mint", timetable), _arch("butter", doors), _arch("peach", put(seats.bench(), 0, 0.5), put(household.wall_clock(0.35, "navy"), 0, 0.03, y=2.1)),
              _arch("lavender", adverts[1])]
    return [with_solid(body), box((60, 0.25, 4.3), "linen").move(0, VIADUCT_HEIGHT, -2), [put(arch, 4 * (i - 2)) for i, arch in enumerate(arches)],
            _carriage().move(-8, VIADUCT_HEIGHT + 0.3, -1.6).repeat(3, (10, 0, 0))]


def _gate():
    """The street's name across its mouth, held by brackets on the first shops' flanks. Posts that stood in the
    forecourt rose beside anyone who walked up a pavement from the station, and filled a band of the picture."""
    name = signage.marquee(Words("Electronics District", ja="電気街", ar="حي الإلكترونيات"), "bolt", 2 * HALF_WIDTH, 0.72, "navy", "yellow").move(y=4.3)
    brackets = [box((0.3, 1.1, 0.32), "navy", bevel=0.03).move(side * (HALF_WIDTH + 0.12), 3.75, 0.16) for side in (-1, 1)]
    return [name, name.turn(y=180), brackets]


BED_WIDTH, BED_FRONT = 3.6, 0.82  # m; the flower bed under a flank's advert, and how far out from the wall it reaches
NOOK_FILLED = 0.8  # m along the wall from the bed's end, up to less than a body's width short of the pier's corner
CORNER_X = 7.5  # m from the street's middle to the middle of a first shop's flank
TROUGH_DEPTH = 0.42  # m out from the flank, of what fills the nook beside the pier
PIER_PROUD = 0.08  # m that a pier stands out past its shop's face
TOPS_IN = 0.6  # m in from the flank to the end of the bay of tops, which begins two hands past the haberdasher's pier


def _corner(side, advert, *things):
    """The flank of the street's first shop, which faces the forecourt."""
    bed = put(street.flower_bed(BED_WIDTH, 0.8, edge="stone"), 0, 0.42)
    return put([signage.advert(*advert, 3.2, 2).move(y=1.85), bed, things], side * CORNER_X, START, 180)


def _slopes_round_pier(toward, display_end):
    """Two slanted solids, unseen, round the foot of the pier's corner, toward it (-1 or 1 along x): one across the
    notch between the trough's end and the pier, the other across the notch between the pier's face and the end of the
    display beside it, which stands out past the pier and ends `display_end` m in from the flank. Each notch is
    narrower than her body, and one who walked up the pavement turned a little toward the shop stood in it, held by
    both of its corners at once, and no push of the stick aimed up the street moved her; across its mouth she slides
    round the pier and on along the display."""
    trough_end = BED_WIDTH / 2 + NOOK_FILLED
    pier = CORNER_X - HALF_WIDTH + PIER_PROUD
    display = CORNER_X - HALF_WIDTH + FRONT
    outlines = [[(toward * trough_end, 0), (toward * trough_end, TROUGH_DEPTH), (toward * pier, 0)],
                [(toward * pier, 0), (toward * pier, -display_end), (toward * display, -display_end)]]
    return [Node("corner_slope", layer=FURNITURE).mesh_collider(extrude(outline, 0.9, plane="xz"), convex=True) for outline in outlines]


def _kerb_foot(toward, front):
    """A low step of the bed's kerb, round the foot of the shallower thing beside the bed's end, `front` m out from the
    wall, toward the pier (-1 or 1 along x). In the square notch between the two, one who was pushed along the thing's
    front toward the bed stopped in the corner, facing a wall of planters. The step carries the bed's front on past its
    end and turns back steeply to the thing's front, so that a push aimed anywhere up the pavement's side of the
    corner slides her on along the bed, or back round to the pier's corner. Its solid, level with the bed's kerb, is
    kept low: higher, it stood within a few steps of the lens of one who walks up the pavement from the station."""
    end, back_to = toward * BED_WIDTH / 2, math.tan(math.radians(25)) * (BED_FRONT - front)  # a 25 degree return
    outline = [(end, front), (end, BED_FRONT), (end + toward * (NOOK_FILLED - back_to), BED_FRONT), (end + toward * NOOK_FILLED, front)]
    step = patterned(extrude(outline, 0.15, lighter("stone", 0.15), plane="xz", bevel=0.015), "brick")
    return [step, Node("kerb", layer=FURNITURE).mesh_collider(extrude(outline, 0.55, plane="xz"), convex=True)]


def _climber(width, height):
    """Grown up a white trellis from a trough at its foot, against a wall at z = 0. The trough is solid."""
    depth = TROUGH_DEPTH
    planks = patterned(box((width, depth, depth), "walnut", bevel=0.02), "boards", 0.5)
    rim = box((width + 0.04, 0.04, depth + 0.04), "oak").move(y=depth - 0.03) + box((width - 0.06, 0.02, depth - 0.06), "soil").move(y=depth)
    trough = [join(planks, rim).move(z=depth / 2), solid((width, 0.9, depth), (0, 0, depth / 2), layer=FURNITURE)]
    slats = join(box((0.03, height, 0.02), "white").move(-width / 2 + 0.015 + i * (width - 0.03) / 4, 0.4, 0.03) for i in range(5))
    rails = join(box((width, 0.03, 0.02), "white").move(0, 0.8 + i * (height - 0.6) / 4, 0.05) for i in range(5))
    # Thick at the foot and thinning toward the top, where a few shoots have yet to reach.
    random = Random(7)
    blobs = []
    for i in range(22):
        rise = (i / 21) ** 0.8
        spread = width * (0.42 - 0.12 * rise)
        blobs.append((random.uniform(-spread, spread), depth + 0.1 + rise * (height - 0.35), 0.1, 0.19 - 0.07 * rise + random.uniform(-0.02, 0.02)))
    leaves = nature.crown(blobs, nature.DEEP_GREENS, cards=8, card_size=0.24, seed=3).scale(1, 1, 0.45)
    blooms = [nature.bloom(("white", "pink")[i % 2], 0.09).turn(x=80).move(x, depth + y, 0.17)
              for i, (x, y) in enumerate(((-0.25, 0.35), (0.2, 0.75), (-0.1, 1.15), (0.22, 1.5), (-0.2, 1.8), (0.05, 0.5), (0.08, 2.15), (-0.26, 0.95), (0.28, 1.1)))]
    return [trough, slats, rails, leaves, blooms]


def _grocers_corner():
    """The grocer's flank, the first thing seen from the station, with a climber on the bare pier beside the fruit.
    Its trough closes the nook between the flower bed's end and the pier's corner: one who came round the display's
    end slid into it and stood facing a blank wall with nothing to use. It ends less than a body's width short of the
    corner, where the pier holds one who is at the fruit, and is shallower than the bed, so that it stands no nearer
    the lens of one who walks up the pavement from the station."""
    advert = (Words("Corner Grocer", ja="町の食料品店", ar="بقالة الحي"), Words("Fresh every morning", ja="毎朝とれたて", ar="طازج كل صباح"), "leaf", "leaf")
    return _corner(-1, advert, put(_climber(NOOK_FILLED, 2.7), -(BED_WIDTH + NOOK_FILLED) / 2), _kerb_foot(-1, 0.42), _slopes_round_pier(-1, PIER))


def _haberdashers_planter(width):
    """Against a wall at z = 0: a white box of clipped balls, and a sign on a stand behind them. The box is solid."""
    depth = 0.42  # m
    panels = box((width, depth - 0.02, depth), "white", bevel=0.02) + box((width + 0.02, 0.06, depth + 0.02), "rose").move(y=0.08)
    rim = box((width + 0.04, 0.04, depth + 0.04), "white").move(y=depth - 0.04) + box((width - 0.06, 0.02, depth - 0.06), "soil").move(y=depth - 0.01)
    balls = join(sphere(radius, "leaf", 8).move(x, depth + radius * 0.8, depth / 2 + 0.02)
                 for x, radius in ((-0.24, 0.15), (0.04, 0.19), (0.27, 0.13)))
    balls = patterned(balls, "leaves")
    # The sign stands at the box's front, over the balls, a little wider than the box and lettered across all of it, to
    # read from the forecourt: small and set back against the wall, it stood half behind the pier from the corner.
    sign_z = depth - 0.08  # m out from the wall
    board = signs.sign(Words("Alterations", ja="お直し", ar="تعديل الملابس"), width + 0.1, 0.3, "white", "rose", weight=0.04).move(0, 1.55, sign_z)
    legs = [rod((x, depth - 0.02, sign_z - 0.02), (x, 1.82, sign_z - 0.02), 0.015, "rose", 5) for x in (-(width / 2 - 0.06), width / 2 - 0.06)]
    box_solid = solid((width, 0.9, depth), (0, 0, depth / 2), layer=FURNITURE)
    return [join(panels, rim).move(z=depth / 2), balls, board, legs, box_solid]


def _haberdashers_corner():
    """The flank of Thread & Button, across the street's mouth from the grocer's and closed the same way: one pushed
    toward its pier's corner slid along the flank into the nook between the pier and the flower bed and stood facing a
    bare wall. A planter of its own fills the nook up to less than a body's width short of the corner, where she is
    held beside the display of tops."""
    advert = (Words("Thread & Button", ja="糸とボタン", ar="خيط وزر"), Words("New for spring", ja="春の新作", ar="جديد الربيع"), "dress", "rose")
    return _corner(1, advert, put(_haberdashers_planter(NOOK_FILLED), (BED_WIDTH + NOOK_FILLED) / 2), _kerb_foot(1, 0.42), _slopes_round_pier(1, TOPS_IN))


def forecourt():
    depth, middle = START - ARCHES_Z, (START + ARCHES_Z) / 2
    west = fronts.row((5.5, fronts.window_shop(5.5, Front(Words("Shutterbox", ja="シャッターボックス", ar="شتر بوكس"), "camera", "navy", "butter"), gadgets.camera_shelves)),
                      (5.5, fronts.window_shop(5.5, Front(Words("Radio Corner", ja="ラジオコーナー", ar="ركن الراديو"), "radio", "coral", "#d8e6f0", 3), gadgets.radio_shelves)))
    east = fronts.window_shop(depth, Front(Words("Sound & Vision", ja="サウンド＆ビジョン", ar="الصوت والصورة"), "phones", "teal", "#f8dcc8", 2, "tiles"), gadgets.television_wall)
    crossing = [ground.patch(x - 0.25, START - 2.6, x + 0.25, START - 0.5, "white", 0.004) for x in range(-3, 4)]
    return [put(ground.paving(2 * HALF, depth - 3, "#ecdfd0", (1.25, 1)), 0, middle - 1.5), put(ground.paving(2 * HALF, 3, "#b7c6dc", (1.25, 1)), 0, START - 1.5), crossing,
            put(_viaduct(), 0, ARCHES_Z), put(_gate(), 0, START - 0.32), put(west, -HALF, middle, 90), put(east, HALF, middle, -90),
            _grocers_corner(), _haberdashers_corner(),
            put(street.map_board(), 4.6, -24.2, -110), put(landmarks.street_tree(1), -6.8, -25), put(seats.bench("white", "blue"), -5, -25, 90),
            [street.parked_bicycle(colour).turn(y=80 + 6 * i).move(8.7, 0, -27.6 + 0.8 * i) for i, colour in enumerate(("coral", "aqua", "butter"))],
            solid((1.8, 1.2, 2.4), (8.7, 0, -26.8), layer=FURNITURE)]
