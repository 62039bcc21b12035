"""The lagoon: a pool with a tiled deck on three sides, and a sandy beach that shelves into it from the south."""

from functools import cache

import numpy as np

from kit import Material, Mesh, Node, box, cone, cylinder, grid, join, lathe, loft, rod, sphere, spline, sweep
from kit.level import FURNITURE, along, put, solid, through
from levels._park import stalls, water
from levels._park.plan import BED_Y, EAST, LAGOON, SOUTH, WATER_Y, over
from props import buildings, ground, nature, points, rides, seats, street
from props.signs import Words
from props.surfaces import patterned

LEFT, NEAR, RIGHT, FAR = LAGOON
MIDDLE = ((LEFT + RIGHT) / 2, (NEAR + FAR) / 2)
SHELF = 9  # m from the top of the beach to the full depth
SLOPE = [(0, 0), (1.5, -0.1), (3, -0.3), (4.5, -0.6), (6, -1.1), (SHELF, BED_Y)]  # m out and down; gentle at first, so that it is seen from the beach
BEACH = (15, SOUTH, EAST, NEAR)
SAND, WET_SAND = "#f5e3b8", "#e6cf9c"
LOOSE_PROPS = 10  # layer
FRONDS = Material("fronds", two_sided=True, wind=0.04, detail=8)
SHELLS = [("93011", "scallop_shell", 23.5, -22.8), ("93011", "scallop_shell", 33.6, -23.2), ("93012", "spiral_shell", 39, -31.5), ("93011", "scallop_shell", 27, -31.6)]
# Shells that the sea may have left, one group of places each: a visit finds one of a group's shells, or none.
SHORE_SHELLS = [[(20.8, -22.6), (21.6, -23.8), (23.2, -22.9)], [(26.3, -22.5), (27.8, -23.5), (29.2, -22.7)],
                [(31, -22.8), (32.4, -23.9), (34.4, -22.6)], [(36.8, -22.9), (38.2, -23.8), (37.4, -25)],
                [(17.4, -22.8), (18.6, -24.2), (16.8, -26.4)], [(31.6, -30.8), (35.8, -31.2), (37.6, -32.6)]]
PALMS = [(15.8, -23, 60), (23.4, -32.4, 10), (25, -32.8, 50), (39.6, -28.5, -60)]  # on the beach
FLOATS = [("90601", "swim_ring", 0.62), ("90602", "double_swim_ring", 1.0), ("90605", "dolphin_float", 1.0)]  # with the height of its middle, on end


@cache
def palm(seed=0):
    """About 4.5 m tall; it leans towards +Z."""
    stem = spline([(0, -0.1, 0), (0, 1.8, 0.45), (0, 3.9 + seed * 0.4, 0.7)], 4)
    trunk = join(rod(low, high, (0.14 - i * 0.005, 0.18 - i * 0.007), ("oak", "caramel")[i % 2]) for i, (low, high) in enumerate(zip(stem, stem[1:])))
    rib = spline([(0, 0, 0), (0, 0.5, 0.9), (0, 0.35, 1.8), (0, -0.35, 2.4)], 3)
    leaflets = join(Mesh([a, b, b + (width, -width * 0.6, 0.12)], [(0, 1, 2)]) for a, b, width in zip(rib, rib[1:], (0.25, 0.4, 0.5, 0.55, 0.55, 0.5, 0.42, 0.3, 0.15)))
    frond = leaflets.mirror().gradient("#4f9460", "#7dbb62", "#a9d470", axis="z")
    top = join(frond.turn(x=(-28, 12)[i % 2]).turn(y=i * 36 + seed * 20) for i in range(10))
    top = (top if top.normals[:, 1].mean() > 0 else top.inside_out()).smooth().material(FRONDS) + sphere(0.13, "walnut", 5).move(0, -0.12, 0.17).around(3)
    return [trunk, top.move(stem[-1]), solid((0.35, 2.5, 0.5), (0, 0, 0.15), layer=FURNITURE)]


def _shelf():
    """It swells and dips along the shore, so that the water's edge winds."""
    def place(x, out, down):
        return x, down, NEAR + out + 0.7 * np.sin(x * 0.75) * np.sin(np.pi * out / SHELF)
    sand = loft([[place(x, *step) for step in SLOPE] for x in np.linspace(LEFT, RIGHT, 17)], closed=False)
    return [sand.gradient(water.DEEPS, "#7fcfd6", "#9fdcd6", "#c6e6d0", "#dfe2b8", WET_SAND, SAND), Node("shelf").mesh_collider(sand)]


