"""What the river and the lagoon share."""

from kit import Node, box, join, rod, spline, sweep, torus
from kit.level import FURNITURE, put, solid
from levels._park.plan import BED_Y, WATER_Y
from props import points, rides
from props.surfaces import CLEAR_WATER

SURFACE, SHALLOWS, DEEPS = "#5fd0dcc0", "#c9f0ea", "#4fb4d2"


def ladder():
    """On an edge through the origin, with the land at +Z."""
    rail = sweep(spline([(0.3, -1.6, -0.12), (0.3, -0.6, -0.12), (0.3, 0.4, -0.12), (0.3, 0.7, 0.12), (0.3, 0.45, 0.42), (0.3, 0, 0.45)], 2), 0.025, "white", 5, up=(1, 0, 0))
    return rail.mirror() + rod((-0.3, -1.4, -0.12), (0.3, -1.4, -0.12), 0.022, "silver", 4).repeat(5, (0, 0.3, 0))


def water(name, centre, size, ladders, *swim_areas):
    """The volume, with a ladder at each (x, z, yaw) and the (x, z, width, depth) in which the companion swims, all from its centre."""
    ways_out = [rides.ladder_point(i + 1, *place, -WATER_Y) for i, place in enumerate(ladders)]
    volume = put(rides.water(*size, WATER_Y - BED_Y, *ways_out, name=name, roaming=swim_areas), *centre, y=WATER_Y)
    return [volume, put([put(ladder(), *place) for place in ladders], *centre)]


def lifebuoy():
    ring = join(torus(0.24, 0.07, "white" if i % 2 else "red", 2, 5, start=45 * i, end=45 * i + 45) for i in range(8))
    return [box((0.09, 1.6, 0.09), "white"), box((0.7, 0.72, 0.04), "teal", bevel=0.015).move(0, 0.84, 0.06), ring.turn(x=90).move(0, 1.2, 0.14),
            solid((0.5, 1.6, 0.2), layer=FURNITURE)]


def pick_up(item, model, *, icon=None, lasting=False, reach=0.9, **pose):
    """An item's model that can be taken; a `lasting` one never runs out."""
    spot = points.point("obtain", icon, size=(reach, 1, reach), icon_at=(0, 1.75, 0), obtain=item, obtain_infinite=lasting)
    return Node(f"obj_{model}", Node("model", template=f"items/{model}", **pose), spot)
