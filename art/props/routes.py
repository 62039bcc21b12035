"""Routes that townspeople walk, and the people who walk them.

A route is an object whose child "all_wp" holds its waypoints in order. Each waypoint stands on the floor where she
walks to and faces the way that she turns there; its name says what she does (src/world/waypoints.cpp): "wp_photo...",
"wp_temizuya", "wp_pray", "wp_shop_drinks", "wp_shop_taiyaki", "wp_shop_corn", "wp_shop_ringo", "wp_clothes_uwabaki",
"wp_clothes_shoes", "wp_clothes_sports", "wp_roam", "wp_start", "wp_study", "wp_rewind", "wp_return", or any other
"wp..." to stand a while. The last one is a way out ("wp_return"), or "wp_rewind", which goes round again. A visitor
walks the others in a shuffled order.
"""

from kit import Node
from kit.level import put
from props.people import townsperson


def waypoint(name, x, z, yaw=0, y=0):
    return put(Node(name), x, z, yaw, y=y)


def route(name, *waypoints):
    return Node(name, Node("all_wp", *waypoints))


def patrol(name, *waypoints, arrest_spot):
    """A guard's circuit, walked in order and round again, and the spot (x, z, yaw) where she fines the player, who
    stands 1.5 m in front of it."""
    return Node(name, Node("all_wp", *waypoints), waypoint("arrest_spot", *arrest_spot))


def guard(name, message, path):
    """A townsperson who walks the circuit named `path` and stops a kiss in public."""
    person = townsperson(name, message, "patrol")
    person.extras["cs_npc"]["obj_wp"] = path
    return person


def entered_at(group, x, z):
    """The route itself stands at (x, z), where someone sent to walk it comes in, and its parts stay where they are."""
    group.children = [put(child, -x, -z) for child in group.children]
    return put(group, x, z)


def walker(name, message, path, doing="visitor", **more):
    """One of the townspeople, who walks the route named `path`: as a "visitor", a "school" pupil or a "route"."""
    person = townsperson(name, message, doing, **more)
    person.extras["cs_npc"]["obj_wp"] = path
    return person


SCHOOL, SHRINE, TOWN, PARK, TRAIN = 0, 1, 2, 3, 5  # which level's rules a spawner keeps


def spawner(crowd, rules, arrivals, visitor_route, *parts, **fields):
    """Makes a level's crowd fill the level by the day and the hour. Visitors come in at `arrivals` (x, z, yaw) and walk
    the route named `visitor_route`; `parts` are more of its children, such as the college's bell."""
    crowd.extras["cs_npc_create"] = {"map": rules, "wp_visitor": visitor_route, **fields}
    return crowd.add(put(Node("visitors"), *arrivals), *parts)


def rest_day_spot(things, x, z, yaw):
    """Where a named student spends the rest day, facing along +Z, with `things` of hers that are shown only then."""
    return put(Node("sunday_spot", Node("items", things, active=False)), x, z, yaw)
