"""Electrical goods and coin machines. Each stands on the origin and faces +Z."""

from functools import cache

from kit import Node, arc, box, cylinder, darker, disc, join, lighter, quad, rod, sphere, sweep
from kit.level import FURNITURE, put, with_solid
from levels._district import signage
from props import points, signs
from props.surfaces import GLASS, GLOW

SWEETS = ("coral", "yellow", "aqua", "pink", "lime", "violet")


def dial(radius, colour):
    return disc(radius, colour, 10).turn(x=90)


@cache
def television(programme, width=0.6, case="charcoal"):
    height = width * 0.78
    return box((width, height, 0.3), case) + signage.screen(programme, width * 0.86).move(0, height / 2, 0.156)


@cache
def radio(colour):
    return join(box((0.4, 0.24, 0.14), colour, bevel=0.025), dial(0.08, "cream").move(0.08, 0.12, 0.073), dial(0.03, "charcoal").move(-0.1, 0.07, 0.073),
                quad(0.13, 0.05, colour="white").move(-0.1, 0.17, 0.073), rod((0.15, 0.24, 0), (-0.05, 0.42, 0), 0.005, "silver", 3))


@cache
def camera(colour="charcoal"):
    lens = cylinder(0.075, 0.1, "slate", 8).turn(x=90) + dial(0.05, "sky").move(z=0.103)
    return join(box((0.32, 0.15, 0.1), colour), box((0.32, 0.05, 0.1), "silver").move(y=0.15), box((0.1, 0.04, 0.08), "silver").move(y=0.2), lens.move(0, 0.1, 0.05))


@cache
def headphones(colour):
    cups = sphere((0.045, 0.075, 0.07), colour, 6, 4).move(0.11, 0.16).mirror()
    return join(sweep(arc((0.12, 0.15), 0, 180, 5, (0, 0.2)), 0.016, "white", 3), cups, cylinder(0.05, 0.33, "steel", 4, top=0.008))


def _shelved(length, *rows):
    count = int(length / 0.55)
    return [[box((length, 0.03, 0.5), "white").move(y=0.15 + 0.58 * level),
             [things[i % len(things)].move((i + 0.5) * length / count - length / 2, 0.18 + 0.58 * level) for i in range(count)]] for level, things in enumerate(rows)]


def television_wall(length):
    count = int(length / 0.8)
    return [television(i + 2 * level, 0.74, ("charcoal", "white", "walnut")[(i + level) % 3]).move((i + 0.5) * length / count - length / 2, 0.6 * level)
            for level in range(3) for i in range(count)]


def radio_shelves(length):
    return _shelved(length, [radio(colour) for colour in SWEETS[:3]], [headphones(colour) for colour in SWEETS], [radio(colour) for colour in SWEETS[3:]])


def camera_shelves(length):
    # The shop's best camera turns slowly on a stand in the middle of the window, over the shelves.
    stand = cylinder(0.03, 0.28, "silver", 6).move(0, 0.15, 0.18) + cylinder(0.2, 0.03, "white", 16, bevel=0.008).move(0, 0.43, 0.18)
    shown = Node("obj_turntable", camera("coral"), position=(0, 1.34 + 0.46, 0.18), cs_base={"rot_speed": 0.5})
    shelves = _shelved(length, [camera(), camera("coral")], [television(i, 0.44, "white") for i in range(5)], [camera("teal"), camera(), camera("caramel")])
    return [shelves, stand.move(y=1.34), shown]


def capsule_machine(stock, action, title, icon, colour):
    """A globe of capsules over a crank."""
    capsule = sphere(0.085, "white", 6, 4).material(GLOW)
    balls = [capsule.paint(SWEETS[(i + ring) % 6], lambda x, y, z: y > -0.01).turn(z=50 * i).move(0, y, reach).turn(y=i * 360 / count + 20 * ring)
             for ring, (y, reach, count) in enumerate(((1.08, 0.17, 6), (1.22, 0.26, 9), (1.37, 0.18, 6), (1.46, 0, 1))) for i in range(count)]
    crank = cylinder(0.11, 0.03, "silver", 10).turn(x=90) + box((0.2, 0.045, 0.06), "white").move(0, -0.022, 0.05).turn(z=25)
    body = join(box((0.72, 0.95, 0.66), colour, bevel=0.06), cylinder(0.26, 0.07, "white", 12).move(y=0.95), cylinder(0.2, 0.1, colour, 10, top=0.08).move(y=1.66))
    return [body, balls, crank.move(0, 0.52, 0.33), box((0.2, 0.17, 0.03), "charcoal").move(0, 0.14, 0.33),
            sphere(0.39, "#c8ecff28", 14).material(GLASS).move(y=1.32), sphere(0.385, "ice", 14).inside_out().material(GLOW).move(y=1.32), signage.lightbox(title, icon, 0.56, 0.15, "white", colour).move(0, 0.78, 0.25),
            points.thing("obj_capsule_machine", points.shop_point(stock, action, "coin", size=(0.7, 1.4, 1), center=(0, 0.7, 0.6), icon_at=(0, 1.95, 0.1)), around=body)]


def game_cabinet(colour, programme):
    body = join(box((0.8, 1.85, 0.6), colour, bevel=0.03), box((0.8, 0.14, 0.3), "charcoal").move(0, 0.85, 0.42))
    stick = rod((0.2, 0.99, 0.45), (0.2, 1.08, 0.45), 0.01, "silver", 3) + sphere(0.03, "red", 5).move(0.2, 1.1, 0.45)
    title = signs.drawing(0.7, 0.2, signs.fill("navy"), signs.lettering("PLAY", 35, 10, 13, "yellow"), emission=signage.LIT)
    return [with_solid(body, layer=FURNITURE), stick, signage.screen(programme, 0.66).move(0, 1.3, 0.306), title.move(0, 1.7, 0.306)]
