"""The gate, the fountain square with its kiosks, and all that lines the boundary."""

from kit import Node, arc, cone, cylinder, disc, extrude, lathe, sphere, star, sweep
from kit.level import FURNITURE, along, meshes_of, put, through
from levels._park import fair, stalls
from levels._park.plan import EAST, HEDGES, NORTH, PLAZA, PLAZA_RADIUS, SOUTH, WEST
from props import buildings, ground, horizon, nature, seats, signs, street
from props.signs import Words
from props.surfaces import WATER

GATE_HALF = 2.9  # m


def _gate():
    bands = [sweep(arc((GATE_HALF + 0.2 - 0.2 * i, 1.7 - 0.2 * i), 0, 180, 12, (0, 2.4)), 0.11, colour, 5) for i, colour in enumerate(("coral", "yellow", "aqua"))]
    name = signs.sign(Words("Starlight Park", ja="スターライトパーク", ar="متنزه ستارلايت"), 3, 0.6, "teal", "white", icon="star", frame="white").move(0, 3, 0.1)
    post = [street.pillar(2.4, "peach", width=0.9), cone(0.62, 0.9, "coral", 8).move(y=2.52), sphere(0.12, "gold", 6).move(y=3.45)]
    return [put(post, -GATE_HALF), put(post, GATE_HALF), bands, name, name.turn(y=180), extrude(star(0.55, 0.26), 0.12, "yellow", bevel=0.03).move(y=4.6),
            street.railing(2 * GATE_HALF - 0.8, "teal", 1.3, spacing=0.18)]


def _fountain():
    basin = lathe([(1.9, 0), (1.95, 0.34), (1.88, 0.42), (1.68, 0.42, "aqua"), (1.64, 0.1), (0, 0.1)], "white", 20)
    bowl = lathe([(0.35, 0.1), (0.16, 0.4), (0.16, 0.65), (0.7, 0.85), (0.72, 0.92, "aqua"), (0.1, 0.88, "white"), (0.06, 1.1), (0, 1.1)], "white", 12)
    spray = Node("ps_fountain", position=(0, 1.1, 0), particle_emitter={
        "picture": "effects/drop", "tints": ["#e6faff", "#bfeaf5"], "rate": 200, "direction": [0, 1, 0], "spread": 17, "speed": [2.6, 3.1], "gravity": 6.5,
        "lifetime": [0.95, 1.05], "size": [0.06, 0.11], "fade_in": 0, "fade_out": 0.2})
    return [basin, bowl, disc(1.67, "#7fdce6c0", 20).move(y=0.3).material(WATER), spray, Node("fountain", layer=FURNITURE).mesh_collider(cylinder(1.95, 1, sides=12), convex=True)]


def _square():
    def facing_fountain(thing, bearing, radius=PLAZA_RADIUS):
        return put(put([thing], 0, radius, 180), yaw=bearing)
    machines = [put(stalls.drinks_machine(), -0.8), put(stalls.recycling_bin(), 0.8)]
    return [ground.round_paving(PLAZA_RADIUS, "#f3e6d0", "#8fcfcf", course=0.8), _fountain(),
            facing_fountain(stalls.ice_cream_booth(), 48, 8.1), facing_fountain(stalls.snack_booth(), -48, 8.1), facing_fountain(stalls.fruit_cart(), 86, 7.3),
            facing_fountain(machines, -108, 7.2), facing_fountain(stalls.capsule_machine(), 107, 7), [facing_fountain(seats.bench("white", "teal"), bearing, 6.9) for bearing in (-140, 150)],
            [facing_fountain(nature.firm(nature.bush(i % 3, ("rose", "white")[i % 2]).scale(1.3)), bearing, 8.6) for i, bearing in enumerate((-148, -134, -116, -102, 78, 92, 104, 145, 156))]]


def _avenue():
    near, far = SOUTH, PLAZA[1] - PLAZA_RADIUS + 0.6
    sides = [[along((side * 2.5, near), (side * 2.5, far), ground.kerb), put(street.lamp("teal", "coral", "star"), side * 2.9, far - 0.4, 90 + side * 90),
              along((side * 3, near + 3.5), (side * 3, far - 1), nature.flower_row)] for side in (-1, 1)]
    # A bed of tall flowers by the path, to be walked through.
    bed = [put(nature.tall_flowers(("rose", "white", "lavender")[i % 3], i % 3), x, z, i * 47) for i, (x, z) in
           enumerate(((-9.4, -21.2), (-10.2, -21.6), (-11, -21.3), (-9.8, -22.3), (-10.7, -22.5), (-11.6, -22.1), (-10.3, -23.2)))]
    return [put(ground.paving(5, far - near, "#efe0c6"), 0, (near + far) / 2), sides, bed, put(ground.paving(7, 3), 6, SOUTH + 1.7), put(ground.paving(5, 3), -5, SOUTH + 1.7),
            put(street.map_board(), 5, SOUTH + 0.9), put(fair.ticket_booth(Words("Warden", ja="管理事務所", ar="الحارس"), "teal"), -5.6, SOUTH + 1.6, 50),
            put(street.signpost((Words("Lagoon", ja="ラグーン", ar="البحيرة"), 180), (Words("Playground", ja="あそび場", ar="ساحة اللعب"), 0), (Words("Coaster", ja="コースター", ar="الأفعوانية"), 110)), 2.8, -13.6)]


def _boundary():
    def wall(length):
        return [street.garden_wall(length, 1.1, "#ffe9cf", "brick", coping="aqua"), [put(street.pillar(1.4, "peach"), x * length / 4) for x in (-2, -1, 0, 1, 2)]]
    lane = [ground.patch(-46, -41, 46, SOUTH - 0.2, "#b9b4b4", -0.015), [put(meshes_of(buildings.house(i + 2)), x, -45) for i, x in enumerate((-9, 0, 9))]]
    kinds = horizon.far_trees()
    beyond = [(x, z) for x in (WEST - 4, EAST + 4) for z in range(SOUTH + 2, 25, 9)] + [(x, NORTH + 4) for x in (-34, -25, -15)] + [(x, -44) for x in (-34, -24, -17, 18, 26, 36)]
    return [along((WEST, SOUTH), (-GATE_HALF - 0.7, SOUTH), wall), along((GATE_HALF + 0.7, SOUTH), (EAST, SOUTH), wall), lane,
            [through(line, lambda length: nature.hedge(length, 1.3, 1, spacing=0.9)) for line in HEDGES],
            [put([kinds[i % len(kinds)], nature.crown_stop()], x + i % 3 - 1, z, i * 70, scale=1.15 + 0.15 * (i % 3)) for i, (x, z) in enumerate(beyond)]]


def entrance():
    return [put(_gate(), 0, SOUTH), _avenue(), put(_square(), *PLAZA), _boundary()]
