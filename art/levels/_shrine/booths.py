"""Where things are bought, drawn, hung and washed. Each is centred on the origin and serves towards +Z."""

from kit import Node, box, cylinder, darker, disc, extrude, join, lathe, rod, sphere
from kit.level import FURNITURE, put, solid, with_solid
from levels._shrine.parts import COPPER, GRANITE, TILES, VERMILION, crest, curved_roof, paper_lantern, straw_rope, streamer
from props import household, points, signs
from props.signs import Words
from props.surfaces import GLOW, WATER, patterned

COUNTER_Y = 0.92  # m
SILKS = ("rose", "sky", "yellow", "mint", "violet", "coral")
# Served along the whole counter, with the origin in the middle of the booth, so that a player at either end still faces it.
TILL = {"size": (3.1, 1.4, 1.2), "center": (0, 0.7, 1.3), "icon_at": (0, 1.6, 1.2)}


def _booth(title, icon, cloth, wood, roof, goods, shelved, till):
    """3 m wide. `goods` stand on its counter, `shelved(i)` is the i-th thing behind, and `till` serves at it."""
    shell = [patterned(box((3, 2.5, 1), "cream"), "panels").move(z=-0.5), patterned(box((3, COUNTER_Y, 1), "oak"), "panels").move(z=0.5),
             box((0.14, 2.5, 0.14), wood).move(1.5, 0, 1).mirror("xz"), box((3.2, 0.06, 1.2), "birch", bevel=0.02).move(0, COUNTER_Y, 0.58),
             box((3.1, 0.2, 2.1), wood).move(y=2.36), box((2.8, 1.3, 0.02)).gradient("#f0b888", "#fff0c8").material(GLOW).move(0, 1, 0.01)]
    flap = signs.drawing(0.56, 0.36, signs.fill(cloth), crest(28, 18, 11), emission=0.3)
    shelves = [household.wall_shelf(2.6, *((-1.1 + 0.31 * i, shelved(i + row)) for i in range(8))).move(0, 1.25 + 0.38 * row, 0.03) for row in range(2)]
    return [shell, shelves, join(goods).move(0, COUNTER_Y + 0.06, 0.85), flap.move(-1.16, 2.18, 1.06).repeat(5, (0.58, 0, 0)),
            curved_roof(4.2, 3.3, 1.2, roof, hip=0.45, lift=0.22, edge=0.1, pieces=4).move(y=2.55), paper_lantern().move(1.75, 2.42, 1.3).mirror(),
            signs.sign(title, 2, 0.42, cloth, "white", icon=icon, frame="bark").move(0, 0.52, 1.01), points.thing("obj_booth", till, size=(3.1, 2.6, 2.2), layer=0)]


def food_stall():
    dumplings = join(rod((0, 0, 0), (0, 0.34, 0), 0.006, "birch", 3), (sphere(0.04, colour, 5).move(y=0.14 + 0.07 * i) for i, colour in enumerate(("lime", "white", "pink"))))
    steamer = cylinder(0.2, 0.09, "birch", 8).repeat(3, (0, 0.1, 0))
    steam = Node("ps_steam", position=(1.05, 1.3, 0.85), particle_emitter={
        "picture": "effects/puff", "tints": ["#ffffff70"], "rate": 3, "speed": [0.2, 0.3], "lifetime": [2, 2.5], "size": [0.14, 0.2], "growth": 2.2, "lit": True})
    goods = [box((0.9, 0.06, 0.2), "bark").move(-0.85), dumplings.move(-1.2).repeat(6, (0.14, 0, 0)), steamer.move(1.05), household.teapot().move(0.55)]
    return [_booth(Words("Festival Food", ja="屋台グルメ", ar="أكلات المهرجان"), "meal", "denim", "walnut", TILES, goods, lambda i: household.jar(SILKS[i % 6]), points.shop_point("stall", icon="meal", **TILL)), steam]


def _charm(i):
    pouch = extrude([(-0.06, 0), (0.06, 0), (0.06, 0.15), (0, 0.2), (-0.06, 0.15)], 0.025, SILKS[i % 6])
    return pouch + box((0.03, 0.09, 0.03), "white").move(y=0.03)


def charm_booth():
    goods = [box((2.6, 0.02, 0.36), "red"), (_charm(i).turn(x=-50).move(-1.12 + 0.25 * i, 0.03, 0.08) for i in range(10))]
    return [_booth(Words("Charms", ja="お守り", ar="تمائم"), "star", "plum", VERMILION, COPPER, goods, _charm, points.shop_point("charms", **TILL))]


def _acorn(size):
    return (sphere((0.07, 0.09, 0.07), "oak", 5).move(y=0.09) + sphere((0.08, 0.045, 0.08), "bark", 5).move(y=0.15)).scale(size)


def keepers_hut():
    """Buys the squirrels that the player has caught."""
    goods = [household.basket(0.22, 0.12).move(-1), _acorn(2).move(1.1), _acorn(1.2).move(0.8)]
    return [_booth(Words("Squirrel Keeper", ja="リスの飼育員", ar="حارس السناجب"), "leaf", "pine", "bark", "#a58a62", goods, lambda i: _acorn(1 + i % 2 * 0.25),
                   points.point("sellsq", "coin", name="trigger_sellsq", **TILL))]


def _roofed_frame(width, wood, roof, name="obj_frame", *uses):
    """Posts under a roof, with the points of what hangs in it."""
    return [box((0.12, 2.1, 0.12), wood).move(width / 2).mirror(), curved_roof(width + 0.9, 1.1, 0.4, roof, hip=0.3, lift=0.1, edge=0.06, pieces=4).move(y=2.1),
            points.thing(name, *uses, size=(width + 0.1, 2, 0.3))]


