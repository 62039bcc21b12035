"""The ways that the college's people walk: to class and a desk, round the track, and about the grounds; the lecturer
who takes the day's class, and the bell that begins and ends it."""

from kit import Node, box, join
from kit.level import put
from levels._school import folk, hall, rooms
from levels._school.fields import LANE_WIDTH, LANES, TRACK_LENGTH, TRACK_Z
from props import household, points
from props.seats import TABLE_HEIGHT
from props.people import townsperson
from props.routes import SCHOOL, entered_at, patrol, rest_day_spot, route, spawner, walker, waypoint

# Beside the seminar room's desks, on the side that each is entered from; facing the board. The named students take the
# middle row, waypoints 1 to 3 of the class route by their places in the roster; the other pupils the back row.
DESK_Z = (15.9, 13.8, 12.2, 10.1)
MIDDLE_ROW, BACK_ROW = -10.67, -8.27  # x
FIRST_BACK_DESK = 1 + len(DESK_Z)  # waypoint
LOBBY = (1.2, 9.6)
GATE = (0, -20.5)  # where the students come in, and the way out
START_X = -TRACK_LENGTH / 2


def _lecturer():
    """At the lectern until the day's class brings her to the front, or to the track."""
    teacher = put(townsperson("Noor", "npcteacher", "teacher0"), -16.3, 16.8, 90)
    teacher.name = "npc_teacher"
    teacher.extras["active"] = False
    teacher.extras["cs_npc"]["obj_wp"] = "wp_patrol_college"  # her round after the last class
    return teacher


def _class():
    """In at the gate, into indoor shoes in the lobby, to a desk; then back into outdoor shoes and out."""
    lessons = route(
        "wp_class",
        waypoint("wp_clothes_uwabaki", *LOBBY, 90),
        [waypoint("wp_study", MIDDLE_ROW, z, 270) for z in DESK_Z[:3]],
        [waypoint("wp_study", BACK_ROW, z, 270) for z in DESK_Z],
        waypoint("wp_clothes_shoes", *LOBBY, 90),
        waypoint("wp_return", *GATE, 180),
    ).add(_lecturer(), waypoint("wp_teacher", -15.6, 12.4, 90), put(rooms.chalk(), -hall.HALF_WIDTH, hall.CENTRE_Z, 90))
    return entered_at(lessons, *GATE)


RACE_LANE_Z = TRACK_Z + (LANES / 2 - 1.5) * LANE_WIDTH  # m; lane two
# The pupils' laps keep a lane between them and the race's, so that one who stands aside at either end of a lap, where
# another stands already, is still out of the runner's way.
LAPS_LANE_Z = TRACK_Z - (LANES / 2 - 0.5) * LANE_WIDTH  # m; lane four
NEAR_GRASS_Z = TRACK_Z - LANES * LANE_WIDTH / 2 - 1.2  # m; a step off the track beside the laps' lane
RACE_STAMINA = 10
BLOCKS_LENGTH = 0.7  # m
START_AHEAD = 0.4  # m from the blocks' front to where the runner is put, at the start line: clear of them, yet faced
# m past the finish line to the middle of its box, whose near face is then a body's radius beyond the line: the time is
# taken as the runner's middle crosses it.
FINISH_BEYOND = 0.6
# Where the companion watches a race from: on the grass on the near side, clear of the lanes, a little way down them,
# turned to the lanes and to the start, where the runner comes from. In the start point's frame, +X is that side.
WATCH_BEYOND_LINES, WATCH_PAST_START, WATCH_YAW = 1.0, 12.0, -120  # m, m, degrees


def _starting_blocks():
    """A rail with two tilted pedals, facing +Z."""
    rail = box((0.12, 0.06, BLOCKS_LENGTH), "slate").move(z=-BLOCKS_LENGTH / 2)
    pedals = (box((0.34, 0.2, 0.04), "white").turn(x=-50).move(0, 0.03, z) for z in (-0.52, -0.24))
    return join(rail, pedals)


