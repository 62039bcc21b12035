"""A face of her own for each woman: a shape that the body wears as one morph, and the pictures that go with it.

Everyone shares one head, so that hair, hats and kisses fit them all. A face lengthens or widens it below the eyes,
shapes the jaw, the chin, the cheekbones, the nose and the mouth, and moves, sizes, slants and bends the eyes with their
lids in a way that leaves the lids' own morphs true on every face; a face may also open her eyes in a line of her own.
Her brows, irises, make-up, freckles and marks are pictures (the creation screen's buttons draw its own faces' outlines
too). The order of `FACES` gives each its morph, after the body's own.
"""

from collections import namedtuple

import numpy as np

from cast.head import Eye
from cast.surface import ramp

FIRST_MORPH = 18  # the body's own morphs come first

# Heights on the full-sized head, in metres.
EYE_LINE, MOUTH_LINE, CHIN_LINE = 1.465, 1.405, 1.363
JAW_SIDE, MOUTH_SIDE = 0.05, 0.016  # m from the middle to the angle of the jaw, and to a corner of the mouth
EYE_CENTRE, EYE_HALF_WIDTH = 0.0373, 0.0186  # m from the middle to the centre of an eye, and from there to a corner

# Shape, in millimetres unless said: how far the chin drops below the mouth, and the nose and mouth below the eyes; how
# much wider the cheeks and jaw are, how far the jaw comes in at its angle and the chin at its sides (a pointed chin),
# how far the chin comes forward, and how far the underside of the jaw rises towards the neck, which shows more of it;
# how far the cheekbones stand out; how far the eyes rise and move apart, their size (a share, less than 0 for
# smaller), and how far their outer corners rise; how far the bridge of the nose stands out; how far each corner of the
# mouth moves out; and how much the neck thickens.
# Pictures: the brows' heights above the eye line (inner, middle, outer) and thickness in mm, and their colour; the
# lids' shade and its strength; the lips' colour and strength; the cheeks' colour and strength; freckles; and a mark,
# at (x, y) mm from the eye line on her right, or None.
# Her eyes: how far the outer corner bends up (down if less than 0) beyond the slant; her own open eye, as the shape of
# eye that her record names and the lids' line (an `Eye` of the head's) that she has in its place, or None; the iris's
# size as a share of the plain one, the pupil's as a share of the iris, the width of its dark rim, and how light it is
# (a share of the plain, for the colour to tint).
# Her skin, on face, neck, arms and legs alike, or None for the body's own; and the size of the shade at the tip of her
# nose, a share of the plain one.
Face = namedtuple(
    "Face",
    "chin midface width jaw point chin_forward throat cheeks eyes_up eyes_apart eye_size eye_tilt nose mouth neck "
    "brows brow_weight brow_colour lids lid_strength lips lip_strength cheek cheek_strength freckles mark "
    "eye_corner own_eyes iris pupil rim iris_light skin nose_tip",
)

PLAIN = Face(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, (23.5, 28, 21.5), 2.6, "#573c42", "#f0aaa0", 0.4, "#f7868e",
             0.5, "#ff9ca2", 0.28, False, None, 0, None, 1, 0.3, 0.09, 1, None, 1)  # fmt: skip

