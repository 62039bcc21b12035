"""The park's kiosks and machines. Each is centred on the origin and serves towards +Z."""

from kit import Node, arc, box, cylinder, darker, join, lathe, lighter, quad, rod, sphere, torus
from kit.level import FURNITURE, put, solid
from props import buildings, household, points, signs, street
from props.signs import Words
from props.surfaces import GLASS, GLOW, patterned

SWEETS = ("pink", "mint", "butter", "chocolate", "lavender", "peach")
FRUIT = ("red", "orange", "lime", "yellow", "violet", "rose")
COUNTER_Y = 0.95  # m


def name_board(text, width, colour, icon):
    return signs.sign(text, width, 0.48, colour, "white", icon=icon, frame="white")


BOOTH_WIDTH = 3.3  # m; its till serves along the whole counter


def _till(name, z, action="shop", icon="bag", width=1.8, height=1.75):
    """Served from `z`. Its origin stays in the middle, so that a player at either end of the front still faces it."""
    point = points.point(action, icon, name=f"trigger_{name}", size=(width, 1.4, 1.2), center=(0, 0.7, z + 0.5), icon_at=(0, height, z + 0.2))
    if action in ("shop", "gachapon"):
        point.extras["template"] = f"templates/shops/{name}"
    return point


def _booth(title, icon, colour, walls, goods, shelved, till):
    """3.2 m wide. `goods` stand on its counter, `shelved(i)` is the i-th thing behind, and `till` serves at it."""
    def boards(size):
        return patterned(box(size, walls), "panels")
    shell = join(boards((3.2, 2.7, 1.2)).move(z=-0.6), boards((3.2, COUNTER_Y, 1.1)).move(z=0.55), boards((3.2, 0.4, 1.1)).move(0, 2.3, 0.55),
                 box((0.14, 2.7, 0.14), "white").move(1.58, 0, 1.08).mirror("xz"), box((3.4, 0.07, 1.3), "white", bevel=0.025).move(0, COUNTER_Y, 0.65),
                 box((3.3, 0.18, 2.36), colour).move(z=-0.04))
    shelves = [household.wall_shelf(2.8, *((-1.2 + 0.3 * i, shelved(i + row)) for i in range(9))).move(0, 1.35 + 0.42 * row, 0.02) for row in range(2)]
    return [shell, quad(3, 1.3).gradient("#f0b888", "#fff0c8").material(GLOW).move(0, 1.65, 0.01), join(shelves, join(goods).move(0, COUNTER_Y + 0.07, 0.95)).material("lamplit", emission=0.45),
            buildings.awning(3.4, colour, 0.8).move(0, 2.68, 1.12), buildings.hip_roof(3.2, 2.3, 0.9, colour, eaves=0.2).move(y=2.7),
            name_board(title, 2.2, colour, icon).move(0, 0.55, 1.11), points.thing("obj_booth", till, size=(BOOTH_WIDTH, 2.7, 2.4), layer=0), [put(street.potted_flowers("white", radius=0.22), x, 1.2) for x in (-1.95, 1.95)]]


def _cornet(*scoops):
    """1 m tall with one scoop."""
    wafer = patterned(lathe([(0, 0), (0.22, 0.62)], "sand", 8), "gingham", 0.2)
    return join(wafer, (sphere((0.26, 0.22, 0.26), colour, 8, 4).move(y=0.72 + 0.3 * i) for i, colour in enumerate(scoops)))


def _tub(colour):
    return cylinder(0.08, 0.12, "white", 6, top=0.11) + sphere(0.105, colour, 6).move(y=0.15)


