"""The cafe and the hair salon. Each has its front at z = 0 and reaches back towards -Z."""

from kit import Node, box, cylinder, join, lathe, quad, rod, sphere
from kit.level import FURNITURE, detail, leaves, put, solid, with_solid
from levels._district import fronts, signage
from levels._district.fittings import lined_up, sample, tin
from levels._district.fronts import SHOP_HEIGHT, Front
from props import buildings, ground, household, points, seats, signs, street
from props.people import townsperson
from props.routes import route, waypoint
from props.signs import Words
from props.surfaces import GLOW, patterned

CAFE_WIDTH, CAFE_DEPTH = 12, 11  # m
SALON_WIDTH, SALON_DEPTH = 7, 7.5  # m
CAFE_TABLES = [(x, z) for x in (-4.2, 4.2) for z in (-1.9, -4.9)] + [(-1.5, -4.9), (1.5, -4.9)]
INDOORS = 24  # m; from further off, rooms are drawn empty


def _plant(pot):
    return [household.house_plant(1.5, pot, 1), solid((0.5, 1, 0.5), layer=FURNITURE)]


def _clearance(z):
    """Floor that paths keep off, round a table's middle or one of its chairs."""
    return Node("obj_clearance", position=(0, 0, z), nav_obstacle={"radius": 0.3, "height": 1, "carve": True})


def _cafe_table(index, cloth):
    """Laid for two: a guest sits facing +Z, orders on the screen above it, and her dish stands before her."""
    *furniture, table = seats.table_for_two("cafe_array", index, cloth, "serve", "trigger_2desk")
    seat = next(part for part in table.children if part.name == "trigger_2desk")
    menu = points.seat_menu("cafe", 0, (0.45, 1.3, 0.5), "meal")
    menu.extras["cs_action"]["action"] = "cafe"  # it opens the menu book, with nothing to confirm
    seat.add(menu)
    table.name = f"table{index}"
    table.add(Node("obj_screen", template="templates/order_screen", position=(0, 0, 0)))
    # The order screen hangs under its table's lamp, and every screen keeps clear of the lamps in the view. The lamp
    # hangs 0.6 m down from the ceiling: lower, a screen grown to be read from across the room stopped short of its
    # size. It is drawn with the rest of the room's inside.
    table.add(Node("obj_pendant", household.pendant(cloth, 0.6), position=(0, SHOP_HEIGHT, 0), mesh_renderer={"draw_distance": INDOORS, "casts_shadows": False}))
    # Walkers' paths go round the table and its chairs, while the chairs stay open to whoever sits down on them.
    table.add(*(_clearance(z) for z in (-seats.CHAIR_DISTANCE, 0, seats.CHAIR_DISTANCE)))
    return [furniture, table, put(household.vase("white", cloth).scale(0.7), 0.28, y=seats.TABLE_HEIGHT)]


def _cook_spot():
    """The kitchen's cooker, which cooks on the cafe's own slots during the job, not on a rack of the flat."""
    slots = {f"obj_spawn_top{place}": {"cs_spawn_top": {"array_ref": "cafecook_array"}} for place in (0, 9)}
    cooker = Node("obj_cafe_cooker", template="items/cooker", overrides={"trigger_cook": {"cs_action": {"action": "cafecook", "stamina": 0}}, **slots})
    # Its view while cooking: from the player's left and well over her height, onto the hob where the pan, the timer
    # and the finished dish stand, with her out of the picture's lower edge; its "cook" sign shows between the two
    # panels, below the job's pay. From 1.9 m the crown of her head rose over the bag's top edge.
    return cooker.anchor("cam_pos", (-1.5, 2.15, 0.8)).anchor("cam_look", (0.38, 1.1, 0))


# Everything that the cafe's dishes are made of, shown only while the player works here.
STORES = (("cafe_fridge", 4.6, 0.9), ("cafe_greens", 0.9, 1.8), ("cafe_pantry", -2.9, 1.0))


def _storage():
    # Each point reaches 0.2 m past its store's ends, that one who comes along the wall and rests against an end, turned
    # to it, still has the store within reach.
    stores = [points.thing(f"obj_{stock}", points.shop_point(stock, size=(width + 0.4, 1.4, 0.7), center=(0, 0.7, 0.8), position=(0, 0, 0.1), icon_at=(0, 2.1, 0.5)),
                           size=(width, 1, 0.9), center=(0, 0.5, 0.45), position=(x, 0, 0)) for stock, x, width in STORES]
    return Node("obj_cafe_storage", *stores)


