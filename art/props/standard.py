"""The objects that every level has."""

from kit import Node
from kit.level import invisible_wall, put, through

COMPANION_OFFSET = (-1.15, 0, 0.5)  # m, as the player sees it; clear of the room that a selfie needs


def player():
    return Node("obj_player", template="templates/obj_player")


def arrivals(x, z, yaw, y=0):
    """The player and the companion. The camera needs 3.6 m behind them."""
    return put([player(), Node("obj_chara", position=COMPANION_OFFSET, template="templates/obj_chara")], x, z, yaw, y=y)


def sunlight(pitch=48, yaw=-30, shade=None):
    """The way that the sun shines at 11 o'clock. `shade` is what white looks like out of it: rooms want it warm."""
    return Node("dir_light", rotation=(pitch, yaw, 0), directional_light={"shade": shade} if shade else {})


def music(tune, *parts):
    """The level's looping tune, bgm/TUNE, which the loader starts."""
    return Node("obj_audio", *parts, audio_source={"clip": f"bgm/{tune}", "loop": True, "volume": 0.5})


def birdsong(volume=0.3):
    return Node(
        "obj_birds", audio_source={"clip": "sfx/sfx_birds", "loop": True, "play_on_enable": True, "volume": volume}
    )


def walkable(outline, y=0, **surface):
    """Invisible walls round an outline of (x, z) points, and the companion's walking mesh with the fields `surface`."""
    return [through(outline, invisible_wall, closed=True, y=y), Node("navmesh", nav_surface=surface)]
