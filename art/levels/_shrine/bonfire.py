"""The clearing by the pond. Wood waits there all week, and burns on the story's last night."""

from kit import Node, box, cylinder, disc, join, rod
from kit.level import FURNITURE, along, put, solid
from levels._shrine.parts import GRANITE, LAMPLIGHT, cherry, felt_bench, lantern_string, pole, shrubs
from levels._shrine.plan import FIRE, GRAVEL, POND
from levels._shrine.pond import WATER_Y
from props import ground, nature, seats
from props.surfaces import GLOW

SEAT = (-0.9, -3.4)  # m from the fire
AFLOAT = [(-5, -0.6), (-4, -2.2), (-3.2, 0.6), (-2.4, -1.4), (-1.6, -2.3), (-2, 1.6), (1.7, -2), (2.4, -0.4), (3.4, -2.2), (3.8, 0.8), (5, -1.2)]


def _log(length, radius):
    """Along X, with pale cut ends."""
    return rod((-length / 2, 0, 0), (length / 2, 0, 0), radius, "bark", 7) + rod((-length / 2 - 0.005, 0, 0), (length / 2 + 0.005, 0, 0), radius * 0.78, "birch", 7)


def _stack():
    courses = [_log(1.25 - 0.11 * i, 0.075).move(0, 0.08 + 0.135 * i, 0.44 - 0.05 * i).mirror("z").turn(y=90 * i + 25) for i in range(5)]
    stones = [put(nature.rock(i % 4, GRANITE).scale(0.42).move(z=0.98), yaw=i * 30) for i in range(12)]
    return [courses, stones, disc(0.95, "#6b5a58").move(y=0.016), solid((1.9, 1, 1.9), layer=FURNITURE)]


def _emitter(name, position, picture, tints, **fields):
    return Node(name, position=position, particle_emitter={"picture": f"effects/{picture}", "tints": tints, "additive": True, **fields})


def _fire():
    return [_emitter("ps_flames", (0, 0.4, 0), "flame", ["#ff6a1e", "#ff8c28", "#f04a1c"], rate=34, area=[0.55, 0.2, 0.55], speed=[0.6, 1.1], lifetime=[0.8, 1.2], size=[0.55, 0.85], growth=0.3, flutter=0.2),
            _emitter("ps_heart", (0, 0.35, 0), "flame", ["#ffd060"], rate=12, area=[0.3, 0.1, 0.3], speed=[0.4, 0.7], lifetime=[0.6, 0.9], size=[0.4, 0.6], growth=0.4),
            _emitter("ps_halo", (0, 0.8, 0), "glow", ["#ff802830"], rate=3, speed=[0, 0.1], lifetime=[1.2, 1.6], size=[3, 3.8], fade_in=0.4),
            _emitter("ps_sparks", (0, 0.9, 0), "glow", ["#ffc860", "#ff9040"], rate=16, radius=0.3, spread=22, speed=[0.6, 1.4], lifetime=[2, 3.5], size=[0.04, 0.08], flutter=0.6),
            Node("obj_light", position=(0, 1.1, 0), point_light={"tint": "#ffa050", "intensity": 2, "range": 9}),
            Node("obj_crackle", audio_source={"clip": "sfx/sfx_fire", "loop": True, "play_on_enable": True, "volume": 0.5})]


def _festival():
    """Lanterns afloat on the pond, and fireflies."""
    lantern = box((0.3, 0.04, 0.3), "bark") + box((0.22, 0.26, 0.22)).gradient(LAMPLIGHT, "coral").material(GLOW).move(y=0.04)
    afloat = join(put(lantern, x, z, i * 35, y=WATER_Y) for i, (x, z) in enumerate(AFLOAT))
    pond = [Node("obj_lanterns", afloat), Node("obj_pond_light", position=(0, 1.6, -2.5), point_light={"tint": "#ffc890", "intensity": 1.2, "range": 10}),
            _emitter("ps_fireflies", (0, 1, -3), "glow", ["#e4ff90", "#fff0a0"], rate=9, area=[14, 1.6, 9], spread=180, speed=[0.05, 0.2], lifetime=[3, 5], size=[0.07, 0.12], flutter=0.3, fade_in=0.4)]
    return put(pond, POND[0] - FIRE[0], POND[1] - FIRE[1])


def _last_night():
    x, z = SEAT
    bonfire = Node("bonfire", _fire(), _festival(), Node("player_cspot", position=(x, 0, z + 0.31)),
                   Node("pf_pillow", position=(x + 0.42, seats.SEAT_HEIGHT + 0.4, z), active=False, template="templates/pf_pillow"), active=False)
    return Node("bonfire_parent", bonfire)


def clearing():
    x, z = FIRE
    log_seat = [_log(1.9, 0.25).move(y=0.25), solid((1.9, 0.6, 0.5), layer=FURNITURE)]
    woodpile = [join(_log(1, 0.1).turn(y=90).move(0.21 * i + 0.105 * row, 0.1 + 0.18 * row) for row in range(3) for i in range(5 - row)), solid((1.1, 0.7, 1), (0.42, 0, 0), layer=FURNITURE)]
    poles = [(x - 4.4, z + 0.5), (x - 2.4, z + 4.8), (x + 3.4, z + 4.8), (x + 5, z + 0.5)]
    return [put([ground.as_ground(cylinder(4.4, 0.004, GRAVEL, 24)).move(y=-0.014), _stack(), _last_night(), put(log_seat, SEAT[0] + 0.15, SEAT[1]),
                 put(felt_bench(), 3.5, -1.2, -70), put(woodpile, 2.6, -4.2, 30)], x, z),
            ground.path([(2.8, -20.7), (5.5, -20.9), (8.4, z)], 1.9, GRAVEL, kerbs=None), ground.stepping_stones([(POND[0], -16.5), (POND[0], -16), (POND[0], -15.3)]),
            [put(pole(2.7), *place) for place in poles], [along(start, end, lantern_string, y=2.65) for start, end in zip(poles, poles[1:])],
            put(cherry(11, 1.1), 19, -25.4), put(nature.pine(1), 10.6, -29), shrubs((20.6, -20.6), (20.6, -29.4), (17, -29.8), (13.6, -29.8), (7, -23.6), (7.2, -17.8)),
            nature.wild_grass(3.4, -27.5, 21, -17, density=1.5, where=lambda a, b: (a - x) ** 2 + (b - z) ** 2 > 21 and (abs(b - z) > 1.2 or a > x))]
