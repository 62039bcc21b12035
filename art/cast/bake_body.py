"""Bakes the body and the face's pictures."""

from cast import body, export, face_pictures, skeleton
from kit import Material, Node, model, output
from kit.outputs import write_picture

MORPH_COUNT = 18  # the game addresses morphs by number, so the unused ones keep their places


@model("cast/body", ao=0)
def figure():
    meshes = [export.mesh(surface, Material(name, **description)) for name, description, surface in body.parts()]
    return Node("body", export.rig(skeleton.BONES), Node("mesh_body", meshes, morphs=range(MORPH_COUNT)))


@output
def pictures(out):
    for name, picture in face_pictures.PICTURES.items():
        write_picture(out.path(f"cast/{name}.png"), picture)