# m; its lower edge a hand over the tiles. Higher, it stood in the picture's top corner, under the job's pay, from
# wherever she works in the kitchen.
KITCHEN_SIGN_HEIGHT = 1.95


def _kitchen():
    """Against a wall at z = 0, behind a counter with a gap at -X."""
    units = [put(sample(f"items/{name}"), x, 0.45) for name, x in (("fridge", 4.6), ("cooker", 2.9), ("sink_counter", 0.9), ("cabinet", -2.9))]
    units.append(put(_cook_spot(), -1.1, 0.45))
    tiles = patterned(box((8.6, 1.1, 0.04), "white"), "tiles").move(0.9, 0.8, 0.04)
    dishes = ((Words("Omelette", ja="オムレツ", ar="عجّة"), 30), (Words("Curry rice", ja="カレーライス", ar="أرز بالكاري"), 52), (Words("Cake of the day", ja="本日のケーキ", ar="كعكة اليوم"), 74))
    menu = signs.framed(1.5, 0.95, signs.fill("#41705f"), signs.lettering(Words("Menu", ja="メニュー", ar="قائمة الطعام"), 75, 12, 12, "butter", room=120, largest=12), *(signs.lettering(dish, 75, y + 4, 11, "white") for dish, y in dishes), frame="oak")
    jars = household.wall_shelf(3, *((-1.2 + 0.4 * i, household.jar(colour)) for i, colour in enumerate(("orange", "berry", "lime", "butter", "walnut", "pink", "gold"))))
    bar = patterned(box((8, 0.92, 0.6), "pink"), "panels") + box((8.1, 0.06, 0.75), "walnut", bevel=0.02).move(y=0.92)
    cake = lathe([(0.08, 0), (0.03, 0.08), (0.2, 0.1), (0.15, 0.11, "pink"), (0.15, 0.22, "white"), (0, 0.23)], "white", 10) + sphere(0.025, "red", 4).move(0, 0.24, 0.1).around(6)
    # Round, lidded and with its tap, a tea urn reads as one from the room and from the kitchen: a box did not.
    urn_body = lathe([(0.12, 0), (0.13, 0.03, "coral"), (0.16, 0.08), (0.16, 0.32), (0.13, 0.38, "steel"), (0.04, 0.41), (0.025, 0.44, "charcoal"), (0, 0.45)], "charcoal", 14, smooth=60)
    tap = join(rod((0, 0.1, 0.15), (0, 0.1, 0.22), 0.014, "steel"), box((0.06, 0.02, 0.02), "charcoal").move(0, 0.115, 0.2))
    urn = join(urn_body, tap, household.mug("white").move(0, 0, 0.24))
    # The menu board doubles as the kitchen's recipe board.
    recipes = points.thing(
        "obj_recipe_board",
        points.point("cafe_recipes", "book", name="trigger_recipes", size=(1.4, 1.4, 1.2), icon_at=(0, 2.6, 0.1), position=(0, 0, 0.1),
                     back=points.set_back(0.75, -0.05)),
        size=(1.5, 2.8, 0.1),
        position=(-4.5, 0, 0),
    )
    # The cooker brings its own solid, and nothing may stand before its front.
    counters = [solid((1.32, 1, 0.9), (-2.74, 0, 0.45), layer=FURNITURE), solid((5.32, 1, 0.9), (2.54, 0, 0.45), layer=FURNITURE)]
    return [units, tiles, counters, menu.move(-4.5, 1.8), recipes, jars.move(0.9, 2.15), _storage(),
            signage.lightbox(Words("Kitchen", ja="厨房", ar="المطبخ"), "meal", 1.7, 0.4, "teal").move(-2.2, KITCHEN_SIGN_HEIGHT), put(household.wall_clock(0.24), 3.5, y=2.3),
            put([with_solid(bar, layer=FURNITURE), lined_up([urn, household.teapot(), cake, cake, household.vase()], 7, 0.98)], 1.7, 2.9)]


OTHER_BLOCKER = 15  # a layer that only townspeople meet, and that no path is laid round
BAR_FRONT = -7.5  # m; the counter between the room and the kitchen, which is open at -X
KITCHEN_GAP = (-6, -2.3)  # m, along X


# m; out in the street against the front wall beside the door, which hides it from the room
ARRIVAL = (1.65, 0.6)
# m; the station's entrance at the foot of the street, where the district's shoppers leave too, as the cafe stands
STATION = (42, 17.5)