FACES = {
    # Long and fine-boned: a narrow face, a pointed chin, high cheekbones and small, half-lidded cat's eyes that sweep
    # up to their outer corners, with small green irises; arched brows, plum lids, berry lips and a mark under her
    # left eye.
    "ririka": PLAIN._replace(throat=5, chin=11, midface=5, width=-6, jaw=6, point=4.5, cheeks=4.5, eye_size=-0.14,
                             eye_tilt=5.5, eyes_up=2.5, nose=2, mouth=-1.5, neck=-3, brows=(21, 30.5, 22.5),
                             brow_weight=2.1, brow_colour="#6b2c36", lids="#a0668e", lid_strength=0.7, lips="#b8385a",
                             lip_strength=0.6, cheek="#f08c96", cheek_strength=0.14, mark=(-30, 22),
                             eye_corner=1.5, own_eyes=(12, Eye(-2, 3.5, 5.5, 6.5, 0.62)),
                             iris=0.86, pupil=0.22, rim=0.13),  # fmt: skip
    # Broad and square: a wide jaw with a flat, firm chin under a long lower face, so that the breadth reads as
    # strength rather than round cheeks; frank eyes set wide and level, arched above and flat below, with clear, light
    # irises, a wide mouth and a strong neck; straight, thick brows, freckles and a light tan flush.
    "anette": PLAIN._replace(chin=12, midface=3, width=1.5, jaw=-7.5, point=-4.5, chin_forward=2, throat=5, cheeks=2,
                             eyes_up=2, eyes_apart=3.5, eye_size=-0.12, eye_tilt=0, nose=0.5, mouth=3.5, neck=0.5,
                             brows=(24, 25, 22.5), brow_weight=3.8, brow_colour="#4a3026", lids="#c8907c",
                             lid_strength=0.5, lips="#cc6462", lip_strength=0.7, cheek="#f4907a", cheek_strength=0.06,
                             freckles=True,
                             own_eyes=(4, Eye(0.5, -1, 7, 3.5, 0.55)),
                             iris=0.84, pupil=0.25, rim=0.05, iris_light=1.1),  # fmt: skip
    # A soft, full oval, round at the chin and fuller in the cheek than the other five, with wide-set, drooping eyes
    # whose heavy lids fall towards their outer corners, and deep violet irises; a mouth of a grown woman's width at
    # rest, in muted plum, and only a faint warmth in the cheek, as a standing blush reads young; soft, high brows that
    # her fringe half hides, mauve lids, ivory skin and a mark beside her lower lip.
    "kyoko": PLAIN._replace(chin=10.5, midface=6, width=1.5, jaw=-0.5, point=-2.5, chin_forward=1, throat=6, cheeks=-1,
                            eyes_up=2, eyes_apart=3, eye_size=-0.1, eye_tilt=-3.5, nose=0, mouth=2.5, neck=-2.5,
                            brows=(29.5, 30.5, 25), brow_weight=2.2, brow_colour="#2a2026", lids="#9a6a90",
                            lid_strength=0.75, lips="#ac5068", lip_strength=0.65, cheek="#f4a0a4",
                            cheek_strength=0.12, mark=(-10.5, 62),
                            eye_corner=-2.5, own_eyes=(12, Eye(1, -3.5, 7, 5.5, 0.35)),
                            iris=0.96, pupil=0.3, rim=0.12, iris_light=0.85, skin="#fde0c8", nose_tip=0.95),  # fmt: skip
    # A calm, fine oval with a high bridge and a long nose, long almond eyes set close that lift at their outer
    # corners, their upper lids lowered, with deep, dark brown irises; a small mouth and a chin a little forward; thin,
    # long, level brows, rose lids, red lips and the palest skin of the six.
    "yuki": PLAIN._replace(chin=10, midface=2.5, width=0, jaw=3.5, point=1, chin_forward=3, throat=5, cheeks=1.5,
                           eyes_up=3, eyes_apart=-3.5, eye_size=-0.08, eye_tilt=4, nose=3.5, mouth=-3, neck=-3,
                           brows=(25, 28.5, 26.5), brow_weight=1.3, brow_colour="#1e1a1e", lids="#d0606e",
                           lid_strength=0.65, lips="#c02030", lip_strength=0.95, cheek="#ffa8b0", cheek_strength=0.16,
                           eye_corner=1.5, own_eyes=(4, Eye(-1, 1.5, 6, 5, 0.36)),
                           iris=0.92, pupil=0.38, rim=0.15, iris_light=0.6, skin="#ffe9e2", nose_tip=1.15),  # fmt: skip
    # Heart-shaped and the shortest face of the six: broad, high cheekbones over a narrow, pointed chin, a short button
    # nose, the widest eyes of the six, round above and flat below as if smiling, with bright amber irises, and a wide
    # smile; round, full brows of warm brown, peach lids, coral lips, a sunny flush and sun-warmed skin.
    "elke": PLAIN._replace(chin=13.5, midface=1, width=2.5, jaw=11.5, point=7, throat=5, cheeks=6, eyes_up=1.5,
                           eyes_apart=2.5, eye_size=0.02, eye_tilt=2, nose=0, mouth=4, neck=-2, brows=(22, 31.5, 19),
                           brow_weight=3.4, brow_colour="#4a3024", lids="#e0885a", lid_strength=0.7, lips="#e65a48",
                           lip_strength=0.85, cheek="#ff9a7a", cheek_strength=0.2, mark=(14, 50),
                           eye_corner=-1, own_eyes=(4, Eye(-2.5, 0.5, 10, 4.5, 0.55)),
                           iris=1.02, pupil=0.28, rim=0.07, iris_light=1, skin="#f6d0b4", nose_tip=0.8),  # fmt: skip
    # Angular: a strong jaw and a square chin that comes forward, hollow under sharp cheekbones, a long straight nose
    # and keen, narrow eyes set low under heavy lids, sweeping up to their outer corners, with small, pale irises; low,
    # angled brows, grey-blue lids and plain lips.
    "laika": PLAIN._replace(chin=10, midface=6.5, jaw=-7.5, point=-2.5, chin_forward=4.5, throat=5, cheeks=6,
                            eyes_up=0.5, eye_size=-0.15, eye_tilt=-2, nose=4, mouth=1.5, neck=-0.5,
                            brows=(18.5, 23, 25.5), brow_weight=3.2, brow_colour="#8a4e30", lids="#8a88aa",
                            lid_strength=0.6, lips="#c87880", lip_strength=0.5, cheek_strength=0.08,
                            eye_corner=1, own_eyes=(1, Eye(-3.5, 3.5, 5.5, 4, 0.7)),
                            iris=0.8, pupil=0.24, rim=0.17, iris_light=1.3),  # fmt: skip
    # The faces of the creation screen, one for each shape of eye that it offers, with irises of its own.
    "oval": PLAIN._replace(chin=9, midface=2.5, width=-1, jaw=4.5, point=2, throat=5, eyes_up=1.5, eye_size=-0.06,
                           eye_tilt=0.5, neck=-2, cheek_strength=0.14, brows=(23.5, 28, 22), lids="#c08a80",
                           lid_strength=0.5, lips="#d8707a", lip_strength=0.7, rim=0.1),  # fmt: skip
    "angular": PLAIN._replace(chin=11, midface=3.5, width=1, jaw=-8, point=-3, chin_forward=2.5, throat=5, cheeks=5,
                              eyes_up=1.5, eye_size=-0.08, eye_tilt=2.5, nose=2, mouth=-0.5, brows=(19.5, 24.5, 25.5),
                              brow_weight=3.2, lids="#868aa6", lid_strength=0.55, lips="#c06a76", lip_strength=0.6,
                              cheek_strength=0.1,
                              eye_corner=1, iris=0.86, pupil=0.25, rim=0.14, iris_light=1.1),  # fmt: skip
    "soft": PLAIN._replace(chin=10, midface=2.5, width=2.5, jaw=1, point=-0.5, throat=5, cheeks=2, eyes_up=1.5,
                           eye_size=-0.05, eye_tilt=-0.5, mouth=1.2, neck=-2.5, brows=(26, 28.5, 21.5), brow_weight=2.5,
                           lids="#d08e80", lid_strength=0.7, lips="#d86c70", lip_strength=0.8,
                           cheek_strength=0.14,
                           eye_corner=-1, iris=0.95, pupil=0.34, rim=0.08, iris_light=0.85),  # fmt: skip
    "long": PLAIN._replace(chin=12.5, midface=5.5, width=-5, jaw=5, point=3, throat=5, eyes_up=3, eye_size=-0.11,
                           eye_tilt=1.5, nose=1.5, mouth=0.5, neck=-2.5, brows=(23, 27, 23.5), brow_weight=2,
                           lids="#9c7490", lid_strength=0.65, lips="#b04058", lip_strength=0.65, cheek_strength=0.12,
                           mark=(-32, 26),
                           iris=0.88, pupil=0.27, rim=0.12, iris_light=0.75),  # fmt: skip
    "bright": PLAIN._replace(chin=10.5, midface=2, width=4, jaw=2.5, point=1, throat=5, cheeks=2.5, eyes_up=1.5,
                             eyes_apart=2, eye_size=-0.02, mouth=2, neck=-1.5, brows=(25.5, 31, 23.5), brow_weight=2.6,
                             lids="#e29a74", lid_strength=0.55, lips="#ec7070", lip_strength=0.7,
                             cheek_strength=0.16,
                             iris=1.0, pupil=0.3, rim=0.06, iris_light=1.15),  # fmt: skip
    # Variations of those five for the townspeople, so that a crowd is not one face: other brows, lids and lips, and
    # the shape moved a little, each a little longer and with smaller eyes than the face that it varies, as the named
    # women's are, so that a crowd reads as grown women together.
    "oval_dark": PLAIN._replace(throat=5, chin=11, midface=3, jaw=4, point=1, eyes_up=2.1, eye_size=-0.1, iris=0.9,
                                brows=(24, 27, 23.5), brow_weight=3.4, brow_colour="#2a2024", lids="#8a6c70",
                                lid_strength=0.45, lips="#b45a64", lip_strength=0.65, cheek_strength=0.12),  # fmt: skip
    "angular_mark": PLAIN._replace(throat=5, eyes_up=1.5, chin=11.5, midface=4, width=2, jaw=-7.5, point=-3, cheeks=3,
                                   nose=1.5, neck=1, eye_size=-0.1, iris=0.88, eye_tilt=-1, brows=(20.5, 25, 24), brow_weight=2.8,
                                   brow_colour="#6a4030", lids="#c49478", lid_strength=0.4, lips="#cc7a74",
                                   lip_strength=0.5, cheek_strength=0.14, mark=(22, 34)),  # fmt: skip
    "soft_plain": PLAIN._replace(throat=5, eyes_up=1.5, chin=12, midface=3, width=1.5, cheeks=3, mouth=0.8,
                                 eyes_apart=1, eye_size=-0.09, iris=0.9, brows=(25, 27, 22.5), brow_weight=2.2, brow_colour="#4e3a34",
                                 lids="#e2b0a0", lid_strength=0.35, lips="#e49a94", lip_strength=0.55, cheek="#f8a494",
                                 cheek_strength=0.18),  # fmt: skip
    "long_freckled": PLAIN._replace(throat=5, chin=12, midface=4, width=-2.5, jaw=4, point=2.5, eyes_up=2.5, nose=1.8,
                                    mouth=-0.5, eye_size=-0.1, iris=0.9, eye_tilt=1.5, brows=(22, 26, 22.5), brow_weight=2.4,
                                    brow_colour="#7a4a32", lids="#b88a72", lid_strength=0.5, lips="#c4646a",
                                    lip_strength=0.6, cheek_strength=0.16, freckles=True),  # fmt: skip
    "bright_rose": PLAIN._replace(throat=5, eyes_up=1.5, chin=12, midface=3, width=1.5, jaw=1.5, point=2.5, cheeks=1,
                                  eyes_apart=0.5, eye_size=-0.09, iris=0.92, eye_tilt=1, mouth=1.5, brows=(24.5, 30, 22),
                                  brow_weight=2, brow_colour="#3a2a2e", lids="#d88498", lid_strength=0.6,
                                  lips="#d24c68", lip_strength=0.8, cheek_strength=0.15),  # fmt: skip
}

