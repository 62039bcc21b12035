"""What the VR arena's game is played with: its three enemies, the fireballs they throw, the portals they come out of
and the prize that a fallen portal drops.

The enemies are plush arcade creatures, rigged on a few bones each and drawn facing +Z with their feet on the origin;
every part follows one bone, which clips/shooter turns. Bones rest unrotated, so a clip's angles are the pose itself.
"""

import numpy as np

from kit import Node, cone, cylinder, disc, extrude, join, model, sphere, sweep, torus
from kit.mesh import Material
from props.surfaces import GLOW

# The places of the bones at rest, in metres from the feet: each enemy's rig and its clips share them.
CAT_BONES = {"body": (0, 0.42, 0), "head": (0, 0.3, 0.3), "tail": (0, 0.12, -0.3),
             "leg.FL": (0.14, -0.12, 0.2), "leg.FR": (-0.14, -0.12, 0.2), "leg.BL": (0.14, -0.12, -0.2), "leg.BR": (-0.14, -0.12, -0.2)}
GHOST_BONES = {"body": (0, 0.75, 0), "arm.L": (0.3, 0.1, 0.05), "arm.R": (-0.3, 0.1, 0.05), "tip": (0, -0.45, -0.05)}
BAT_BONES = {"body": (0, 1.15, 0), "wing.L": (0.16, 0.05, 0), "wing.R": (-0.16, 0.05, 0), "ears": (0, 0.2, 0.02)}


def _rig(name, bones):
    """The body's bone, with every other bone hanging from it."""
    body = Node("body", position=bones["body"])
    for bone, at in bones.items():
        if bone != "body":
            body.add(Node(bone, position=at))
    return Node(name, body)


def _world(bones, bone):
    """Where a bone's joint is in the model, for drawing the part that it turns."""
    at = np.array(bones["body"], float)
    return at if bone == "body" else at + bones[bone]


def _eyes(width, size, colour="ink"):
    eye = sphere(size, colour, 8) + sphere(size * 0.35, "white", 6).move(size * 0.3, size * 0.35, size * 0.75)
    return eye.move(width / 2) + eye.move(-width / 2)


def _part(mesh, bones, bone):
    return mesh.move(*_world(bones, bone)).bind(bone)


def cat():
    """A round, stripy cat in a little witch's hat: the hat falls off with it."""
    bones = CAT_BONES
    coat, belly = "#8c7bb8", "lavender"
    trunk = sphere((0.22, 0.2, 0.3), coat, 12) + sphere((0.15, 0.13, 0.22), belly, 10).move(0, -0.06, 0.05)
    stripes = join(torus(0.2, 0.018, "plum", 14, 4).scale(x=1.08, z=1).turn(x=90).move(z=z) for z in (-0.15, -0.05))
    ears = join(cone(0.07, 0.12, coat, 5).turn(z=side * 15).move(side * 0.1, 0.14, -0.01) for side in (1, -1))
    inner = join(cone(0.04, 0.08, "pink", 4).turn(z=side * 15).move(side * 0.1, 0.145, 0.015) for side in (1, -1))
    face = join(_eyes(0.12, 0.035).move(0, 0.03, 0.15), sphere(0.022, "rose", 6).move(0, -0.02, 0.18),
                sphere((0.07, 0.045, 0.05), belly, 8).move(0, -0.045, 0.15))
    head = sphere((0.19, 0.17, 0.17), coat, 12) + ears + inner + face
    tail = sweep([(0, 0, 0), (0, 0.12, -0.08), (0, 0.3, -0.1), (0, 0.38, -0.02)], 0.035, coat, 6).paint("plum", where=lambda x, y, z: y > 0.3)
    leg = cylinder(0.055, 0.3, coat, 8).move(y=-0.3) + sphere((0.07, 0.05, 0.08), belly, 8).move(0, -0.3, 0.02)
    meshes = [_part(trunk + stripes, bones, "body"), _part(head, bones, "head"), _part(tail, bones, "tail")]
    meshes += [_part(leg, bones, bone) for bone in ("leg.FL", "leg.FR", "leg.BL", "leg.BR")]
    hat = join(cone(0.12, 0.22, "navy", 10).move(y=0.12), cylinder(0.19, 0.02, "navy", 14).move(y=0.11),
               cylinder(0.125, 0.03, "butter", 12).move(y=0.125)).turn(z=-12)
    hat = _part(hat, bones, "head")
    return Node("enemy_cat", Node("mesh", *meshes), Node("obj_hat", hat), _rig("cat_rig", bones))


