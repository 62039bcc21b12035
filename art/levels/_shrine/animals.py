"""The shrine's animals: a pen beside the squirrel keeper where released animals live out the day, the strays of the
squirrels' wood, a roost of sleeping bats, and the koi of the carp pond."""

import numpy as np

from kit import Node, box, cylinder, join
from kit.level import FURNITURE, along, put, solid
from levels._shrine.parts import GRANITE
from levels._shrine.plan import POND
from levels._shrine.pond import WATER_Y
from props import ground, nature, signs, street
from props.signs import Words

PEN = (-5.5, -18.8)  # m, the pet area's middle, beside the keeper's hut and open to the gravel round
PEN_SIZE = (3.6, 2.4)
# From its middle; the first is never a goal. Most lie within the open front's width, where no rail hides an animal from
# the visitors, and in the back half, ahead of a visitor who steps in; the rest spread to the sides and the front, so
# that wherever she stands one of them is in her view, and an animal at her feet or behind her goes there.
PEN_WAYPOINTS = [(0, 0.2), (-0.6, 0.4), (0.75, 0.55), (0.3, 0.65), (-0.35, 0.65), (0, 0.45), (1.25, 0.1), (-1.3, 0.05), (0.9, -0.55), (-0.85, -0.6)]
WOOD_STRAYS = [((-13.2, -9), (-18, -8.5)), ((-9, -9.6), (-18, -8.5)), ((-17.2, -12.6), (-18, -8.5)),
               ((-18, -19.5), (-17.2, -24)), ((-13.6, -26.4), (-17.2, -24))]
ROOST = (-17.2, -16.8)
ROOST_IN_PEN = (1.5, 1.45)  # m from the pen's middle, behind its back fence; its beam reaches towards -X


def _roost_post(height=1.55):
    """A post with a little roofed beam, under which bats hang by day, low enough for a water ball to reach them. Its
    nest point is under the beam, beside the post."""
    post = cylinder(0.06, height, "bark", 6)
    beam = box((1.9, 0.09, 0.16), "walnut", bevel=0.02).move(0.55, height - 0.09)
    roof = box((2.1, 0.05, 0.42), "#a58a62", bevel=0.015).turn(x=8).move(0.55, height + 0.02)
    return [post, beam, roof, solid((0.2, height, 0.2), layer=FURNITURE)], (0.05, height - 0.1, 0)


def _pen_fence():
    """A low rail fence round the pen, open at its front (-Z) for the visitors: pickets would hide animals this small
    from anyone standing outside."""
    half_x, half_z = PEN_SIZE[0] / 2, PEN_SIZE[1] / 2
    corners = [(0.8, -half_z), (half_x, -half_z), (half_x, half_z), (-half_x, half_z), (-half_x, -half_z), (-0.8, -half_z)]
    def low(length):
        return street.rail_fence(length, "cream", 0.5)
    return [along(a, b, low) for a, b in zip(corners, corners[1:])]


BOARD_BOTTOM = 0.3  # m; on the rails, below the lens's line to a visitor's face from either side
# Fixed to the front fence beside the way in, facing out, as a gate's sign: it greets one who comes up to the pen and is
# below the lens behind one inside it. Along the back fence she stood before it, and hung high over the fence it veiled
# her face whenever she walked along the back of the pen towards the lens.
BOARD_PLACE = (-1.3, -PEN_SIZE[1] / 2 - 0.05)


def _name_board():
    """The garden's name on a board the width of the fence beside the way in."""
    width, height = 0.92, 0.28
    board = signs.sign(Words("Squirrel Garden", ja="リスの庭", ar="حديقة السناجب"), width, height, "pine", "white", icon="leaf", frame="bark")
    return board.move(y=BOARD_BOTTOM + 0.04 + height / 2)


def pet_area():
    """Animals sold to the keeper are let go here, and stay for the rest of the day."""
    x, z = PEN
    roost, nest = _roost_post()
    hutch = join(box((0.7, 0.45, 0.5), "oak", bevel=0.03), box((0.8, 0.06, 0.6), "#a58a62", bevel=0.02).move(y=0.45),
                 cylinder(0.1, 0.02, "ink", 8).turn(x=90).move(0, 0.2, 0.25))
    acorns = join(cylinder(0.2, 0.06, "birch", 10), *(cylinder(0.03, 0.05, "oak", 5).move(0.1 * np.cos(a), 0.05, 0.1 * np.sin(a)) for a in np.linspace(0, 6, 6)))
    spawner = Node("obj_sq_spawn", position=(x, 0, z), cs_sq_spawn={"map": 9, "scatter": 0.5, "bat_nest": "nest_pen"}).add(
        Node("all_wp", *(Node(f"wp_{i}", position=(dx, 0, dz)) for i, (dx, dz) in enumerate(PEN_WAYPOINTS))),
        Node("nest_pen", position=(ROOST_IN_PEN[0] - 0.45, nest[1], ROOST_IN_PEN[1]), rotation=(0, 180, 0)))
    board = _name_board()
    return [put([_pen_fence(), ground.round_paving(0.6, "#e6dac6", GRANITE, inner=0.2).move(0.1, 0, 0),
                 put(roost, *ROOST_IN_PEN, 180), put(hutch, -1.25, 0.65, 180), put(acorns, 0.5, 0.35),
                 put(board, *BOARD_PLACE, 180), nature.flowers("yellow").move(-1.5, 0, -0.5), nature.flowers("pink").move(1.45, 0, -0.5)], x, z),
            spawner]


def wood_strays():
    """A stray turns up at some of these on a given day, and runs for the bamboo when someone comes close. The map sends
    players here for them, so a visit always finds one while the day's finds last."""
    return [Node("obj_sq_spawn", Node("obj_escape", position=(ex - x, 0, ez - z)), position=(x, 0, z), cs_sq_spawn={"map": 0, "obj_escape": "obj_escape", "promised": True})
            for (x, z), (ex, ez) in WOOD_STRAYS]


def bat_roost():
    """Two bats asleep under a beam at the edge of the bamboo."""
    x, z = ROOST
    post, (nx, ny, _) = _roost_post()
    bats = [Node(f"obj_bat{i}", template="templates/animals/pf_bat", position=(x + nx + 0.45 + 0.55 * i, ny, z), rotation=(0, 90, 0), scale=1.5) for i in range(2)]
    return [put(post, x, z, 0), bats]


KOI_DEPTH = 0.12  # m from the surface to a koi's middle: its back just under the water, only the tip of its fin breaks it


def koi():
    """Large old fish, swimming just under the surface within the pond's wider pools."""
    x, z = POND
    bounds = Node("koi_bounds", position=(x, WATER_Y - 0.1, z), box_collider={"center": [0, 0, 0], "size": [11, 0.2, 5.5], "is_trigger": True}, layer=2)
    colours = ("orange", "red", "gold", "orange", "gold", "red")
    fish = [Node(f"obj_koi{i}", template=f"templates/animals/pf_koi_{colours[i]}", position=(x + dx, WATER_Y - KOI_DEPTH, z + dz), rotation=(0, i * 60, 0), scale=1.6,
                 cs_koi={"swim_bounds": "koi_bounds"})
            for i, (dx, dz) in enumerate(((-2, -1), (-2.8, -1.9), (-3.6, -0.9), (2, -1.6), (2.7, -0.4), (-4.4, 0.5)))]
    return [bounds, fish]


def animals():
    return [pet_area(), wood_strays(), bat_roost(), koi()]