def _guests_route():
    """Guests come in from the street through the door, walk to the chair of their table, and leave the same way. They
    appear and are gone at the route's start, where the room does not see them; one who would be seen going walks on
    down the street to the station."""
    x0, z0 = ARRIVAL
    beside_chairs = [waypoint(f"wp_table{i}", x - 0.9 - x0, z - seats.TABLE_REACH - z0, 90) for i, (x, z) in enumerate(CAFE_TABLES)]
    ways_out = [waypoint("wp_return_street", 0, 0, 0), waypoint("wp_return_station", STATION[0] - x0, STATION[1] - z0, 90)]
    return put(route("wp_customer", *beside_chairs, *ways_out), x0, z0)


def _waitress():
    maren = townsperson("Maren", "npccafe", "waitress")
    maren.name = "obj_npc_waitress"
    maren.extras["cs_npc"]["obj_wp"] = "wp_waitress"
    # Before the bar between two tables, where no chair stands behind her: nearer the kitchen's way in, she stood in
    # the aisle that leads to it and to the staff board, and held up whoever came along the bar.
    rest = (3, BAR_FRONT + 0.5)
    return [put(maren, *rest), route("wp_waitress", waypoint("wp_rest", *rest))]


def _sofa():
    """Where a companion waits while the player works."""
    *sofa, seat = household.sofa("coral", ("butter", "mint"))
    seat.anchor("trigger_cspot", (-seats.BENCH_PLACE, 0, 0.75))
    return put(Node("obj_cafe_sofa", sofa, seat), -2.3, -0.75, 180)


# m; just inside the way into the kitchen, past the counter's line: nearer the room, the chair behind the corner table
# stood between the board and one who walked up to it, and took her use
STAFF_BOARD_Z = -8.3


def _job():
    """The staff's board by the way into the kitchen, and the blocker that keeps guests out of it."""
    # Its bubble, 0.26 m across, stands clear of the wall, which it would cut in half as it turns to the view.
    board = points.thing("obj_staff_board", points.point("arubaito1", "cup", name="trigger_arubaito", size=(1.2, 1.4, 1), center=(0, 0.7, 0.6), icon_at=(0, 2.2, 0.25)),
                         size=(1, 2, 0.1), position=(-5.85, 0, STAFF_BOARD_Z), rotation=(0, 90, 0))
    sign = signs.framed(0.8, 0.6, signs.fill("#41705f"), signs.lettering(Words("Staff", ja="スタッフ", ar="مطلوب"), 40, 12, 12, "butter", room=70, largest=12),
                         signs.lettering(Words("wanted", ja="募集中", ar="موظفون"), 40, 24, 9, "white", room=70, largest=9), frame="oak")
    gap = KITCHEN_GAP[1] - KITCHEN_GAP[0]
    # No blocker closes the entrance during the job: its guests walk in and out at the door.
    blockers = [Node("block_kitchen", position=(sum(KITCHEN_GAP) / 2, 0, BAR_FRONT), layer=OTHER_BLOCKER).box_collider((gap, 2.5, 0.3))]
    # Where her companion waits after the job: at the kitchen's way in by the counter's end, where guests never walk;
    # before the corner table, guests on their way to its chairs waited against her. Nearer the wall lies ground that
    # walkers keep off, where she could not be put down on the spot itself.
    back = Node("obj_cafe_return", position=(-5.2, 0, -7.2), rotation=(0, 90, 0))
    return [board, put(sign, -5.78, STAFF_BOARD_Z, 90, y=1.5), blockers, back]


DOORWAY, WINDOW_X, WINDOW_WIDTH = 1.6, 3.9, 2.8  # m; the door slides open over the wall between them


def _door():
    """A glazed leaf just inside the doorway, which slides to the right of one who comes in, and sounds as it goes."""
    width, height = DOORWAY + 0.05, 2.55
    leaf = join(box((width, 0.9, 0.05), "coral", bevel=0.02),
                buildings.glazing(width, height - 0.9, "coral", (1, 2), bar=0.1, depth=0.05).move(y=0.9),
                box((0.04, 0.42, 0.1), "gold", bevel=0.01).move(0.12 - width / 2, 0.85))
    door = points.sliding_door(leaf, width, height, travel=DOORWAY)
    door.name = "obj_cafe_door"
    door.component("audio_source", clip="sfx/sfx_door_glide", spatial=True, min_distance=3, max_distance=25)
    return put(door, 0, -0.38)


