"""Triangle meshes, and all that can be done to one."""

import copy

import numpy as np

from kit.material import PLAIN, Material
from kit.palette import linear
from kit.paths import triangulate
from kit.space import AXES, aim, transform, triple, unit

CREASE = 50  # degrees; faces that meet more sharply than this get a hard edge
VERTEX_ARRAYS = ("points", "normals", "colours", "uvs")


class Mesh:
    """Coloured triangles. Every method returns a new mesh, so a part can be used many times.

    A face lists its corners clockwise as seen from outside, so that cross(b - a, c - a) points out.
    `colour` is one colour or one for each point. `uvs` start at the picture's bottom left. `weights`
    maps a bone's name to a number for each point, and `morphs` a morph's name to an offset for each.
    Unless `normals` are given, points are renumbered, and split where faces meet at more than
    `smooth` degrees; their data goes with them.
    """

    def __init__(self, points=(), faces=(), colour="#ffffff", *, smooth=CREASE, normals=None, uvs=None,
                 weights=None, morphs=None, material=PLAIN):
        self.points = np.array(points, float).reshape(-1, 3)
        count = len(self.points)
        self.triangles = _triangles_of(self.points, faces)
        self.normals = np.zeros((count, 3)) if normals is None else unit(normals).reshape(-1, 3)
        self.colours = _colours(colour, count)
        self.uvs = np.zeros((count, 2)) if uvs is None else np.array(uvs, float).reshape(-1, 2)
        self.weights = {bone: np.array(values, float) for bone, values in (weights or {}).items()}
        self.morphs = {name: np.array(offsets, float) for name, offsets in (morphs or {}).items()}
        self.materials = [material]
        self.slots = np.zeros(len(self.triangles), int)  # each triangle's index into `materials`
        if normals is None:
            vars(self).update(vars(self.smooth(smooth)))

    def __add__(self, other):
        return join(self, other)

    def replace(self, **fields):
        """A copy with some of its arrays exchanged."""
        result = copy.copy(self)
        vars(result).update(fields)
        return result

    def bounds(self):
        return self.points.min(axis=0), self.points.max(axis=0)

    # Placing

    def transformed(self, matrix):
        basis = matrix[:3, :3]
        return self.replace(
            points=self.points @ basis.T + matrix[:3, 3],
            normals=unit(self.normals @ np.linalg.inv(basis)),
            triangles=self.triangles if np.linalg.det(basis) > 0 else self.triangles[:, ::-1],
            morphs={name: offsets @ basis.T for name, offsets in self.morphs.items()})

    def move(self, x=0, y=0, z=0):
        """By three numbers or by one vector."""
        return self.replace(points=self.points + (x if np.ndim(x) else (x, y, z)))

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        """By Euler angles: +x tips the top forward, +y turns the front right, +z tips the top left."""
        return self.move(-triple(about)).transformed(transform(about, (x, y, z)))

    def scale(self, *factors, x=1, y=1, z=1):
        """Evenly by one number, by one for each axis, or along the axes that are named."""
        return self.transformed(transform(scale=triple(np.ravel(factors or 1)) * (x, y, z)))

    def aim(self, direction):
        """Turned so that what pointed up points along `direction`."""
        return self.transformed(transform(rotation=aim(direction)))

    def grounded(self, y=0):
        """Raised or lowered until its lowest point is at `y`."""
        return self.move(y=y - self.points[:, 1].min())

    def flip(self, axis="x"):
        """The mirror image alone."""
        return self.scale(np.where(np.arange(3) == AXES[axis], -1, 1))

    def mirror(self, axes="x"):
        """Together with its mirror image; "xz" makes four legs out of one."""
        return (self + self.flip(axes[0])).mirror(axes[1:]) if axes else self

    def repeat(self, count, step):
        return join(self.move(np.multiply(step, i)) for i in range(count))

    def around(self, count, axis="y"):
        """Copies spaced evenly round an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def warp(self, function, smooth=CREASE):
        """With each point moved to `function(x, y, z)`."""
        return self.replace(points=self._sample(function)).smooth(smooth)

    def roughen(self, amount, seed=0, smooth=CREASE):
        """With each point nudged by up to `amount`, for rocks, leaves and crusts."""
        places = _places(self.points)
        nudges = np.random.default_rng(seed).uniform(-amount, amount, (places.max() + 1, 3))
        return self.replace(points=self.points + nudges[places]).smooth(smooth)

    # Faces and normals

    def smooth(self, angle=180):
        """With new normals, shared between faces that meet at less than `angle`."""
        if not len(self.triangles):
            return self
        normals = _corner_normals(self.points, self.triangles, angle)
        return self._split(np.round(normals * 1000), normals=normals)

    def flat(self):
        return self.smooth(1)

    def inside_out(self):
        return self.replace(triangles=self.triangles[:, ::-1], normals=-self.normals)

    def both_sides(self):
        return self + self.inside_out()

    def inflate(self, distance):
        return self.replace(points=self.points + self.normals * distance)

    def keep(self, where):
        """Only the triangles whose centres satisfy `where(x, y, z)`."""
        return self.subset(self._faces(where))

    def subset(self, mask):
        used, triangles = np.unique(self.triangles[mask], return_inverse=True)
        return self._take(used).replace(triangles=triangles.reshape(-1, 3), slots=self.slots[mask])

    # Colours and materials

    def paint(self, colour, where=None):
        """In one colour or `colour(x, y, z)`; with `where`, only those triangles, with a crisp edge."""
        if where:
            chosen = self._faces(where)
            return self.subset(~chosen) + self.subset(chosen).paint(colour)
        colours = [colour(*point) for point in self.points] if callable(colour) else colour
        return self.replace(colours=_colours(colours, len(self.points)))

    def gradient(self, *colours, axis="y", span=None):
        """Blending through the colours along an axis, over `span` or else from end to end."""
        along = self.points[:, AXES[axis]]
        stops = np.linspace(*(span or (along.min(), along.max())), len(colours))
        channels = np.transpose([linear(colour) for colour in colours])
        return self.replace(colours=np.column_stack([np.interp(along, stops, c) for c in channels]))

    def material(self, material="palette", **description):
        """Drawn with a `Material`, or with one made from a name and a description."""
        if not isinstance(material, Material):
            material = Material(material, **description)
        return self.replace(materials=[material], slots=np.zeros_like(self.slots))

    def map_uv(self, function):
        """With each point's place in the picture at `function(x, y, z)`."""
        return self.replace(uvs=self._sample(function))

    # Skinning

    def bind(self, bones):
        """Following one bone, or the bones of `bones(x, y, z)`, a dictionary of names and weights."""
        shares = [bones(*point) if callable(bones) else {bones: 1} for point in self.points]
        names = dict.fromkeys(name for share in shares for name in share)
        return self.replace(weights={name: np.array([share.get(name, 0.0) for share in shares])
                                     for name in names})

    def morph(self, name, function):
        """With a morph target that takes each point to `function(x, y, z)`."""
        return self.replace(morphs={**self.morphs, name: self._sample(function) - self.points})

    def _sample(self, function):
        return np.array([function(*point) for point in self.points.tolist()], float)

    def _faces(self, where):
        return np.array([bool(where(*centre)) for centre in self.points[self.triangles].mean(axis=1)], bool)

    def _take(self, indices):
        return self.replace(**{name: getattr(self, name)[indices] for name in VERTEX_ARRAYS},
                            weights={bone: values[indices] for bone, values in self.weights.items()},
                            morphs={name: offsets[indices] for name, offsets in self.morphs.items()})

    def _split(self, corner_keys, normals):
        corners = self.triangles.ravel()
        keys = np.column_stack([corners, corner_keys]).astype(int)
        _, first, renumbered = np.unique(keys, axis=0, return_index=True, return_inverse=True)
        return self._take(corners[first]).replace(triangles=renumbered.reshape(-1, 3), normals=normals[first])


