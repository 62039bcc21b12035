"""What the clubs have left lying about the playing fields."""

from kit import box, cone, cylinder, extrude, join, rod, sphere
from kit.level import FURNITURE, along, put, solid, with_solid
from props import household, nature, seats, signs, street
from props.signs import Words
from props.surfaces import GLOW

CLUB_COLOURS = ("coral", "butter", "teal", "white", "denim")


def hurdle():
    legs = (box((0.04, 0.76, 0.04), "silver") + box((0.04, 0.04, 0.6), "silver").move(z=-0.28)).move(0.5).mirror()
    stripes = (box((0.22, 0.09, 0.03), ("white", "coral")[i % 2]).move(0.22 * i - 0.44, 0.72) for i in range(5))
    return with_solid(join(legs, stripes), layer=FURNITURE)


def marker_cone(colour):
    return cone(0.11, 0.32, colour, 7) + box((0.27, 0.025, 0.27), colour)


def flagpole(colour):
    pennant = extrude([(0, 0), (1.1, 0.3), (0, 0.62)], 0.015, colour).move(0.04, 3.3)
    return [cylinder(0.04, 4, "white", 6), sphere(0.07, "gold", 6).move(y=4), pennant, solid((0.15, 3, 0.15), layer=FURNITURE)]


def floodlight():
    lamps = box((0.42, 0.34, 0.05), "#fff6d8").material(GLOW).move(-0.5, 0.08, 0.1).repeat(3, (0.5, 0, 0))
    head = (box((1.6, 0.5, 0.18), "slate") + lamps).turn(x=25).move(y=6.8)
    return [cylinder(0.11, 7, "silver", 6, top=0.06), head, solid((0.25, 3, 0.25), layer=FURNITURE)]


def umpires_chair():
    legs = rod((0.42, 0, 0.45), (0.25, 1.6, 0.22), 0.03, "white", 4).mirror("xz")
    rungs = (box((0.76 - 0.08 * i, 0.04, 0.1), "white").move(0, 0.38 * (i + 1), 0.4 - 0.055 * i) for i in range(3))
    seat = box((0.6, 0.06, 0.55), "pine").move(y=1.6) + box((0.6, 0.45, 0.05), "pine").move(0, 1.7, -0.26)
    return with_solid(join(legs, rungs, seat), layer=FURNITURE)


def ball_basket(colour):
    balls = sphere(0.05, colour, 6).move(0.1, 0.31).around(6) + sphere(0.05, colour, 6).move(y=0.35)
    return household.basket(0.2, 0.3) + balls


def dugout(team, colour):
    """A bench under a roof, facing +Z."""
    wall = box((4, 2.3, 0.08), "white").move(z=-0.7) + box((0.08, 2.3, 1.2), "white").move(2, 0, -0.1).mirror()
    return [
        wall,
        box((4.4, 0.08, 1.8), colour).turn(x=-6).move(y=2.34),
        signs.sign(team, 1.5, 0.4, colour, "white").move(0, 1.7, -0.65),
        solid((4, 2.3, 0.15), (0, 0, -0.7), layer=FURNITURE),
        [solid((0.15, 2.3, 1.2), (x, 0, -0.1), layer=FURNITURE) for x in (-2, 2)],
        put(seats.bench("white", colour), 0, 0.1),
        ball_basket("white").move(1.5, 0, -0.2),
    ]


def _beside_the_track():
    return [
        [put(flagpole(CLUB_COLOURS[i % 5]), x, 29.2, 20) for i, x in enumerate((-26, -21, -16, -11, 8, 12, 22, 27, 32, 37))],
        [put(hurdle(), x, 27.8, 90) for x in (-40, -32, -24, -16)],
        [put(marker_cone(CLUB_COLOURS[i % 2]), 7 + 1.5 * i, 28.5) for i in range(8)],
        [put(nature.blossom(i), x, z) for i, (x, z) in enumerate(((-25, 21.2), (25.5, 21.2), (9.5, 47), (14, 61)))],
        [along((x, 29.4), (x + 3.5, 29.4), nature.flower_row) for x in (-5, 1.4)],
    ]


def _round_the_pavilion():
    return [
        put(street.flower_bed(2.2, 0.8), -2.6, 41.6),
        put(street.parasol("butter"), 4.6, 43.2),
        put(street.potted_tree(), 3.3, 43.9),
        [put(street.parked_bicycle(colour), -4.2, z, 80) for colour, z in (("coral", 45), ("teal", 46))],
        [put(nature.firm(nature.bush(i, flowers)), x, z) for i, (x, z, flowers) in enumerate(((-4, 48.4, "white"), (4, 47.6, "rose"), (-3.4, 36, "white")))],
        put(street.signpost((Words("Tennis", ja="テニス", ar="التنس"), 20), (Words("Baseball", ja="野球", ar="البيسبول"), 150)), 1.5, 30.6),
    ]


def sports_gear():
    return [
        _beside_the_track(),
        _round_the_pavilion(),
        put(umpires_chair(), -22.9, 49.2, 90),
        put(ball_basket("lime"), -10, 36.5),
        [put(floodlight(), x, z, yaw) for x, z, yaw in ((-25.2, 40, 70), (-25.2, 56, 110), (40.5, 40, -70), (18, 64.5, 160))],
        put(dugout(Words("Talvik", ja="タルヴィク", ar="تالفيك"), "teal"), 30.4, 64.2, 180),
        put(dugout(Words("Guests", ja="ビジター", ar="الضيوف"), "coral"), 40.2, 52, -90),
    ]
