"""Soft surfaces for the cast: grids of points that carry normals, UVs, colours, weights and morphs.

Everything is in game space. A UV's v runs down the picture, and colours are sRGB.
"""

from dataclasses import dataclass, field, replace

import numpy as np

from kit.space import rotation_matrix, unit

X, Y, Z = np.eye(3)
PLAIN_UV = (0.985, 0.985)  # every cast picture is plain white (or clear, for a layer) in this corner


def ramp(value, start, end):
    """Eases from 0 at `start` to 1 at `end`; they may come in either order."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def mix(first, second, share):
    return first + (second - first) * share


def rgb(text):
    return np.array([int(text[at : at + 2], 16) / 255 for at in (1, 3, 5)])


def look_up(table, key):
    """The values of `table` at `key`, interpolated between rows that start with a rising key."""
    keys, *columns = zip(*table)
    return [float(np.interp(key, keys, column)) for column in columns]


def turn(x=0, y=0, z=0):
    """The matrix of Euler degrees, applied Z, then X, then Y."""
    return rotation_matrix((x, y, z))


def _other_side(bone):
    for side, other in ((".L", ".R"), (".R", ".L"), ("skirt_l", "skirt_r"), ("skirt_r", "skirt_l")):
        if side in bone:
            return bone.replace(side, other)
    return bone


@dataclass(frozen=True)
class Surface:
    """Triangles with their vertices' attributes. Every method returns a changed copy."""

    points: np.ndarray
    triangles: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    colours: np.ndarray
    weights: list  # of {bone: share}; empty for a rigid surface
    morphs: dict = field(default_factory=dict)  # index: an offset for each point

    def _each(self, rule):
        return [rule(point) if callable(rule) else rule for point in self.points]

    def painted(self, colour):
        """`colour` is "#rrggbb", or a function of a point that gives RGB."""
        return replace(self, colours=np.array(self._each(colour if callable(colour) else rgb(colour))))

    def mapped(self, uv):
        return replace(self, uvs=np.array(self._each(uv), float))

    def skinned(self, weights):
        return replace(self, weights=self._each(weights))

    def morphed(self, index, offsets):
        return replace(self, morphs={**self.morphs, index: np.asarray(offsets)})

    def lit_as(self, normal, share=1.0):
        """Bends the normals towards those of a simpler form, which keeps toon shading clean."""
        return replace(self, normals=unit(mix(self.normals, unit(self._each(normal)), share)))

    def placed(self, at=(0, 0, 0), rotation=None, scale=1.0):
        matrix = (np.eye(3) if rotation is None else rotation) * scale
        flipped = np.linalg.det(matrix) < 0
        return replace(
            self,
            points=self.points @ matrix.T + at,
            normals=unit(self.normals @ np.linalg.inv(matrix)),
            triangles=self.triangles[:, ::-1] if flipped else self.triangles,
            morphs={index: offsets @ matrix.T for index, offsets in self.morphs.items()},
        )

    def mirrored(self):
        """The left twin of something modelled on her right."""
        weights = [{_other_side(bone): share for bone, share in shares.items()} for shares in self.weights]
        return replace(self.placed(scale=np.array([-1, 1, 1])), weights=weights)

    def paired(self):
        return join(self, self.mirrored())

    def smoothed(self):
        """Normals from the faces, shared by all vertices at one place so that seams vanish."""
        _, place = np.unique(self.points.round(5) + 0.0, axis=0, return_inverse=True)
        place = place.ravel()
        sums = np.zeros((place.max() + 1, 3))
        faces = unit(face_normals(self.points, self.triangles))
        for corner in range(3):
            at, ahead, behind = (self.points[self.triangles[:, (corner + step) % 3]] for step in range(3))
            angle = np.arccos(np.clip(np.sum(unit(ahead - at) * unit(behind - at), axis=1), -1, 1))
            np.add.at(sums, place[self.triangles[:, corner]], faces * angle[:, None])
        sums[np.linalg.norm(sums, axis=1) < 1e-9] = Z
        return replace(self, normals=unit(sums[place]))


def face_normals(points, triangles):
    first, second, third = (points[triangles[:, corner]] for corner in range(3))
    return np.cross(second - first, third - first)