def _basin():
    width, depth = RIGHT - LEFT, FAR - NEAR

    def wall(length):
        tiles = patterned(box((length, -BED_Y - 0.2, 0.2), water.SHALLOWS).move(0, BED_Y, -0.1), "tiles", 1.6)
        return [tiles, patterned(box((length, 0.19, 0.2), "teal").move(0, -0.2, -0.1), "tiles"), box((length + 0.6, 0.07, 0.45), "white", bevel=0.025).move(0, -0.04, -0.18)]
    surface = grid(width, depth, cell=1).gradient("#ffffffb0", "#b4f0e480", "#7fdedaa0", water.SURFACE, water.SURFACE, axis="z", span=(2 - depth / 2, 0))
    return [through([(RIGHT, NEAR), (RIGHT, FAR), (LEFT, FAR), (LEFT, NEAR)], wall), _shelf(),
            over((LEFT, NEAR + SHELF, RIGHT, FAR), lambda *size: patterned(grid(*size, water.DEEPS, 4), "tiles", 3), BED_Y),
            put(surface.material(water.CLEAR_WATER), *MIDDLE, y=WATER_Y),
            water.water("obj_pool", MIDDLE, (width, depth), [(-width / 2, 5, -90), (-3, depth / 2, 0), (width / 2, 5, 90), (-width / 2, -0.5, -90)], (0, 3, width, 12))]


def _float_rack():
    """Its floats stand on end, facing +Z."""
    frame = join(box((0.1, 2.2, 0.1), "white").move(2.3, 0, -0.4).mirror(), box((4.6, 0.08, 0.05), "white").move(0, 0.6, -0.3).repeat(2, (0, 0.8, 0)))
    floats = [put(water.pick_up(item, model, lasting=True, reach=1.1, position=(0, height, 0), rotation=(-80, 0, 0)), (i - 1) * 1.5) for i, (item, model, height) in enumerate(FLOATS)]
    return [frame, stalls.name_board(Words("Borrow a float", ja="浮き輪の貸し出し", ar="إعارة العوّامات"), 2.6, "teal", "drop").move(0, 2.3, -0.35), box((4.6, 0.08, 0.08), "white").move(0, 2.15, -0.4), floats,
            solid((4.6, 2, 0.5), (0, 0, -0.15), layer=FURNITURE)]


def _tap():
    """A shower post with a tap, where a water gun or a watering can is filled."""
    pipe = sweep([(0, 0, 0), (0, 2, 0), (0, 2.2, 0.12), (0, 2.15, 0.4)], 0.035, "silver", 6, up=(1, 0, 0)) + cone(0.14, 0.1, "silver").move(0, 2.04, 0.4)
    spout = sweep([(0, 0.9, 0), (0, 0.92, 0.28), (0, 0.8, 0.32)], 0.025, "gold", 5, up=(1, 0, 0))
    return [pipe, spout, patterned(box((0.5, 1.15, 0.2), "aqua"), "tiles"), cylinder(0.5, 0.03, "silver").move(z=0.4), points.thing("obj_tap", put(rides.tap_point(), 0, 0.2), size=(0.5, 2, 0.25))]


def _loungers(colour):
    """Two deck chairs under a parasol, feet towards +Z."""
    return [put(seats.deck_chair(colour), -1.3), put(seats.deck_chair(colour), 1.3), put([street.parasol(colour, 1.5, 2.7), solid((0.2, 2, 0.2), layer=FURNITURE)], 0, -0.9)]


def _deck():
    def tiles(width, depth):
        return ground.paving(width, depth, "#f6ecdc", (1, 1), stagger=0, second="#dcebe6")
    areas = [(15, NEAR, LEFT - 0.3, -4), (RIGHT + 0.3, NEAR, EAST, 1), (17, FAR + 0.3, RIGHT + 0.3, 1), (15, -4, LEFT - 0.3, FAR + 0.3)]
    return [[over(area, tiles) for area in areas], put(_loungers("coral"), 38.9, -17, -90), put(_loungers("aqua"), 38.9, -11, -90), put(_float_rack(), 21.5, 0.9, 180),
            put(_tap(), 15.6, -14.5, 90), put(water.lifebuoy(), 28, 0.6, 180), put(palm(1), 39.6, -4, -100), put(palm(), 39.8, -21, -70), put(street.litter_bin(), 15.6, -12.6),
            put(palm(), 27.6, 6, 200), [put(nature.firm(nature.bush(i, "coral")), x, z, scale=1.3) for i, (x, z) in enumerate(((26.6, 6.8), (28.6, 5), (36.5, 3)))]]


