"""The town as it is seen from the terrace, standing on y = 0."""

from kit.level import meshes_of, put
from props import buildings, horizon, landmarks, nature

STREET_Y = -7.5  # m below the flat


def town():
    close_trees = [(nature.blossom(0), -3.5, 17, 1.75), (nature.blossom(1), 10.5, 16, 1.9), (nature.broadleaf(0), 12.5, 8, 1.7),
                   (nature.broadleaf(1), -9, 10.5, 1.65), (nature.blossom(2), 4, 27, 1.35)]
    houses = [buildings.far_house(i) for i in range(9)]
    return [[put(meshes_of(tree), x, z, scale=scale) for tree, x, z, scale in close_trees],
            horizon.ring_of(houses, 12, 34, 52, start=-100, end=100, square=True, seed=4),
            horizon.ring_of(horizon.far_trees(), 26, 26, 58, start=-120, end=120, scale=(1.1, 1.6), seed=2),
            horizon.skyline(58, start=-130, end=130), horizon.woods(70, 20, start=130, end=230), horizon.hills(),
            put(landmarks.distant_college(), 14, 118, 185), horizon.towers(140, 6, start=-50, end=-25)]
