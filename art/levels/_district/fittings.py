"""What the shops show their goods on. Each stands in a bay, with the street at +Z and the wall at `BACK`."""

from functools import cache

from kit import Node, box, cylinder, darker, join, lighter, quad, rod, sphere
from kit.level import detail, put
from levels._district import signage
from levels._district.fronts import RECESS, SHOP_HEIGHT
from props import points, signs

BAY = 3.0  # m
BACK, FRONT = -RECESS, 0.45  # z
SEEN_WITHIN = 19  # m; goods are not drawn from further off
_DRAWN = {"draw_distance": SEEN_WITHIN, "casts_shadows": False}


def sample(model, scale=1, lift=0, rotation=(0, 0, 0)):
    """An item's own shape, without its behaviour. `lift` is how far it reaches below its origin, unscaled."""
    return Node("sample", position=(0, lift * scale, 0), rotation=rotation, scale=scale, mesh_renderer={"mesh": model, **_DRAWN})


def garment(number, scale=1):
    """As it is worn by someone who stands on the origin."""
    return Node("sample", scale=scale, template=f"clothes/pf_{number}", overrides={"mesh": {"mesh_renderer": _DRAWN}})


def lined_up(things, length, y=0, z=0):
    """From left to right, as the customer sees them."""
    things = list(things)
    return [put(thing, length / 2 - (i + 0.5) * length / len(things), z, y=y) for i, thing in enumerate(things)]


def counter(stock, title, icon, colour, *display, action="shop", bubble="bag", past_ends=(0.2, 0.2), for_the_street=False):
    """A bay with its signs, its display and the point that opens the shop.

    The point spans the whole bay and `past_ends` m past its left and right ends, as the customer sees them, so that
    one who comes along the street and stops at the end of the display, where it stands out past the shop's pier or a
    post beside it holds her, is offered it too. The hanging sign is at its left end, on its own post, and the lightbox
    on the back wall. With `for_the_street`, for customers who come along the street from the left, the hanging sign is
    at its right end, on the next bay's post, so that the one ahead of a customer at the display is its own, not the
    next bay's; and the lightbox hangs from the lintel at the bay's front, over its own display from anywhere along the
    street, where on the back wall, seen aslant, it stood over the next bay's.
    """
    beside = 0.45  # m past the end of the bay, where a body pressed against the pier stands
    back = points.set_back(BAY / 2 + beside, 1.05)
    left, right = past_ends
    placement = {"size": (BAY + left + right, 1.4, 1.2), "center": ((left - right) / 2, 0.7, 1.2), "position": (0, 0, -0.6), "icon_at": (0, 1.9, 0.95), "back": back}
    point = points.shop_point(stock, icon=bubble, **placement) if action == "shop" else points.point(action, bubble, name=f"trigger_{stock}", **placement)
    sign_x = -BAY / 2 - 0.05 if for_the_street else BAY / 2 - 0.05
    lightbox_z = -0.12 if for_the_street else BACK
    hangers = [rod((x, 2.42, lightbox_z + 0.05), (x, SHOP_HEIGHT, lightbox_z + 0.05), 0.012, "charcoal", 4) for x in (-0.9, 0.9)] if for_the_street else []
    return [signage.lightbox(title, icon, 2.3, 0.42, colour).move(0, 2.42, lightbox_z), hangers, put(signage.shingle(signs.first_word(title), icon, colour), sign_x, y=2.5),
            box((0.08, 3.1, 0.08), "white").move(BAY / 2 - 0.05, 0, -0.04), display,
            points.thing("obj_counter", point, size=(BAY, 2, FRONT - BACK), center=(0, 1, (FRONT + BACK) / 2))]


@cache
def ticket(text, colour="red"):
    return signs.drawing(0.24, 0.13, signs.fill("butter"), signs.lettering(text, 12, 6.5, 7, colour), density=300, emission=0.5)


def table(colour, height=0.75, depth=0.8, length=BAY - 0.4):
    """At the front of the bay."""
    return join(box((length - 0.08, height - 0.05, depth - 0.08), colour), box((length, 0.05, depth), "birch").move(y=height - 0.05),
                box((length - 0.04, 0.1, depth - 0.04), darker(colour, 0.25)), box((length - 0.04, 0.06, depth - 0.04), "white").move(y=height - 0.2)).move(z=FRONT - depth / 2)


def tiers(colour, *rows, rise=0.3, tread=0.38, first=0.55, length=BAY - 0.4):
    """Steps that climb away from the street, each with a row of things."""
    def step(i, things):
        y, z = first + i * rise, FRONT - (i + 0.5) * tread
        return [box((length, y - 0.03, tread), lighter(colour, 0.12 * i)).move(z=z), box((length + 0.04, 0.03, tread + 0.02), "white").move(0, y - 0.03, z),
                lined_up(things, length - 0.1, y, z)]
    return [step(i, things) for i, things in enumerate(rows)]


def shelves(*rows, first=1.15, rise=0.42, wood="oak", length=BAY - 0.4):
    """On the wall, each with a row of things."""
    return [[box((length, 0.04, 0.34), wood).move(0, first + i * rise - 0.04, BACK + 0.17), detail(SEEN_WITHIN + 8, lined_up(things, length - 0.1, first + i * rise, BACK + 0.18))]
            for i, things in enumerate(rows)]


@cache
def packet(colour, height=0.26):
    return box((0.19, height, 0.1), colour) + quad(0.13, height * 0.4, colour="white").move(0, height * 0.55, 0.053)


@cache
def tin(colour):
    return join(cylinder(0.075, 0.2, colour, 6), cylinder(0.078, 0.07, "cream", 6, caps=False).move(y=0.06))


def crate(*contents):
    """Tipped towards the customer."""
    tray = box((0.58, 0.1, 0.38), "oak") + box((0.52, 0.02, 0.32), "walnut").move(y=0.09)
    return join(tray, join(contents).move(y=0.13)).turn(x=16).move(y=0.05)


def heap(colour, radii=0.065):
    one = sphere(radii, colour, 6, 3)
    return one.move(-0.195, 0, -0.08).repeat(4, (0.13, 0, 0)).repeat(2, (0, 0, 0.15)) + one.move(-0.13, 0.08, 0).repeat(3, (0.13, 0, 0))


@cache
def stand(height, colour="walnut"):
    """A foot and a pole with a knob."""
    return join(cylinder(0.13, 0.03, colour, 8), cylinder(0.015, height, colour, 4, caps=False), sphere(0.04, colour, 6, 3).move(y=height))


def rail(height, z, length=BAY - 0.3):
    return join(rod((-length / 2, height, z), (length / 2, height, z), 0.015, "gold", 4), rod((length / 2, 0, z), (length / 2, height, z), 0.018, "gold", 4).mirror())


def folded(*colours):
    return join(box((0.34, 0.055, 0.26), colour).turn(y=4 * (-1) ** i).move(y=0.06 * i) for i, colour in enumerate(colours))