def join(*surfaces):
    starts = np.cumsum([0] + [len(surface.points) for surface in surfaces])
    indices = sorted({index for surface in surfaces for index in surface.morphs})

    def gathered(attribute):
        return np.concatenate([attribute(surface) for surface in surfaces])

    return Surface(
        gathered(lambda surface: surface.points),
        np.concatenate([surface.triangles + start for surface, start in zip(surfaces, starts)]),
        gathered(lambda surface: surface.normals),
        gathered(lambda surface: surface.uvs),
        gathered(lambda surface: surface.colours),
        [shares for surface in surfaces for shares in surface.weights],
        {index: gathered(lambda surface: surface.morphs.get(index, 0 * surface.points)) for index in indices},
    )


def grid(rows, facing=None, uvs=None):
    """A surface through rows of points: a sheet that looks towards `facing`, or else a tube.

    A tube's rows are rings that repeat their first point; it looks away from their centres.
    """
    rows = np.array(rows, float)
    height, width, _ = rows.shape
    points = rows.reshape(-1, 3)
    corners = [row * width + column for row in range(height - 1) for column in range(width - 1)]
    quads = [((at, at + 1, at + width + 1), (at, at + width + 1, at + width)) for at in corners]
    triangles = np.array(quads).reshape(-1, 3)
    faces = face_normals(points, triangles)
    outward = facing if facing is not None else points[triangles].mean(axis=1) - _centres(rows)[triangles].mean(axis=1)
    if np.sum(faces * outward) < 0:
        triangles = triangles[:, ::-1]
    triangles = triangles[np.linalg.norm(faces, axis=1) > 1e-12]
    uvs = np.tile(PLAIN_UV, (len(points), 1)) if uvs is None else np.reshape(uvs, (-1, 2))
    return Surface(points, triangles, points, uvs, np.ones_like(points), []).smoothed()


def _centres(rings):
    return np.repeat(rings[:, :-1].mean(axis=1), rings.shape[1], axis=0)


def circle(sides):
    """Angles round a ring, in radians: from the back, by her left, the front and her right."""
    return np.linspace(-np.pi, np.pi, sides + 1)


def oval(angle, y, half_width, front, back, squareness=2.0):
    """A point of a level cross-section; `angle` is 0 at the front, and squareness 2 an ellipse."""
    across, along = (
        np.sign(value) * abs(round(value, 9)) ** (2 / squareness) for value in (np.sin(angle), np.cos(angle))
    )
    return np.array([half_width * across, y, (front + back) / 2 + (front - back) / 2 * along])


def lathe(profile, sides=12):
    """Turns (radius, y) pairs about the Y axis."""
    return grid([[oval(angle, y, radius, radius, -radius) for angle in circle(sides)] for radius, y in profile])


def ball(radii, at=(0, 0, 0), rotation=None, sides=8, squareness=2.0):
    latitudes = np.linspace(0, np.pi, max(3, sides * 2 // 3) + 1)
    rings = [oval(latitude, 0, 1, 1, -1, squareness) for latitude in latitudes]
    rows = [[oval(angle, y, radius, radius, -radius, squareness) for angle in circle(sides)] for radius, _, y in rings]
    return grid(rows).placed(at, rotation, np.asarray(radii))


def spline(points, count):
    """`count` points along a smooth curve through `points`, which may have any number of columns."""
    points = np.array(points, float)
    padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    samples = []
    for position in np.linspace(0, len(points) - 1, count):
        span = min(int(position), len(points) - 2)
        t = position - span
        shares = [-(t**3) + 2 * t * t - t, 3 * t**3 - 5 * t * t + 2, -3 * t**3 + 4 * t * t + t, t**3 - t * t]
        samples.append(np.array(shares) @ padded[span : span + 4] / 2)
    return np.array(samples)


def frames(path, facing):
    """For each point of `path`, its (sideways, outward) axes, with outward as near `facing` as it can be."""
    outward = np.asarray(facing, float)
    for tangent in unit(np.gradient(path, axis=0)):
        sideways = unit(np.cross(tangent, outward))
        outward = np.cross(sideways, tangent)
        yield sideways, outward


def tube(path, radii, sides=6, facing=Z, flatness=1.0):
    """A cord along `path`; `flatness` squeezes it towards `facing`, into a strap."""
    path = np.array(path, float)
    radii = np.broadcast_to(radii, len(path))
    return grid(
        [
            [
                point + radius * (np.sin(angle) * sideways + np.cos(angle) * outward * flatness)
                for angle in circle(sides)
            ]
            for point, radius, (sideways, outward) in zip(path, radii, frames(path, facing))
        ]
    )
