"""The hall of worship and the pagoda, each centred on the origin and facing +Z."""

from kit import Node, box, cylinder, extrude, join, lathe, rod, sphere, spline, sweep, torus
from kit.level import FURNITURE, along, meshes_of, put, solid, with_solid
from levels._shrine.parts import COPPER, GRANITE, TILES, VERMILION, crest, curved_roof, paper_lantern, red_fence, straw_rope
from props import ground, signs
from props.surfaces import patterned

WIDTH, DEPTH, FLOOR_Y, EAVES_Y = 9, 5, 0.6, 3.7  # m
BAY = WIDTH / 5


def _screen():
    """Lit paper behind a lattice, one bay wide."""
    lattice = "".join(f"M{x} 0V150" for x in range(0, 161, 20)) + "".join(f"M0 {y}H160" for y in range(0, 151, 25))
    return signs.drawing(1.6, 2.1, signs.fill("#ffeec6"), signs.line("walnut", lattice, 2.5), signs.fill("walnut", 0, 150, 160, 60),
                         signs.fill("oak", 8, 158, 68, 44), signs.fill("oak", 84, 158, 68, 44), signs.line("bark", "M80 0V210", 5), density=120, emission=0.55)


def _wall(bays):
    """It runs along X in the plane z = 0."""
    length = bays * BAY
    post = cylinder(0.15, EAVES_Y - FLOOR_Y, VERMILION, 8, caps=False) + box((0.5, 0.14, 0.5), "gold").move(y=EAVES_Y - FLOOR_Y - 0.34)
    beam = box((length + 0.5, 0.18, 0.14), VERMILION).move(y=2.15).repeat(2, (0, 0.45, 0))
    return join(post.move(-length / 2).repeat(bays + 1, (BAY, 0, 0)), beam,
                _screen().move((BAY - length) / 2, 1.07, 0.02).repeat(bays, (BAY, 0, 0))).move(y=FLOOR_Y)


def _porch():
    """Under an undulating gable, with the bell and the box for offerings."""
    wave = spline([(-2.7, 0.1), (-1.9, 0.14), (-0.9, 0.75), (0, 1.05), (0.9, 0.75), (1.9, 0.14), (2.7, 0.1)], 3)

    def layer(top, bottom, depth, colour):
        return extrude([*(wave + (0, top)), *(wave[::-1] + (0, bottom))], depth, colour)

    roof = join(layer(0.16, 0, 3.4, COPPER), layer(0, -0.1, 3.3, "cream"), layer(-0.1, -0.3, 3.1, VERMILION)).move(0, 3.3, -0.9)
    gable = extrude(wave[3:-3] - (0, 0.15), 0.1, "white").move(0, 3.25) + signs.drawing(0.5, 0.5, signs.fill("white"), crest(25, 25, 24, "gold", "red")).move(0, 3.65, 0.06)
    chest = patterned(box((1.4, 0.65, 0.7), "walnut"), "boards") + box((0.05, 0.05, 0.72), "bark").move(-0.66, 0.65).repeat(12, (0.12, 0, 0))
    post = with_solid(cylinder(0.15, 3.3, VERMILION, 8) + cylinder(0.21, 0.3, "charcoal", 8), layer=FURNITURE)
    return [roof, gable, box((4.5, 0.26, 0.2), VERMILION).move(y=3.05), straw_rope(3.5, 0.11, 0.18).move(0, 3.05, 0.2),
            with_solid(chest.move(z=-0.1), layer=FURNITURE), signs.drawing(0.3, 0.3, signs.fill("walnut"), crest(15, 15, 14, "gold", "red")).move(0, 0.35, 0.26),
            [put(post, x) for x in (-1.85, 1.85)], solid((5.4, 0.3, 3.4), (0, 3.4, -0.9), layer=FURNITURE), paper_lantern("butter", 10).scale(1.9).move(2.4, 3.1, 0.2).mirror()]


LINK = 0.375  # m of rope to each of the bell rope's four links