# Each guest comes in clothes of her own; the tea room varies their legwear, shoes and hair.
GUESTS = [f"templates/cafe_guests/guest_{look}" for look in ("tea_dress", "shirt", "daisy", "jumper", "stripes", "denim", "picnic", "roll_neck")]


def cafe():
    openings = [(0, DOORWAY, 0, 2.6), (-WINDOW_X, WINDOW_WIDTH, 0.75, 2.6), (WINDOW_X, WINDOW_WIDTH, 0.75, 2.6)]
    pictures = [put(household.landscape(1.2, 0.8, sky, "sage"), side * (CAFE_WIDTH / 2 - 0.25), z, -side * 90, y=1.8) for side in (-1, 1) for z, sky in ((-2, "peach"), (-5, "sky"))]
    tables = [put(_cafe_table(i, ("coral", "teal", "gold")[i % 3]), x, z) for i, (x, z) in enumerate(CAFE_TABLES)]
    parts = list(leaves([tables, put(_kitchen(), 0, 0.26 - CAFE_DEPTH), _guests_route(), _waitress(), _sofa(), _job(), _door()]))
    # What guests, the waitress and the job find by name lies under the cafe; its scenery stays scenery.
    room = Node("obj_cafe", [part for part in parts if isinstance(part, Node)],
                cs_cafe={"cafe_storage": "obj_cafe_storage", "npc_waitress": "obj_npc_waitress", "block_kitchen": "block_kitchen",
                         "wp_customer": "wp_customer", "return_spot": "obj_cafe_return", "cafe_door": "obj_cafe_door", "pf_npc": GUESTS})
    inside = [pictures, put(_plant("white"), -5.2, -9.2), [part for part in parts if not isinstance(part, Node)]]
    return [fronts.room(CAFE_WIDTH, CAFE_DEPTH, Front(Words("Cafe Sugarcube", ja="喫茶 角砂糖", ar="مقهى مكعب السكر"), "cup", "coral", "cream", 2, "boards"), openings, "#fff3dc", "mint"),
            put(ground.planks(CAFE_WIDTH, CAFE_DEPTH, "#dcb07a", 0.34), 0, -CAFE_DEPTH / 2), detail(INDOORS, inside), room,
            [street.flower_box(WINDOW_WIDTH - 0.2, "white").move(x, 0.42, 0.16) for x in (-WINDOW_X, WINDOW_X)], put(signage.blade("喫茶", "cup", "coral"), 5.7, y=3.2)]


CHAIR_Z = 1.8  # m out from the mirror's wall, with room to step in before the chair
# The cushion's front, ahead of the chair's middle. The sitting pose's thighs slope down to the knee, so a seat that
# reaches further forward than an ordinary chair's buries them: like that one, it ends well short of her knees.
CUSHION_FRONT = 0.16  # m
CUSHION_BACK = 0.32  # m behind the middle, under the back rest; the arms run from the front to the back rest
SALON_VIEW = -60  # degrees about the seat that the salon's camera swings to: from the sitter's side, her hair in view


def _salon_seat(use):
    """A chair's seat, with the point that offers the salon."""
    seat = Node("trigger_chair", rotation=(0, 180, 0), tag="tag_bench", layer=FURNITURE)
    # Marks the cushion's front edge, to check the sitter against.
    seat.anchor("cushion_front", (0, seats.SEAT_HEIGHT, CUSHION_FRONT))
    return seat.box_collider((0.5, 0.8, 0.7), (0, 0.4, 0.2), is_trigger=True).add(use)


def _own_seat():
    """The player's: sitting in it opens the style browser, with the camera on the chair."""
    use = points.point("hair_player", "star", size=(0.7, 1, 0.6), center=(0, 0.5, 0.3), position=(0, 0, -0.2), icon_at=(0, 1.5, 0.3))
    seat = _salon_seat(use).anchor("phair_start", (0, 0, 0.8)).anchor("trigger_hair", (0, 0, 0), (0, SALON_VIEW, 0))
    return Node("obj_salon_seat", seat, position=(0, 0, CHAIR_Z))


def _her_seat():
    """Where the created companion is sent, to sit and have her hair done while the player stands by."""
    use = points.point("hair_chara", "heart", name="trigger_hair", size=(0.8, 1, 0.8), center=(0, 0.5, 0), icon_at=(0, 1.5, 0))
    use.rotation = (0, SALON_VIEW, 0)
    return Node("obj_salon_seat2", _salon_seat(use), position=(0, 0, CHAIR_Z))


