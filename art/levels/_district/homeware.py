"""The furniture shop's three counters, the toy shop and the shell collector's."""

from kit import box, join, rod
from kit.level import put
from levels._district import gadgets
from levels._district.fittings import BACK, FRONT, counter, folded, lined_up, sample, shelves, table, ticket, tiers
from props import ground, household, signs
from props.signs import Words

FABRICS = ("cat", "night", "blossom", "whale", "lemon")
SHELL_POSES = {"scallop": (-80, 180, 0), "spiral": (0, 0, -40)}


def furniture():
    pieces = [("fridge", 1.05, -1.05, 0), ("bookshelf", 0.1, -1.28, 0), ("floor_lamp", -0.62, -1.1, 0), ("house_plant", -1.1, -0.9, 0),
              ("armchair", -0.55, -0.05, 18), ("plant_stool", 0.45, 0.1, 0)]
    return counter("furniture", Words("Furniture", ja="家具", ar="أثاث"), "sofa", "teal", put(ground.round_rug((1.35, 0.75), "coral", "cream", "teal"), 0, -0.3, y=0.004),
                   [put(sample(f"items/{name}"), x, z, yaw) for name, x, z, yaw in pieces], put(sample("items/house_plant", 0.55), 1.1, 0.15))


def furnishings():
    curtains = [put(sample(f"items/{name}_curtains", 0.55), x, BACK + 0.02, y=0.7) for name, x in (("coral", 0.7), ("leaf", -0.7))]
    pictures = [put(sample(f"items/{name}", 0.75), x, BACK + 0.03, y=1.62) for name, x in (("pinboard", 0.7), ("hill_picture", -0.7))]
    wares = [sample("items/table_lamp", 1.4), sample("items/patchwork_quilt", 0.3, 0.2), sample("items/fish_bowl", 1.3),
             folded("navy", "butter", "pink", "white"), sample("items/table_lamp", 1.1)]
    return counter("furnishings", Words("Furnishings", ja="インテリア", ar="مفروشات"), "lamp", "mustard", table("butter"), lined_up(wares, 2.5, 0.75, 0.05), curtains, pictures)


def _long_pillow(fabric):
    pillow = box((0.44, 1.15, 0.22), bevel=0.1, steps=2).map_uv(lambda x, y, z: (0.5 - x / 0.44, y / 1.15))
    return pillow.material("fabric", texture=f"items/fabrics/{fabric}").turn(x=-10)


def pillows():
    cushions = [sample(f"items/{name}_cushion") for name in ("heart", "star", "cloud", "star", "heart")]
    return counter("pillows", Words("Pillows", ja="まくら・クッション", ar="وسائد"), "bed", "violet", tiers("lavender", cushions, map(_long_pillow, FABRICS), first=0.45, rise=0.4, tread=0.55))


def toys():
    front = [sample("items/water_gun", 1.5, 0.06, (-90, 90, 0)), sample("items/beach_ball", 1.3, 0.12), sample("items/watering_can", 1.2, 0.25, (0, 90, 0)),
             sample("items/football", 1.2, 0.11), sample("items/magic_wand", 1.2, 0.06, (-70, 90, 0))]
    figures = [sample(f"items/{name}_figure", 4.5) for name in ("bear", "rabbit", "frog", "penguin", "fox")]
    wall = [put(sample(f"items/{name}", scale, rotation=turn), x, BACK + 0.15, y=y) for name, scale, turn, x, y in (
        ("tennis_racket", 1.2, (0, 90, 0), 0.55, 1.68), ("baseball_bat", 1.2, (0, 90, 0), -1.0, 1.6), ("broom", 1, (0, 0, 90), -0.75, 1.95))]
    balloons = [put(sample(f"items/{name}", 1.3), x, z, y=y) for name, x, y, z in (("balloon", 1.2, 1.7, -0.2), ("star_balloon", -1.15, 1.65, -0.2))]
    strings = rod((1.2, 0.8, -0.2), (1.18, 1.15, -0.2), 0.004, "white", 3).mirror()
    return counter("toys", Words("Toys and Tools", ja="おもちゃと道具", ar="ألعاب وأدوات"), "star", "blue", tiers("sky", front, figures, rise=0.36), wall, balloons, strings)


def collector():
    till = join(box((0.42, 0.16, 0.36), "slate", bevel=0.02), box((0.34, 0.16, 0.08), "slate").move(0, 0.16, -0.1), ticket("¥", "pine").move(0, 0.24, -0.055))
    notice = signs.sign(Words("Found on the park's beach", ja="公園の浜辺で見つけたもの", ar="وُجدت على شاطئ الحديقة"), 2.2, 0.34, "butter", "pine", icon="drop").move(0, 0.45, FRONT - 0.03)
    shells = [[box((0.34, 0.34, 0.03), "teal"), put(sample(f"items/{name}_shell", 2.8, rotation=SHELL_POSES[name]), 0, 0.08, y=0.17)] for name in ("scallop", "spiral") * 3]
    curios = [household.suitcase().scale(0.6), gadgets.radio("coral"), household.teapot().scale(1.6), gadgets.camera(), household.books(0.4)]
    return counter("sell", Words("Sell your shells", ja="貝がら買取", ar="شراء الأصداف"), "shell", "pine", table("pine", 0.9, 0.6), put(till, 0.75, 0.15, y=0.9), put(sample("items/table_lamp"), -0.9, 0.15, y=0.9), notice,
                   shelves(shells, curios, rise=0.56), action="sell", bubble="coin")
