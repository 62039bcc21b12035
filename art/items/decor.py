"""Plants, the floor lamp, and what hangs on the wall with its origin on the wall's face."""

from math import atan2, cos, degrees, radians, sin

from items.common import GLOW, bar, bead, leaf, patch
from items.joinery import flower_pot
from kit import Node, box, cylinder, join, lathe, model, quad, rod, sphere, spline, sweep
from kit.level import FURNITURE
from props.nature import DEEP_GREENS, GREENS, crown


def standing(name, *parts, height=1.2, **components):
    return Node(name, *parts, layer=FURNITURE, **components).capsule_collider(0.24, height)


def fruiting(fruit, unripe, ripe, spots):
    """A plant's three places for fruit, on the side that faces the room, and how its fruit looks."""
    places = [Node(f"spawn{i}", position=place) for i, place in enumerate(spots)]
    rules = {"pf_fruit": f"templates/garden/pf_fruit_{fruit}", "color1": unripe, "color2": ripe}
    rules |= {f"spawn{i}": f"spawn{i}" for i in range(len(spots))}
    # The leaves rustle when a fruit is picked.
    return places, {"cs_fruit_spawn": rules, "audio_source": {"clip": "sfx/sfx_rustle", "spatial": True}}


def blossoms(colour, places):
    """Five petals round a yellow eye, each flower turned out from the stem."""
    petal = sphere((0.009, 0.003, 0.014), colour, 5).move(z=0.011)
    flower = join(petal.around(5), sphere(0.006, "butter", 4))
    return [flower.turn(x=70, y=degrees(atan2(x, z))).move(x, y, z) for x, y, z in places]


@model("items/tomato_plant")
def tomato_plant():
    stem = sweep(
        spline([(0, 0.25, 0), (0.04, 0.55, 0.02), (-0.03, 0.85, 0.02), (0.02, 1.12, 0)], 2), (0.014, 0.007), "leaf", 4
    )
    sprig = join(
        leaf(0.16, 0.09).move(z=0.1),
        leaf(0.13, 0.07).turn(y=55).move(z=0.08).mirror(),
        rod((0, 0, 0), (0, 0, 0.11), 0.005, "leaf", 3),
    )
    spots, growing = fruiting(
        "tomato", "#93c95a", "#e8432e", ((0.1, 0.52, 0.12), (-0.11, 0.7, 0.11), (0.07, 0.88, 0.11))
    )
    return standing(
        "obj_plant",
        flower_pot(0.21, 0.3),
        stem,
        rod((0, 0.25, -0.03), (0, 1.25, -0.03), 0.01, "birch", 4),
        [sprig.scale(1.25 - i * 0.04).turn(-20, i * 137).move(y=0.4 + i * 0.055) for i in range(14)],
        blossoms("yellow", ((0.12, 1.02, 0.06), (-0.08, 1.12, 0.08), (0.02, 0.6, -0.12))),
        spots,
        **growing,
    )


@model("items/mandarin_tree", "denim", DEEP_GREENS, ("mandarin", "#a2c85a", "#f5901e"), "white")
@model("items/apple_tree", "cream", GREENS, ("apple", "#b9d65e", "#d8363a"), "pink")
def fruit_tree(pot, greens, fruit, blossom):
    # Clumps of leaf sprays, so that the crown has a ragged edge and light between its clumps, as a little tree has;
    # the sprays are small beside a garden tree's, as its leaves are.
    clumps = [(0.17 * sin(radians(72 * i)), 1.08 + 0.06 * (i % 2), 0.17 * cos(radians(72 * i)), 0.2) for i in range(5)]
    leaves = crown([*clumps, (0, 1.3, 0, 0.23)], greens, cards=12, card_size=0.2, seed=4)
    flowers = [(0.3 * sin(radians(137 * i)), 1.02 + 0.04 * i, 0.3 * cos(radians(137 * i))) for i in range(2, 9)]
    # The fruit hangs at the crown's front, clear of the sprays, where a hand reaches it; none lower than its short stalk
    # reaches from the crown's lowest sprays, or it would hang in the air below them.
    spots, growing = fruiting(*fruit, ((0.14, 1.01, 0.31), (-0.24, 1.06, 0.32), (0.06, 1.22, 0.36)))
    return standing(
        "obj_plant",
        flower_pot(0.24, 0.36, pot),
        sweep([(0, 0.3, 0), (0.025, 0.65, 0), (0, 1, 0)], (0.035, 0.022), "bark"),
        leaves,
        blossoms(blossom, flowers),
        spots,
        **growing,
    )