def join(*parts):
    """One mesh out of meshes and any nesting of lists of them."""
    meshes = list(_flatten(parts))
    if not meshes:
        return Mesh()
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    materials = list(dict.fromkeys(material for mesh in meshes for material in mesh.materials))

    def gather(field, *shape):
        names = dict.fromkeys(name for mesh in meshes for name in getattr(mesh, field))
        return {name: np.concatenate([getattr(mesh, field).get(name, np.zeros((len(mesh.points), *shape)))
                                      for mesh in meshes]) for name in names}

    return meshes[0].replace(
        **{name: np.concatenate([getattr(mesh, name) for mesh in meshes]) for name in VERTEX_ARRAYS},
        triangles=np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
        slots=np.concatenate([np.array([materials.index(m) for m in mesh.materials])[mesh.slots]
                              for mesh in meshes]),
        materials=materials, weights=gather("weights"), morphs=gather("morphs", 3))


def _flatten(parts):
    for part in parts:
        if isinstance(part, Mesh):
            yield part
        elif part is not None:
            yield from _flatten(part)


def _colours(colour, count):
    if isinstance(colour, str):
        return np.tile(linear(colour), (count, 1))
    return np.array([linear(each) for each in colour]).reshape(count, 4)


def _triangles_of(points, faces):
    """Triangles for faces with any number of corners, leaving out those without area."""
    triangles = []
    for face in faces:
        if len(face) <= 4:
            triangles += [(face[0], face[i], face[i + 1]) for i in range(1, len(face) - 1)]
            continue
        corners = points[list(face)]
        facing = np.cross(corners, np.roll(corners, -1, axis=0)).sum(axis=0)
        outline = np.delete(corners, np.argmax(np.abs(facing)), axis=1)
        triangles += [[face[i] for i in triangle] for triangle in triangulate(outline)]
    triangles = np.array(triangles, int).reshape(-1, 3)
    a, b, c = points[triangles].transpose(1, 0, 2)
    return triangles[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-12]


def _places(points):
    """A number for each point, the same for points that coincide."""
    return np.unique(np.round(points * 1e5).astype(int), axis=0, return_inverse=True)[1].ravel()


def _corner_normals(points, triangles, angle):
    """For each corner, the mean normal of the faces at its place that lie within `angle` of its own."""
    corners = points[triangles]
    ahead, behind = (unit(np.roll(corners, shift, axis=1) - corners) for shift in (-1, 1))
    wedge = np.arccos(np.clip((ahead * behind).sum(axis=2), -1, 1)).ravel()
    facing = np.repeat(unit(np.cross(ahead[:, 0], behind[:, 0])), 3, axis=0)

    places = _places(points)[triangles.ravel()]
    by_place = np.argsort(places, kind="stable")
    counts = np.bincount(places)
    fan, fan_start = counts[places], (np.cumsum(counts) - counts)[places]
    corner = np.repeat(np.arange(len(places)), fan)
    neighbour = by_place[np.arange(len(corner)) + np.repeat(fan_start - (np.cumsum(fan) - fan), fan)]

    is_near = (facing[corner] * facing[neighbour]).sum(axis=1) >= np.cos(np.radians(angle)) - 1e-9
    sums = facing * 1e-6  # decides where opposite faces cancel out
    np.add.at(sums, corner, facing[neighbour] * (wedge[neighbour] * is_near)[:, None])
    return unit(sums)
