"""The animals that can be carried, and their small cousins from the capsule machine. All stand on the origin."""

from items.common import bead, eyes, item, items, speck
from kit import Node, arc, cone, cylinder, darker, extrude, join, lighter, rod, sphere, spline, sweep


EYES_AT = (0, 5.4, 1.85)  # cm, of a sitting animal's face


def sitting(coat, belly, ear, muzzle="ink", with_eyes=True):
    """A round animal, 7 cm to the top of its head. `ear` is the right one, standing on the origin. Without eyes, the
    animal wears them as faces of its own that blink (`faces`)."""
    body = sphere((2.1, 2.3, 1.9), coat, 8).move(y=2.1) + bead((1.4, 1.6, 0.9), belly).move(0, 2, 1.2)
    paws = bead((0.7, 0.5, 1), coat).move(1.3, 0.45, 1.3) + bead((0.5, 0.8, 0.55), coat).move(1.3, 2.7, 1.5)
    face = join(
        eyes(2.1, 0.36).move(0, 0.2, 1.85) if with_eyes else [],
        bead((0.9, 0.65, 0.6), belly).move(0, -0.55, 1.75),
        speck(0.28, muzzle).move(0, -0.3, 2.3),
    )
    head = sphere((2.4, 2, 2.1), coat, 10) + face + ear.turn(z=-18).move(1.3, 1.4).mirror()
    return body + paws.mirror() + head.move(y=5.2)


def pointed_ear(coat, height):
    return cone(0.95, height, coat, 5).scale(z=0.6) + cone(0.55, height * 0.7, "pink", 4).scale(z=0.4).move(
        0, 0.1, 0.35
    )


def round_ear(coat, height):
    return (bead((0.8, height, 0.45), coat) + bead((0.45, height * 0.7, 0.25), "pink").move(z=0.28)).move(
        y=height * 0.6
    )


def tail(coat, tip, radii):
    return sweep(spline([(0, 0.8, -1.4), (1.8, 1, -2.4), (3, 2.6, -1.8), (3, 4.4, -1.4)], 2), radii, sides=6).gradient(
        coat, coat, coat, tip
    )


WHISKERS = join(rod((1.3, 4.7, 1.8), (3, y, 1.7), 0.06, "white", 3) for y in (4.3, 5)).mirror()
FIGURES = {
    "cat_figure": (
        sitting("grey", "white", pointed_ear("slate", 1.8), "pink") + tail("grey", "white", 0.45) + WHISKERS,
    ),
    "rabbit_figure": (sitting("white", "blush", round_ear("white", 2.1), "rose") + bead(0.8, "white").move(0, 1, -2),),
    "bear_figure": (sitting("walnut", "birch", round_ear("walnut", 0.8)),),
    "fox_figure": (
        sitting("orange", "white", pointed_ear("orange", 2.5)) + tail("orange", "white", (0.5, 1.2, 1.2, 0.2)),
    ),
    "frog_figure": (
        join(
            sphere((2.8, 2.4, 2.4), "grass").move(y=2.2),
            bead((1.9, 1.3, 1), "butter").move(0, 1.5, 1.5),
            (bead(1, "grass").move(1.3, 4.4, 0.7) + bead((1, 0.6, 1.4), "leaf").move(2.3, 0.5, 0.9)).mirror(),
            eyes(2.6, 0.45).move(0, 4.5, 1.55),
            sweep(arc((1.2, 0.5), 200, 340, 4, (0, 3.5)), 0.1, "pine", 3).move(z=2.2),
        ),
    ),
    "penguin_figure": (
        join(
            sphere((2.4, 3.3, 2.2), "denim").move(y=3.2),
            sphere((1.8, 2.5, 1.4), "white", 8).move(0, 3.1, 1),
            (
                bead((0.4, 1.6, 0.9), "navy").turn(z=25).move(2.5, 2.8)
                + bead((0.8, 0.3, 1.1), "orange").move(1, 0.3, 1.4)
            ).mirror(),
            eyes(1.5, 0.28).move(0, 4.5, 2.05),
            cone(0.45, 0.9, "orange", 5).turn(90).move(0, 3.9, 2.2),
        ),
    ),
}


