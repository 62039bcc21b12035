"""From the bus stop, between lanterns and blossom, through the great gate and up the steps."""

from kit import Node, box, cylinder, extrude, join, quad
from kit.level import FURNITURE, along, put, solid, through, with_solid
from levels._shrine import booths
from levels._shrine.parts import GRANITE, TILES, banner, cherry, crest, curved_roof, gate, plaster_wall, shrubs, stone_lantern, straw_rope
from levels._shrine.plan import EAST, FLAGSTONE, GATE_Z, GRAVEL, SOUTH, STEPS_RUN, TERRACE_Y, TERRACE_Z, WEST
from props import ground, nature, seats, signs, street
from props.signs import Words
from props.surfaces import GLOW, patterned

STEPS_Z = TERRACE_Z - STEPS_RUN


def stairs(width):
    """Up to the terrace, between sloping stone cheeks."""
    cheek = extrude([(-0.2, 0), (STEPS_RUN, 0), (STEPS_RUN, TERRACE_Y + 0.3), (STEPS_RUN - 0.3, TERRACE_Y + 0.3), (-0.2, 0.3)], 0.36, GRANITE, bevel=0.03, plane="zy")
    return [ground.steps(width, STEPS_RUN, TERRACE_Y), cheek.move(width / 2 + 0.15).mirror(),
            [solid((0.36, TERRACE_Y + 1.5, STEPS_RUN), (side * (width / 2 + 0.15), 0, STEPS_RUN / 2), layer=FURNITURE) for side in (-1, 1)]]


def _great_gate():
    plaque = signs.framed(0.42, 0.52, signs.fill("navy"), crest(21, 26, 17, "gold", "white"), frame="gold").move(0, 3.64, 0.16)
    return [gate(), plaque, plaque.turn(y=180), straw_rope(4.3, 0.08).move(0, 3.15, -0.14)]


def _bus_stop():
    times = signs.drawing(0.36, 0.5, signs.fill("white"), signs.lettering(Words("Bus", ja="バス", ar="الحافلة"), 18, 9, 11, "teal", room=32, largest=11), signs.line("grey", "M6 22h24M6 29h24M6 36h24M6 43h16", 1.5))
    post = join(cylinder(0.035, 2.1, "silver", 6), cylinder(0.22, 0.16, GRANITE, 8), cylinder(0.26, 0.04, "teal", 12).turn(x=90).move(0, 2.15, -0.02), (times.move(z=0.04) + times.turn(y=180).move(z=-0.04)).move(y=1.4))
    shelter = [with_solid(patterned(box((3, 2.2, 0.1), "oak"), "boards").move(z=-0.6), layer=FURNITURE), box((0.12, 2.3, 0.12), "walnut").move(1.5, 0, 0.6).mirror("xz"),
               curved_roof(3.9, 2.3, 0.7, TILES, hip=0.3, lift=0.15, edge=0.08, pieces=4).move(y=2.3), signs.poster(Words("Bonfire Night", ja="たき火の夜", ar="ليلة النار"), "star", "navy").move(0.7, 1.5, -0.54),
               signs.poster(Words("Blossom Walk", ja="お花見さんぽ", ar="نزهة الأزهار"), "leaf", "rose").move(-0.7, 1.5, -0.54)]
    return [shelter, solid((3.8, 0.2, 2.2), (0, 2.4, 0), layer=FURNITURE), seats.bench("oak", "bark"), put(with_solid(post, layer=FURNITURE), -2.3, 0.8)]