def _race():
    """Set out by the sports class, which switches it on: the starting blocks at the start line, whose point offers
    the race and puts the runner on the line, and the finish line 100 m down the lane."""
    finish = Node("trigger_finish", position=(0, 0, TRACK_LENGTH + FINISH_BEYOND), layer=points.IGNORED_BY_CASTS,
                  cs_100m_finish={})
    finish.box_collider((LANES * LANE_WIDTH + 2, 2, 0.4), is_trigger=True)
    start = points.point("100m", "star", name="trigger_race", icon_at=(0, 0.9, -START_AHEAD - BLOCKS_LENGTH / 2),
                         position=(0, 0, START_AHEAD), stamina=RACE_STAMINA)
    watch_across = RACE_LANE_Z - (TRACK_Z - LANES * LANE_WIDTH / 2) + WATCH_BEYOND_LINES
    watch = put(Node("spot_watch"), watch_across, WATCH_PAST_START, WATCH_YAW)
    start.component("cs_100m").add(finish, watch)
    blocks = points.thing("trigger_100m", _starting_blocks(), start, around=_starting_blocks())
    blocks.extras["active"] = False
    return put(blocks, START_X - START_AHEAD, RACE_LANE_Z, 90)


def _sports():
    return [
        entered_at(
            route(
                "wp_sports",
                waypoint("wp_clothes_sports", -4, 22.2, 0),
                waypoint("wp_start", START_X + 0.5, LAPS_LANE_Z, 90),
                waypoint("wp_lap", -START_X - 1, LAPS_LANE_Z, 90),
                # Back on the near side's grass, whence the way to the start never crosses the race lane, where
                # she would walk head on into a runner of the 100 m.
                waypoint("wp_rewind", -START_X - 3, NEAR_GRASS_Z, 270),
            ).add(waypoint("wp_teacher", START_X + 3, TRACK_Z - 3.2, 20), _race()),
            *GATE,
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


# Socks, trainers, running shorts and a running shirt, by their places in an outfit.
TRACK_KIT = {2: "71011", 3: "72001", 4: "80004", 5: "60003"}
HAT = 7


def _wearing(person, places):
    outfit = person.extras["cs_npc"]["clothes_array"]
    for place, item in places.items():
        outfit[place] = item
    return person


def _pupil(name, desk):
    """A hat stays at home on a day of lectures. After the lobby she goes to her own desk of the back row."""
    pupil = _wearing(walker(name, "npcstudy", "wp_class", "school"), {HAT: "0"})
    pupil.extras["cs_npc"]["npc_wp_id"] = FIRST_BACK_DESK + desk
    return pupil


def _runner(name):
    return _wearing(walker(name, "npcschool-gen3", "wp_sports", "school"), TRACK_KIT)


def walkers():
    """For the level's crowd, which the endings send home together."""
    return [
        put(_pupil("Greta", 0), -3.4, -6),
        put(_pupil("Hanako", 1), -4.2, -8.2),
        put(_pupil("Ingrid", 2), -2.6, -10.4),
        put(_runner("Mirja"), -5, 21.6),
        put(_runner("Tomoe"), -2.6, 21.4),
    ]


def _rest_day():
    """Where a named student reads on the rest day: a desk of the seminar room's front row, with her tea and notes."""
    return rest_day_spot(put([household.mug("coral"), household.book_pile(2, 7).move(-0.3)], 0, 0.55, y=TABLE_HEIGHT),
                         -13.3, 14.6, 270)


def crowd():
    """Visitors come in by the gate after class; the named students come to class, and take the places of their own
    that they keep out of class hours."""
    bell = Node("obj_bell", position=(0, 9, 13), audio_source={"clip": "sfx/sfx_bell", "volume": 0.6})
    return spawner(folk.folk().add(walkers()), SCHOOL, (0, -21, 0), "wp_visit_college", bell, Node("girls"), _rest_day(),
                   wp_class="wp_class", wp_sports="wp_sports", pf_npc_girl="templates/npc_girl",
                   sunday_spot="sunday_spot")


def _patrol():
    """The lecturer's round of the grounds after 11:00."""
    return patrol(
        "wp_patrol_college",
        waypoint("wp_patrol_plaza", -3.4, -4, 0),
        waypoint("wp_patrol_lobby", 1.2, 6.5, 90),
        waypoint("wp_patrol_gate", 2.5, -15, 180),
        arrest_spot=(3.5, -11, 0),
    )


def routes():
    return [_class(), _sports(), _visit(), _patrol()]