def _sandcastle():
    turret = lathe([(0.2, 0), (0.15, 0.3), (0.19, 0.32), (0.19, 0.4), (0, 0.38)], WET_SAND, 7)
    flag = rod((0, 0.6, 0), (0, 1, 0), 0.008, "white", 3) + Mesh([(0, 1, 0), (0.22, 0.93, 0), (0, 0.86, 0)], [(0, 1, 2)], "coral").both_sides()
    return [join(turret.move(0.4, 0, 0.4).around(4), box((0.8, 0.22, 0.8), WET_SAND), turret.scale(1.3, 1.7, 1.3), flag, street.pot("red", 0.13).move(0.9, 0, -0.2)),
            solid((1.1, 0.8, 1.1), layer=FURNITURE)]


def _beach_hut(colour):
    return [buildings.block(2.2, 2, 2.3, colour, "panels"), buildings.gable_roof(2, 2.2, 0.9, "white", colour, eaves=0.2).turn(y=90).move(y=2.3), buildings.door("white", 0.9, 2).move(z=1.06)]


def _shells_washed_up(number, places):
    kinds = [("93011", "scallop_shell"), ("93012", "spiral_shell"), ("93011", "scallop_shell")]
    shells = [put(water.pick_up(*kinds[(number + i) % 3], icon="hand", position=(0, 0.04, 0), scale=2.2), x - places[0][0], z - places[0][1], x * 53)
              for i, (x, z) in enumerate(places)]
    for shell in shells:
        shell.name = "obj_washed_up_shell"
    return Node(f"obj_shore{number}", *shells, position=(places[0][0], 0, places[0][1]), cs_drop={"kind": "shell"})


def _coconut(seed):
    """One that may fall from the palm while the player is about; it hangs unseen under the crown until then. Once down
    it has a bubble over it, as it lies at her feet where her own back hides it from the view behind her. It is offered
    from as far as her back starts to hide it, so that the view turns to show it then, and it never seems to vanish."""
    spot = points.point("obtain", "hand", size=(1.6, 1, 1.6), center=(0, 0, 0), icon_at=(0, 1.25, 0), tag="tag_action360", obtain="32105")
    return Node("obj_coconut_drop", Node("model", template="items/coconut", scale=2.2), spot, position=(0, 3.7 + seed * 0.4, 0.9),
                layer=LOOSE_PROPS, rigid_body={"mass": 1.5, "kinematic": True, "angular_drag": 4}, cs_drop={"kind": "drop", "chance": 3},
                audio_source={"clip": "sfx/sfx_thud", "spatial": True}).component("sphere_collider", radius=0.115)


def _beach():
    def sand(width, depth):
        return ground.as_ground(grid(width, depth, cell=1.5).paint(lambda x, _, z: SAND if np.sin(x * 1.3 + 2 * np.sin(z)) < 0.5 else "#efd9a8"))
    towels = [put(ground.striped_rug(1.8, 0.9, colour, "white"), x, z, yaw) for colour, x, z, yaw in (("coral", 25.2, -25.6, 80), ("blue", 26.4, -25.8, 95))]
    return [over(BEACH, sand, -0.004), towels, put(_sandcastle(), 22, -24.6, 20), put(_loungers("yellow"), 35.6, -26.2, -12), put(stalls.shell_counter(), 18.5, -31.6),
            [put(_beach_hut(colour), 29.5 + i * 2.9, SOUTH + 1.7) for i, colour in enumerate(("sky", "pink", "butter"))], put(points.date_spot(), 29.8, -24.4),
            [put(palm(i % 2), *place) for i, place in enumerate(PALMS)], [put(_coconut(i % 2), *place) for i, place in enumerate(PALMS)],
            [_shells_washed_up(number, places) for number, places in enumerate(SHORE_SHELLS)],
            [put(water.pick_up(item, model, position=(0, 0.04, 0), scale=2.2), x, z, x * 40) for item, model, x, z in SHELLS],
            [put(nature.rock(i, "#d9cdb8"), x, z, scale=size) for i, (x, z, size) in enumerate(((40, -33, 1.8), (40.3, -30.4, 1.1), (24.2, -33.2, 1)))],
            along((15, SOUTH), (15, -29), ground.kerb), along((15, -25), (15, NEAR), ground.kerb), ground.path([(4.5, -25), (9, -27), (15.2, -27)], 3)]


def lagoon():
    return [_basin(), _deck(), _beach()]