def fortune_stand():
    """A drum of fortunes, before the cords on which bad ones are left behind."""
    cords = [rod((-1, y, 0), (1, y, 0), 0.008, "red", 3) for y in (1.25, 1.5, 1.75)]
    slips = [streamer().scale(0.5).move(-0.88 + 0.16 * i + 0.05 * row, 1.27 + 0.25 * row) for row in range(3) for i in range(11) if (i * 7 + row * 3) % 5]
    drum = cylinder(0.17, 0.36, VERMILION, 6).flat() + cylinder(0.18, 0.04, "gold", 6).repeat(2, (0, 0.33, 0))
    table = box((1.1, 0.85, 0.5), "walnut", bevel=0.02).move(z=0.4)
    draw = points.shop_point("fortune", "gachapon", "star", size=(1.4, 1.4, 1.4), position=(0, 0, 0.5), icon_at=(0, 1.6, 0.1))
    return [_roofed_frame(2, VERMILION, COPPER), cords, slips, table, points.thing("obj_drum_table", draw, around=table),
            drum.move(0, 0.85, 0.4), signs.sign(Words("Fortunes", ja="おみくじ", ar="أوراق الحظ"), 0.9, 0.28, icon="star").move(0, 0.56, 0.655)]


def _tablet(i):
    wish = signs.drawing(0.15, 0.08, signs.fill("birch"), signs.line("bark", "M2 2h7M2 4.5h8M2 7h5", 0.6), signs.dot(SILKS[i % 6], 12.5, 4, 2))
    board = extrude([(-0.085, -0.16), (0.085, -0.16), (0.085, -0.07), (0, -0.04), (-0.085, -0.07)], 0.012, "birch")
    return join(board, wish.move(0, -0.115, 0.009), rod((0, -0.05, 0.008), (0, 0.02, 0.008), 0.005, "red", 3)).turn(z=i * 37 % 15 - 7)


def ema_stand():
    """Other people's wishes fill the top and bottom rails; the two between are the player's."""
    rails = [box((2.2, 0.04, 0.05), VERMILION).move(y=0.9 + 0.28 * row) for row in range(4)]
    others = [_tablet(i + row).move(-0.95 + 0.19 * i, 0.92 + 0.28 * row, 0.035) for row in range(4) for i in range(11) if row in (0, 3) or i in (0, 1, 9, 10)]
    spots = [points.display_spot("ema_array", i, (0.5 - 0.2 * (i % 6), 1.41 - 0.28 * (i // 6), 0.04)) for i in range(12)]
    hang = points.point("emastand", "hand", name="trigger_emastand", size=(2, 1.4, 1.6), center=(0, 0.7, 0.4), icon_at=(0, 1.75, 0.4), position=(0, 0, -0.4))
    return [_roofed_frame(2.2, VERMILION, COPPER, "obj_emastand", hang, spots), patterned(box((2.2, 1.3, 0.03), "caramel"), "panels").move(0, 0.62, -0.04), rails, others,
            signs.sign(Words("Wishes", ja="絵馬", ar="الأمنيات"), 0.8, 0.2, emission=0.4).move(0, 1.92, 0.03)]


def basin():
    """Running water under a roof, to rinse the hands."""
    trough = lathe([(0.6, 0), (0.74, 0.72), (0.6, 0.72), (0.56, 0.55, "#6fb4c4"), (0, 0.55)], GRANITE, 4, start=45, end=405, smooth=20).scale(1.6, 1, 0.9)
    ladle = rod((0, 0, 0.5), (0, 0, 0), 0.01, "birch", 4) + cylinder(0.05, 0.06, "birch", 6).move(y=-0.01)
    spout = rod((0, 0, -0.6), (0, 1.25, -0.6), 0.055, "lime") + rod((0, 1.15, -0.65), (0, 1.07, -0.15), 0.035, "lime")
    petals = [disc(0.06, SILKS[i % 6], 5).move(-0.55 + 0.16 * i, 0.67, 0.12 * (i % 3 - 1)) for i in range(8)]
    trickle = Node("ps_trickle", position=(0, 1.06, -0.14), particle_emitter={
        "picture": "effects/drop", "tints": ["#d8f2ff"], "rate": 30, "direction": [0, -0.2, 1], "speed": [0.3, 0.35], "gravity": 6, "lifetime": [0.33, 0.35], "size": [0.025, 0.035]})
    posts = [put(with_solid(cylinder(0.09, 2.5, VERMILION, 8) + cylinder(0.14, 0.2, GRANITE, 6), layer=FURNITURE), x, z) for x in (-1.3, 1.3) for z in (-0.9, 0.9)]
    return [trough, box((1.3, 0.01, 0.72), "#8fd4e0c0").material(WATER).move(y=0.65), petals, spout, trickle, posts,
            rod((-0.85, 0.74, 0.05), (0.85, 0.74, 0.05), 0.018, darker("lime", 0.1), 4), ladle.move(0.25, 0.77).repeat(2, (0.25, 0, 0)).mirror(),
            box((2.9, 0.18, 2), VERMILION).move(y=2.4), straw_rope(2.6, 0.04, 0.12).move(0, 2.35, 1),
            curved_roof(4, 3.2, 1.2, hip=0.45, lift=0.25, edge=0.1, pieces=4).move(y=2.58), solid((3.6, 0.3, 2.8), (0, 2.6, 0), layer=FURNITURE),
            points.thing("obj_basin", points.point("water", "drop", name="trigger_water", size=(1.9, 1.4, 1.7), icon_at=(0, 1.55, 0.1)), around=trough)]