def _styling_place(kind=None):
    """A mirror on a wall at z = 0, and the chair that faces it: the player's (kind "player"), the one that the companion
    is sent to ("companion"), or one that is only scenery."""
    mirror = join(box((1, 1.3, 0.05), "gold", bevel=0.02), quad(0.88, 1.18).gradient("sky", "white").material(fronts.LAMPLIT).move(0, 0.65, 0.03),
                  sphere(0.04, "butter", 5).material(GLOW).move(0.58, 0.2, 0.03).repeat(4, (0, 0.3, 0)).mirror())
    chair = join(cylinder(0.3, 0.4, "silver", 10, top=0.05), box((0.56, 0.12, CUSHION_FRONT + CUSHION_BACK), "berry", bevel=0.05).move(0, seats.SEAT_HEIGHT - 0.12, (CUSHION_BACK - CUSHION_FRONT) / 2),
                 box((0.54, 0.52, 0.12), "berry", bevel=0.05).move(0, 0.48, 0.26), box((0.07, 0.06, CUSHION_FRONT + 0.26), "white").move(0.3, 0.66, (0.26 - CUSHION_FRONT) / 2).mirror())
    # Bodies walk into a seat and out of it, so a chair with a seat is not solid.
    use = {"player": lambda: [chair.move(z=CHAIR_Z), _own_seat()],
           "companion": lambda: [chair.move(z=CHAIR_Z), _her_seat()]}.get(kind, lambda: with_solid(chair.move(z=CHAIR_Z), layer=FURNITURE))
    return [mirror.move(0, 0.95, 0.05), box((1.2, 0.05, 0.3), "white").move(0, 0.82, 0.16), [tin(colour).scale(0.6).move(x, 0.87, 0.18) for x, colour in ((0.4, "rose"), (0.28, "aqua"))],
            use()]


def _lotions():
    bottles = ((0.15 * (i - 1), tin(colour).scale(0.7, 1, 0.7)) for i, colour in enumerate(("rose", "aqua", "gold")))
    return household.wall_shelf(0.55, *bottles, colour="white").move(y=1.15).repeat(3, (0, 0.38, 0))


def _barber_pole():
    bands = join(cylinder(0.11, 0.12, colour, 8, caps=False).move(y=0.12 * i) for i, colour in enumerate(("red", "white", "blue", "white") * 2))
    return bands.warp(lambda x, y, z: (x, y + 0.4 * x, z)).material(GLOW) + sphere(0.14, "silver", 8).repeat(2, (0, 0.96, 0))


def salon():
    wall = SALON_WIDTH / 2 - 0.25
    inside = [lined_up([_styling_place("companion"), _styling_place("player"), _styling_place()], 6, z=0.25 - SALON_DEPTH), put(household.sofa("lavender"), -wall + 0.6, -2.6, 90), put(_plant("teal"), 2.7, -4.2),
              lined_up([_lotions()] * 2, 4, z=0.26 - SALON_DEPTH), lined_up([household.pendant("gold", 0.7)] * 3, 6, SHOP_HEIGHT, -5.6),
              put(ground.round_rug(1.3, "violet", "white", "pink"), -0.6, -2.8, y=0.004), put(household.wall_clock(0.25, "violet"), -wall, -5, 90, y=2.1),
              [put(signs.poster(title, icon, colour, width=0.7, height=1), wall - 0.02, z, -90, y=1.8) for title, icon, colour, z in ((Words("Cuts", ja="カット", ar="قصّ"), "star", "teal", -1.8), (Words("Colours", ja="カラー", ar="صبغ"), "drop", "rose", -3))]]
    return [fronts.room(SALON_WIDTH, SALON_DEPTH, Front(Words("Salon Snip", ja="美容室スニップ", ar="صالون المقص"), "scissors", "violet", "#e4daf2"), [(-1.7, 2, 0, 2.6), (1.4, 2.8, 0.75, 2.6)], "white", "lavender"),
            put(ground.paving(SALON_WIDTH, SALON_DEPTH, "white", (0.7, 0.7), stagger=0, second="#b9b0cc", joint=0.01), 0, -SALON_DEPTH / 2),
            detail(INDOORS, inside), _barber_pole().move(0.35, 1.3, 0.18)]
