"""The body. Its own mesh wears a T-shirt and knee-length shorts, and has nothing beneath them."""

import numpy as np

from cast import faces, figure, head, skeleton
from cast.figure import ARM, ARM_SIDES, LEG, LEG_SIDES, SEAT_Y, TORSO, TORSO_SIDES, WRIST, loft, stations
from cast.surface import circle, grid, join, mix, oval, ramp, rgb, tube

SKIN = "#ffe4d8"
SKIN_SHADOW = rgb("#e8c8cc")  # a factor on SKIN
SLEEVE_END, SHORTS_END = 0.12, 0.47  # m down the arm; m above the floor
TUCK = 0.012  # m that a morph draws the base layer in, under a garment
# m that long sleeves draw the arm in between the T-shirt's sleeve and the cuff. A sleeve lies only 6 mm out, and a
# distant one, simplified, may lose the ring at its elbow while the arm beneath keeps its own.
ARM_TUCK = 0.008
UNDER_SLEEVES, UNDER_TOP = 10, 11  # one of them is always on, and nobody wears a top without a bottom
# Trousers that reach the ankles draw in the knees and calves, which a distant leg, simplified, may push through.
UNDER_TROUSERS, KNEE_TUCK = 9, 0.011  # m
FACE_DETAIL = 9  # eyes and lids lie a fraction of a millimetre apart, and do not survive simplifying
LEGWEAR_TOP = 0.56  # m; the height of the top edge of a legwear picture

# offset towards the thumb (m), length (m), the bones' stem
FINGERS = [
    (0.0225, 0.064, "index"),
    (0.0075, 0.069, "fingers"),
    (-0.0075, 0.065, "fingers"),
    (-0.022, 0.053, "fingers"),
]


def _neck():
    sections = [
        (1.30, 0.039, 0.016, -0.06),  # below the front of every neckline
        (1.32, 0.036, 0.014, -0.058),
        (1.35, 0.029, 0.011, -0.050),
        (1.38, 0.027, 0.015, -0.043),
        (1.43, 0.031, 0.024, -0.046),
    ]
    neck = grid([[oval(angle, *section) for angle in circle(10)] for section in sections])
    # The jaw's shadow is painted on, so the chin reads in any light.
    return neck.painted(lambda point: mix(np.ones(3), SKIN_SHADOW, ramp(point[1], 1.34, 1.38))).skinned(
        figure.neck_weights
    )


def with_faces(surface, shape):
    """With a morph for each face of `faces.FACES`, which `shape` gives the points of."""
    for name, face in faces.FACES.items():
        surface = surface.morphed(faces.morph_of(name), shape(surface.points, face) - surface.points)
    return surface


def _finger(forward, length, stem):
    knuckle = WRIST + skeleton.PALM
    joint = knuckle + skeleton.FINGER_JOINT
    rings = [
        (knuckle - 0.012, 0.0082),
        (knuckle + 0.008, 0.0079),
        (joint, 0.0068),
        (knuckle + length - 0.006, 0.0054),
        (knuckle + length, 0.001),
    ]
    finger = tube(
        [skeleton.along_arm(1, distance, forward) for distance, _ in rings], [radius for _, radius in rings], sides=4
    )
    joints = (f"{stem}.01.R", knuckle - 0.012, knuckle + 0.01), (f"{stem}.02.R", joint - 0.01, joint + 0.01)
    return finger.skinned(lambda point: figure.chain(figure.arm_distance(point), "hand.R", *joints))


def _thumb():
    root, joint = (np.array(skeleton.BY_NAME[f"thumb.0{index}.R"].position) for index in (1, 2))
    thumb = tube(
        [mix(root, joint, share) for share in (-0.3, 0.35, 1, 1.6, 1.76)], [0.008, 0.011, 0.008, 0.006, 0.001], sides=5
    )
    joints = ("thumb.01.R", -0.3, 0.4), ("thumb.02.R", 0.75, 1.25)
    return thumb.skinned(
        lambda point: figure.chain((point - root) @ (joint - root) / np.sum((joint - root) ** 2), "hand.R", *joints)
    )


