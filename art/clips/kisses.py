"""The two seated kisses. Each leans in until her lips are half way between the two."""

from cast import skeleton
from clips.pose import leaning
from clips.solve import Figure
from clips.stances import KNEELING, SEATED, on_lap
from clips.timeline import clip

FACING_DISTANCE, BENCH_DISTANCE = 0.755, 0.42  # m between the two bodies, as the game places them
LIPS_APART = 0.008  # m


def reaching(pose_at, axis, distance):
    """The one of `pose_at(0..45)` whose mouth is half of `distance` from her origin along an axis."""
    def miss(angle):
        return abs(abs(Figure(pose_at(angle)).carried("head", skeleton.MOUTH)[axis]) - (distance - LIPS_APART) / 2)
    return pose_at(min((quarter / 4 for quarter in range(180)), key=miss))


RISEN = KNEELING.but(hips=(0, 0.435, 0.11), arms=on_lap(0.4, 0.24, 0.11).but(fingers=(-0.2, -1, 0.4), palm=(0, -0.4, -1)))
FACING = reaching(lambda lean: leaning(RISEN, lean), 2, FACING_DISTANCE)
clip("SitKiss", {0: KNEELING, 1.6: FACING})


def turned_left(lean):
    return SEATED.but(pelvis=(3, 0, 0.15 * lean), spine=(0, 0, 0.85 * lean), chest=(0, -36, 0), neck=(-0.5 * lean, -22, 0),
                      head=(-0.5 * lean, -32, 0))


SIDE_BY_SIDE = reaching(turned_left, 0, BENCH_DISTANCE)
clip("BenchKiss", {0: SEATED, 0.6: turned_left(0), 1.8: SIDE_BY_SIDE})
clip("BenchKissC", {0: SEATED, 0.6: turned_left(0).mirrored(), 1.8: SIDE_BY_SIDE.mirrored()})
