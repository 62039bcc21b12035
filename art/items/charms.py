"""Charms, fortunes, capsules, and what is worn on the face."""

from items.common import GLASS, bar, bead, heart, item, items, patch
from kit import arc, box, circle, darker, extrude, join, lathe, mix, rounded_rectangle, star, sweep


def emblems(colour):
    """A sign for each kind of luck, about 2 cm across."""
    return {
        "friendship": sweep(circle(0.6, 8, (0.42, 0)), 0.13, colour, 3, loop=True).mirror(),
        "wealth": sweep(circle(0.65, 8), 0.35, colour, 4, loop=True).scale(z=0.3),
        "kitchen": patch(arc(1.1, 180, 360, 6), colour) + bar(0.2, 0.7, colour).move(-0.5, 0.6).repeat(3, (0.5, 0, 0)),
        "victory": patch(star(1.2, 0.55), colour),
        "study": patch([(0.08, -0.8), (1.1, -0.5), (1.1, 0.8), (0.08, 0.5)], colour).mirror(),
    }


LUCK_COLOURS = {"friendship": "rose", "wealth": "gold", "kitchen": "orange", "victory": "blue", "study": "leaf"}
CHARMS = {f"{luck}_{kind}": (luck, kind == "charm") for luck in LUCK_COLOURS for kind in ("charm", "jinx")}
FORTUNES = {f"{luck}_{kind}": (luck, kind == "fortune") for luck in LUCK_COLOURS for kind in ("fortune", "misfortune")}


@items("obj_omamori", CHARMS)
def charm(luck, is_good):
    """Hangs from the origin."""
    cloth = LUCK_COLOURS[luck] if is_good else mix(LUCK_COLOURS[luck], "ink", 0.7)
    cord = "white" if is_good else "violet"
    pouch = extrude([(-2.2, -8), (2.2, -8), (2.2, -3), (1.1, -1.8), (-1.1, -1.8), (-2.2, -3)], 1, cloth, bevel=0.3)
    panel = bar(2.9, 3.3, "cream" if is_good else "grey") + emblems(darker(cloth))[luck].move(z=0.06)
    bow = sweep(circle((0.7, 0.4), 6, (0.7, 0)), 0.14, cord, 3, loop=True).mirror() + bead(0.3, cord)
    return (
        pouch,
        panel.move(0, -5.6, 0.53).around(2),
        bow.move(0, -2.8, 0.6),
        sweep(circle((0.5, 1.1), 6, (0, -1)), 0.13, cord, 3, loop=True),
    )


@items("obj_fortune", FORTUNES)
def fortune(luck, is_good):
    paper, ink = ("white", "red") if is_good else ("slate", "ink")
    arrow = patch([(-1, -0.6), (1, -0.6), (0, 0.9)], ink).turn(z=0 if is_good else 180)
    print_ = join(
        patch(circle(1.9, 12), LUCK_COLOURS[luck]).move(y=2.3),
        emblems("white")[luck].scale(1.2).move(0, 2.3, 0.05),
        arrow.move(y=-0.9),
        bar(0.25, 2.2, ink).move(-1.2, -3.3).repeat(3, (1.2, 0, 0)),
        bar(5.4, 0.4, ink).move(y=4.8).mirror("y"),
    )
    return box((5.4, 10.4, 0.1), paper).move(y=-5.2), print_.move(z=0.08)


@items(
    "obj_capsule",
    {
        "fortune_capsule": ("red", circle(1, 10)),
        "animal_capsule": ("grass", heart(2.2)),
        "toy_capsule": ("blue", star(1.3, 0.6)),
    },
    pose=(0, 0, 20),
)
def prize_capsule(colour, sticker):
    shell = lathe([*arc(3.5, -90, 0, 4), (3.7, 0), (3.7, 0.5, "ice"), *arc(3.5, 8, 90, 4)], colour, 14)
    return shell, extrude(sticker, 0.5, "gold").move(z=3.35).turn(-35)


# The face is measured from the point on the head bone where accessories hang.
EYE_HEIGHT, EYE_APART, FACE_FRONT = -2.6, 3.7, 8.6  # cm


def spectacles(outline, frame, lens):
    rim = sweep(outline, 0.2, frame, 4, loop=True) + patch(outline, lens).both_sides().material(GLASS)
    arm = sweep([(6.3, 0.6, -0.5), (8, 0.6, -2.5), (8.4, 0.4, -10), (8.1, -1.2, -12)], 0.2, frame, 4)
    bridge = sweep(arc((1.1, 0.5), 0, 180, 3, (0, 0.3)), 0.18, frame, 4)
    return (bridge + (arm + rim.turn(y=10).move(x=EYE_APART)).mirror()).move(0, EYE_HEIGHT, FACE_FRONT)


@item("round_glasses")
def round_glasses():
    return spectacles(circle(2.7, 12), "caramel", "#dceff530")


@item("sunglasses")
def sunglasses():
    return spectacles(rounded_rectangle(5.6, 4.2, 1.6, 2), "coral", "#2e2c3ae0")


@item("vr_visor")
def vr_visor():
    visor = box((16, 7.5, 7), "white", 1.8, 2).move(0, -3.7, 0) + box((13.5, 4.4, 1), "navy", 0.5).move(0, -2.2, 3.2)
    strap = lathe(
        [(10.2, -1.3), (10.8, -1.3), (10.8, 1.3), (10.2, 1.3), (10.2, -1.3)], "slate", 12, start=40, end=320
    ).scale(z=1.1)
    return (visor + bar(10, 0.6, "aqua").move(z=3.75)).move(0, EYE_HEIGHT, FACE_FRONT), strap.move(
        0, EYE_HEIGHT + 1, -1.5
    )
