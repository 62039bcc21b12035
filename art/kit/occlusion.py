"""Ambient occlusion, baked into vertex colours."""

import numpy as np

from kit import blender
from kit.space import unit

RAYS = 24
SHADE = np.array([0.30, 0.26, 0.38])  # linear factor on a wholly enclosed vertex; leans to violet
BURIED = 0.45  # what a ray counts for when it starts inside another part, whose seam should not be black


def occlude(mesh, surroundings=None, *, reach=0.5, strength=1.0):
    """The mesh, darkened where `surroundings` (itself by default) lie within `reach` metres."""
    darkness = occlusion(mesh, blender.ray_caster(surroundings or mesh), reach)
    return shaded(mesh, darkness * strength)


def shaded(mesh, darkness):
    colours = mesh.colours.copy()
    colours[:, :3] *= 1 + np.clip(darkness, 0, 1)[:, None] * (SHADE - 1)
    return mesh.replace(colours=colours)


def occlusion(mesh, cast, reach):
    """For each vertex, from 0 in the open to 1 enclosed. `cast` is a `blender.ray_caster`."""
    origins = mesh.points + mesh.normals * min(reach * 0.02, 0.01)
    darkness = np.zeros(len(origins))
    for i, (origin, directions) in enumerate(zip(origins.tolist(), _hemispheres(mesh.normals))):
        total = 0
        for ray in directions.tolist():
            _, normal, _, distance = cast(origin, ray, reach)
            if normal is not None:
                is_inside = normal[0] * ray[0] + normal[1] * ray[1] + normal[2] * ray[2] > 0
                total += BURIED if is_inside else 1 - (distance / reach) ** 2
        darkness[i] = total / RAYS
    return darkness


def _hemispheres(normals):
    """The same even, cosine-weighted spiral of directions about each normal."""
    golden_angle = np.pi * (3 - np.sqrt(5))
    angles, spread = np.arange(RAYS) * golden_angle, np.sqrt((np.arange(RAYS) + 0.5) / RAYS) * 0.97
    spiral = np.column_stack([spread * np.cos(angles), spread * np.sin(angles), np.sqrt(1 - spread ** 2)])
    tangents = unit(np.cross(normals, (0.36, 0.8, 0.481)))
    return spiral @ np.stack([tangents, np.cross(normals, tangents), normals], axis=1)
