"""The grocer's three counters, and the snack shop."""

from kit import box, cylinder, join, rod, sphere
from kit.level import detail, put
from levels._district.fittings import BACK, FRONT, SEEN_WITHIN, counter, crate, heap, lined_up, packet, sample, shelves, table, ticket, tiers, tin
from props.signs import Words

CORNER_REACH = 0.4  # m past the end of the bay by the shop's pier, to the corner of its flank


def _items(names, scale, lift=0, rotation=(0, 0, 0)):
    return [sample(f"items/{name}", scale, lift, rotation) for name in names.split()]


def _tickets(y, *texts):
    return lined_up(map(ticket, texts), 2.5, y, FRONT + 0.02)


def _runs(make, *colours, each=3):
    return [make(colour) for colour in colours for _ in range(each)]


def butcher():
    ice = box((2.5, 0.04, 0.85), "ice").turn(x=24).move(0, 0.88, 0.02) + box((2.5, 0.32, 0.06), "white").move(0, 0.75, -0.38)
    trays = [lined_up(_items(names, 3, rotation=(24, 0, 0)), 2.4, y, z)
             for names, y, z in (("pork chicken salmon shrimp", 0.84, 0.23), ("eggs noodles squid octopus", 1.0, -0.15))]
    ham = sphere((0.11, 0.19, 0.1), "brick", 6).move(y=-0.33) + rod((0, 0, 0), (0, -0.18, 0), 0.02, "cream", 3)
    links = sphere((0.035, 0.075, 0.035), "terracotta", 5, 3).move(y=-0.08).repeat(4, (0, -0.14, 0))
    hooks = [rod((-1.3, 2.1, BACK + 0.3), (1.3, 2.1, BACK + 0.3), 0.015, "steel", 4), lined_up([ham, links, links, ham, links, links, ham], 2.5, 2.1, BACK + 0.3)]
    return counter("butcher", Words("Meat & Fish", ja="肉と魚", ar="لحوم وأسماك"), "fish", "red", table("coral", depth=0.9), ice, trays, detail(SEEN_WITHIN, hooks),
                   shelves(_runs(packet, "sky", "white", "butter", "sky")), _tickets(0.5, Words("Fresh", ja="新鮮", ar="طازج"), Words("Today", ja="本日", ar="اليوم"), Words("Fresh", ja="新鮮", ar="طازج")),
                   for_the_street=True)


def greengrocer():
    """At the street's first corner. Its point reaches on past the bay's left end to the corner of the shop's flank: one
    who stands a step past the display's end, out on the pavement, and turns to the fruit means the fruit."""
    long = (0.045, 0.045, 0.1)
    crates = [[crate(heap(*kind)) for kind in kinds] for kinds in (
        [("red",), ("orange", long), ("sand",), ("leaf", long)], [("yellow", long), ("coral",), ("lime",), ("gold",)])]
    top = _items("pumpkin", 1.6, 0.08) + _items("watermelon_slice", 2.6, 0.03) + _items("pumpkin", 1.3, 0.08) + _items("leek leek", 1.2, 0.11) + _items("pumpkin", 1.6, 0.08)
    return counter("greengrocer", Words("Fruit & Veg", ja="八百屋", ar="خضار وفواكه"), "leaf", "leaf", tiers("moss", *crates, top, tread=0.42), _tickets(0.4, Words("Ripe", ja="完熟", ar="ناضج"), Words("Local", ja="地元産", ar="محلي"), Words("Sweet", ja="あまい", ar="حلو"), Words("Crisp", ja="シャキッ", ar="مقرمش")),
                   shelves(_runs(tin, "orange", "lime", "red", "yellow"), first=1.75), past_ends=(CORNER_REACH, 0.2), for_the_street=True)


def pantry():
    return counter("pantry", Words("Pantry", ja="乾物・台所用品", ar="مؤن وأدوات المطبخ"), "jar", "caramel", _tickets(0.4, Words("Pans", ja="なべ", ar="قدور"), Words("Rice", ja="お米", ar="أرز"), Words("Spice", ja="スパイス", ar="بهارات")),
                   tiers("caramel", _items("frying_pan pot cutting_board steamer", 1.35), _items("rice rice flour flour soy_sauce honey matcha curry_spice", 2.1), rise=0.36),
                   shelves(_runs(tin, "mustard", "pine", "gold", "brick"), _runs(packet, "sand", "white", "teal", "sand"), first=1.35), for_the_street=True)


def snacks():
    sticks = _items("chocolate_sticks matcha_sticks strawberry_sticks caramel_sticks " * 2, 2.2, 0.07)
    bowls = _items("cup_noodles spicy_cup_noodles pudding matcha_ring_cake", 2.2, 0.05) + _items("melon_bun", 2.6, 0.02)
    lollipop = join(cylinder(0.012, 1.5, "white", 4), (cylinder(0.2 - 0.05 * i, 0.04 + 0.01 * i, colour, 10).move(y=-0.02 - 0.005 * i).turn(x=90).move(y=1.6)
                                                      for i, colour in enumerate(("rose", "white", "aqua", "white"))))
    return counter("snacks", Words("Snacks", ja="おかし", ar="تسالي"), "sweet", "orange", tiers("orange", bowls, sticks, rise=0.34), _tickets(0.4, Words("New", ja="新商品", ar="جديد"), Words("Hot", ja="人気", ar="رائج"), Words("Yum", ja="おいしい", ar="لذيذ")), put(lollipop, -1.25, -0.5),
                   shelves(_runs(packet, "red", "yellow", "aqua", "rose"), _runs(packet, "violet", "lime", "orange", "blue"), first=1.35))
