"""Interaction points, display spots and doors, as the game's code looks for them.

Each stands on the floor at the origin. People come from +Z unless a helper says otherwise.
"""

import math

from kit import Node
from kit.level import FURNITURE

DATE_STAMINA = 4
IGNORED_BY_CASTS = 2  # a layer
# m from a thing's front to the eyes of one who has walked up to it: her body's radius and the gap she leaves, less
# how far her head stands before her feet.
EYES_FROM_FRONT = 0.42
# The game offers a point within 50 degrees of the way she faces; one who stops at the end of a front, in line with
# its corner, is held to this much, to leave room for where she comes to rest.
CORNER_FACING = 40  # degrees


def marker(icon, position):
    """The bubble over a point; `icon` is one of `signs.PICTOGRAMS`."""
    return Node("obj_ico", position=position, template=f"props/markers/{icon}")


def point(
    action,
    icon=None,
    *,
    name="trigger_action",
    size=(1.0, 1.4, 1.0),
    center=None,
    icon_at=(0, 1.5, 0),
    position=(0, 0, 0),
    tag="tag_action",
    back=0,
    **fields,
):
    """Offered when the player touches its box and faces its origin, so put that inside the thing used.

    `fields` are those of `cs_action`. With the tag "tag_action360" the facing doesn't matter. `back` m moves the
    origin away from the player and leaves its box and marker where they were: see `set_back`.
    """
    if back:
        center = (0, size[1] / 2, 0) if center is None else center
        center, icon_at = (center[0], center[1], center[2] + back), (icon_at[0], icon_at[1], icon_at[2] + back)
        position = (position[0], position[1], position[2] - back)
    node = Node(
        name,
        marker(icon, icon_at) if icon else None,
        position=position,
        tag=tag,
        cs_action={"action": action, "obtain": "0", **fields},
    )
    return node.box_collider(size, center, is_trigger=True)


def set_back(half_width, front):
    """How far to move back a point whose origin stands `front` m behind the face of a thing `half_width` m wide each
    way, so that one who stands at either end of that face, in line with its corner, still faces the origin."""
    needed = half_width / math.tan(math.radians(CORNER_FACING)) - EYES_FROM_FRONT
    return max(0.0, round(needed - front, 2))


def display_spot(array, index, position=(0, 0, 0), yaw=0, **fields):
    """Shows the item that a storage array holds at `index`."""
    return Node(
        "obj_spawn_top",
        position=position,
        rotation=(0, yaw, 0),
        cs_spawn_top={"array_ref": array, "array_id": index, **fields},
    )


def map_point(size=(1.8, 1.6, 1.6), icon_at=(0, 2.3, 0), back=0, center=None):
    return point("map", "map", name="trigger_map", size=size, icon_at=icon_at, back=back, center=center)


def shop_point(stock, action="shop", icon="bag", **placement):
    """Sells what templates/shops/STOCK lists. `placement` goes to `point`."""
    shop = point(action, icon, name=f"trigger_{stock}", **placement)
    shop.extras["template"] = f"templates/shops/{stock}"
    return shop


def date_spot():
    """She stands on it, with the view behind her at +Z. Keep 3 x 3 m of level floor round it."""
    spot = point("date", "heart", name="trigger_date", size=(1.2, 1.4, 1.2), icon_at=(0, 1.1, 0), stamina=DATE_STAMINA)
    return spot.anchor("trigger_cspot", rotation=(0, 180, 0))


def practice_spot():
    """Where the player, tomato in hand, practises a kiss. The companion watches from 2.2 m behind and 1.2 m to the right."""
    return point("simkiss", "heart", name="trigger_simkiss", size=(1.2, 1.4, 1.2), icon_at=(0, 2.1, 0))


def seat_menu(action, stamina, position, icon="heart"):
    """A child for a seat: the bubble that offers an activity while the player sits there."""
    menu = Node("trigger_menu", marker(icon, (0, 0, 0)), position=position, layer=IGNORED_BY_CASTS,
                cs_trigger_menu={"action": action}, cs_action={"action": "none", "stamina": stamina})
    return menu.box_collider((0.4, 0.4, 0.4), (0, 0, 0), is_trigger=True)


def ride_exit(size):
    """Where the water slide or the roller coaster ends."""
    return Node("trigger_exit", layer=IGNORED_BY_CASTS, cs_wslide={}).box_collider(size, is_trigger=True)


def sliding_door(leaf, width, height=2.3, *, travel=None, lock="0"):
    """A door whose `leaf` is centred on X and slides `travel` to its right (by default, left)."""
    door = Node(
        "obj_door",
        leaf,
        layer=FURNITURE,
        rigid_body={"kinematic": True},
        cs_door={"move_target": travel or -width, "door_lock": lock},
    )
    door.box_collider((width, height, 0.1)).box_collider((width, height, 0.5), is_trigger=True)
    # The companion knows only the first kind, which the player cannot face from close by its edge.
    return door.add(
        point("door", size=(width + 0.3, 1.6, 1.3)), point("door", size=(width, 1.6, 0.4), tag="tag_action360")
    )


def thing(name, *uses, size=None, center=None, around=None, position=(0, 0, 0), rotation=(0, 0, 0), layer=FURNITURE):
    """What the player walks up to, as a solid box, with the points that offer its use hanging under it.

    The content check holds each of those points to this box: its marker over it, its volume across its front.
    `size` and `center` are as for `Node.box_collider`, or the box is fitted `around` a mesh.
    """
    node = Node(name, *uses, position=position, rotation=rotation, layer=layer)
    return node.box_collider(size, center, around=around)
