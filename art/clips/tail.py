"""The costume tail's wag: a ripple that runs from its root to its tip."""

import numpy as np

from cast.accessories import TAIL_NAMES
from clips.timeline import wave
from kit.outputs import document
from kit.space import quaternion, rotation_matrix

ROOT_REST = (110, 0, 0)  # the first bone's local rotation; the others rest unrotated
SWING, LAG = 11, 0.1  # degrees for each bone; phase from one bone to the next


@document("clips/tail/Wag")
def wag():
    times = np.linspace(0, 1, 9)

    def track(number):
        rest = rotation_matrix((0, 0, 0) if number else ROOT_REST)
        return {"rotation": [quaternion(rest @ rotation_matrix((0, SWING * wave(time - LAG * number), 0))).round(4) for time in times]}
    return {"times": times, "loop": True, "tracks": {name: track(number) for number, name in enumerate(TAIL_NAMES)}}
