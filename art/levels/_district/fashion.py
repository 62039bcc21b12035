"""The seven counters of the two clothes shops."""

from kit import box, cylinder, extrude, join, sphere
from kit.level import put
from levels._district.fittings import BACK, counter, folded, garment, lined_up, packet, rail, sample, shelves, stand, table, tiers
from props.signs import Words

NECK, WAIST = 1.37, 1.03  # m; on a figure
PILES = (("coral", "cream", "coral"), ("sky", "denim", "white", "sky"), ("mustard", "butter"), ("pine", "sage", "mint"), ("berry", "pink", "rose"))


def _platform(colour):
    return box((2.8, 0.2, 1.8), colour, bevel=0.03).move(z=-0.5)


def _piles():
    return [folded(*colours) for colours in PILES]


def _form(*numbers):
    """A dressmaker's form in these clothes."""
    return [stand(NECK + 0.06), cylinder(0.045, 0.1, "linen", 6).move(y=NECK - 0.07), map(garment, numbers)]


def _hung(number, top):
    """From a rail at y = 0; `top` is the garment's own height."""
    return [put(garment(number), y=-top - 0.07), box((0.26 if top == WAIST else 0.1, 0.025, 0.03), "oak").move(y=-0.08), cylinder(0.006, 0.08, "steel", 3).move(y=-0.07)]


def tops():
    """At the street's first corner, its bay two hands short of the shop's pier. Its point reaches on past the bay's
    right end to the corner of the shop's flank, where one who comes round it toward the display is held."""
    return counter("tops", Words("Tops", ja="トップス", ar="قمصان وكنزات"), "shirt", "rose", table("pink", 0.7), lined_up(_piles(), 2.5, 0.7, 0.1), rail(2.05, -1.0), rail(1.5, -0.5),
                   lined_up((_hung(number, NECK) for number in (60009, 60101, 60102, 60001)), 2.6, 2.05, -1.0),
                   lined_up((_hung(number, NECK) for number in (60004, 60006, 60008)), 2.6, 1.5, -0.5), past_ends=(0.2, 0.6))


def dresses():
    forms = [put(_form(number), x, z, yaw, y=0.2) for number, x, z, yaw in ((61005, 1, -0.1, -12), (62002, 0.33, -0.5, 0), (61006, -0.33, -0.1, 5), (61008, -1, -0.5, 14))]
    return counter("dresses", Words("Dresses", ja="ワンピース", ar="فساتين"), "dress", "violet", _platform("lavender"), forms)


def bottoms():
    hung = (_hung(number, WAIST) for number in (80001, 80203, 80005, 80201, 80102))
    return counter("bottoms", Words("Skirts & Trousers", ja="スカート・ズボン", ar="تنانير وسراويل"), "trousers", "blue", table("sky", 0.6), lined_up(_piles()[::-1], 2.5, 0.6, 0.1), rail(1.85, -0.6), lined_up(hung, 2.6, 1.85, -0.6))


def _sock(colour, cuff, height):
    outline = [(0.06, height), (-0.05, height), (-0.05, 0.13), (-0.19, 0.06), (-0.19, 0), (0.03, 0), (0.07, 0.05)]
    return join(extrude(outline, 0.07, colour), box((0.125, 0.035, 0.08), cuff).move(0.005, height - 0.03).repeat(2, (0, -0.07, 0))).move(0.05)


def legwear():
    short = [_sock(*pair, 0.26) for pair in (("white", "coral"), ("yellow", "white"), ("pink", "berry"), ("aqua", "white"), ("coral", "cream"), ("grey", "navy"))]
    long = [_sock(*pair, 0.48) for pair in (("navy", "white"), ("berry", "cream"), ("charcoal", "grey"), ("mustard", "walnut"), ("pine", "butter"), ("violet", "white"))]
    return counter("legwear", Words("Socks & Tights", ja="くつ下・タイツ", ar="جوارب"), "sock", "teal", tiers("aqua", short, long, rise=0.36),
                   shelves([packet(colour) for colour in ("navy", "pink", "white", "charcoal") for _ in range(3)], first=1.7))


def shoes():
    rows = [[put(garment(number, 1.6), yaw=30) for number in numbers] for numbers in ((72001, 72005, 72000, 72006), (72002, 72010, 72011, 72003), (72101, 72102, 72101))]
    boxes = [join(box((0.34, 0.13, 0.24), colour), box((0.36, 0.035, 0.26), "white").move(y=0.11)).repeat(2, (0, 0.15, 0)) for colour in ("coral", "teal", "sand") * 2]
    return counter("shoes", Words("Shoes", ja="くつ", ar="أحذية"), "shoe", "caramel", tiers("birch", *rows), shelves(boxes, first=1.75))


def hats():
    def on_block(number):
        return [stand(0.16), sphere((0.1, 0.12, 0.1), "linen", 8).move(y=0.21), put(sample(f"clothes/pf_{number}", 1.4, rotation=(0, 20, 0)), y=0.2)]
    rows = [map(on_block, numbers) for numbers in ((51014, 51015, 51012, 51003), (51001, 50002, 51008, 50028, 51010))]
    boxes = [cylinder(0.16, 0.2, colour, 8) + cylinder(0.17, 0.05, "white", 8).move(y=0.17) for colour in ("rose", "aqua", "butter") * 2]
    return counter("hats", Words("Hats", ja="ぼうし", ar="قبعات"), "hat", "coral", tiers("peach", *rows, rise=0.48, tread=0.5), shelves(boxes, first=1.75))


def trinkets():
    def carded(model, scale):
        return [box((0.3, 0.3, 0.03), "plum").turn(x=-12), put(sample(model, scale), 0, 0.03, y=0.16)]
    cards = [carded(f"clothes/pf_{number}", 4) for number in (52006, 52012, 55010, 52007, 52014, 55011)]
    glasses = [[stand(0.14, "gold"), put(sample(f"items/{name}", 2), 0, 0.08, y=0.22)] for name in ("round_glasses", "sunglasses") * 2]
    bags = [put(sample("clothes/pf_backpack", 1.4, rotation=(0, 180, 0)), x, BACK + 0.2, y=1.9) for x in (-0.85, 0.85)]
    mirror = join(cylinder(0.36, 0.03, "gold", 14), cylinder(0.31, 0.04, "ice", 14)).turn(x=90).move(0, 1.72, BACK)
    return counter("trinkets", Words("Trinkets", ja="アクセサリー", ar="حلي وإكسسوارات"), "gem", "plum", tiers("violet", cards, glasses, first=0.7, rise=0.36), bags, mirror)
