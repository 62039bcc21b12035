"""Starlight Park: a lazy river round a merry-go-round, a lagoon with its slide, kiosks, gardens and the big rides."""

from kit.level import level, put
from levels._park import animals, entrance, fair, gardens, lagoon, picnic, plan, river, routes, slide
from props import ground, horizon, standard

WHEEL = (0, 29.4)


@level("scene_park", chunk=14)
def scene_park():
    grounds = [entrance.entrance(), river.river(), lagoon.lagoon(), slide.slide(), gardens.gardens(), picnic.picnic(),
               put(fair.merry_go_round(), *plan.ISLAND), put(fair.ferris_wheel(), *WHEEL), put(ground.paving(14, 5.6, "#efe0c6"), 0, 22.4)]
    floor, lawn, *land = plan.land()
    return [floor, ground.uncovered(lawn, grounds), land, grounds,
            horizon.skyline(62, start=100, end=330), horizon.woods(95, 30, start=-30, end=100),
            horizon.ring_of(horizon.far_trees(), 22, 82, 90, start=-30, end=100, scale=(1.4, 2)),
            routes.crowd(), routes.routes(), animals.animals(), standard.arrivals(0, -28.6, 0), standard.walkable(plan.BOUNDS), standard.music("bgm_park"), standard.birdsong(0.2), standard.sunlight(52, 28)]
