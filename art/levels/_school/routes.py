"""The ways that the college's people walk: to class and a desk, round the track, and about the grounds; and the two
lecturers who take the class and the track."""

from kit.level import put
from levels._school.fields import TRACK_LENGTH, TRACK_Z
from props.people import townsperson
from props.routes import route, walker, waypoint

# Beside the back row of the seminar room's desks, on the side that each is entered from; facing the board.
DESK_SIDES = ((-8.27, 15.9), (-8.27, 13.8), (-8.27, 12.2), (-8.27, 10.1))
LOBBY = (1.2, 9.6)
START_X = -TRACK_LENGTH / 2


def _class():
    return route(
        "wp_class",
        waypoint("wp_plaza", -3.4, -6, 0),
        waypoint("wp_clothes_uwabaki", *LOBBY, 90),
        waypoint("wp_seminar_door", -3.4, 13, 270),
        [waypoint("wp_study", x, z, 270) for x, z in DESK_SIDES],
        waypoint("wp_clothes_shoes", *LOBBY, 90),
        waypoint("wp_return", 0, -20.5, 180),
    )


def _sports():
    return [
        route(
            "wp_sports",
            waypoint("wp_clothes_sports", -4, 22.2, 0),
            waypoint("wp_start", START_X + 0.5, TRACK_Z - 0.6, 90),
            waypoint("wp_lap", -START_X - 1, TRACK_Z - 0.6, 90),
            waypoint("wp_rewind", -START_X - 3, TRACK_Z + 2.8, 270),
        ),
        route("wp_sports_exit", waypoint("wp_clothes_shoes", -4, 22.2, 180), waypoint("wp_return", 0, -20.5, 180)),
    ]


def _visit():
    return route(
        "wp_visit_college",
        waypoint("wp_photo_blossom", 5.5, 34.2, 0),
        waypoint("wp_fountain", 2.8, -3, 270),
        waypoint("wp_avenue", -1.6, -11, 90),
        waypoint("wp_photo_hall", 0, 2.4, 0),
        waypoint("wp_benches", -8.5, 21.6, 180),
        waypoint("wp_return", 0, -20.5, 180),
    )


def walkers():
    """For the level's crowd, which the endings send home together."""
    return [
        put(walker("Greta", "npcstudy", "wp_class", "school"), -3.4, -6),
        put(walker("Hanako", "npcstudy", "wp_class", "school"), -4.2, -8.2),
        put(walker("Ingrid", "npcstudy", "wp_class", "school"), -2.6, -10.4),
        put(walker("Mirja", "npcschool-gen3", "wp_sports", "school"), -5, 21.6),
        put(walker("Tomoe", "npcschool-gen3", "wp_sports", "school"), -2.6, 21.4),
        put(walker("Liv", "npcschool-gen1", "wp_visit_college"), 1.5, -12),
        put(townsperson("Noor", "npcteacher", "teacher1"), -15.6, 12.4, 90),
        put(townsperson("Katla", "npcteacher", "teacher2"), -47, 22.8, 20),
    ]


def routes():
    return [_class(), _sports(), _visit()]