def _arms():
    arm = loft(
        figure.arm_point, [(distance, 0) for distance in stations(ARM, SLEEVE_END - 0.03, ARM[-1][0])], ARM_SIDES
    )

    def under_sleeve(point):
        """The shortest long sleeve ends 0.44 m down the arm, and no joint bends between its cuff and mid-forearm."""
        down = figure.arm_distance(point)
        return ARM_TUCK * ramp(down, SLEEVE_END - 0.02, SLEEVE_END + 0.02) * ramp(down, 0.42, 0.38)

    arm = _tucked(arm, under_sleeve, UNDER_SLEEVES)
    return join(arm.skinned(figure.arm_weights), _thumb(), *(_finger(*finger) for finger in FINGERS)).paired()


def _tucked(surface, depth, *morphs):
    """`depth` gives the metres that each point goes in."""
    offsets = np.array([-normal * depth(point) for point, normal in zip(surface.points, surface.normals)])
    for index in morphs:
        surface = surface.morphed(index, offsets)
    return surface


def _t_shirt():
    """Coarser than a garment, since one always covers it."""
    heights = (0.98, 1.03, 1.09, 1.185, 1.268, 1.295, TORSO[-1][0])
    trunk = loft(figure.torso_point, [(y, 0) for y in heights], TORSO_SIDES // 2)
    sleeve = loft(figure.arm_point, [(distance, 0.002) for distance in (ARM[0][0], 0.008, SLEEVE_END)], ARM_SIDES)
    shirt = join(trunk.skinned(figure.torso_weights), sleeve.skinned(figure.arm_weights).paired())
    # From the neckline, which falls to the throat, down to where a top covers it.
    tuck = lambda point: TUCK * ramp(point[1] + figure.neck_dip_at(point), 1.337, 1.315)  # noqa: E731
    return _tucked(shirt, tuck, UNDER_SLEEVES, UNDER_TOP)


def _shorts():
    waist = [(y, 0) for y in stations(TORSO, SEAT_Y, 0.98)]
    shorts = figure.breeches(waist, [(y, 0.002) for y in (SHORTS_END, 0.52, 0.66, LEG[-1][0])])
    shorts = _tucked(shorts, lambda point: TUCK * ramp(point[1], 0.44, 0.52), UNDER_SLEEVES, UNDER_TOP)
    return _tucked(shorts, lambda point: KNEE_TUCK, UNDER_TROUSERS)


def _legs():
    rings = [(0, -LEG[0][1])] + [(y, 0) for y in stations(LEG, 0, SHORTS_END)] + [(SHORTS_END + 0.02, -0.004)]
    leg = loft(figure.leg_point, rings, LEG_SIDES, lambda share, y: (share, 0.99 - 0.98 * y / LEGWEAR_TOP))
    leg = _tucked(leg, lambda point: KNEE_TUCK * ramp(point[1], 0.25, 0.33), UNDER_TROUSERS)
    return leg.skinned(figure.leg_weights).paired()


def parts():
    """(material's name, its description, its surface), in the order that the game counts them."""
    skin = {"_Color": SKIN, "outline": 0.0012, "emission": 0.12}
    cloth = {"outline": 0.002}
    eye_layers = {
        "_MainTex2": "cast/tex_eyes_std",
        "_Color2": "#829eee",
        "gain2": 1.2,
        "_MainTex3": "cast/tex_eyes_light",
    }
    face_layers = {"_MainTex2": "cast/tex_empty", "_MainTex3": "cast/tex_ebrows_std"}
    legwear = {"_MainTex2": "cast/tex_empty", "_Color2": "#b7b7b7", "gain2": 255 / 183}
    return [
        ("skin", skin, join(with_faces(_neck(), faces.necked), _arms())),
        ("t_shirt", {**cloth, "_MainTex2": "clothes/tex_11005"}, _t_shirt()),
        ("legs", {**skin, **legwear}, _legs()),
        ("shorts", {**cloth, "_Color": "#4a4a5e", "_MainTex2": "clothes/tex_10008"}, _shorts()),
        (
            "eyes",
            {"_MainTex": "cast/tex_sclera", **eye_layers, "emission": 0.55, "detail": FACE_DETAIL},
            with_faces(head.to_size(head.eyes()), faces.shaped_eyes),
        ),
        (
            "face",
            {**skin, "_MainTex": "cast/tex_face", **face_layers, "emission": 0.45, "detail": FACE_DETAIL},
            with_faces(head.to_size(head.face(faces.own_eye_shapes())), faces.shaped),
        ),
    ]
