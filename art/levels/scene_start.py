"""The title's backdrop: a lookout above the town, with the two stands on which characters are made.

The title camera stands 3.8 m behind a stand and looks down, so the view lies below the horizon.
"""

import numpy as np

from kit import Node, arc, hex_colour, lathe, mix, torus
from kit.level import level, meshes_of, put, through
from levels import _valley
from props import ground, nature, seats, standard, street

STANDS_X, STAND_HEIGHT = (-3.5, 3.5), 0.12  # m
FACING_CAMERA = (0, 180, 0)


def _stand(name, colour, *figures):
    dais = lathe(
        [
            (0.72, 0),
            (0.72, STAND_HEIGHT - 0.03),
            (0.69, STAND_HEIGHT),
            (0.6, STAND_HEIGHT, colour),
            (0.54, STAND_HEIGHT, "#eee0cc"),
            (0, STAND_HEIGHT),
        ],
        "linen",
        28,
    )
    sparkle = Node(
        "ps_hexagon",
        position=(0, 0.8, 0),
        particle_emitter={
            "picture": "effects/hexagon",
            "tints": [hex_colour(colour), "#ffffff"],
            "play_on_enable": False,
            "loop": False,
            "rate": 0,
            "burst": 16,
            "area": [0.8, 1.4, 0.8],
            "speed": [0.3, 0.8],
            "lifetime": [0.5, 0.9],
            "size": [0.04, 0.09],
            "spin": [-90, 90],
        },
    )
    return [
        ground.round_paving(1.55, "#f0e0cc", mix(colour, "cream"), inner=0.7, course=0.28),
        ground.as_ground(dais),
        torus(0.72, 0.015, "gold", 28, 4).move(y=0.05),
        nature.fallen_petals(2, 50),
        put(nature.falling_petals(2.2, 2.4), -1, 1),
        Node(name, figures, sparkle, position=(0, STAND_HEIGHT, 0)),
    ]


def _partners():
    return [
        Node("npc_girl", rotation=FACING_CAMERA, template="templates/npc_girl"),
        Node("npc_pillow", position=(0, 0.75, 0), rotation=FACING_CAMERA, template="items/hug_pillow"),
    ]


def _hilltop():
    def edge(x, y, z):
        return x, y, z * 0.25 if z > 0 and y > -1 else z - 4 * (z > 0)

    slope = (
        lathe([(46, _valley.FLOOR_Y), (22, -7), (13, -0.06), (0, -0.06)], sides=24)
        .warp(edge, 180)
        .paint(ground.meadow_colour)
    )
    return [slope, put([ground.floor(24, 14), ground.lawn(17.5, 10)], 0, -2.9)]


def _tree_on_knoll(seed):
    return [nature.blossom(seed), lathe([(9, -9), (4, -1.6), (1.8, -0.1), (0, 0)], "grass", 10, smooth=180)]


def _lookout():
    fence = [(-11, -1), (-8, 2), (-3.5, 2.5), (0, 2.6), (3.5, 2.5), (8, 2), (11, -1)]
    border = [(x, z - 0.45) for x, z in fence]
    behind = [
        put(nature.firm(nature.bush(i % 3, ("rose", "white", None)[i % 3])), x, z, scale=1.6)
        for i, (x, z) in enumerate(arc((10.5, 8), 190, 350, 13))
    ]
    return [
        through(fence, lambda length: street.picket_fence(length, "oak", 0.42)),
        through(border, lambda length: nature.flower_row(length, spacing=0.2)),
        nature.wild_grass(
            -9, -6, 9, 1.8, density=3.5, where=lambda x, z: min(np.hypot(x - stand, z) for stand in STANDS_X) > 1.7
        ),
        ground.stepping_stones([(-1.6, 0), (0, -0.3), (1.9, 0)], 0.7),
        ground.stepping_stones([(0, -1.1), (0.6, -4), (-0.4, -7)]),
        put(nature.firm(nature.bush(0, "rose")), -6.3, 1.5),
        put(nature.firm(nature.bush(1, "white")), -0.6, 1.7, scale=0.8),
        put(nature.firm(nature.bush(2, "lavender")), 6.2, 1.5),
        put(meshes_of(seats.bench("white", "teal")), -3, -5.2),
        put(street.lamp(), 2, -5),
        behind,
        put(nature.blossom(0), -12, -5),
        put(nature.blossom(1), 9.5, -4),
        put(nature.broadleaf(0), 0.5, -12),
        put(nature.pine(), -7, -13),
        put(nature.pine(1), 7, -11),
        put(_tree_on_knoll(2), -11.6, 6, y=-1.5),
        put(_tree_on_knoll(0), 10.2, 6.5, y=-1.6),
    ]


@level("scene_start", chunk=12)
def scene_start():
    player = _stand("obj_base", "coral", put(standard.player(), yaw=180))
    companion = _stand("obj_base1", "aqua", _partners())
    return [
        put(player, STANDS_X[0]),
        put(companion, STANDS_X[1]),
        _hilltop(),
        _lookout(),
        put(_valley.valley(), y=_valley.FLOOR_Y),
        standard.music("bgm_start"),
        standard.birdsong(),
        standard.sunlight(44, 25),
    ]
