"""Turns the cast's surfaces and bones into the kit's meshes and nodes."""

import numpy as np

from cast.skeleton import Bone
from cast.surface import turn
from kit import Material, Mesh, Node

WORLD = Bone("world", None, (0, 0, 0), (0, 0, 0))
CLOTH_OUTLINE = 0.0015  # m


def local(parent, position, rotation=np.eye(3)):
    """The keywords that place a node in the frame of `parent`, from its place on the resting body."""
    inverse = turn(*parent.rotation).T
    return {"position": inverse @ np.subtract(position, parent.position), "rotation": inverse @ rotation}


def mesh(surface, material, frame=WORLD):
    inverse = turn(*frame.rotation).T
    surface = surface.placed(-inverse @ frame.position, inverse)
    bones = sorted({bone for shares in surface.weights for bone in shares})
    return Mesh(
        surface.points,
        surface.triangles.tolist(),
        ["#" + bytes(colour).hex() for colour in (surface.colours.clip(0, 1) * 255).round().astype("uint8")],
        normals=surface.normals,
        uvs=surface.uvs * (1, -1) + (0, 1),
        weights={bone: [shares.get(bone, 0) for shares in surface.weights] for bone in bones},
        morphs=surface.morphs,
        material=material,
    )


def cloth(picture):
    return Material("cloth", picture, outline=CLOTH_OUTLINE)


def rig(bones, frame=WORLD, name="metarig"):
    """The bones as nodes. One whose parent is not among them hangs from the rig itself."""
    root = Node(name)
    made = {}
    for bone in bones:
        parent, parent_node = made.get(bone.parent, (frame, root))
        node = Node(bone.name, **local(parent, bone.position, turn(*bone.rotation)))
        parent_node.add(node)
        made[bone.name] = bone, node
    return root
