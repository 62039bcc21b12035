"""Home: a top-floor studio with a roof terrace that looks out over the town."""

from kit import Node
from kit.level import level, put
from levels._apart import furnishings, places, room, terrace, view
from props import standard

NIGHT_CAMERA = (-0.6, 2.5, -2.6)  # looks across the room towards the bed and the windows


def night_camera():
    volume = Node("obj_cam_night", position=NIGHT_CAMERA, cs_cam_ctrl={}).anchor("cam_pos")
    return volume.box_collider((0.1, 0.1, 0.1), is_trigger=True, enabled=False)


def night_lamps():
    """By the bed, over the rug, beside the sofa and on the terrace."""
    lamps = [((4.9, 1.9, 2.9), 0.9, 4), ((3, 2.2, 0.6), 0.55, 5), ((-3.1, 1.5, -2.1), 0.8, 4.5), ((1.8, 2.4, 7), 0.7, 5)]
    return [
        Node("obj_lamp", position=place, point_light={"intensity": intensity, "range": reach, "night_only": True})
        for place, intensity, reach in lamps
    ]


@level("scene_apart", chunk=6.5, reach=1.1)
def scene_apart():
    return [
        room.shell(),
        furnishings.all_fixed(),
        places.house_array(),
        terrace.terrace(),
        put(view.town(), y=view.STREET_Y),
        standard.arrivals(1.5, -0.4, 8),
        standard.walkable(terrace.BOUNDS),
        night_camera(),
        night_lamps(),
        standard.sunlight(36, 205, "#f0e4e0"),
    ]
