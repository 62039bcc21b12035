"""The train to Talvik. The carriage stands still, and the countryside is pulled past it towards -Z."""

from kit import Node
from kit.level import level, meshes_of, put
from levels._intro import carriage, country
from props import horizon, standard


def announcer():
    clips = {"sfx_tune": "sfx/sfx_train_tune", **{f"sfx{i}": f"sfx/sfx_train{i}" for i in range(3)}}
    return Node(
        "obj_intro",
        position=(0, 2, 0),
        cs_intro={"sfx_src": ".", **clips},
        audio_source={"clip": "sfx/sfx_train", "loop": True, "play_on_enable": True},
    )


def express():
    """It overtakes on the next track, soon after the start."""
    return Node(
        "obj_express",
        meshes_of(put(carriage.exterior("coral"), 0, i * carriage.PITCH) for i in range(-1, 2)),
        position=(country.TRACK_SPACING, 0, -190),
        cs_scroll_object={},
    )


@level("scene_intro", chunk=6, reach=0.9)
def scene_intro():
    return [
        carriage.carriage(),
        [put(carriage.exterior(), 0, side * carriage.PITCH) for side in (-1, 1)],
        country.rail_blocks(),
        horizon.hills(country.FIELD_Y - 0.4),
        express(),
        announcer(),
        put(standard.player(), 0, -3.2),
        standard.music("bgm_intro"),
        standard.sunlight(32, 65, "#eedcd6"),
    ]
