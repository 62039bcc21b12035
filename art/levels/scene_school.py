"""Talvik College: a gate, an avenue of blossom, the hall under its clock tower, and the playing fields."""

from kit.level import level, put
from levels._school import animals, court, fields, garden, hall, lunch, routes, sports_gear
from props import ground, horizon, standard

BOUNDS = [
    (-30, -24),
    (30, -24),
    (30, 20),
    (56, 20),
    (56, 31),
    (42, 31),
    (42, 66),
    (-30, 66),
    (-30, 31),
    (-56, 31),
    (-56, 20),
    (-30, 20),
]


@level("scene_school", chunk=14)
def scene_school():
    grounds = [
        court.court(),
        put(hall.hall(), 0, hall.CENTRE_Z),
        garden.garden(),
        lunch.terrace(),
        fields.fields(),
        sports_gear.sports_gear(),
    ]
    return [
        put(ground.floor(124, 104), 0, 20),
        ground.uncovered(put(ground.lawn(120, 100), 0, 20), grounds),
        grounds,
        court.boundary(BOUNDS),
        # Beyond where the camera reaches from the walls; the lawn, 100 m deep, covers the countryside's middle.
        put([horizon.skyline(80), horizon.hills(inner=49)], 0, 20),
        routes.crowd(),
        animals.animals(),
        routes.routes(),
        standard.arrivals(0, -18.5, 0),
        # The kick board across the tennis court's way in is stepped over, and balls meet it.
        standard.walkable(BOUNDS, ignored_layers=[8, 10, 11, 12, 13, 15]),
        standard.music("bgm_school"),
        standard.birdsong(),
        standard.sunlight(46, -32, "#e2d6dc"),
    ]