@items("obj_figure", FIGURES)
def figure(animal):
    return cylinder(3.4, 0.6, "mint", bevel=0.2), animal.move(y=0.6)


def faces(size, apart=2.1, radius=0.36):
    """Open eyes, shut ones and a happy face, each a node that the game shows alone; in metres at `size` cm a unit."""
    def arcs(start, end):
        lid = sweep(arc((radius * 1.1, radius * 0.9), start, end, 5), 0.09, "ink", 3)
        return lid.move(x=-apart / 2).repeat(2, (apart, 0, 0))

    made = {"eyes_open": eyes(apart, radius), "eyes_shut": arcs(200, 340), "eyes_happy": arcs(20, 160).move(y=-0.2)}
    return [Node(name, face.move(*EYES_AT).scale(size / 100).move(z=0.0015), active=name == "eyes_open") for name, face in made.items()]


# A worn animal is tapped through this shape, which nothing else meets.
def tap_shape(radius, height):
    return {"center": [0, height, 0], "radius": radius, "is_trigger": True, "query_only": True}


TAIL_BONES = ("bone_tail", "bone_tail.001", "bone_tail.002")
SQUIRREL_SIZE = 2


@items("pf_sq", {"squirrel": ("#c9713f",), "grey_squirrel": ("grey",)}, pose=(0, 25, 0), sphere_collider=tap_shape(0.09, 0.09))
def squirrel(coat):
    acorn = bead((0.7, 0.85, 0.7), "oak") + bead((0.8, 0.45, 0.8), "bark").move(y=0.5)
    body = sitting(coat, "cream", pointed_ear(coat, 2.2), with_eyes=False) + acorn.move(0, 2.8, 2.1)
    brush = sweep(
        spline([(0, 0.9, -1.4), (0, 2.2, -3.4), (0, 5.5, -3.6), (0, 7.6, -4.6), (0, 6.8, -6.4)], 2),
        (0.6, 1.5, 2, 1.7, 0.4),
        sides=7,
        up=(1, 0, 0),
        smooth=180,
    ).gradient(darker(coat, 0.1), lighter(coat))
    brush = brush.bind(lambda x, y, z: {TAIL_BONES[min(2, max(0, int(y / 2.8)))]: 1})
    tip = Node(TAIL_BONES[2], position=(0, 0.055, -0.005))
    bones = Node(TAIL_BONES[0], Node(TAIL_BONES[1], tip, position=(0, 0.04, -0.04)), position=(0, 0.018, -0.028))
    return (body.bind("bone_sq") + brush).scale(SQUIRREL_SIZE), Node("rig_sq", Node("bone_sq", bones, *faces(SQUIRREL_SIZE)))


BAT_SIZE = 1.6
WING_ROOT = (1.4, 3.8)  # cm from the middle, where each wing meets the body


@item("bat", "pf_bat", sphere_collider=tap_shape(0.08, 0.07))
def bat():
    wing = extrude(
        [(1.4, 3.8), (4.5, 6.2), (7.6, 3.6), (6, 3.4), (5.4, 1.8), (3.9, 2.6), (2.9, 1.2), (1.4, 1.8)], 0.25, "plum"
    )
    arm = sweep([(1.4, 3.8), (4.5, 6.2), (7.6, 3.6)], 0.22, "charcoal", 4)
    wings = (wing + arm).turn(y=12).mirror()
    body = sitting("#7d6f96", "lavender", pointed_ear("#7d6f96", 2.8).scale(x=1.4), "rose", with_eyes=False)

    def side(x, y, z):
        return {"bone_bat": 1} if abs(x) < WING_ROOT[0] * 0.9 else {"bone_wing.L" if x < 0 else "bone_wing.R": 1}

    at = [value * BAT_SIZE / 100 for value in WING_ROOT]
    rig = Node("rig_bat", Node("bone_bat", Node("bone_wing.R", position=(at[0], at[1], 0)),
                               Node("bone_wing.L", position=(-at[0], at[1], 0)), *faces(BAT_SIZE)))
    return (body.bind("bone_bat") + wings.bind(side)).scale(BAT_SIZE), rig
