"""The music room's duet piano: one long keyboard and two piano chairs, so that two can play it side by side.

The player on "obj_chair_piano" (on the right) plays the right hand; on "obj_chair_piano1" the left hand, and
whoever sits on the other chair plays the other. Both chairs seat a body as at a desk, and offer the song book and
free practice. Seats face +Z, towards the keys; the piano's back is at z = 0.75. The grand piano has the same two chairs.
"""

from kit import Node, box, cylinder, join
from kit.level import FURNITURE, put, solid
from props import household, points, seats

PIANO_STAMINA = 2  # a song
CHAIR_APART = 0.45  # m from the middle to each chair
KEYS_FRONT, KEYS_TOP = 0.16, 0.74  # m: where the keys begin, as a desk does, and their height


def _keys():
    """Five octaves of white keys with their black ones, reaching back from the front edge at z = 0."""
    whites = box((1.62, 0.03, 0.18), "white").move(0, 0, 0.09)
    sharps = (
        box((0.018, 0.02, 0.1), "ink").move(-0.77 + (octave * 7 + key) * 0.0463 + 0.023, 0.03, 0.13)
        for octave in range(5)
        for key in (0, 1, 3, 4, 5)
    )
    return join(whites, sharps)


def _case():
    wood, trim = "walnut", "oak"
    return join(
        box((1.82, 0.62, 0.38), wood, bevel=0.02).move(0, KEYS_TOP, 0.53),  # behind and above the keys
        box((1.82, 0.05, 0.24), wood, bevel=0.01).move(0, KEYS_TOP - 0.05, KEYS_FRONT + 0.12),  # under the keys
        box((1.7, KEYS_TOP - 0.05, 0.16), wood).move(0, 0, 0.59),  # the lower panel, behind the knees
        box((0.07, KEYS_TOP + 0.05, 0.6), wood, bevel=0.015).move(0.88, 0, 0.45).mirror(),  # the cheeks
        box((1.84, 0.03, 0.42), trim).move(0, KEYS_TOP + 0.62, 0.53),  # the lid
        cylinder(0.03, 0.05, "gold", 6).move(0.6, 0, 0.5).mirror(),
    )


def _music_rest():
    sheet = box((0.3, 0.22, 0.008), "white").move(0, 0.02, 0.012)
    return join(box((0.9, 0.26, 0.015), "oak"), sheet.move(-0.2), sheet.move(0.2)).turn(x=-12)


def _chair(name, x, entered_from, cushion):
    song = points.seat_menu("piano", PIANO_STAMINA, (-0.25, 1.35, 0.55), "music")
    practice = points.seat_menu("pianotest", 0, (0.25, 1.35, 0.55), "hand")
    song.name, practice.name = "menu_song", "menu_practice"
    # Each bubble answers a tap on its own box, so seen aslant two boxes must not overlap on the screen.
    for bubble in (song, practice):
        bubble.extras["box_collider"]["size"] = (0.28, 0.28, 0.28)
    menu = Node(
        "trigger_menu",
        song,
        practice,
        active=False,  # shown while the player sits here, as a single bubble hides itself
    )
    # She joins the player by way of the other chair's approach, on its far side.
    other_side = -1 if x > 0 else 1
    partner = Node("trigger_cspot", position=(other_side * (2 * CHAIR_APART + 0.8), 0, 0.1))
    seat = seats.desk_seat(entered_from).add(menu, partner)
    return Node(name, put(seats.chair_shape("walnut", cushion), 0, 0.2 - seats.HIPS_BACK), seat, position=(x, 0, 0))


def duet_piano():
    return [
        _case(),
        _keys().move(0, KEYS_TOP, KEYS_FRONT),
        _music_rest().move(0, KEYS_TOP + 0.1, 0.36),
        household.vase("white", "pink").move(0.62, KEYS_TOP + 0.65, 0.55),
        household.book_pile(2).move(-0.6, KEYS_TOP + 0.65, 0.55),
        solid((1.82, KEYS_TOP + 0.62, 0.22), (0, 0, 0.62), layer=FURNITURE),
        solid((0.07, KEYS_TOP, 0.6), (0.88, 0, 0.45), layer=FURNITURE),
        solid((0.07, KEYS_TOP, 0.6), (-0.88, 0, 0.45), layer=FURNITURE),
        chairs(),
    ]


def chairs():
    """The two chairs of a duet, KEYS_FRONT in front of a keyboard that they face along +Z."""
    return [
        _chair("obj_chair_piano", CHAIR_APART, "trigger_deskr", "coral"),
        _chair("obj_chair_piano1", -CHAIR_APART, "trigger_desk", "teal"),
    ]