def ice_cream_booth():
    tubs = [_tub(colour).scale(1.2).move(-1.2 + 0.34 * i) for i, colour in enumerate(SWEETS)]
    giant = _cornet("mint", "pink").scale(1.35) + sphere(0.09, "red", 6).move(y=1.74)
    return [_booth(Words("Ice Cream", ja="アイスクリーム", ar="مثلّجات"), "heart", "rose", "blush", [tubs, _cornet("butter").scale(0.4).move(1.2)], lambda i: _tub(SWEETS[i % 6]), _till("icecream", 0.9, width=BOOTH_WIDTH)),
            put([giant, cylinder(0.3, 0.25, "white", 8, top=0.14), solid((0.5, 1.6, 0.5), layer=FURNITURE)], 2.6, 0.9), _cornet("butter", "pink").scale(1.3).move(y=3.4)]


LOOSE_PROPS = 10  # layer


def _tied_balloons(at):
    """Two balloons on strings tied to a post: knocked about, they bob and drift, and one that has drifted off is put
    back above its peg. Each floats a metre over its peg, so its string ends there."""
    post = join(cylinder(0.035, 1.1, "white", 8), sphere(0.05, "coral", 6).move(y=1.1), cylinder(0.16, 0.05, "white", 10),
                box((0.52, 0.03, 0.03), "white", bevel=0.01).move(y=1.03))
    parts = [post]
    for number, (colour, x) in enumerate((("coral", -0.23), ("aqua", 0.23)), 1):
        peg = Node(f"balloon_peg{number}", position=(x, 1.05, 0))
        string = rod((0, 0, 0), (0, -0.97, 0), 0.004, "white", 3)
        balloon = Node(f"obj_balloon{number}", sphere((0.19, 0.23, 0.19), colour, 14).move(y=0.2), string,
                       position=(x, 2.05, 0), layer=LOOSE_PROPS, cs_balloon={"obj_handle": f"balloon_peg{number}"},
                       rigid_body={"mass": 0.05, "use_gravity": False, "drag": 1.5, "angular_drag": 3})
        parts += [peg, balloon.component("sphere_collider", center=[0, 0.2, 0], radius=0.2)]
    return Node("balloon_post", parts, position=at).add(solid((0.3, 1.1, 0.3), layer=FURNITURE))


def snack_booth():
    carton = join(lathe([(0.07, 0), (0.1, 0.2)], ("red", "white")[i % 2], 1, start=i * 45, end=i * 45 + 45) for i in range(8)) + sphere((0.1, 0.07, 0.1), "butter", 6).move(y=0.21)
    balloons = [rod((0, 0, 0), (x, y, z), 0.004, "white", 3) + sphere((0.19, 0.23, 0.19), colour, 8).move(x, y + 0.2, z)
                for colour, x, y, z in (("coral", -0.25, 1.1, 0), ("yellow", 0.15, 1.3, 0.15), ("aqua", -0.1, 1.55, -0.1), ("pink", 0.25, 0.95, -0.1))]
    return [_booth(Words("Snacks", ja="軽食", ar="وجبات خفيفة"), "star", "orange", "butter", [carton.move(-1.3).repeat(3, (0.27, 0, 0)), household.basket(0.2, 0.1).move(1.1)], lambda i: box((0.2, 0.26, 0.08), FRUIT[i % 6]), _till("kiosk", 0.9, width=BOOTH_WIDTH)),
            join(balloons).move(-2.05, 0.6, 1.3), _tied_balloons((2.3, 0, 1.6))]


def shell_counter():
    def shell(i):
        return lathe([(0, 0), (0.11, 0.07), (0.06, 0.16), (0, 0.28)], SWEETS[i % 3 * 5 % 6], 6)
    return [_booth(Words("We buy shells", ja="貝がら買取", ar="نشتري الأصداف"), "coin", "blue", "ice", [household.basket(0.2, 0.1).move(-1.1), shell(0).move(1.2)], shell, _till("sell", 0.9, "sell", "coin", width=BOOTH_WIDTH))]