@model("items/house_plant")
def house_plant():
    leaves = [
        leaf(0.38 - i * 0.008, 0.2, "pine" if i % 3 else "leaf")
        .move(z=0.03)
        .turn(-20 - i * 2.4, i * 137)
        .move(y=0.5 + i * 0.048)
        for i in range(18)
    ]
    return standing(
        "obj_plant", flower_pot(0.2, 0.36, "white"), rod((0, 0.3, 0), (0, 1.36, 0), (0.018, 0.008), "moss"), leaves
    )


@model("items/floor_lamp")
def floor_lamp():
    shade = lathe([(0.27, 1.25), (0.26, 1.28, "butter"), (0.17, 1.58)], "coral", 16).both_sides()
    return standing(
        "obj_lamp",
        rod((0, 0, 0.25), (0, 1.25, 0.02), (0.013, 0.018), "oak").around(3).grounded(),
        cylinder(0.045, 0.1, "gold", 8).move(y=1.17),
        (shade + sphere(0.05, "white", 6).move(y=1.38)).material(GLOW),
        height=1.5,
    )


def frame(width, height, wood, backing):
    rails = box((width + 0.04, 0.04, 0.04), wood, 0.01).move(y=height / 2 - 0.02).mirror("y")
    stiles = box((0.04, height, 0.038), wood, 0.01).move(width / 2, -height / 2).mirror()
    return (rails + stiles).move(z=0.02) + bar(width, height, backing).move(z=0.015)


@model("items/lemon_picture", "lemons", 0.44, 0.55, "white", ao=0.4)
@model("items/hill_picture", "hills", 0.75, 0.5, "oak", ao=0.4)
def framed_print(name, width, height, wood):
    return frame(width + 0.13, height + 0.13, wood, "white"), quad(width, height, "items/prints/" + name).move(z=0.018)


@model("items/pinboard", ao=0.4)
def pinboard():
    def note(x, y, width, height, colour, tilt):
        lines = bar(width * 0.7, 0.006, "slate").move(0, height * 0.15, 0.002).repeat(3, (0, -height * 0.18, 0))
        return (
            join(bar(width, height, colour), lines, bead(0.011, "red").move(0, height * 0.4, 0.006))
            .turn(z=tilt)
            .move(x, y, 0.019)
        )

    return (
        frame(0.82, 0.58, "birch", "caramel"),
        note(0.24, 0.06, 0.2, 0.28, "white", 3),
        note(0.02, 0.14, 0.12, 0.12, "butter", -8),
        note(-0.25, -0.15, 0.13, 0.13, "mint", 7),
        note(-0.02, -0.12, 0.2, 0.1, "blush", 5),
        quad(0.2, 0.135, "items/prints/hills").turn(z=-6).move(-0.22, 0.11, 0.019),
    )


@model("items/bunting", ao=0)
def bunting():
    def garland(height, colours):
        xs = [0.135 * (i - 3) for i in range(7)]
        flags = [
            patch([(-0.06, 0), (0.06, 0), (0, -0.15)], colours[i % len(colours)])
            .both_sides()
            .turn(z=x * 55)
            .move(x, x * x / 2)
            for i, x in enumerate(xs)
        ]
        return join(flags, sweep([(x, x * x / 2) for x in (-0.49, *xs, 0.49)], 0.005, "linen", 3)).move(
            0, height, 0.015
        )

    return garland(0.4, ("coral", "butter", "teal", "white")), garland(0.17, ("sky", "rose", "white", "yellow"))
