"""The clearing by the pond. Wood waits there all week, and burns on the story's last night."""

from kit import Node, box, disc, join, rod
from kit.level import FURNITURE, along, put, solid
from levels._shrine.parts import GRANITE, LAMPLIGHT, STRING_POLE, cherry, felt_bench, lantern_string, pole, shrubs
from levels._shrine.plan import FIRE, GATE_Z, GRAVEL, POND
from levels._shrine.pond import WATER_Y
from props import ground, nature, seats
from props.surfaces import GLOW

FACING = -38  # degrees; from the seat, over the fire and the pond to the gate and the hall
SEAT = (-1.15, -2.6)  # m from the fire, as seen that way
HIPS_BEHIND = 0.31  # m from a sitter's origin
AFLOAT = [(-5, -0.6), (-4, -2.2), (-3.2, 0.6), (-2.4, -1.4), (-1.6, -2.3), (-2, 1.6), (1.7, -2), (2.4, -0.4), (3.4, -2.2), (3.8, 0.8), (5, -1.2)]


def _log(length, radius):
    """Along X, with pale cut ends."""
    return rod((-length / 2, 0, 0), (length / 2, 0, 0), radius, "bark", 7) + rod((-length / 2 - 0.005, 0, 0), (length / 2 + 0.005, 0, 0), radius * 0.78, "birch", 7)


def _stack():
    courses = [_log(1.25 - 0.11 * i, 0.075).move(0, 0.08 + 0.135 * i, 0.44 - 0.05 * i).mirror("z").turn(y=90 * i + 25) for i in range(5)]
    stones = [put(nature.rock(i % 4, GRANITE).scale(0.42).move(z=0.98), yaw=i * 30) for i in range(12)]
    return [courses, stones, disc(1.15, "#6b5a58").move(y=0.016), solid((1.9, 1, 1.9), layer=FURNITURE)]


def _emitter(name, position, picture, tints, **fields):
    return Node(name, position=position, particle_emitter={"picture": f"effects/{picture}", "tints": tints, "additive": True, **fields})


def _light(tint, intensity, reach, height, **flicker):
    return Node("obj_light", position=(0, height, 0), point_light={"tint": tint, "intensity": intensity, "range": reach}, **flicker)


def _fire():
    return [_emitter("ps_flames", (0, 0.4, 0), "flame", ["#ff6a1e", "#ff8c28", "#f04a1c"], rate=34, area=[0.55, 0.2, 0.55], speed=[0.7, 1.35], lifetime=[0.8, 1.2], size=[0.55, 0.85], growth=0.3, flutter=0.2),
            _emitter("ps_heart", (0, 0.35, 0), "flame", ["#ffd060"], rate=12, area=[0.3, 0.1, 0.3], speed=[0.4, 0.7], lifetime=[0.6, 0.9], size=[0.4, 0.6], growth=0.4),
            _emitter("ps_halo", (0, 0.8, 0), "glow", ["#ff802830"], rate=3, speed=[0, 0.1], lifetime=[1.2, 1.6], size=[3, 3.8], fade_in=0.4),
            _emitter("ps_sparks", (0, 0.9, 0), "glow", ["#ffc860", "#ff9040"], rate=16, radius=0.3, spread=22, speed=[0.6, 1.4], lifetime=[2, 3.5], size=[0.04, 0.08], flutter=0.6),
            _light("#ff9648", 1.1, 7, 1.1, cs_bonfire={}),
            Node("obj_crackle", audio_source={"clip": "sfx/sfx_fire", "loop": True, "play_on_enable": True, "volume": 0.5})]


def _festival():
    """Lanterns afloat on the pond, lamplight on the hall, and fireflies; from the fire."""
    lantern = box((0.3, 0.04, 0.3), "bark") + box((0.22, 0.3, 0.22)).gradient(LAMPLIGHT, "coral").material(GLOW).move(y=0.04)
    afloat = join(put(lantern, x, z, i * 35, y=WATER_Y) for i, (x, z) in enumerate(AFLOAT))
    fireflies = _emitter("ps_fireflies", (0, 1.2, -3), "glow", ["#e4ff90", "#fff0a0"], rate=12, area=[14, 2, 9], spread=180, speed=[0.05, 0.2],
                         lifetime=[3, 5], size=[0.07, 0.12], flutter=0.3, fade_in=0.4)
    lights = [put([Node("obj_lanterns", afloat), _light("#ffd8a8", 0.35, 8, 1.8), fireflies], *POND), put(_light("#ffc080", 0.9, 12, 4), 0, 4), put(_light("#ffc080", 0.7, 7, 2.5), 2, GATE_Z - 2)]
    return put(lights, -FIRE[0], -FIRE[1])


def _last_night():
    x, z = SEAT
    pillow = Node("pf_pillow", position=(x + 0.36, seats.SEAT_HEIGHT + 0.36, z + 0.12), rotation=(-14, 0, 7), scale=0.85, active=False, template="templates/pf_pillow")
    # The camera stands 2.2 m from a point 0.4 m above this, turned 20 degrees further down and 10 to the right.
    view = Node("camera_spot", position=(-0.55, 1.05, z - 2.9), rotation=(-15.5, -10, 0))
    sitting = put([Node("player_cspot", position=(x, 0, z + HIPS_BEHIND)), pillow, view], yaw=FACING)
    return Node("bonfire_parent", Node("bonfire", _fire(), _festival(), sitting, active=False))


def clearing():
    x, z = FIRE
    logs = join(_log(1, 0.1).turn(y=90).move(0.21 * i + 0.105 * row, 0.1 + 0.18 * row) for row in range(3) for i in range(5 - row))
    poles = [(x - 3, z - 4.8), (x - 7, z + 1.6), (x + 1.8, z + 4.6), (x + 4.8, z + 1)]
    return [put([ground.round_paving(3.4, "#cdbfae", "#b3a999", inner=1.1, course=0.75), _stack(), _last_night(), put(put(felt_bench(), SEAT[0] + 0.15, SEAT[1]), yaw=FACING),
                 put(felt_bench(), 2.9, 1, -110), put([logs, solid((1.1, 0.7, 1), (0.42, 0, 0), layer=FURNITURE)], -4.4, -3.2, 30)], x, z),
            ground.path([(2.8, -20.7), (6, -20.3), (9, -21.1), (x - 3.2, z)], 1.9, GRAVEL, kerbs=None), ground.stepping_stones([(x - 1.8, z + 3.3), (POND[0], -16.4), (POND[0], -15.2)]),
            [put(pole(STRING_POLE), *place) for place in poles], [along(start, end, lantern_string, y=STRING_POLE - 0.05) for start, end in zip(poles, poles[1:])],
            put(cherry(11, 1.1), 12.6, -28), shrubs((20.8, -22.6), (20.6, -29.4), (16, -29.8), (10, -29.8), (6.6, -23), (7.6, -17.8)),
            nature.wild_grass(3.4, -27.5, 21, -17, density=2.2, where=lambda a, b: (a - x) ** 2 + (b - z) ** 2 > 12.5 and (abs(b - z) > 1.6 or a > x))]
