"""The Electronics District: from the railway arches, a street of open shops leads to the robot's square."""

from kit.level import level, put
from levels._district import avenue, routes, square, station
from props import ground, horizon, standard

BOUNDS = [(-10, -31), (10, -31), (10, -20), (8, -20), (8, 14), (24, 14), (24, 38), (-22, 38), (-22, 14), (-8, 14), (-8, -20), (-10, -20)]


@level("scene_akihabara", chunk=12)
def scene_akihabara():
    return [put(ground.floor(60, 90), 0, 3), station.forecourt(), avenue.avenue(), square.square(),
            horizon.towers(62, 22), horizon.countryside(),
            routes.crowd(), routes.routes(), standard.arrivals(0, -26, 0), standard.walkable(BOUNDS, ignored_layers=[8, 10, 11, 12, 13, 15]), standard.music("bgm_akihabara"),
            standard.sunlight(56, 10, "#e6dce8")]
