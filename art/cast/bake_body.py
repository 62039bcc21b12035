"""Bakes the body and the face's pictures."""

from cast import body, export, face_pictures, faces, skeleton
from kit import Material, Node, document, model, output
from kit.outputs import write_picture

# The game addresses morphs by number, so the unused ones keep their places; the faces follow the body's own.
MORPH_COUNT = faces.FIRST_MORPH + len(faces.FACES) + len(faces.OWN_EYES)


@model("cast/body", ao=0)
def figure():
    meshes = [export.mesh(surface, Material(name, **description)) for name, description, surface in body.parts()]
    return Node("body", export.rig(skeleton.BONES), Node("mesh_body", meshes, morphs=range(MORPH_COUNT)))


@output
def pictures(out):
    for name, picture in face_pictures.PICTURES.items():
        write_picture(out.path(f"cast/{name}.png"), picture)


@document("cast/faces")
def face_morphs():
    """Which morph gives each face, and which faces the townspeople wear; the game finds her pictures by the name.

    "eyes" gives, for a face with eyes of her own, the shape of eye that they stand for and the morph that opens them;
    "skin" the colour of every face's skin, and "" the plain face's, so that a body which changes face changes skin.
    """
    eyes = {name: [faces.FACES[name].own_eyes[0], faces.own_eyes_morph(name)] for name in faces.OWN_EYES}
    shapes = {name: faces.morph_of(name) for name in faces.FACES}
    skin = {"": body.SKIN, **{name: face.skin or body.SKIN for name, face in faces.FACES.items()}}
    return {**shapes, "townspeople": list(faces.TOWNSPEOPLE), "eyes": eyes, "skin": skin}
