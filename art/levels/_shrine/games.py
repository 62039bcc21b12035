"""Hide and seek round the old weeping cherry, and the leaf ground below the terrace that the shrine pays to have swept."""

from kit import Node, box, cylinder, join, rod
from kit.level import FURNITURE, put, with_solid
from levels._shrine.parts import STRAW
from levels._shrine.plan import TERRACE_Y
from props import points, signs

SWEEP_STAMINA = 8
HIDE_STAMINA = 4
LEAF_GROUND = (-10.5, -9.5)  # m; the middle of the lawn between the basin and the little gates
# Where the drifts lie, from the middle of the ground: thirteen, of which ten are the job and three may stay. They keep
# 1.6 m clear of the row of little gates to the west, so that a view over a drift is not filled by the gates, and
# clear of the maple's trunk in the middle, the shrub at the south-west corner and the squirrel's stump at the
# south-east one.
DRIFTS = [(-1.1, -1.5), (-0.4, -1.7), (0.8, -1.6), (-1.4, -0.6), (1.0, -0.6), (2.3, -0.6), (-1.6, 0.5), (0.9, 0.5),
          (2.5, 0.5), (-1.3, 1.5), (-0.1, 1.5), (1.1, 1.5), (2.3, 1.5)]
HS_POINT = (-7.4, 9.0)  # m, on the terrace, in the open between the fortune stand and a cherry
# Hiding places, by the old tree, a cherry, the shrubs and the prayer-board stand, from the point.
HIDING = [(-15, 11.5, 180), (-8.2, 13.5, 200), (-19, 9.3, 120), (-5.6, 4.8, 0), (-11.3, 3.5, 0)]
RETURN = (-8.6, 9.6, 90)
BLOSSOM = (4.6, 2.6, -17.6)  # m; in the crown of the cherry by the way up, which drops its petals on the path


def _broom_rack():
    """Two posts and a rail, with the shrine's brooms leaning on it."""
    posts = rod((0.55, 0, 0), (0.55, 1.1, 0), 0.035, "walnut", 5).mirror("x")
    rail = rod((-0.6, 1, 0), (0.6, 1, 0), 0.03, "walnut", 5)
    brooms = [(rod((0, 0.35, 0), (0, 1.45, 0), 0.018, "birch", 4) + cylinder(0.15, 0.42, STRAW, 7, top=0.03)).turn(x=-14).move(x, 0, 0.22)
              for x in (-0.3, 0.05, 0.38)]
    return join(posts, rail, *brooms)


def _basket():
    """For the sweepings."""
    return cylinder(0.24, 0.34, STRAW, 9, top=0.28) + cylinder(0.22, 0.345, "bark", 9, top=0.26, caps=False)


def _leaf_ground():
    """The broom rack, whose point offers the job, faces the ground along +Z; the leaves hang under the point, which is
    where the job finds them."""
    rack_z = -3.9
    leaves = Node("leaves", *(Node(f"leaf{i + 1}", template="props/leaf_drift", position=(x, 0.02, z - rack_z), rotation=(0, i * 53, 0))
                              for i, (x, z) in enumerate(DRIFTS)))
    # Its bubble shows what the job is, as the tea room's shows a cup: a coin, beside the back of the keeper's hut, read
    # as the bubble of the keeper's counter showing through the hut's back wall.
    # Its reach runs half a metre out past the rack's front, as a counter's does, so that she is offered the job a step
    # back from it too.
    job = points.point("arubaito", "leaf", name="trigger_arubaito", size=(1.4, 1.4, 1.2), center=(0, 0.7, 0.25),
                       icon_at=(0, 1.7, 0), stamina=SWEEP_STAMINA)
    # The view over the ground turns a little east, away from the row of little gates.
    job.component("cs_arubaito", view_yaw=25).add(leaves)
    rack = _broom_rack()
    return put([rack, points.thing("obj_broom_rack", job, around=rack), put(with_solid(_basket(), layer=FURNITURE), 0.95, 0.3)], 0, rack_z)


def _hide_and_seek():
    """A notice board on a post, whose point offers the game; the hiding places and the return spot hang under it."""
    x0, z0 = HS_POINT
    # Wordless, so that it reads in every language: the game's heart, as its marker shows.
    notice = signs.framed(0.44, 0.32, signs.fill("cream"), signs.pictogram("heart", 22, 16, 24, "coral"), frame="oak", border=0.03)
    board = box((0.12, 1.1, 0.12), "walnut") + notice.move(0, 0.82, 0.06)
    game = points.point("hideseek", "heart", name="trigger_hs", size=(1.2, 1.4, 1.2), icon_at=(0, 1.5, 0), stamina=HIDE_STAMINA)
    game.component("cs_hideseek")
    spots = [Node(f"trigger_cspot{i + 1}", position=(x - x0, 0, z - z0), rotation=(0, yaw, 0)) for i, (x, z, yaw) in enumerate(HIDING)]
    back = Node("trigger_cspot", position=(RETURN[0] - x0, 0, RETURN[1] - z0), rotation=(0, RETURN[2], 0))
    game.add(back, *spots)
    return put([board, points.thing("obj_hs_board", game, around=board)], x0, z0, y=TERRACE_Y)


def _petal_spawner():
    x, y, z = BLOSSOM
    return Node("obj_petal_create", position=(x, y, z), cs_petal_create={"kind": 0, "pf_petal": "props/fallen_petal"})


def games():
    return [put(_leaf_ground(), *LEAF_GROUND), _hide_and_seek(), _petal_spawner()]
