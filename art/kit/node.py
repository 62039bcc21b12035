"""The objects that a model is made of."""

import numpy as np

from kit.mesh import join
from kit.space import transform


class Node:
    """An object with a mesh and children, both given as `parts`.

    `rotation` is Euler angles or a 3 x 3 matrix. Other keywords are keys of the object format in
    docs/content.md: tag, layer, active and components. A mesh with weights is skinned to the nodes
    that they name; `bones` fixes the order of those, and `morphs` the order of its morph targets.
    """

    def __init__(self, name, *parts, position=(0, 0, 0), rotation=(0, 0, 0), scale=1, bones=None, morphs=None,
                 **extras):
        self.name = name
        self.position, self.rotation, self.scale = position, rotation, scale
        self.bones, self.morphs = bones, morphs
        self.extras = extras
        self.mesh = None
        self.children = []
        self.add(*parts)

    def add(self, *parts):
        """Adds meshes, child nodes and lists of either. Returns this node, as do the methods below."""
        meshes = []
        for part in _leaves(parts):
            (self.children if isinstance(part, Node) else meshes).append(part)
        if meshes:
            self.mesh = join(self.mesh, meshes)
        return self

    def anchor(self, name, position=(0, 0, 0), rotation=(0, 0, 0), **extras):
        """Adds an empty child that marks a place."""
        return self.add(Node(name, position=position, rotation=rotation, **extras))

    def component(self, kind, **fields):
        if kind not in self.extras:
            self.extras[kind] = fields
            return self
        earlier = self.extras[kind]
        self.extras[kind] = [*earlier, fields] if isinstance(earlier, list) else [earlier, fields]
        return self

    def box_collider(self, size=None, center=None, *, around=None, **fields):
        """Of a size, standing on the origin unless `center` is given; else round a mesh, or all it shows."""
        if size is None:
            low, high = (around or self.flattened()).bounds()
            size, center = high - low, (low + high) / 2
        center = (0, size[1] / 2, 0) if center is None else center
        return self.component("box_collider", center=_rounded(center), size=_rounded(size), **fields)

    def sphere_collider(self, radius, center=(0, 0, 0), **fields):
        return self.component("sphere_collider", center=_rounded(center), radius=radius, **fields)

    def capsule_collider(self, radius, height, center=None, **fields):
        center = (0, height / 2, 0) if center is None else center
        return self.component("capsule_collider", center=_rounded(center), radius=radius, height=height, **fields)

    def mesh_collider(self, mesh, name="collider", **fields):
        """Adds an invisible child, on this node's layer, that collides in the shape of the mesh."""
        layer = {"layer": self.extras["layer"]} if "layer" in self.extras else {}
        return self.add(Node(name, mesh, mesh_collider={"convex": False, **fields}, **layer))

    def is_drawn(self):
        collider = self.extras.get("mesh_collider")
        return self.mesh is not None and (collider is None or "mesh" in collider)

    def matrix(self):
        return transform(self.position, self.rotation, self.scale)

    def walk(self, matrix=np.eye(4)):
        """This node and all below it, each with its matrix relative to this one."""
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix @ child.matrix())

    def find(self, name):
        for node, _ in self.walk():
            if node.name == name:
                return node
        raise KeyError(f"{self.name} has no node called {name}")

    def flattened(self):
        """All that it shows, as one mesh."""
        shown = (child for child in self.children if child.extras.get("active", True))
        return join(self.mesh if self.is_drawn() else None,
                    (child.flattened().transformed(child.matrix()) for child in shown))


def _leaves(parts):
    for part in parts:
        if hasattr(part, "__iter__"):
            yield from _leaves(list(part))
        elif part is not None:
            yield part


def _rounded(vector):
    return [round(float(value), 4) for value in vector]
