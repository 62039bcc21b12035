"""The one skeleton that the body, every garment and every clip share.

Game space: metres, left-handed, X to her right, Y up, Z forward, origin between the feet. She
rests in an A-pose with straight limbs. Every bone has +Y along it, and its rest rotation is Euler
degrees in game space (Z, then X, then Y). Turning a bone about its own axes:

    hips, spine, chest, neck, head   +x bends forward
    thigh, shin, skirt bones         -x lifts the thigh, +x bends the knee
    foot, toe                        +x points the toes down
    shoulder, arm, hand              +x lifts sideways; -z (right) or +z (left) swings forward
    fingers and thumb                -x curls towards the palm, which faces the thigh
"""

from collections import namedtuple
from math import cos, radians, sin

Bone = namedtuple("Bone", "name parent position rotation")

ARM_SPREAD = 35  # degrees between a resting arm and the vertical
SHOULDER = (0.126, 1.277, -0.018)  # the right arm's joint
UPPER_ARM, FOREARM, PALM = 0.255, 0.22, 0.078  # m
FINGER_JOINT = 0.036  # m from a knuckle to the finger's second bone
LEG_X, HIP_Y, KNEE_Y, ANKLE_Y = 0.076, 0.85, 0.47, 0.075  # m
HEAD = (0, 1.41, -0.03)
MOUTH = (0, 1.408, 0.089)
SEAT_DEPTH = 0.085  # m from the thigh joints down to the seat, when she sits

UP = (0, 0, 0)
DOWN = (180, 0, 0)
SIDES = {"L": -1, "R": 1}


def along_arm(side, distance, forward=0.0, outward=0.0):
    """The point `distance` down the resting arm; `outward` is towards the back of the hand."""
    down, out = cos(radians(ARM_SPREAD)), sin(radians(ARM_SPREAD))
    x, y, z = SHOULDER
    return (side * (x + distance * out + outward * down), y - distance * down + outward * out, z + forward)


def _arm(suffix, side):
    hanging = (180 + ARM_SPREAD, -90 * side, 0)
    wrist = UPPER_ARM + FOREARM
    knuckles = wrist + PALM
    thumb = (hanging[0], hanging[1], -35 * side)
    rows = [
        ("shoulder", None, (0.025 * side, SHOULDER[1], SHOULDER[2]), (270, -90 * side, 0)),
        ("upper_arm", "shoulder", along_arm(side, 0), hanging),
        ("forearm", "upper_arm", along_arm(side, UPPER_ARM), hanging),
        ("hand", "forearm", along_arm(side, wrist), hanging),
        ("thumb.01", "hand", along_arm(side, wrist + 0.02, 0.018, -0.005), thumb),
        ("thumb.02", "thumb.01", along_arm(side, wrist + 0.053, 0.041, -0.005), thumb),
        ("index.01", "hand", along_arm(side, knuckles, 0.024), hanging),
        ("index.02", "index.01", along_arm(side, knuckles + FINGER_JOINT, 0.024), hanging),
        ("fingers.01", "hand", along_arm(side, knuckles, -0.008), hanging),
        ("fingers.02", "fingers.01", along_arm(side, knuckles + FINGER_JOINT, -0.008), hanging),
    ]
    return [
        Bone(f"{name}.{suffix}", f"{parent}.{suffix}" if parent else "chest", *rest) for name, parent, *rest in rows
    ]


def _leg(suffix, side):
    x = LEG_X * side
    return [
        Bone(f"thigh.{suffix}", "hips.001", (x, HIP_Y, 0), DOWN),
        Bone(f"shin.{suffix}", f"thigh.{suffix}", (x, KNEE_Y, 0), DOWN),
        Bone(f"foot.{suffix}", f"shin.{suffix}", (x, ANKLE_Y, 0), (120, 0, 0)),
        Bone(f"toe.{suffix}", f"foot.{suffix}", (x, 0.02, 0.095), (90, 0, 0)),
    ]


def skirt_ring(suffix):
    """One side's (upper, lower) skirt bones: front, side and back."""
    stem = f"bone_skirt_{suffix.lower()}"
    return [(stem, f"{stem}.003"), (f"{stem}.001", f"{stem}.004"), (f"{stem}.002", f"{stem}.005")]


def _skirt(suffix, side):
    # They pivot where the leg does, so cloth that copies the leg's turn can never be pierced by it.
    bones = []
    for upper, lower in skirt_ring(suffix):
        bones.append(Bone(upper, "hips", (LEG_X * side, HIP_Y, 0), DOWN))
        bones.append(Bone(lower, upper, (LEG_X * side, KNEE_Y, 0), DOWN))
    return bones


# Parents come before their children. The root's parent is the object "metarig".
BONES = [
    Bone("hips", None, (0, 0.89, 0), UP),
    Bone("hips.001", "hips", (0, 0.89, 0), UP),
    Bone("bone_tail", "hips", (0, 0.87, -0.085), UP),
    Bone("spine", "hips", (0, 0.98, 0), UP),
    Bone("chest", "spine", (0, 1.10, -0.005), UP),
    Bone("neck", "chest", (0, 1.335, -0.025), UP),
    Bone("head", "neck", HEAD, UP),
] + [bone for limb in (_arm, _leg, _skirt) for suffix, side in SIDES.items() for bone in limb(suffix, side)]

BY_NAME = {bone.name: bone for bone in BONES}

# The leg bone that each skirt bone lies along, until a stride spreads the cloth.
SKIRT_FOLLOWS = {
    name: f"{leg}.{suffix}"
    for suffix in SIDES
    for pair in skirt_ring(suffix)
    for name, leg in zip(pair, ("thigh", "shin"))
}
