"""The arcade with its crane games, and the VR arena. Each has its front at z = 0 and reaches back towards -Z."""

import numpy as np

from kit import Node, box, cylinder, disc, join, mix, quad, star, sweep, torus
from kit.level import FURNITURE, along, put, solid, with_solid
from levels._district import cranes as cranes_
from levels._district import fronts, gadgets, signage
from levels._district.fittings import lined_up
from levels._district.fronts import SHOP_HEIGHT, Front
from props import buildings, ground, points
from props.signs import Words
from props.surfaces import GLOW

ARENA_WIDTH, ARENA_DEPTH, ARENA_HEIGHT = 11, 12, 3.6  # m
HALL_DEPTH = 4  # m
FIGURES = {"cat": "93001", "rabbit": "93002", "bear": "93003", "fox": "93004", "frog": "93005", "penguin": "93006"}  # the item each figure is
TOY_PLACES = ((-0.28, -0.3), (0.1, -0.28), (-0.3, 0.12), (0.05, 0.05))  # m on a crane's floor, clear of its chute


def _starry(width, height):
    """A lit wall that stands on y = 0."""
    random = np.random.default_rng(3)
    spark = buildings.flat([(0, 0), *star(0.14, 0.05, 4), (0, 0.14)], "butter", 0.01)
    sparks = (spark.scale(random.uniform(0.5, 1.2)).move(x, random.uniform(0.3, 0.95) * height) for x in np.arange(0.4 - width / 2, width / 2, 0.55))
    return join(quad(width, height).gradient("violet", "navy").move(y=height / 2), sparks).material(GLOW)


def arcade(width):
    front = Front(Words("Games & Prizes", ja="ゲーム＆景品", ar="ألعاب وجوائز"), "pad", "violet", "#8fa0d8", 2, "tiles")
    cranes = [cranes_.crane_game(f"obj_ufo{i or ''}", colour, [(figure, FIGURES[figure], at) for figure, at in zip(names.split() * 2, TOY_PLACES)], price)
              for i, (colour, names, price) in enumerate((("rose", "rabbit cat", 100), ("aqua", "penguin frog", 150), ("orange", "bear fox", 150), ("violet", "cat bear", 200)))]
    cabinets = [gadgets.game_cabinet(colour, i + 2) for i, colour in enumerate(("red", "blue", "yellow", "teal"))]
    # One cabinet runs the little flier game that the companion plays at home, on its own and silently.
    cabinets[1].append(Node("pf_game_flappy", position=(0, 1.3, 0.31), scale=0.66 / 640, template="templates/screen_game",
                            cs_flappy_game={"phone": True}))
    back = box((width, SHOP_HEIGHT, fronts.DEPTH - HALL_DEPTH), front.wall).move(z=-(fronts.DEPTH + HALL_DEPTH) / 2)
    screens = [signage.advert(*advert, 4.8, 3).move(x, 6.1, 0.25) for *advert, x in ((Words("Crane games", ja="クレーンゲーム", ar="ألعاب الرافعة"), Words("Win a little friend", ja="小さな友だちをゲットしよう", ar="اربح صديقًا صغيرًا"), "star", "rose", 6.6), (Words("VR Arena", ja="VRアリーナ", ar="ساحة VR"), Words("Step inside the game", ja="ゲームの中へ入ろう", ar="ادخل إلى قلب اللعبة"), "pad", "teal", -6.6))]
    return [with_solid(back), _starry(width - 0.8, SHOP_HEIGHT).move(z=0.02 - HALL_DEPTH), fronts.piers(width, front, HALL_DEPTH), fronts.upper_floors(width, front),
            fronts.ceiling(width, HALL_DEPTH, "lavender"),
            put(ground.paving(width, HALL_DEPTH, "plum", (1, 1), stagger=0, second="#8a68a8"), 0, -HALL_DEPTH / 2), screens,
            signage.marquee(Words("Star Arcade", ja="スターアーケード", ar="صالة ألعاب ستار"), "pad", 7, 1.3, "berry").move(0, 7.4, 0.25), box((width, 0.1, 0.14), "aqua").material(GLOW).move(0, SHOP_HEIGHT - 0.08, 0.08),
            [put(lined_up(pair, 4.2), x, -1.2) for pair, x in ((cranes[:2], 7.6), (cranes[2:], -7.6))], lined_up(cabinets * 2, 9, z=0.5 - HALL_DEPTH),
            [put(with_solid(box((0.4, SHOP_HEIGHT, 0.4), "navy")), x, -0.2) for x in (-5, 5)],
            [put(signage.blade(*sign), x, y=3.3) for *sign, x in (("ゲーム", "pad", "red", 10.2), ("クレーン", "star", "teal", -10.2))]]


PORTAL_MIDDLE = 1.3  # m above its foot
PRIZE = "templates/shooter/pf_prize"
CONSOLE_Z = -2.6  # m in from the way in


