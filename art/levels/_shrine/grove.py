"""West of the way: the tea garden, the squirrels' wood and the tunnel of little gates."""

import numpy as np

from kit import Node, cylinder, join, rod, sphere
from kit.level import FURNITURE, along, put, solid, with_solid
from levels._shrine import booths
from levels._shrine.approach import STEPS_Z, stairs
from levels._shrine.parts import GRANITE, STRING_POLE, banner, cherry, felt_bench, gate, lantern_string, paper_parasol, pole, shrubs, stone_lantern
from levels._shrine.plan import FLAGSTONE, GRAVEL, TUNNEL_X
from props import ground, nature, points

TEA = (-11.5, -20.6)
MAPLE = ("#c2553f", "#e8804f", "#f6b56a")
RED_SQUIRREL, GREY_SQUIRREL = ("91001", "squirrel"), ("91003", "grey_squirrel")


def _squirrel(item, model):
    """On a stump, waiting to be picked up. The catch reaches a step out from the stump, as far as the squirrel looks
    within reach: any less and one who stops beside it, as the stump holds her off, is offered nothing."""
    stump = cylinder(0.3, 0.42, "bark", 8, top=0.24) + cylinder(0.21, 0.425, "birch", 8)
    catch = points.point("obtain", "hand", icon_at=(0, 1.25, 0), name=f"trigger_{model}", size=(1.6, 1, 1.6), tag="tag_action360", obtain=item)
    return [with_solid(stump, layer=FURNITURE), Node(f"obj_{model}", Node("model", template=f"items/{model}", position=(0, 0.425, 0), scale=1.6), catch)]


def _shaded_bench():
    """A felt bench under a parasol whose pole stands against the middle of its back: beside an end, the pole left a
    gap narrower than she is, that held her, and another beside the food stall."""
    return [felt_bench(), put(paper_parasol(), 0, -0.38)]


def _bamboo(seed):
    random = np.random.default_rng(seed)
    tips = [(*random.uniform(-0.8, 0.8, 1), random.uniform(3.6, 5), *random.uniform(-0.8, 0.8, 1)) for _ in range(6)]
    canes = [rod((x * 0.6, 0, z * 0.6), (x, y, z), (0.045, 0.02), sides=4).gradient("leaf", "lime") for x, y, z in tips]
    return join(canes, nature.crown([(x, y - 0.6, z, 0.7) for x, y, z in tips], nature.GREENS, cards=6, card_size=1, core=False, seed=seed))


def _moss_island():
    mound = sphere((1.05, 0.22, 1.05), sides=12, rings=4).gradient("moss", "grass")
    border = [put([nature.rock(i % 4, GRANITE).scale(0.36).move(z=1.05), nature.flowers(("pink", "white")[i % 2]).move(0, 0.08, 0.72)], yaw=i * 24) for i in range(15)]
    return [mound, border, put(stone_lantern(), y=0.15, scale=0.55), Node("solid", layer=FURNITURE).capsule_collider(1.05, 4, (0, 0.5, 0))]


def _tunnel_sides():
    """The little gates' posts stand closer than she is wide, so each gap between two of them is a notch that holds her;
    a rail along each row lets her slide along it."""
    return [solid((0.3, 1.6, 8.3), (TUNNEL_X + side * 1.25, 0, -9), layer=FURNITURE) for side in (-1, 1)]


def _is_lawn(x, z):
    return np.hypot(x - TEA[0], z - TEA[1]) > 4.3 and abs(z - TEA[1]) > 1.2 and (abs(x - TUNNEL_X) > 1.4 or z < TEA[1]) and not (x > -7.2 and -9 < z < -5)


def grove():
    x, z = TEA
    # The second stands clear of the west bench's end by more than she is wide: a step nearer, she stuck between them.
    poles = [(x + 3.9, z - 2), (x - 0.6, z - 4.9), (x + 3.9, z + 2), (x - 1.6, z + 4.4)]
    return [put(ground.round_paving(4.2, "#e6dac6", GRANITE, inner=1), x, z), put(_moss_island(), x, z), ground.path([(-2.8, -20.7), (-5, -20.5), (-7.6, z)], 1.9, GRAVEL, kerbs=None),
            put(booths.food_stall(), x - 4.85, z - 1.4, 75), put(booths.keepers_hut(), x + 1.4, z + 4.7, 190),
            put(_shaded_bench(), x + 1.2, z - 3.1, -15), put(_shaded_bench(), x - 1.6, z - 3.2, 20),
            nature.fallen_petals(4.5, 140).move(x, 0, z), put(banner("denim"), x - 4, z + 1, 75),
            [put(pole(STRING_POLE), *place) for place in poles], [along(poles[a], poles[b], lantern_string, y=STRING_POLE - 0.05) for a, b in ((0, 1), (0, 2), (1, 3))],
            ground.path([(x - 2, z + 2.6), (TUNNEL_X + 0.4, -16), (TUNNEL_X, -13.8)], 2, GRAVEL, kerbs=None),
            put(ground.paving(2.2, STEPS_Z + 14, FLAGSTONE, (1.1, 0.7)), TUNNEL_X, (STEPS_Z - 14) / 2), put(stairs(2.6), TUNNEL_X, STEPS_Z),
            [put(gate(2.5, 2.9, 6), TUNNEL_X, depth) for depth in np.arange(-13, -4.5, 1)], _tunnel_sides(), [put(stone_lantern(), TUNNEL_X + side * 1.9, -14.2, scale=0.75) for side in (-1, 1)],
            [put(_bamboo(i % 3), -18.6 + i % 2 * 0.5, depth, i * 70) for i, depth in enumerate(np.arange(-15, -1, 1.8))],
            put(nature.broadleaf(1, MAPLE), -10.6, -9.6, scale=0.9), put(nature.broadleaf(0, nature.DEEP_GREENS), -17.5, -28), put(cherry(9, 1.1), -11.6, -27),
            put(_squirrel(*RED_SQUIRREL), -8.4, -11.4, 120), put(_squirrel(*GREY_SQUIRREL), -11.8, -6, 160), put(_squirrel(*RED_SQUIRREL), -15.4, -26.6, 50),
            shrubs((-18.1, -18.2), (-18.05, -25.4), (-14.4, -29.05), (-10.4, -29.1), (-6.9, -15.9), (-12.05, -12), (-8.4, -24.8), (-12.6, -3.4)),
            nature.wild_grass(-19, -27.5, -3.4, -2, density=1.4, where=_is_lawn)]