# The creation screen's faces, which the player and the companion choose among (one for each button of its eyes' row).
CHOICES = ("oval", "angular", "soft", "long", "bright")

# Whom townspeople and visitors look like: each wears one of these, picked by her name.
TOWNSPEOPLE = (*CHOICES, "oval_dark", "angular_mark", "soft_plain", "long_freckled", "bright_rose")

MM = 0.001


def morph_of(name):
    return FIRST_MORPH + list(FACES).index(name)


# Her own open eyes are morphs of their own after the faces', which a blink closes like any other shape of eye.
OWN_EYES = [name for name, face in FACES.items() if face.own_eyes]


def own_eyes_morph(name):
    return FIRST_MORPH + len(FACES) + OWN_EYES.index(name)


def own_eye_shapes():
    """{morph: the lids' line} of every face's own open eyes."""
    return {own_eyes_morph(name): FACES[name].own_eyes[1] for name in OWN_EYES}


def _bell(value, middle, half_width):
    return np.clip(1 - ((value - middle) / half_width) ** 2, 0, 1)


def _within(value, low, high, fade):
    """1 between `low` and `high`, falling to 0 over `fade` on either side."""
    return np.minimum(ramp(value, low - fade, low), ramp(value, high + fade, high))


def shaped(points, face, irises=False):
    """Where the points of the head lie on `face`: an (n, 3) array for (n, 3) points.

    Each eye, its lids and the skin round them take one map: a move, a stretch across and a slant. The lids' own
    morphs only raise and lower them, and none of those three bends a vertical line, so they stay true on every face.
    `irises` scales the eye's patch evenly instead, so that a smaller eye has a smaller iris, under lids that hide
    whatever the patch keeps of its height.
    """
    x, y, z = points.T.copy()
    side, across = np.sign(x), np.abs(x)
    front = ramp(z, -0.02, 0.03)  # the back of the head stays as the hair expects it

    eyes = _within(across, 0.012, 0.064, 0.008) * _within(y, EYE_LINE - 0.02, EYE_LINE + 0.02, 0.008) * front
    mouth = _within(across, 0, MOUTH_SIDE, 0.008) * _within(y, MOUTH_LINE - 0.007, MOUTH_LINE + 0.007, 0.006) * front
    nose = ramp(across, 0.014, 0) * _bell(y, 1.437, 0.014) * front
    cheekbones = ramp(across, 0.028, 0.055) * _bell(y, 1.428, 0.016) * (1 - eyes)
    jaw = ramp(y, 1.44, 1.39)
    below_mouth = ramp(y, MOUTH_LINE + 0.004, CHIN_LINE)
    # Below the lowest that a lower lid ever goes, so that a longer nose leaves the eyes alone.
    below_eyes = ramp(y, EYE_LINE - 0.013, MOUTH_LINE + 0.008) * ramp(z, -0.03, 0.02)
    lower_face = ramp(y, EYE_LINE - 0.013, 1.42) * ramp(z, -0.04, 0.0)
    chin = ramp(y, MOUTH_LINE - 0.004, CHIN_LINE + 0.006) * front
    chin_sides = _bell(across, 0.017, 0.017) * chin

    size = 1 + face.eye_size
    from_eye = across - EYE_CENTRE
    stretch = (size - 1) * from_eye * eyes
    # Both bend the eye as a whole, lids and all, so that each lid's line stays where the other meets it in a blink.
    slant = face.eye_tilt * MM * from_eye / EYE_HALF_WIDTH * eyes
    # Level past the corner, where the lash that stands out moves across as it shuts.
    slant = slant + face.eye_corner * MM * np.clip(from_eye / EYE_HALF_WIDTH, 0, 1) ** 2 * eyes
    if irises:
        slant = slant + (size - 1) * (y - EYE_LINE) * eyes

    new_x = x * (1 - face.jaw * MM / JAW_SIDE * jaw) + side * face.cheeks * MM * cheekbones
    new_x = new_x * (1 + face.width * MM / JAW_SIDE * lower_face) - side * face.point * MM * chin_sides
    new_x = new_x + side * (face.eyes_apart * MM * eyes + stretch + face.mouth * MM * mouth * across / MOUTH_SIDE)
    new_y = y - face.chin * MM * below_mouth - face.midface * MM * below_eyes + face.eyes_up * MM * eyes + slant
    new_y = new_y + face.throat * MM * ramp(y, 1.395, 1.375) * ramp(z, 0.055, 0.015)
    new_z = z + face.nose * MM * nose + face.chin_forward * MM * ramp(across, 0.026, 0) * chin
    return np.column_stack([new_x, new_y, new_z])


def shaped_eyes(points, face):
    return shaped(points, face, irises=True)


def necked(points, face):
    """The neck, thickened by `face.neck` mm all round above the collars, which fit the plain one."""
    x, y, z = points.T
    middle_z = -0.015  # m; the neck's axis
    grow = 1 + face.neck * MM / 0.03 * ramp(y, 1.34, 1.37)
    return np.column_stack([x * grow, y, middle_z + (z - middle_z) * grow])