def _portal(name, colour):
    """A portal of the game, hidden until it starts: its hit points float over it, and water balls that reach its
    ring are caught by the box round it."""
    depths = disc(0.9, sides=20).paint(lambda x, _, z: mix("ink", colour, 0.5 * np.hypot(x, z)))
    swirl = sweep([(0.07 * i * np.cos(i / 2.5), 0.02, 0.07 * i * np.sin(i / 2.5)) for i in range(1, 14)], 0.018, colour, 3, up=(0, 1, 0)).around(3)
    ring = join(torus(0.95, 0.1, colour, 24, 5), depths.both_sides(), swirl).material(GLOW).turn(x=90)
    base = box((1.3, 0.3, 0.5), "slate", bevel=0.06)
    swirling = {"loop": True, "rate": 26, "picture": "effects/sparkle", "tints": [colour, "white"], "spread": 180, "speed": [0.2, 0.6],
                "lifetime": [0.6, 1.2], "size": [0.06, 0.14], "additive": True, "radius": 0.8}
    hit = {"play_on_enable": False, "loop": False, "rate": 0, "burst": 16, "picture": "effects/sparkle", "tints": ["#bfe9ff", "white"],
           "spread": 180, "speed": [1, 3], "drag": 2, "lifetime": [0.3, 0.6], "size": [0.08, 0.18], "additive": True}
    # Just over the ring, so that from the way in it stays clear of the player's own hit points at the screen's top.
    icon = Node("obj_ico", Node("obj_ico_text", ui_text={"style": "heading", "tint": "accent"}), position=(0, 2.55, 0), template="templates/shooter/hp_tag")
    portal = Node(name, join(ring.move(y=PORTAL_MIDDLE), base), icon, Node("ps_teleport", Node("swirl", particle_emitter=swirling), position=(0, PORTAL_MIDDLE, 0)),
                  Node("ps_hit", Node("sparks", particle_emitter=hit), position=(0, PORTAL_MIDDLE, 0.1)), Node("solid", layer=FURNITURE).box_collider(around=base),
                  layer=FURNITURE, audio_source={"clip": "sfx/sfx_portal_hit", "spatial": True},
                  cs_teleport={"pf_prize": PRIZE, "ps_hit": "ps_hit", "hp_max": 25})
    return portal.box_collider((2.2, 2.4, 0.5), (0, PORTAL_MIDDLE, 0), is_trigger=True)


def _game(z):
    """The console at the way in that starts the game, with the portals at the back under its point, and the gate that
    closes behind the player while it runs."""
    portals = [put(_portal(name, colour), at, z + back, yaw) for name, colour, at, back, yaw in
               (("teleport", "pink", -3.4, 2.2, 25), ("teleport1", "aqua", 0, 1.2, 0), ("teleport2", "yellow", 3.4, 2.2, -25))]
    gate = Node("wg_block", box((3.8, 0.06, 0.1), "pink").material(GLOW).move(y=0.5), box((3.8, 0.06, 0.1), "pink").material(GLOW).move(y=1.1),
                position=(0, 0, 0.1), active=False, layer=FURNITURE).box_collider((3.8, 2.4, 0.3))
    console = join(cylinder(0.28, 0.9, "navy", 12), box((0.6, 0.08, 0.45), "teal", bevel=0.03).turn(x=-20).move(0, 0.95, 0),
                   disc(0.16, "aqua", 10).material(GLOW).turn(x=70).move(0, 1.0, 0.05))
    game = points.point("wg", "star", name="trigger_wg", size=(1.2, 1.4, 1.0), center=(0, 0.7, 0.7), icon_at=(0, 1.9, 0), stamina=6)
    game.component("cs_wg", pf_cat="templates/shooter/pf_cat", pf_cat1="templates/shooter/pf_ghost", pf_cat2="templates/shooter/pf_bat",
                   teleport="teleport", teleport1="teleport1", teleport2="teleport2", wg_block="wg_block")
    game.add(Node("prizes"), [put(portal, 0, -CONSOLE_Z) for portal in portals], put(gate, 0, -CONSOLE_Z))
    return put([console, points.thing("obj_vr_console", game, around=console)], 0, CONSOLE_Z)


def _seller():
    """The desk outside that sells the tickets and lends out headsets."""
    top = join(box((1.5, 1.0, 0.6), "teal", bevel=0.05), box((1.6, 0.05, 0.7), "birch").move(y=1.0))
    sign = signage.lightbox(Words("VR Tickets", ja="VRチケット", ar="تذاكر VR"), "pad", 1.4, 0.3, "white", "teal").move(0, 1.35, -0.2)
    shop = points.shop_point("vr_arena", icon="bag", size=(1.4, 1.4, 1.0), center=(0, 0.7, 0.7), icon_at=(0, 1.9, 0.1))
    return [sign, points.thing("obj_vr_desk", shop, around=top), top]


def arena():
    """A walled yard with a lit grid for its floor, and three portals."""
    def wall(length):
        return [with_solid(box((length, ARENA_HEIGHT, 0.3), "navy").move(z=-0.15)), _starry(length, ARENA_HEIGHT - 0.2).move(z=0.01),
                box((length, 0.1, 0.4), "aqua").material(GLOW).move(0, ARENA_HEIGHT, -0.15)]

    def barrier(length):
        return [with_solid(box((length, 0.9, 0.3), "navy", bevel=0.04), layer=FURNITURE), box((length, 0.06, 0.34), "pink").material(GLOW).move(y=0.7)]
    x, z = ARENA_WIDTH / 2 - 0.3, -ARENA_DEPTH
    lines = join((box((0.04, 0.008, ARENA_DEPTH), "aqua").move(at, 0, z / 2) for at in range(-5, 6)), (box((2 * x, 0.008, 0.04), "aqua").move(z=-at) for at in range(ARENA_DEPTH)))
    posts = box((0.3, 3.5, 0.3), "navy").move(1.9).mirror()
    return [ground.patch(-x - 0.3, z, x + 0.3, 0, "#4a5690"), lines.material(GLOW), along((-x, z), (x, z), wall), along((x, z), (x, 0), wall), along((-x, 0), (-x, z), wall),
            [[along((side * 2, 0), (side * x, 0), barrier), solid((0.3, 3, 0.3), (side * 1.9, 0, 0), layer=FURNITURE)] for side in (-1, 1)], posts,
            [put(signage.marquee(Words("VR Arena", ja="VRアリーナ", ar="ساحة VR"), "pad", 3.4, 0.6, "teal").move(0, 3.05, 0.1), yaw=yaw) for yaw in (0, 180)],
            _game(z), put(_seller(), 3.6, 1.6)]
