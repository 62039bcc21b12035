"""The district's buildings. Each is centred on X, has its front at z = 0 and faces +Z."""

from random import Random
from typing import NamedTuple

from kit import Material, box, cylinder, darker, disc, join, lighter, quad
from kit.level import FURNITURE, put, solid, with_solid
from levels._district import signage
from props import buildings, ground
from props.surfaces import GLOW, patterned

DEPTH, SHOP_HEIGHT, STOREY = 8, 3.1, 2.6  # m
PIER = 0.4  # m; the width of the wall on each side of a shop's opening
RECESS = 1.5  # m; how deep an open shop is
AWNING = 1.15  # m out from the wall
LAMPLIT = Material("lamplit", emission=0.55)
PANES = (("#6f8fb8", "#bfe0f2"), ("#6f8fb8", "#bfe0f2"), ("peach", "butter"))


class Front(NamedTuple):
    """What a building shows the street."""

    name: str
    icon: str
    accent: str
    wall: str
    storeys: int = 2  # above the shop
    pattern: str | None = None


def row(*plots):
    """(width, things) side by side, from left to right as seen from the street; centred."""
    left, placed = sum(width for width, _ in plots) / 2, []
    for width, things in plots:
        placed.append(put(things, left - width / 2))
        left -= width
    return placed


def _window(panes, accent):
    glass = quad(1.3, 1.25).gradient(*panes)
    return join(box((1.46, 1.41, 0.06), "white").move(0, -0.7, 0.03), (glass.material(GLOW) if panes == PANES[-1] else glass).move(z=0.07),
                quad(0.05, 1.25, colour="white").move(z=0.08), box((1.6, 0.08, 0.2), accent).move(0, -0.76, 0.1))


def _air_conditioner():
    return box((0.7, 0.48, 0.3), "silver").move(z=0.15) + disc(0.18, "slate", 8).turn(x=90).move(0.12, 0.24, 0.31)


def _windows(width, front):
    random, count = Random(front.name), max(1, round(width / 2.3))
    places = [((i + 0.5) * width / count - width / 2, 2.05 + storey * STOREY) for storey in range(front.storeys) for i in range(count)]
    return [[_window(random.choice(PANES), front.accent).move(x, y), _air_conditioner().move(x + 0.3, y - 1.35) if y > 3 and random.random() < 0.3 else None]
            for x, y in places]


def upper_floors(width, front, depth=DEPTH, *, sides=()):
    """All above the shop, with its name. `sides` are the flanks (-1, 1) that have windows too."""
    height = front.storeys * STOREY + 1
    body = box((width, height, depth), front.wall).move(z=-depth / 2)
    cornice = box((width + 0.1, 0.3, depth + 0.3), lighter(front.accent, 0.3)).move(0, height, -depth / 2)
    tank = cylinder(0.7, 1.3, "silver", 8).move(width / 5, height + 0.3, -2.5)
    name = signage.lightbox(front.name, front.icon, min(width - 0.7, 5.6), 0.76, front.accent)
    flanks = [put(_windows(depth, front), side * width / 2, -depth / 2, side * 90) for side in sides]
    return put([with_solid(patterned(body, front.pattern) if front.pattern else body), cornice, tank, _windows(width, front), flanks,
                box((width, 1.05, 0.08), lighter(front.accent, 0.6)).move(z=0.04), name.move(0, 0.56, 0.08)], y=SHOP_HEIGHT)


def piers(width, front, depth):
    pier = patterned(box((PIER, SHOP_HEIGHT, depth + 0.08), lighter(front.accent, 0.35)), "tiles").move(z=0.04 - depth / 2)
    return [with_solid(pier.move(side * (width - PIER) / 2)) for side in (-1, 1)]


def _shelter(width, colour):
    """An awning that keeps the rain off customers."""
    return put([buildings.awning(width, colour, AWNING), solid((width, 0.1, AWNING), (0, -0.2, AWNING / 2), layer=FURNITURE)], y=SHOP_HEIGHT + 0.08)


def open_shop(width, front, *things, recess=RECESS, lining="cream", sides=()):
    """A lit recess under an awning, with the things in it."""
    back = box((width, SHOP_HEIGHT, DEPTH - recess), front.wall).move(z=-(DEPTH + recess) / 2)
    wall = quad(width - 2 * PIER, SHOP_HEIGHT).gradient(darker(lining, 0.12), lining, "white").material(LAMPLIT)
    floor = ground.paving(width, recess, lighter(front.accent, 0.7), (0.75, 0.75), stagger=0, second="white", joint=0.01)
    return [with_solid(back), wall.move(0, SHOP_HEIGHT / 2, 0.01 - recess), piers(width, front, recess), floor.move(z=-recess / 2), things,
            _shelter(width - 0.5, front.accent), upper_floors(width, front, sides=sides)]


def window_shop(width, front, display, *, sides=()):
    """A shop to look into: `display(length)` stands on a plinth behind glass."""
    length = width - 2 * PIER
    window = [box((length, 0.5, 0.9), darker(front.accent, 0.15)).move(z=-0.43), put(display(length), 0, -0.45, y=0.5),
              buildings.glazing(length, SHOP_HEIGHT - 0.5, "white", (max(1, round(length / 2.2)), 1)).move(y=0.5), solid((length, SHOP_HEIGHT, 0.9), (0, 0, -0.43))]
    return open_shop(width, front, window, recess=0.9, lining=lighter(front.accent, 0.6), sides=sides)


def ceiling(width, depth, colour):
    return quad(width - 0.4, depth - 0.4, colour=colour).material(LAMPLIT).turn(x=90).move(0, SHOP_HEIGHT - 0.02, -depth / 2)


def room(width, depth, front, openings, lining, panelling):
    """A shop to walk into, through `openings` as for `buildings.wall`; the first is its doorway."""
    def inner(length, holes=()):
        return [buildings.wall(length, SHOP_HEIGHT, holes, lining, front.wall), buildings.wainscot(length - 0.5, holes, panelling, 0.7)]
    # A shop window as wide as a door, at a sill a player could step over, reads as a way in unless its glass and
    # its bars show: a sheen in the panes and a transom across them.
    panes = [buildings.glazing(across, top - bottom, front.accent, (3, 2), tint="#e8f6ff40").move(x, bottom, -0.12) for x, across, bottom, top in openings[1:]]
    facade = [inner(width - 0.01, openings), panes, [buildings.casing(each, front.accent) for each in openings]]
    awnings = [buildings.awning(across + 0.3, front.accent, 0.8).move(-x, SHOP_HEIGHT + 0.05) for x, across, _, _ in openings]
    return [put(facade, 0, -0.24, 180), put(inner(width - 0.01), 0, 0.24 - depth), awnings, ceiling(width, depth, "cream"), upper_floors(width, front, depth, sides=(-1, 1)),
            [put(inner(depth - 0.02), side * (width / 2 - 0.24), -depth / 2, -side * 90) for side in (-1, 1)]]
