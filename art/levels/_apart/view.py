"""The town as it is seen from the terrace, standing on y = 0."""

from kit.level import meshes_of, put
from props import buildings, ground, horizon, landmarks, nature

STREET_Y = -8.6  # m below the flat


def _lanes():
    ways = [
        [(-70, 20), (-30, 25), (0, 23), (30, 26), (70, 18)],
        [(-18, -60), (-16, -20), (-18, 5), (-17, 24)],
        [(6, 23), (4, 45), (11, 80), (14, 125)],
    ]
    return [
        ground.path(way, 4.5, "#d8cfc4", kerbs=None).material().move(y=0.1 + 0.03 * i) for i, way in enumerate(ways)
    ]


def town():
    close_trees = [
        (nature.blossom(0), -6.5, 17, 1.45),
        (nature.blossom(1), 13.5, 18, 1.5),
        (nature.broadleaf(0), 14, 6, 1.35),
        (nature.broadleaf(1), -12, 10, 1.4),
    ]
    houses = [buildings.far_house(i) for i in range(9)]
    return [
        _lanes(),
        [put(meshes_of(tree), x, z, scale=scale) for tree, x, z, scale in close_trees],
        horizon.ring_of(houses, 20, 32, 60, start=-100, end=100, square=True, seed=4),
        horizon.ring_of(horizon.far_trees(), 22, 30, 62, start=-120, end=120, scale=(0.9, 1.25), seed=2),
        horizon.skyline(68, start=-130, end=130),
        horizon.woods(70, 20, start=130, end=230),
        horizon.hills(),
        put(landmarks.distant_college(), 14, 135, 185),
        horizon.towers(140, 6, start=-50, end=-25),
    ]
