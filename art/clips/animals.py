"""The town's animals: the squirrel's hop and tail, the bat's wings, the koi's tail. Their bones rest unrotated, so a
clip's angles are the pose itself."""

import numpy as np

from kit.outputs import document

TAIL = ("bone_tail", "bone_tail.001", "bone_tail.002")


def _wave(times, swing, lag=0.0, offset=0.0):
    return [round(float(offset + swing * np.sin(2 * np.pi * (t / times[-1] - lag))), 3) for t in times]


def _loop(length, count=9):
    return [round(float(t), 4) for t in np.linspace(0, length, count)]


@document("clips/animals/sq_tail")
def squirrel_tail():
    times = _loop(1.2)
    return {"times": times, "loop": True,
            "tracks": {bone: {"rotation": [[x, 0, z] for x, z in zip(_wave(times, 6, 0.12 * i), _wave(times, 9, 0.12 * i + 0.25))]}
                       for i, bone in enumerate(TAIL)}}


@document("clips/animals/sq_idle")
def squirrel_idle():
    """Breathing, and a look round now and then."""
    times = [0, 0.8, 1.6, 2.4, 3.2]
    return {"times": times, "loop": True, "tracks": {"bone_sq": {
        "rotation": [[0, 0, 0], [-3, 0, 0], [0, 18, 0], [-3, 0, 0], [0, 0, 0]],
        "scale": [[1, 1, 1], [1.02, 0.98, 1.02], [1, 1, 1], [1.02, 0.98, 1.02], [1, 1, 1]]}}}


@document("clips/animals/sq_walk")
def squirrel_walk():
    """Squirrels bound: up with the nose high, down onto the front paws."""
    times = [0, 0.1, 0.2, 0.3]
    return {"times": times, "loop": True, "tracks": {"bone_sq": {
        "position": [[0, 0, 0], [0, 0.035, 0], [0, 0.012, 0], [0, 0, 0]],
        "rotation": [[6, 0, 0], [-10, 0, 0], [12, 0, 0], [6, 0, 0]],
        "scale": [[1.06, 0.9, 1.04], [0.96, 1.08, 0.98], [1, 1, 1], [1.06, 0.9, 1.04]]}}}


def _wings(times, angles, body=None):
    tracks = {"bone_wing.R": {"rotation": [[0, 0, a] for a in angles]}, "bone_wing.L": {"rotation": [[0, 0, -a] for a in angles]}}
    if body:
        tracks["bone_bat"] = {"position": [[0, y, 0] for y in body]}
    return {"times": times, "tracks": tracks}


@document("clips/animals/bat_sleep")
def bat_sleep():
    times = [0, 1.5, 3]
    clip = _wings(times, [-95, -90, -95])
    clip["tracks"]["bone_bat"] = {"scale": [[1, 1, 1], [1.03, 0.98, 1.03], [1, 1, 1]]}
    return {**clip, "loop": True}


@document("clips/animals/bat_idle")
def bat_idle():
    times = _loop(2, 5)
    return {**_wings(times, _wave(times, 6, offset=-35)), "loop": True}


@document("clips/animals/bat_move")
def bat_move():
    """Carried fast, it spreads its wings and flaps."""
    times = _loop(0.4, 5)
    return {**_wings(times, _wave(times, 35, offset=5)), "loop": True}


@document("clips/animals/bat_attack")
def bat_attack():
    """A tap: two quick flaps and a little lift."""
    times = [0, 0.12, 0.24, 0.36, 0.48, 0.7]
    return _wings(times, [-35, 40, -30, 40, -20, -35], body=[0, 0.02, 0.035, 0.02, 0.01, 0])


@document("clips/animals/koi_idle")
def koi_idle():
    times = _loop(2.4)
    return {"times": times, "loop": True, "tracks": {"bone_koi_tail": {"rotation": [[0, y, 0] for y in _wave(times, 10)]},
                                                       "bone_koi": {"rotation": [[0, y, 0] for y in _wave(times, 2, 0.5)]}}}


@document("clips/animals/koi_swim")
def koi_swim():
    times = _loop(0.7)
    return {"times": times, "loop": True, "tracks": {"bone_koi_tail": {"rotation": [[0, y, 0] for y in _wave(times, 28)]},
                                                       "bone_koi": {"rotation": [[0, y, 0] for y in _wave(times, 6, 0.5)]}}}
