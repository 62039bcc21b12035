"""The shrine: a lantern-lined way through the red gate to the hall, a pond, a tea garden and the bonfire."""

from kit.level import level
from levels._shrine import animals, approach, bonfire, games, grove, plan, pond, precinct, routes
from props import ground, standard


@level("scene_jinja", chunk=12)
def scene_jinja():
    grounds = [approach.approach(), precinct.precinct(), pond.pond(), grove.grove(), bonfire.clearing()]
    floor, terrace, *lawns, walls = plan.land()
    return [floor, terrace, [ground.uncovered(lawn, grounds) for lawn in lawns], walls, plan.surroundings(), grounds, games.games(), routes.crowd(), routes.routes(), standard.arrivals(0, -26.5, 0), standard.walkable(plan.BOUNDS),
            standard.music("bgm_jinja"), standard.birdsong(), standard.sunlight(46, 32), animals.animals()]