def _rope_link(index, strands):
    """One length of the twisted rope, hanging from its top; the last carries the tassel."""
    twist = join(sweep([(0.02 * (-1) ** (i + strand + index), -i * LINK / 3, 0) for i in range(4)], 0.028, colour, 4) for strand, colour in enumerate(strands))
    if index == 3:
        twist += cylinder(0.08, 0.25, "red", 6, top=0.04).move(y=-LINK - 0.22)
    return twist


def bell_rope():
    """The bell and its rope, from the bell's middle, for `cs_rope`: each link hangs from the one above it."""
    link = None
    for index in reversed(range(4)):
        link = Node(f"link{index}", _rope_link(index, ("red", "white")), link, position=(0, -0.1 if index == 0 else -LINK, 0))
    return [sphere(0.16, "gold", 8), link]


def hall():
    body = [box((WIDTH, EAVES_Y - FLOOR_Y + 0.2, DEPTH + 0.4), "white").move(y=FLOOR_Y), _wall(5).move(z=DEPTH / 2 + 0.2).mirror("z"), _wall(3).turn(y=90).move(WIDTH / 2).mirror()]
    deck = patterned(box((WIDTH + 2, FLOOR_Y - 0.1, DEPTH + 2.2), GRANITE), "stone") + patterned(box((WIDTH + 2.3, 0.1, DEPTH + 2.5), "oak"), "boards").move(y=FLOOR_Y - 0.1)
    x, z = WIDTH / 2 + 1, DEPTH / 2 + 1.1
    rail = meshes_of([along(start, end, lambda length: red_fence(length, 0.7), y=FLOOR_Y) for start, end in (((1.8, z), (x, z)), ((x, z), (x, -z)))]).mirror()
    logs = rod((0, 0, -0.6), (0, 0, 0.6), 0.13, "gold").move(-2.4, EAVES_Y + 3.45).repeat(5, (1.2, 0, 0))
    horns = rod((0, -0.3, -0.3), (0, 1.1, 0.75), 0.08, "gold", 4).mirror("z").move(4, EAVES_Y + 3.2).mirror()
    return [body, deck, rail, logs, horns, curved_roof(WIDTH + 3.8, DEPTH + 4, 3.1, hip=0.5, lift=0.65, edge=0.2, pieces=8).move(y=EAVES_Y),
            put(meshes_of(ground.steps(3.4, 1, FLOOR_Y, "oak")), 0, z + 1.3, 180), put(_porch(), 0, z + 1.9),
            paper_lantern().scale(1.3).move(3.6, EAVES_Y - 0.15, z).repeat(2, (1.6, 0, 0)).mirror(),
            solid((WIDTH + 2.3, 6, DEPTH + 2.5)), solid((3.6, 2, 1.6), (0, 0, z + 0.8), layer=FURNITURE)]


def pagoda():
    def storey(width):
        window = _screen().scale(width * 0.27, 0.5, 1).move(0, 1.1, width / 2 + 0.02) + box((0.1, 2, 0.08), VERMILION).move(width * 0.24, 0, width / 2).mirror()
        bell = cylinder(0.08, 0.18, "gold", 5, top=0.03).move(width / 2 + 1.15, 2, width / 2 + 1.15)
        frame = box((0.16, 2.3, 0.16), VERMILION).move(width / 2, 0, width / 2).mirror("xz") + box((width + 0.14, 0.16, width + 0.14), VERMILION).move(y=0.45).repeat(2, (0, 1.15, 0))
        return join(box((width, 2.3, width), "white"), (window + bell).around(4), frame, curved_roof(width + 2.5, width + 2.5, 1.2, TILES, lift=0.4, pieces=4).move(y=2))
    spire = lathe([(0.25, 0), (0.05, 0.35), (0.04, 2), (0.12, 2.15), (0, 2.45)], "gold", 6) + torus(0.17, 0.04, "gold", 6, 3).move(y=0.7).repeat(5, (0, 0.25, 0))
    return [patterned(box((4.2, 0.5, 4.2), GRANITE), "stone"), [storey(3 - 0.45 * i).move(y=0.5 + 2.3 * i) for i in range(3)], spire.move(y=8.2), solid((4.2, 8, 4.2))]
