"""A stool with a potted seedling: the worked example of art/README.md."""

from kit import Node, box, cylinder, lathe, model, rod, sphere, spline, sweep

SEAT_HEIGHT = 0.5  # m
FURNITURE_LAYER = 9


def seedling():
    pot = lathe(
        [(0, 0), (0.06, 0), (0.08, 0.1), (0.09, 0.1), (0.09, 0.13), (0.075, 0.13), (0.075, 0.11, "soil"), (0, 0.11)],
        "terracotta",
    )
    stem = sweep(spline([(0, 0.1, 0), (0.01, 0.18, 0), (0, 0.26, 0)], 2), (0.006, 0.004), "leaf")
    leaf = sphere((0.03, 0.006, 0.055), sides=6).gradient("leaf", "lime", axis="z").move(z=0.05).turn(x=-25)
    return pot + stem + leaf.around(3).move(y=0.255)


@model("items/plant_stool")
def plant_stool():
    seat = cylinder(0.19, 0.04, "birch", 16, bevel=0.012).move(y=SEAT_HEIGHT - 0.04)
    legs = rod((0.16, 0, 0.16), (0.1, SEAT_HEIGHT - 0.03, 0.1), (0.014, 0.02), "oak").mirror("xz")
    rungs = box((0.28, 0.025, 0.018), "oak", bevel=0.005).move(0, 0.18, 0.137).around(4)
    plant = Node("plant", seedling(), position=(0, SEAT_HEIGHT, 0))
    return Node("plant_stool", seat, legs, rungs, plant, layer=FURNITURE_LAYER).box_collider()
