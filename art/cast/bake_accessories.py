"""Bakes hats, ornaments, wrist items and back items, each in the frame that the game hangs it in."""

import numpy as np

from cast import accessories, export, fabrics, hats, head, skeleton
from kit import Node, output, write_model
from kit.outputs import write_picture

PLAIN = export.cloth("clothes/tex_plain")


def _mount(bone, offset, rotation=skeleton.UP):
    return skeleton.Bone("mount", bone, np.add(skeleton.BY_NAME[bone].position, offset), rotation)


HAT = _mount("head", (0, 0.08, 0.04))
BACK = _mount("chest", (0, 0.11, -0.08))
STAFF = _mount("chest", (0.1, 0.2, -0.07), (0, -10, 50))
TAIL = _mount("bone_tail", (0, 0.04, -0.015), (70, 0, 0))


@output
def small_things(out):
    for uid, make in hats.HATS.items():
        hat = Node(f"pf_{uid}", export.mesh(head.to_size(make()), PLAIN, HAT))
        if uid not in hats.OPEN_ON_TOP:
            hat.anchor("covers_hair")
        write_model(out, f"clothes/pf_{uid}", hat, ao=0)
    for uid, make in (accessories.ORNAMENTS | accessories.WRIST_ITEMS).items():
        write_model(out, f"clothes/pf_{uid}", export.mesh(make(), PLAIN), ao=0)


@output
def back_items(out):
    backpack = Node("pf_backpack", export.mesh(accessories.backpack(), export.cloth("clothes/tex_81101"), BACK))
    backpack.anchor("slot_omamori", **export.local(BACK, accessories.BACKPACK_CHARM))
    backpack.anchor("icon_pose", rotation=(0, 180, 0))
    plush = export.mesh(accessories.costume_tail(), export.cloth("clothes/tex_81002"), TAIL)
    tail = Node("pf_tail", export.rig(accessories.TAIL_BONES, TAIL, "rig_tail"), Node("mesh", plush))
    staff = Node("obj_staff", export.mesh(accessories.staff(), PLAIN, STAFF))
    for root in (backpack, tail, staff):
        write_model(out, f"clothes/{root.name}", root, ao=0)
    for uid, colour in accessories.DYES.items():
        write_picture(out.path(f"clothes/tex_{uid}.png"), fabrics.picture(fabrics.ground(colour), pixels=96))
