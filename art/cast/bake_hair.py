"""Bakes every hair style, and the pictures that they share."""

import numpy as np

from cast import export, head, locks
from cast.hairstyles import OVER_BACKPACK, STYLES, UNDER_HAT, over_a_backpack
from cast.skeleton import UP, Bone
from cast.surface import Y, Z, join
from kit import Material, Node, output, write_model
from kit.outputs import write_picture
from kit.space import aim, unit

FRAME = Bone("hair", None, locks.ORIGIN, UP)
# The same as materials/mat_hair, which takes its place once the hair is worn.
LOOK = {
    "_MainTex": "hair/tex_hair",
    "_Color": "#4c3131",
    "gain": 255 / 106,
    "_MainTex2": "hair/tex_gleam",
    "outline": 0.0008,
}


def hair(name, style):
    lengths = export.mesh(over_a_backpack(head.to_size(join(*style.lengths))), Material("hair", **LOOK), FRAME)
    crown = export.mesh(head.to_size(style.crown()), Material("hair_top", **LOOK), FRAME)
    root = Node(name, export.rig(style.bones(), FRAME), Node("mesh_hair", lengths, crown, morphs=[UNDER_HAT, OVER_BACKPACK]))
    for name, (at, low) in style.slots().items():
        outward = unit(locks.hair_normal(at) + 0.3 * Z)
        facing = aim(np.cross(outward, np.cross(Y, outward)), outward)
        slot = Node(name, **export.local(FRAME, head.sized_point(at), facing))
        root.add(slot.anchor("under_hat", position=facing.T @ (low - at) * head.SIZE))
    if style.falls_in_front:
        root.anchor("front_fix")
    return root


@output
def styles(out):
    for key, make in STYLES.items():
        write_model(out, f"hair/pf_hair_{key}", hair(f"pf_hair_{key}", make()), ao=0)
    write_picture(out.path("hair/tex_hair.png"), locks.PICTURE)
    write_picture(out.path("hair/tex_gleam.png"), locks.GLEAM)
