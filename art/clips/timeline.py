"""From poses at key times to clip files."""

import numpy as np

from cast import skeleton
from clips.solve import Figure
from kit.outputs import document
from kit.space import quaternion


def _branch(root):
    return [root] + [name for bone in skeleton.BONES if bone.parent == root for name in _branch(bone.name)]


WHOLE_BODY, UPPER_BODY, RIGHT_HAND = _branch("hips"), _branch("spine"), _branch("hand.R")
LEFT_ARM, RIGHT_ARM = _branch("shoulder.L"), _branch("shoulder.R")
ARMS = LEFT_ARM + RIGHT_ARM
LEGS = _branch("hips.001") + list(skeleton.SKIRT_FOLLOWS)


def curve(times, rows, loop=False):
    """A smooth function through the rows that never overshoots, so a value that is repeated stands still."""
    times, rows = np.array(times, float), np.array(rows, float)
    spans = np.diff(times)
    slopes = np.diff(rows, axis=0) / spans[:, None]
    rest = np.zeros_like(slopes[0])
    before, after = np.vstack([slopes[-1] if loop else rest, slopes]), np.vstack([slopes, slopes[0] if loop else rest])
    agree = before * after > 0
    tangents = agree * 2 * before * after / np.where(agree, before + after, 1)

    def at(time):
        key = int(np.clip(np.searchsorted(times, time, "right") - 1, 0, len(spans) - 1))
        t = (time - times[key]) / spans[key]
        eased = rows[key] + (rows[key + 1] - rows[key]) * t * t * (3 - 2 * t)
        return eased + spans[key] * t * (1 - t) * ((1 - t) * tangents[key] - t * tangents[key + 1])
    return at


def keyed(keys, loop=False):
    """The function of time that passes through {time: pose}, or through {time: limb}."""
    row_at = curve(list(keys), [pose.row() for pose in keys.values()], loop)
    return lambda time: keys[0].from_row(iter(row_at(time)))


def wave(phase, peak=0.25):
    """One swing from -1 to 1 for each whole phase, which is at its top at `peak`."""
    return np.cos(2 * np.pi * (phase - peak))


def _column(values):
    rounded = np.round(values, 4)
    return rounded[:1] if (rounded == rounded[0]).all() else rounded


def _table(times, poses, bones):
    figures = [Figure(pose) for pose in poses]
    tracks = {name: {"rotation": _column([quaternion(figure.local_rotation(name)) for figure in figures])} for name in bones}
    if "hips" in tracks:
        tracks["hips"]["position"] = _column([figure.hips_position() for figure in figures])
    return {"times": np.round(times, 5), "tracks": tracks}


def _sampled(pose_at, length, rate, bones):
    times = np.linspace(0, length, round(length * rate) + 1)
    return _table(times, map(pose_at, times), bones)


def _declare(name, build):
    document(f"clips/body/{name}")(build)


def clip(name, keys, bones=WHOLE_BODY, rate=15):
    """Declares a clip that runs once through {seconds: pose}. `rate` is in samples a second."""
    _declare(name, lambda: _sampled(keyed(keys), max(keys), rate, bones))


def cycle(name, length, pose_at, bones=WHOLE_BODY, rate=20):
    """Declares a loop, from a function of its phase, 0..1."""
    _declare(name, lambda: {**_sampled(lambda time: pose_at(time / length % 1), length, rate, bones), "loop": True})


def idle(name, pose, length=3.6, sway=1.0):
    """Declares a loop in which she breathes, and barely sways, in one pose."""
    def breathing(phase):
        breath, drift = (1 - wave(phase, 0)) / 2, sway * wave(phase)
        return pose.plus(spine=(-0.6 * breath, 0, 0.4 * drift), chest=(-1.6 * breath, 0, 0), head=(1.6 * breath, 0, -0.5 * drift))
    cycle(name, length, breathing, rate=2.5)


def strip(name, poses, bones):
    """Declares poses that lie evenly along one second, each as (pose, the bones that it needs)."""
    def build():
        table = _table(np.linspace(0, 1, len(poses)), [pose for pose, _ in poses], bones)
        for bone, track in table["tracks"].items():
            if not all(bone in needed for _, needed in poses):
                track["weight"] = [int(bone in needed) for _, needed in poses]
        return {**table, "curve": "linear"}
    _declare(name, build)


def held(name, pose, bones):
    """Declares a single pose."""
    strip(name, [(pose, bones)] * 2, bones)
