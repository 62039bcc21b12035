"""The seven blocks of line and farmland that the train ride recycles."""

from random import Random

import numpy as np

from kit import Node, box, cylinder, extrude, grid, join, rod
from kit.level import meshes_of, put
from props import buildings, horizon, nature
from props.surfaces import patterned

BLOCKS, BLOCK_LENGTH, FIRST_Z = 7, 138.799, -480  # as cs_scroll recycles them; m
RAIL_Y, FIELD_Y, TRACK_SPACING = -1.1, -3, 4.6  # m
FIELD_WIDTH, FIELDS_ALONG = 26, 4
CROPS = ("#9ccb6e", "#b9d675", "#f0dc6c", "#7fbb68", "#a9d8dc", "#c9b5e2", "#9ccb6e", "#c9a678")


def _line():
    middle = TRACK_SPACING / 2
    bank = extrude(
        [(middle + x, y) for x, y in ((-9, FIELD_Y), (9, FIELD_Y), (5, RAIL_Y - 0.3), (-5, RAIL_Y - 0.3))],
        BLOCK_LENGTH,
        "grass",
    ).flat()
    bed = patterned(box((2.4, 0.14, BLOCK_LENGTH), "#b5a594").move(y=RAIL_Y - 0.28), "boards", 6)
    track = bed + box((0.08, 0.14, BLOCK_LENGTH), "steel").move(0.8, RAIL_Y - 0.14).mirror()
    pole = cylinder(0.1, 6.5, "walnut", 5) + box((1.3, 0.09, 0.09), "walnut").move(y=5.9)
    return join(
        bank,
        track.repeat(2, (TRACK_SPACING, 0, 0)),
        pole.move(-3.8, RAIL_Y - 1, -BLOCK_LENGTH / 2).repeat(4, (0, 0, BLOCK_LENGTH / 4)),
        rod((-4.35, 3.9, -BLOCK_LENGTH / 2), (-4.35, 3.9, BLOCK_LENGTH / 2), 0.015, "charcoal", 3).repeat(
            2, (1.1, 0, 0)
        ),
    )


def _farmland(seed):
    random, length = Random(seed), BLOCK_LENGTH / FIELDS_ALONG
    fields = [
        patterned(grid(FIELD_WIDTH - 1.5, length - 1.5, random.choice(CROPS), cell=50), "panels", 9).move(
            side * (12 + (column + 0.5) * FIELD_WIDTH), 0, (row + 0.5) * length - BLOCK_LENGTH / 2
        )
        for side in (-1, 1)
        for column in range(4)
        for row in range(FIELDS_ALONG)
    ]
    half, houses = BLOCK_LENGTH / 2, [buildings.far_house(seed * 3 + i) for i in range(3)]
    sides = [
        [
            nature.scatter(
                horizon.far_trees(), 11, side * 16, -half, side * 100, half, seed=seed * 2 + side, scale=(1.1, 1.7)
            ),
            [
                put(random.choice(houses), side * random.uniform(34, 80), z, random.choice([0, 90]))
                for z in np.linspace(-half, half, 5)[:-1] + 15
            ],
            nature.scatter(
                [nature.bush(0), nature.bush(1, "white")],
                3,
                side * 10,
                -half,
                side * 12,
                half,
                seed=seed + side,
                scale=(1.8, 2.6),
            ),
        ]
        for side in (-1, 1)
    ]
    return meshes_of([fields, sides]).move(y=FIELD_Y)


def rail_blocks():
    landscapes, tree = [_line() + _farmland(seed) for seed in range(3)], meshes_of(nature.blossom(0))
    siblings = {f"rail_block{i}": f"obj_rail_block{i}" for i in range(BLOCKS)}

    def block(i):
        # Setting `mesh` afterwards, without joining, lets blocks share one file.
        node, blossom = Node(
            f"obj_rail_block{i}", position=(0, 0, FIRST_Z + (BLOCKS - 1 - i) * BLOCK_LENGTH), cs_scroll=siblings
        ), Node("Sakura", position=(13 if i % 2 else -10, FIELD_Y, 0), scale=1.25)
        node.mesh, blossom.mesh = landscapes[i % len(landscapes)], tree
        return node.add(blossom)

    return [block(i) for i in range(BLOCKS)]
