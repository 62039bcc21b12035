"""Turns what a model function returns into a file."""

import numpy as np

from kit import blender
from kit.glb import encode
from kit.node import Node
from kit.occlusion import occlusion, shaded
from kit.outputs import declarer

REACH_SHARE = 0.25  # of a model's diagonal: how far its parts shade one another
MAX_REACH = 1.2  # m


def model(name, *arguments, **options):
    """Declares NAME.glb, from a function that is given the arguments. Options are `write_model`'s."""
    def write(out, build):
        if options.get("ao", True):
            blender.require()
        write_model(out, name, build(*arguments), **options)
    return declarer(write)


def write_model(out, name, content, *, ao=1.0, reach=None):
    """Writes a `Node`, or meshes and nodes under a root named after the file.

    `ao` is the strength of ambient occlusion, 0 for none, and `reach` its range in metres.
    """
    root = content if isinstance(content, Node) else Node(name.rpartition("/")[2], content)
    meshes = _occluded_meshes(root, ao, reach) if ao else {}
    out.write(name + ".glb", encode(root, meshes))


def _occluded_meshes(root, strength, reach):
    whole = root.flattened()
    if not len(whole.triangles):
        return {}
    low, high = whole.bounds()
    reach = reach or min(np.linalg.norm(high - low) * REACH_SHARE, MAX_REACH)
    is_solid = np.array([_is_solid(material) for material in whole.materials])
    cast = blender.ray_caster(whole.subset(is_solid[whole.slots]))
    return {node: shaded(node.mesh, occlusion(node.mesh.transformed(matrix), cast, reach) * strength * _lit(node.mesh))
            for node, matrix in root.walk() if node.is_drawn()}


def _is_solid(material):
    return material.description.get("blend", "opaque") == "opaque"


def _lit(mesh):
    """1 for each vertex that takes shade, 0 for those that glow."""
    lit = np.ones(len(mesh.points))
    for slot, material in enumerate(mesh.materials):
        if material.description.get("shader") == "unlit" or material.description.get("emission"):
            lit[mesh.triangles[mesh.slots == slot]] = 0
    return lit
