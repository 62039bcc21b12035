"""What the court and the diamond need for a game: the balls, the net that runs a match, the pitching machine, the
field's fence and the points that offer each game."""

import numpy as np

from kit import Node, box, cylinder, join, rod, sphere, torus
from kit.level import FURNITURE, along, put, solid
from levels._school import sports_gear
from props import points

PROPS, BLOCKER = 10, 14  # layers: loose things, and what stops them but lets people through
GAME_STAMINA = 10
HALF_COURT = 10  # m from the net to the ball's place and the partner's
PITCH = 25  # m from home plate to the pitcher
FIELD_FENCE = 30  # m from home plate to the fence that keeps batted balls in


def _ball(name, radius, colour, mass, position, sound):
    ball = Node(
        name,
        sphere(radius, colour, 10),
        position=position,
        layer=PROPS,
        active=False,
        rigid_body={"mass": mass, "kinematic": True},
        cs_ball={},
        cs_bounce_sfx={},
        audio_source={"clip": sound, "spatial": True},
    )
    return ball.sphere_collider(radius, bounce=0.6, friction=0.5)


def tennis_net():
    """Faces +Z, the partner's half. Its children are the game's parts, which only a match brings out."""
    ball = _ball("pf_tennis_ball", 0.05, "#d9e65a", 1.6, (0, 0.075, -HALF_COURT), "sfx/sfx_tennis1")
    net = Node("obj_tennis_net", ball, layer=FURNITURE, cs_tennis={"obj_tennis_ball": "pf_tennis_ball"})
    return net.box_collider((12, 0.97, 0.1), (0, 0.485, 0))


def ball_cart():
    """A basket of balls on a stand, whose point offers a match; it faces +Z."""
    legs = rod((0, 0, 0), (0, 0.62, 0), 0.02, "silver").move(0.22).mirror()
    frame = join(legs, box((0.5, 0.03, 0.5), "silver").move(y=0.6), torus(0.25, 0.015, "silver", 12, 4).move(y=0.95))
    mesh = join(frame, sports_gear.ball_basket("#d9e65a").move(y=0.62))
    point = points.point("tennis", "star", name="trigger_tennis", size=(1.2, 1.4, 1.2), center=(0, 0.7, 0.6),
                         icon_at=(0, 1.6, 0), stamina=GAME_STAMINA)
    return points.thing("obj_ball_cart", mesh, point, around=mesh)


def _pitching_machine():
    """Two wheels that fling the ball from the chute at the front, on a tripod; it faces +Z."""
    legs = [rod((0, 0.55, 0), (np.sin(a) * 0.45, 0, np.cos(a) * 0.45), 0.03, "slate") for a in np.radians((0, 120, 240))]
    body = box((0.5, 0.42, 0.6), "coral", bevel=0.04).move(y=0.55)
    wheels = [cylinder(0.2, 0.08, "charcoal", 12).turn(z=90).move(x, 0.78, 0.2) for x in (-0.12, 0.2)]
    chute = rod((0, 1.0, -0.3), (0, 0.9, 0.35), 0.06, "white", 8)
    hopper = cylinder(0.16, 0.25, "white", 10, top=0.24).move(0, 1.0, -0.3)
    return join(*legs, body, *wheels, chute, hopper)


def _field_fence():
    """Padded panels round the outfield, with a taller wall behind them that only balls meet."""

    def panels(length):
        return [
            box((length, 0.9, 0.12), "butter", bevel=0.03),
            box((length, 0.1, 0.14), "coral").move(y=0.9),
            solid((length, 5, 0.3), layer=BLOCKER),
        ]

    ends = np.radians(np.linspace(-45, 45, 7))
    arc_points = [(FIELD_FENCE * np.sin(a), FIELD_FENCE * np.cos(a)) for a in ends]
    fence = Node("obj_fence_block", active=False)
    return fence.add(*[along(start, end, panels) for start, end in zip(arc_points, arc_points[1:])])


def baseball():
    """Home plate is the origin, and the batter faces +Z, the pitcher."""
    machine_at = (1.6, PITCH)
    machine = Node(
        "obj_pitch_machine",
        _pitching_machine(),
        position=(machine_at[0], 0, machine_at[1]),
        rotation=(0, float(np.degrees(np.arctan2(-machine_at[0], -machine_at[1]))), 0),
        active=False,
        audio_source={"clip": "sfx/sfx_machine", "spatial": True},
    )
    ball = _ball("pf_baseball_ball", 0.06, "white", 1.46, (0, 1, PITCH), "sfx/sfx_tennis1")
    game = Node(
        "baseball",
        ball,
        machine,
        _field_fence(),
        cs_baseball={"fence_block": "obj_fence_block", "pitch_machine": "obj_pitch_machine", "obj_ball": "pf_baseball_ball"},
    )
    rack_mesh = join(
        box((0.9, 0.06, 0.3), "pine").move(y=0.5),
        box((0.9, 0.06, 0.3), "pine").move(y=0.05),
        rod((-0.42, 0, 0), (-0.42, 0.9, 0), 0.025, "pine"),
        rod((0.42, 0, 0), (0.42, 0.9, 0), 0.025, "pine"),
        *[rod((x, 0.08, 0), (x + 0.05, 0.85, 0.05), 0.03, "oak") for x in (-0.25, -0.05, 0.15, 0.3)],
    )
    point = points.point("baseball", "star", name="trigger_baseball", size=(1.4, 1.4, 1.2), center=(0, 0.7, 0.6),
                         icon_at=(0, 1.5, 0), stamina=GAME_STAMINA)
    rack = points.thing("obj_bat_rack", rack_mesh, point, around=rack_mesh)
    return [game, put(rack, 4.2, 2.4, float(np.degrees(np.arctan2(-4.2, -2.4))))]
