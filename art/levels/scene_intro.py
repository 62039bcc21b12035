"""The train to Talvik. The carriage stands still, and the countryside is pulled past it towards -Z."""

from kit import Node
from kit.level import level, meshes_of, put
from levels._intro import carriage, country
from props import horizon, people, standard
from props.routes import TRAIN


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


def travellers():
    """Two of the named students ride the same train, on the benches across the aisle, each with something to pass the
    time that the crowd hands her; it shows them when the level starts."""
    def seated(slot):
        student = people.student(slot)
        student.extras["cs_npc"]["behavior"] = "sit"
        return student

    girls = Node("girls", put(seated(1), 1.11, -0.3, -90), put(seated(3), -1.11, 4.2, 90), active=False)
    return Node("npc_creator", girls, cs_npc_create={"map": TRAIN})


@level("scene_intro", chunk=6, reach=0.9)
def scene_intro():
    return [
        carriage.carriage(),
        [put(carriage.exterior(), 0, side * carriage.PITCH) for side in (-1, 1)],
        country.rail_blocks(),
        horizon.hills(country.FIELD_Y - 0.4),
        express(),
        announcer(),
        travellers(),
        put(standard.player(), 0, -3.2),
        standard.music("bgm_intro"),
        standard.sunlight(32, 65, "#eedcd6"),
    ]
