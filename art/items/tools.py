"""Tools, sports gear and things on poles, gripped at the origin.

What is swung lies along +Z, as it does in a hanging fist; what is carried upright stands along +Y.
"""

from items.common import CM, bead, gores, heart, item, patch, puff
from kit import (
    Node,
    arc,
    box,
    capsule,
    circle,
    cylinder,
    extrude,
    join,
    lathe,
    rod,
    rounded_rectangle,
    sphere,
    spline,
    star,
    sweep,
)

EFFECTS = "templates/effects/"
TILTED = (0, 0, 35)
SWUNG = (-50, 90, 0)


def nozzle(mouth, rotation, filler, spray):
    """Where water leaves, along +Z, and where it is poured in."""
    return Node(
        "gun",
        Node("shoot", position=[CM * x for x in mouth], rotation=rotation, template=EFFECTS + spray),
        Node("charge", position=[CM * x for x in filler], rotation=rotation, template=EFFECTS + "water_filler"),
    )


@item("water_gun", "pf_wgun", pose=(-90, 80, 0))
def water_gun():
    """The barrel points down, so that it points ahead once the arm is raised."""
    barrel = lathe(
        [
            (0, -6),
            (2.6, -5),
            (2.8, 9),
            (1.8, 11, "yellow"),
            (1.8, 17, "coral"),
            (2.2, 17),
            (2, 19.5),
            (0.6, 19.5, "ink"),
            (0, 19),
        ],
        "aqua",
        10,
    )
    tank = capsule(3, 13, "lime", 8).turn(90).move(0, 11.3, -6)
    guard = sweep([(0, 5, 6.5), (0, 1.8, 6), (0, 1, 1.5)], 0.45, "yellow", 4)
    gun = join(barrel.turn(90).move(y=6.5), tank, box((2.8, 11, 3.8), "coral", 1).move(y=-5).turn(10), guard)
    return gun.turn(90), nozzle((0, -20, 6.5), (90, 0, 0), (0, 0, 14), "water_jet")


@item("watering_can", "pf_wcan", pose=(0, 75, 0))
def watering_can():
    body = lathe(
        [
            (0, -25),
            (8, -25),
            (8.3, -24),
            (8, -20, "cream"),
            (7.8, -17, "teal"),
            (7.3, -10),
            (5, -8.5),
            (4.5, -8.5, "navy"),
            (0, -10),
        ],
        "teal",
        14,
    )
    handle = sweep([(0, y, z) for z, y in arc((7, 11), 0, 180, 8, (0, -11))], 0.8, "teal", 5, up=(1, 0, 0))
    spout = lathe([(1.7, 0), (1, 19, "gold"), (3, 22.5), (0, 23.2)], "teal", 8).turn(48).move(0, -22, 6)
    return body, handle, spout, nozzle((0, -6.5, 23.5), (0, 0, 0), (0, -8, 0), "water_shower")


@item("tennis_racket", "obj_tennis_racket", pose=SWUNG)
def tennis_racket():
    def string(offset, radius, other):
        half = other * (1 - (offset / radius) ** 2) ** 0.5
        return rod((offset, -half, 0), (offset, half, 0), 0.16, "white", 3)

    strings = [string(x, 12, 15.5) for x in range(-9, 10, 3)] + [
        string(y, 15.5, 12).turn(z=90) for y in range(-12, 13, 3)
    ]
    head = join(sweep(circle((12, 15.5), 18), 1, "coral", 5, loop=True), strings).move(y=41)
    throat = sweep([(0, 11), (1.5, 19), (6.5, 28)], 0.8, "coral", 5).mirror()
    return join(head, throat, cylinder(1.5, 18, "navy", 8, bevel=0.3).move(y=-6)).turn(y=90).turn(90)


@item("baseball_bat", "obj_baseball_bat", pose=SWUNG)
def baseball_bat():
    return lathe(
        [
            (0, -10),
            (2.2, -9.5),
            (2.2, -8.5),
            (1.3, -7.5, "navy"),
            (1.4, 12, "birch"),
            (1.9, 28),
            (2.9, 42, "red"),
            (3.05, 45, "birch"),
            (3.3, 62),
            (2.6, 65),
            (0, 66),
        ],
        "birch",
        10,
    ).turn(90)


@item("baseball", "obj_baseball_ball")
def baseball():
    seam = sweep(circle(2.75, 12), 0.17, "red", 3, loop=True).move(z=2.4)
    return sphere(3.7, "white", 12), seam.mirror("z").turn(20, 70)


@item("magic_wand", "pf_magic_wand", pose=SWUNG)
def magic_wand():
    shaft = lathe(
        [(0, -7), (1.2, -6), (0.8, -5, "violet"), (0.8, 6, "gold"), (1.2, 7), (0.6, 8, "white"), (0.5, 25)], "gold", 8
    )
    wing = bead((3.2, 1.2, 0.5), "pink").move(x=3).turn(z=-25).mirror().move(y=23.5)
    head = puff(star(6.5, 3.3), 3, "yellow") + bead((1.3, 1.3, 1.9), "rose")
    return join(shaft, wing, head.move(y=29)).turn(y=90).turn(90), Node("vfx_wand", position=(0, 0, 0.29))