def ghost():
    """A sheet with a wavy hem that floats a little off the floor and waves two stubby arms."""
    bones = GHOST_BONES
    sheet = "#eef2ff"
    rings = [(0.0, 0.36), (0.14, 0.33), (0.26, 0.26), (0.32, 0.1), (0.34, -0.15), (0.36, -0.4)]

    def hem(angle):
        return 0.04 * np.sin(angle * 6)

    sides = 18
    body = join(
        sphere((0.3, 0.32, 0.28), sheet, 14).move(y=0.05),
        cylinder(0.31, 0.5, sheet, sides).move(y=-0.45).warp(lambda x, y, z: (x * (1 + 0.1 * (y < -0.3)), y + hem(np.arctan2(z, x)) * (y < -0.4), z)),
    )
    face = join(_eyes(0.16, 0.045).move(0, 0.08, 0.26), sphere((0.05, 0.035, 0.02), "rose", 8).move(0, -0.04, 0.27),
                sphere(0.035, "blush", 6).move(0.17, 0.0, 0.22), sphere(0.035, "blush", 6).move(-0.17, 0.0, 0.22))
    arm = sphere((0.08, 0.06, 0.06), sheet, 8)
    tip = sweep([(0, 0, 0), (0, -0.08, -0.08), (0.04, -0.12, -0.18)], 0.05, sheet, 6)
    meshes = [_part(body + face, bones, "body"), _part(arm.move(0.05), bones, "arm.L"), _part(arm.move(-0.05), bones, "arm.R"),
              _part(tip, bones, "tip")]
    glow = disc(0.32, "#b7c8ff", 16).move(y=0.01).material(GLOW)
    return Node("enemy_ghost", Node("mesh", *meshes), Node("glow", glow), _rig("rig_ghost", bones))


def bat():
    """A fluffy bat that hovers at head height on two scalloped wings."""
    bones = BAT_BONES
    fur, wing_colour = "#6b5a8a", "plum"
    body = sphere((0.16, 0.17, 0.15), fur, 12) + sphere((0.1, 0.11, 0.06), "lavender", 8).move(0, -0.03, 0.11)
    face = join(_eyes(0.1, 0.03).move(0, 0.05, 0.13), cone(0.012, 0.03, "white", 4).turn(x=180).move(0.03, -0.02, 0.14),
                cone(0.012, 0.03, "white", 4).turn(x=180).move(-0.03, -0.02, 0.14))
    ears = join(cone(0.05, 0.12, fur, 5).turn(z=side * 12).move(side * 0.08) for side in (1, -1))

    def wing(side):
        outline = [(0, 0.04), (0.18, 0.14), (0.42, 0.12), (0.5, -0.02), (0.4, -0.06), (0.32, -0.14), (0.22, -0.08), (0.12, -0.14), (0, -0.06)]
        edge = [(side * x, y, 0) for x, y in outline[1:4]]
        return extrude([(side * x, y) for x, y in outline][::side], 0.02, wing_colour) + sweep(edge, 0.014, "ink", 4)

    feet = join(cylinder(0.015, 0.06, "ink", 5).move(side * 0.05, -0.2) for side in (1, -1))
    meshes = [_part(body + face + feet, bones, "body"), _part(ears, bones, "ears"), _part(wing(1), bones, "wing.L"),
              _part(wing(-1), bones, "wing.R")]
    shadow = disc(0.2, "#3b3458", 14).move(y=0.01)
    return Node("enemy_bat", Node("mesh", *meshes), Node("shadow", shadow), _rig("rig_bat", bones))


for _name, _build in (("cat", cat), ("ghost", ghost), ("bat", bat)):
    model(f"props/shooter/{_name}", ao=0.4)(_build)


@model("props/shooter/fireball", ao=0)
def fireball():
    core = sphere(0.11, "butter", 10).material(GLOW)
    flame = sphere((0.17, 0.17, 0.24), "#ff7a45c0", 10).move(z=-0.04).material(Material("flame", blend="alpha", emission=0.9))
    return Node("fireball", core, flame)


@model("props/shooter/portal", ao=0)
def portal():
    """A lit ring standing on a glowing pad, which the enemies step out of. Its foot is on the origin, and it faces +Z."""
    ring = join(torus(0.95, 0.09, "violet", 28, 6), torus(0.8, 0.03, "aqua", 24, 4)).turn(x=90).move(y=1.3)
    depths = disc(0.88, "#2a2450", 24).turn(x=90).move(y=1.3)
    pad = cylinder(0.75, 0.04, "#7b6cd8", 20)
    return Node("portal", ring.material(GLOW), depths.both_sides().material(GLOW), pad.material(GLOW))


@model("props/shooter/prize", ao=0.3)
def prize():
    """A round prize capsule as large as a melon, in the arena's colours."""
    lower = sphere(0.2, "aqua", 14).keep(lambda x, y, z: y <= 0.001)
    upper = sphere(0.2, "pink", 14).keep(lambda x, y, z: y >= -0.001)
    band = torus(0.2, 0.018, "white", 20, 4)
    star = sphere((0.06, 0.06, 0.02), "butter", 6).move(0, 0.1, 0.18)
    return Node("prize", join(lower, upper, band, star).move(y=0.2))