def fruit_cart():
    def crate(colour):
        heap = sphere(0.075, colour, 5).move(-0.15, 0.15, -0.14).repeat(3, (0.15, 0, 0)).repeat(3, (0, 0, 0.14))
        return (box((0.54, 0.14, 0.5), "birch") + heap).turn(x=18)
    wheel = (torus(0.4, 0.035, "white", 12, 4) + rod((-0.4, 0, 0), (0.4, 0, 0), 0.015, "white", 3).around(3)).turn(x=90).move(0.85, 0.42, 0.56).mirror("xz")
    crates = [crate(colour).move((i % 3 - 1) * 0.62, 0.93 + i // 3 * 0.16, 0.25 - i // 3 * 0.48) for i, colour in enumerate(FRUIT)]
    canopy = buildings.awning(2.4, "leaf", 0.8).move(y=2.75).mirror("z")
    return [patterned(box((2.1, 0.5, 1), "leaf").move(y=0.4), "boards"), wheel, crates, canopy, box((0.05, 2.45, 0.05), "white").move(1.03, 0, 0.48).mirror("xz"),
            signs.sign(Words("Fruit", ja="フルーツ", ar="فواكه"), 0.85, 0.3, icon="leaf").move(0, 0.66, 0.5), points.thing("obj_cart", _till("fruit", 0.3), size=(2.3, 1.6, 1.2))]


def drinks_machine():
    bottles = [signs.fill(FRUIT[(i + 2 * row) % 6], 8 + 14 * i, 34 + 27 * row, 9, 17, 3) + signs.fill("white", 10.5 + 14 * i, 30 + 27 * row, 4, 5) for i in range(5) for row in range(3)]
    face = signs.drawing(0.82, 1.15, signs.fill("ice"), signs.fill("white", 0, 0, 82, 24), signs.lettering(Words("Drinks", ja="ドリンク", ar="مشروبات"), 41, 12, 15, "teal", room=74, largest=15), *bottles, density=260, emission=0.6)
    body = box((1, 1.9, 0.75), "aqua", bevel=0.06)
    return [body, face.move(0, 1.22, 0.382), box((0.55, 0.18, 0.04), "slate").move(-0.1, 0.22, 0.37),
            box((0.1, 0.16, 0.04), "gold").move(0.32, 0.4, 0.37), points.thing("obj_drinks_machine", _till("drinks", 0.35, icon="cup", width=0.8, height=2.2), around=body, layer=0)]


def capsule_machine():
    """A globe of toy animals, with ears of its own."""
    capsules = [sphere(0.085, SWEETS[(i + level) % 6], 5).move(x, 1.07 + 0.14 * level, z) for level in range(2) for i, (x, z) in enumerate(arc(0.17 + 0.03 * level, level * 30, 300 + level * 30, 5))]
    body = lathe([(0.36, 0), (0.34, 0.1), (0.26, 0.85), (0.3, 0.95), (0, 0.95)], "coral", 10)
    lid = sphere((0.2, 0.09, 0.2), "coral", 8).move(y=1.55) + sphere((0.06, 0.17, 0.04), "coral", 6).move(0.09, 1.72).mirror()
    return [body, capsules, lid, sphere(0.34, "#e4f4ff40", 10).move(y=1.24).material(GLASS), cylinder(0.09, 0.05, "gold", 8).turn(x=90).move(0, 0.66, 0.27),
            box((0.18, 0.16, 0.06), "slate").move(0, 0.25, 0.3),
            points.thing("obj_capsule_machine", _till("animal_capsules", 0.3, "gachapon", "star", 0.8, 2.15), around=body)]


def recycling_bin():
    body = box((0.7, 0.95, 0.55), "leaf", bevel=0.04)
    return [body, box((0.76, 0.1, 0.6), darker("leaf"), bevel=0.04).move(y=0.93),
            signs.poster(Words("Recycle", ja="リサイクル", ar="إعادة التدوير"), "leaf", lighter("leaf", 0.1), width=0.45, height=0.6).move(0, 0.52, 0.282),
            points.thing("obj_recycling_bin", _till("recycle", 0.3, "recycle", "leaf", 0.7, 1.4), around=body)]