def _bus():
    """The bus that brings the day's visitors, waiting at the stop with its door towards it; along X, front at +X."""
    length, width = 8.6, 2.4  # m
    glass = quad(1.2, 0.8).gradient("#6f8fb8", "#bfe0f2").material(GLOW)
    side = join(glass.move(x, 1.95, width / 2 + 0.01) for x in (-3.2, -1.9, -0.6, 0.7, 2.0))
    door = quad(0.9, 1.9, colour="charcoal").move(3.4, 1.3, width / 2 + 0.01) + glass.move(3.4, 1.8, width / 2 + 0.02)
    screen = quad(2.1, 1.0).gradient("#6f8fb8", "#bfe0f2").material(GLOW).turn(y=90).move(length / 2 + 0.01, 1.95)
    wheels = cylinder(0.46, 0.3, "ink", 14).turn(x=90).move(0, 0.46, width / 2 - 0.28).mirror("z")
    body = join(box((length, 1.45, width), "teal", bevel=0.1).move(y=0.35), box((length, 1.05, width), "cream", bevel=0.1).move(y=1.55),
                box((length - 0.1, 0.12, width - 0.1), "white", bevel=0.04).move(y=2.6), side, side.turn(y=180), door, screen,
                wheels.move(-2.7), wheels.move(2.6), box((0.05, 0.3, 1.6), "butter").move(length / 2 + 0.02, 2.35))
    return Node("obj_bus", with_solid(body, layer=FURNITURE))


def _road():
    return [ground.patch(-60, SOUTH - 5.5, 60, SOUTH - 0.5, "#a9a8b0", -0.01).material(), box((1.6, 0.005, 0.12), "white").move(-40, 0, SOUTH - 3).repeat(21, (4, 0, 0)),
            along((-9, SOUTH), (9, SOUTH), lambda length: street.rail_fence(length, "walnut", 0.7)), put(ground.paving(18, 3.4, "#e0d6c6"), 0, SOUTH + 1.3),
            along((-40, SOUTH - 6.5), (40, SOUTH - 6.5), lambda length: nature.hedge(length, spacing=1.2)),
            through([(-9, SOUTH), (WEST, SOUTH), (WEST, TERRACE_Z)], plaster_wall), through([(9, SOUTH), (EAST, SOUTH), (EAST, TERRACE_Z)], plaster_wall)]


def approach():
    start = SOUTH + 3
    name_stone = [with_solid(box((1.9, 1, 0.4), GRANITE, bevel=0.1), layer=FURNITURE), signs.sign(Words("Talvik Shrine", ja="タルヴィク神社", ar="مزار تالفيك"), 1.5, 0.42, "navy", "butter", frame="gold").move(0, 0.58, 0.2)]
    return [_road(), put(_bus_stop(), -6, SOUTH + 2.6, 180), put(_bus(), -6, SOUTH - 1.75), put(street.map_board(), 4.4, -26.4, 260), put(name_stone, -3.9, -24.6, 160),
            ground.patch(-2.9, start, 2.9, STEPS_Z, GRAVEL, -0.022), put(ground.paving(3.6, STEPS_Z - start, FLAGSTONE, (1.2, 0.8)), 0, (start + STEPS_Z) / 2),
            put(_great_gate(), 0, GATE_Z), put(stairs(5), 0, STEPS_Z), put(booths.basin(), -5.4, -7, 90), put(ground.paving(4, 3.8, FLAGSTONE), -4.9, -7),
            [[[put(stone_lantern(), side * 2.45, z) for z in (-22.8, -18.4, -14)], put(banner(), side * 3.1, -4.8, 90 - side * 90),
              put(nature.flower_row(6, ("white", "pink", "lavender")), side * 3.1, -15.2, 90)] for side in (-1, 1)],
            put(cherry(0, 1.1), -5.6, -13), put(cherry(1, 1.1), 4.6, -17.6), put(cherry(2), -7.8, -23.2), put(cherry(7), -8.6, -3), put(cherry(5), 8.4, -24.4),
            shrubs((-3.9, -10.4), (3.9, -10.2), (-3.9, -15.6), (4, -19), (-4, -2.2), (4, -2.2), (-6.4, -2.2), (-5.6, -25.2), (6.8, -26), (-11.4, -2.2))]
