"""The roller coaster and the way to it, past the bicycle stand and a picnic lawn."""

import numpy as np

from kit import box, cylinder, join, sphere
from kit.level import FURNITURE, along, put, solid
from levels._park import fair, stalls
from levels._park.plan import STATION
from props import bicycle, coaster, coaster_track, ground, horizon, household, nature, seats, street
from props.signs import Words
from props.surfaces import patterned

WALK = [(9.5, 17.6), (14, 21), (21, 22), (26.5, 22.6), (STATION[0], 24)]


def _blanket():
    plate = cylinder(0.14, 0.02, "white", 10) + sphere(0.055, "red", 6).move(y=0.07)
    return join(patterned(box((2, 0.012, 1.7), "#f7b3a4"), "gingham", 0.6), household.basket(0.24, 0.2).move(0.6, 0.012, 0.5), plate.move(0.1, 0.012, 0.5),
                household.teapot().move(-0.5, 0.012, 0.55), household.mug().move(-0.25, 0.012, 0.35))


def _coaster_gate():
    """To walk through along Z."""
    post = [cylinder(0.1, 3.2, "white", 8), sphere(0.17, "yellow", 8).move(y=3.3), solid((0.25, 3, 0.25), layer=FURNITURE)]
    name = stalls.name_board(Words("The Comet", ja="コメット", ar="المذنّب"), 2.6, "coral", "star").scale(1.3).move(0, 2.8, 0.02)
    return [put(post, -1.85), put(post, 1.85), name, name.turn(y=180)]


def _bicycle_stand():
    parked = [street.parked_bicycle(colour).turn(y=8 * i).move(i * 0.8) for i, colour in enumerate(("coral", "butter", "denim"))]
    return [parked, solid((2.4, 1.1, 1.7), (0.8, 0, 0), layer=FURNITURE), box((0.08, 1.7, 0.08), "white").move(-0.2, 0, -1.05).repeat(2, (2, 0, 0)),
            stalls.name_board(Words("Bicycles", ja="貸し自転車", ar="دراجات للإيجار"), 1.9, "teal", "leaf").move(0.8, 1.5, -1)]


def _thickets():
    """Under the coaster, wherever its track leaves room; all in the coaster's own space."""
    track = coaster_track.points()[:, ::2]

    def is_clear(margin):
        return lambda x, z: np.linalg.norm(track - (x, z), axis=1).min() > margin
    # They do not bend, so they stop her as the lone bushes on the lawn do.
    shrubs = [nature.firm(nature.bush(i, flowers)) for i, flowers in enumerate(("rose", None, "white"))]
    return [nature.scatter(shrubs, 70, 2, -26, 16, 22, scale=(1.5, 2.4), where=is_clear(2), y=-0.1),
            nature.scatter([[tree, nature.crown_stop()] for tree in horizon.far_trees()], 60, 4, -32, 36, 32, seed=2, scale=(0.9, 1.3), where=is_clear(4.2))]


def picnic():
    x = STATION[0]
    return [put([coaster.coaster(), _thickets()], *STATION, -90), ground.path(WALK, 2.6), put(ground.round_paving(3.2, "#f3e6d0", "#f2a08c", course=0.8), x, 24.2), put(_coaster_gate(), x, 25.9),
            put(fair.ticket_booth(Words("The Comet", ja="コメット", ar="المذنّب"), "coral"), x + 4.2, 24.6, -120), put(street.flower_bed(3, 0.9), x - 4.6, 26.6), put(_blanket(), 17.5, 25, 15),
            put(nature.blossom(1), 14.6, 26), nature.fallen_petals(3).move(15.5, 0, 25), put(nature.broadleaf(2), 37.5, 22), put(seats.bench("white", "teal"), 21.5, 24.2, 185),
            [put(street.lamp("teal"), *place) for place in ((17.5, 19.8), (25.5, 20.4))], along((17.5, 19.8), (25.5, 20.4), street.bunting, y=2.9),
            along((18.5, 19.6), (24.5, 20.1), nature.flower_row), [put(nature.firm(nature.bush(i % 3, "rose")), *place, scale=1.4) for i, place in enumerate(((27, 18), (29.5, 18.6), (33, 19.5), (21, 26.8)))],
            nature.wild_grass(23, 2, 40, 19, density=0.8), put(_bicycle_stand(), -7.6, 22.6, 135), put(bicycle.bicycle(), -3.5, 18.9, -115)]
