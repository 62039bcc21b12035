"""The arena enemies' idle, walk and attack: a few bones each, turned by waves of their phase.

Angles are Euler degrees on bones that rest unrotated; a position is the bone's rest place plus the motion.
"""

import numpy as np

from kit.outputs import document
from props.shooter import BAT_BONES, CAT_BONES, GHOST_BONES


def _wave(phase, shift=0.0):
    return np.sin(2 * np.pi * (phase + shift))


def _clip(bones, length, loop, count, pose):
    """`pose(phase)` gives {bone: {"rotation": angles, "position": place}} at each of `count` + 1 keys. Every bone has
    both channels, at rest where the pose leaves them out, so that no clip leaves a bone where another put it."""
    phases = np.linspace(0, 1, count + 1)
    poses = [pose(phase) for phase in phases]

    def channel(bone, name):
        rest = bones[bone] if name == "position" else (0, 0, 0)
        return [np.round(np.asarray(each.get(bone, {}).get(name, rest), float), 4).tolist() for each in poses]
    tracks = {bone: {name: channel(bone, name) for name in ("rotation", "position")} for bone in bones}
    return {"times": np.round(phases * length, 4).tolist(), "loop": loop, "tracks": tracks}


def _at(bones, bone, offset=(0, 0, 0)):
    return np.add(bones[bone], offset)


def _swell(phase):
    """0 at both ends, 1 in the middle: for a move that returns to rest."""
    return np.sin(np.pi * phase)


# Cat
@document("clips/shooter/cat_idle")
def cat_idle():
    return _clip(CAT_BONES, 2, True, 16, lambda p: {
        "body": {"position": _at(CAT_BONES, "body", (0, 0.008 * _wave(p), 0))},
        "head": {"rotation": (3 * _wave(p, 0.25), 0, 6 * _wave(p))},
        "tail": {"rotation": (-10, 22 * _wave(p), 0)},
    })


@document("clips/shooter/cat_walk")
def cat_walk():
    def pose(p):
        swing = 28 * _wave(p)
        return {
            "body": {"position": _at(CAT_BONES, "body", (0, 0.015 * abs(_wave(p)), 0))},
            "head": {"rotation": (4 * _wave(p, 0.25), 0, 0)},
            "tail": {"rotation": (-20, 15 * _wave(p), 0)},
            "leg.FL": {"rotation": (swing, 0, 0)}, "leg.BR": {"rotation": (swing, 0, 0)},
            "leg.FR": {"rotation": (-swing, 0, 0)}, "leg.BL": {"rotation": (-swing, 0, 0)},
        }
    return _clip(CAT_BONES, 0.6, True, 12, pose)


@document("clips/shooter/cat_attack")
def cat_attack():
    def pose(p):
        rear = _swell(min(1, p / 0.5))  # rises over the first half
        strike = _swell(max(0, (p - 0.45) / 0.55))
        return {
            "body": {"position": _at(CAT_BONES, "body", (0, 0.06 * rear, -0.04 * rear + 0.05 * strike)), "rotation": (-18 * rear + 8 * strike, 0, 0)},
            "head": {"rotation": (-10 * rear + 18 * strike, 0, 0)},
            "tail": {"rotation": (-40 * rear, 0, 0)},
            "leg.FL": {"rotation": (-50 * rear + 30 * strike, 0, 0)}, "leg.FR": {"rotation": (-45 * rear + 25 * strike, 0, 0)},
            "leg.BL": {"rotation": (10 * rear, 0, 0)}, "leg.BR": {"rotation": (10 * rear, 0, 0)},
        }
    return _clip(CAT_BONES, 0.8, False, 16, pose)


# Ghost
@document("clips/shooter/ghost_idle")
def ghost_idle():
    return _clip(GHOST_BONES, 2.4, True, 16, lambda p: {
        "body": {"position": _at(GHOST_BONES, "body", (0, 0.05 * _wave(p), 0)), "rotation": (0, 0, 3 * _wave(p, 0.25))},
        "arm.L": {"rotation": (0, 0, 12 * _wave(p))}, "arm.R": {"rotation": (0, 0, -12 * _wave(p))},
        "tip": {"rotation": (0, 18 * _wave(p, 0.5), 0)},
    })


@document("clips/shooter/ghost_walk")
def ghost_walk():
    return _clip(GHOST_BONES, 1.2, True, 12, lambda p: {
        "body": {"position": _at(GHOST_BONES, "body", (0, 0.04 * _wave(p), 0)), "rotation": (12, 0, 4 * _wave(p))},
        "arm.L": {"rotation": (-20, 0, -10 + 10 * _wave(p))}, "arm.R": {"rotation": (-20, 0, 10 - 10 * _wave(p))},
        "tip": {"rotation": (25, 25 * _wave(p), 0)},
    })


@document("clips/shooter/ghost_attack")
def ghost_attack():
    def pose(p):
        rise, throw = _swell(min(1, p / 0.55)), _swell(max(0, (p - 0.5) / 0.5))
        return {
            "body": {"position": _at(GHOST_BONES, "body", (0, 0.1 * rise, 0.08 * throw)), "rotation": (-15 * rise + 20 * throw, 0, 0)},
            "arm.L": {"rotation": (-60 * throw, 0, 70 * rise)}, "arm.R": {"rotation": (-60 * throw, 0, -70 * rise)},
            "tip": {"rotation": (30 * rise, 0, 0)},
        }
    return _clip(GHOST_BONES, 0.9, False, 18, pose)


# Bat
def _flap(p, strokes, height):
    return {"wing.L": {"rotation": (0, 0, height * _wave(p * strokes))}, "wing.R": {"rotation": (0, 0, -height * _wave(p * strokes))}}


@document("clips/shooter/bat_idle")
def bat_idle():
    return _clip(BAT_BONES, 1.6, True, 32, lambda p: {
        "body": {"position": _at(BAT_BONES, "body", (0, 0.06 * _wave(p * 4, 0.25), 0))},
        "ears": {"rotation": (6 * _wave(p), 0, 0)},
        **_flap(p, 4, 35),
    })


@document("clips/shooter/bat_walk")
def bat_walk():
    return _clip(BAT_BONES, 0.8, True, 24, lambda p: {
        "body": {"position": _at(BAT_BONES, "body", (0, 0.05 * _wave(p * 3, 0.25), 0)), "rotation": (18, 0, 0)},
        "ears": {"rotation": (-10, 0, 0)},
        **_flap(p, 3, 45),
    })


@document("clips/shooter/bat_attack")
def bat_attack():
    def pose(p):
        wind, swoop = _swell(min(1, p / 0.5)), _swell(max(0, (p - 0.4) / 0.6))
        return {
            "body": {"position": _at(BAT_BONES, "body", (0, 0.12 * wind - 0.1 * swoop, 0.25 * swoop)), "rotation": (-20 * wind + 30 * swoop, 0, 0)},
            "ears": {"rotation": (-15 * swoop, 0, 0)},
            "wing.L": {"rotation": (0, 0, 60 * wind - 40 * swoop)}, "wing.R": {"rotation": (0, 0, -60 * wind + 40 * swoop)},
        }
    return _clip(BAT_BONES, 0.8, False, 16, pose)