def bamboo(bottom, top, radius):
    joints = [
        point
        for y in range(bottom + 12, top, 24)
        for point in ((radius, y - 1, "oak"), (radius * 1.2, y), (radius, y + 1, "birch"))
    ]
    return lathe([(0, bottom), (radius, bottom), *joints, (radius, top), (0, top)], "birch", 6, smooth=70)


@item("broom", "pf_broom", pose=TILTED)
def broom():
    twigs = [
        rod((0, -50, 0), (0, -95 + i % 3 * 2, 6 + i % 2 * 6), (2.6, 1.2), ("oak", "caramel", "sand")[i % 3], 4).turn(
            y=i * 26
        )
        for i in range(14)
    ]
    binding = cylinder(3.6, 2, "red", 8).move(y=-56) + cylinder(5, 2, "red", 8).move(y=-63)
    return bamboo(-52, 40, 1.4), join(twigs, binding).scale(1.25, 1, 0.75), Node("ps_dust", position=(0, -0.92, 0), template=EFFECTS + "ps_dust")


@item("staff", "obj_staff", pose=TILTED)
def staff():
    rings = sweep(circle(2.6, 8), 0.4, "gold", 3, loop=True).turn(y=50).move(5.5, 48).mirror()
    return (
        rod((0, -95, 0), (0, 46, 0), 1.3, "walnut"),
        sweep(circle((6.5, 8), 12, (0, 54)), 0.8, "gold", 4, loop=True),
        rings,
        cylinder(1.8, 7, "red", 6).move(y=39),
        bead(1.6, "gold").move(y=63.5),
    )


def canopy(profile, colours, count):
    top = gores(profile, colours, count, 1)
    return top + top.inside_out().move(y=-0.3)


@item("umbrella", "obj_umbrella", pose=(0, 0, 20))
def umbrella():
    hook = sweep([(0, 7), *arc(3.5, 0, -180, 5, (-3.5, -6))], 1.1, "oak", 5)
    return (
        canopy([(50, 62), (42, 73), (24, 83), (0, 87)], ("yellow", "white"), 10),
        rod((0, 0, 0), (0, 93, 0), 0.55, "steel", 5),
        hook,
    )


@item("paper_parasol", "obj_wagasa", pose=(15, 0, 20))
def paper_parasol():
    paper = lathe([(52, 68), (36, 73.5, "cream"), (26, 77, "red"), (0, 86)], "red", 20)
    ribs = rod((0, 86.1, 0), (0, 68, 53), 0.3, "berry", 3) + rod((0, 64, 0), (0, 76, 26), 0.25, "birch", 3)
    return (
        paper,
        paper.inside_out().move(y=-0.3),
        ribs.around(10),
        bamboo(-10, 84, 0.9),
        cylinder(3, 5, "ink", 8, top=2).move(y=84.5),
    )


@item("sign", "obj_sign")
def sign():
    cup = patch(arc((9, 13), 180, 360, 8), "walnut") + sweep(arc(3.5, 70, 270, 5, (-8.5, -5)), 0.9, "walnut", 3)
    face = patch(rounded_rectangle(41, 31, 4), "cream") + join(cup, patch(heart(9), "coral").move(y=7)).move(0, 1, 0.1)
    panel = extrude(rounded_rectangle(46, 36, 6), 2.4, "coral", bevel=0.5) + face.move(z=1.25).around(2)
    return rod((0, -14, 0), (0, 58, 0), 1.1, "birch"), panel.move(y=72)


ROUND_BALLOON = lathe(
    [(0, -18), (1.6, -18), (0.7, -16), (8, -10), (13, -1), (13.4, 5), (10.5, 12), (5.5, 15.5), (0, 16.5)],
    "red",
    12,
    smooth=80,
)


@item("balloon", "pf_balloon", ROUND_BALLOON + bead((2, 3.2, 0.8), "blush").turn(-25).move(0, 8, 11.9).turn(y=30))
@item("star_balloon", "pf_balloon1", puff(spline(star(21, 12), 2, closed=True), 13, "yellow").move(y=-5))
def balloon(shape):
    """The string's lower end follows the bone that is put into the hand."""
    string = rod((0, -16, 0), (0, -45, 0), 0.25, "white", 3).bind(
        lambda x, y, z: {"Bone.Hand" if y < -30 else "Bone": 1}
    )
    return shape.bind("Bone"), string, Node("Bone"), Node("Bone.Hand", position=(0, -0.45, 0))


@item("thread_ball", "obj_ball2")
def thread_ball():
    thread = sweep(circle(10, 16), 0.45, "gold", 3, loop=True)
    return (
        gores(arc(10, -90, 90, 8), ("berry", "cream", "teal", "cream"), 8),
        thread.turn(90),
        [thread.turn(y=45 * i) for i in range(4)],
    )
