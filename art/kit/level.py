"""Turns what a level function returns into levels/NAME.json and its models.

A level, like a prop, is a list of meshes and nodes, nested at will. Bare meshes are scenery: they
are merged, shaded and cut into chunks. Nodes become the level's objects, and a mesh inside a node
stays with it, so that it can move or hide.
"""

import copy
import sys
from pathlib import Path

import numpy as np

from kit import blender, scenery
from kit.atlas import pack_drawings
from kit.mesh import Mesh, join
from kit.models import write_model
from kit.node import Node
from kit.outputs import declarer
from kit.space import rotation_matrix, transform, triple

FURNITURE, BLOCKER = 9, 2  # layers that the camera passes through
WALL_HEIGHT = 8  # m; of an invisible wall
_CHECKOUT = Path(__file__).resolve().parents[2]
_LEVELS = _CHECKOUT / "art" / "levels"


def level(name, *, chunk=16, reach=1.4):
    """Declares a level. Scenery is culled in squares of `chunk` m and shades all within `reach` m."""

    def write(out, build):
        blender.require()
        _Writer(out, name).write(build(), chunk, reach)

    return declarer(write)


def put(thing, x=0, z=0, yaw=0, *, y=0, scale=1):
    """A copy of a mesh, a node or a list of them, scaled, turned and set down at (x, y, z)."""
    matrix = transform((x, y, z), (0, yaw, 0), scale)
    if isinstance(thing, Mesh):
        return thing.transformed(matrix)
    if not isinstance(thing, Node):
        return [put(part, x, z, yaw, y=y, scale=scale) for part in leaves(thing)]
    placed = copy.copy(thing)
    # The innermost line of a level's source that set it down, for the content check's reports.
    if getattr(placed, "source", None) is None:
        placed.source = _level_line()
    placed.position = (matrix @ (*thing.position, 1))[:3]
    placed.rotation = np.add(thing.rotation, (0, yaw, 0))
    placed.scale = triple(thing.scale) * scale
    return placed


def along(start, end, build, *, y=0):
    """`build(length)`, which is centred and runs along X, laid from one (x, z) to another.

    Its front (+Z) is on the left of someone who walks from `start` to `end`.
    """
    run = np.subtract(end, start)
    return put(build(float(np.hypot(*run))), *np.add(start, end) / 2, -np.degrees(np.arctan2(run[1], run[0])), y=y)


def through(points, build, *, closed=False, y=0):
    """`along` for each leg of a line of (x, z) points."""
    points = [*points, points[0]] if closed else list(points)
    return [along(start, end, build, y=y) for start, end in zip(points, points[1:])]


def solid(size, position=(0, 0, 0), rotation=(0, 0, 0), *, layer=0):
    """An invisible box that collides. It stands on `position`, as `box` stands on the origin."""
    return Node("solid", position=position, rotation=rotation, layer=layer).box_collider(size)


def with_solid(mesh, *, layer=0):
    """The mesh, and a collider round its bounds."""
    return [mesh, Node("solid", layer=layer).box_collider(around=mesh)]


def ramp(width, run, rise):
    """The collider of a flight of steps that starts at the origin and climbs towards +Z."""
    slope, thickness = (-np.degrees(np.arctan2(rise, run)), 0, 0), 0.3
    under_middle = (0, rise / 2, run / 2) - rotation_matrix(slope)[:, 1] * thickness
    return solid((width, thickness, np.hypot(run, rise)), under_middle, slope)


def invisible_wall(length):
    """For `along` and `through`. It stops people, but not the camera."""
    return solid((length + 0.4, WALL_HEIGHT, 0.4), (0, -1, 0), layer=BLOCKER)


def meshes_of(things):
    """Only the scenery of a prop, as one mesh: for what nobody can reach."""
    return join(thing for thing in leaves(things) if isinstance(thing, Mesh))


def detail(distance, things):
    """The things, with their scenery drawn only within `distance` m: for grass, and for what is indoors."""
    return [scenery.seen_within(distance, thing) if isinstance(thing, Mesh) else thing for thing in leaves([things])]


def _level_line():
    frame = sys._getframe(2)
    while frame is not None:
        path = Path(frame.f_code.co_filename).resolve()
        if path.is_relative_to(_LEVELS):
            return f"{path.relative_to(_CHECKOUT)}:{frame.f_lineno}"
        frame = frame.f_back
    return None


def leaves(things):
    for thing in things:
        if isinstance(thing, (Mesh, Node)):
            yield thing
        elif thing is not None:
            yield from leaves(thing)


class _Writer:
    """Writes one level's files. A mesh that several nodes share is written once."""

    def __init__(self, out, name):
        self.out = out
        self.folder = f"levels/{name}"
        self.parts = {}

    def write(self, content, chunk, reach):
        things = list(leaves(content))
        whole = pack_drawings(meshes_of(things), self.out, f"{self.folder}/drawings", region=chunk)
        whole = scenery.finish(whole, reach, self.out, f"{self.folder}/shade")
        write_model(self.out, f"{self.folder}/scenery", Node("scenery", scenery.chunks(whole, chunk)), ao=0)
        nodes = [each for each in things if isinstance(each, Node)]
        solids = Node("solids", (node for node in nodes if node.name == "solid"))
        self.sources = []
        objects = [self.object(node) for node in (solids, *nodes) if node.name != "solid"]
        self.out.write(f"{self.folder}.json", {"objects": [{"template": f"{self.folder}/scenery"}, *objects]})
        self.out.write(f"{self.folder}/sources.txt", "".join(self.sources))

    def object(self, node, matrix=np.eye(4), source=None):
        """The node's entry; each object's name, place in the world and line of source go to `sources`."""
        matrix = matrix @ node.matrix()
        source = getattr(node, "source", None) or source
        if source:
            x, y, z = matrix[:3, 3]
            self.sources.append(f"{node.name} {x:.2f} {y:.2f} {z:.2f} {source}\n")
        entry = {"name": node.name}
        placement = [("position", node.position, 0), ("rotation", node.rotation, 0), ("scale", node.scale, 1)]
        entry |= {
            key: triple(value).round(4) + 0.0 for key, value, default in placement if not np.allclose(value, default)
        }
        entry |= node.extras
        if node.mesh is not None:
            entry["template"] = self.part(node)
            entry.pop("mesh_collider", None)
        if node.children:
            entry["children"] = [self.object(child, matrix, source) for child in node.children]
        return entry

    def part(self, node):
        if id(node.mesh) not in self.parts:
            name = self.parts[id(node.mesh)] = f"{self.folder}/{node.name}_{len(self.parts)}"
            shape = {key: value for key, value in node.extras.items() if key == "mesh_collider"}
            mesh = pack_drawings(node.mesh, self.out, name + "_drawings")
            is_shaded = node.is_drawn() and not scenery.is_foliage(mesh).any()
            write_model(self.out, name, Node(node.name, mesh, morphs=node.morphs, **shape), ao=float(is_shaded))
        return self.parts[id(node.mesh)]
