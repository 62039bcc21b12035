"""Outlines and curves, as arrays of points, for lathes, sweeps and extrusions."""

import numpy as np


def arc(radius, start, end, steps=6, centre=(0, 0)):
    """2D points from one angle to another, both included: 0 degrees is +X and 90 is +Y."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([np.cos(angles), np.sin(angles)]) * radius + centre


def circle(radius, sides=12, centre=(0, 0)):
    """A closed outline; two radii make an ellipse."""
    return arc(radius, 0, 360, sides, centre)[:-1]


def star(outer, inner, points=5):
    radii = np.tile([outer, inner], points)[:, None]
    return arc(1, 90, 450, points * 2)[:-1] * radii


def rounded_rectangle(width, height, radius, steps=3):
    reach = np.array([width / 2 - radius, height / 2 - radius])
    corners = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    return np.vstack([arc(radius, 90 * i, 90 * i + 90, steps, reach * corner)
                      for i, corner in enumerate(corners)])


def spline(points, steps=4, closed=False):
    """A smooth curve through points of any dimension, with `steps` pieces between each two."""
    points = np.asarray(points, float)
    if closed:
        padded = np.vstack([points[-1:], points, points[:2]])
    else:
        padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    catmull_rom = np.array([[0, 2, 0, 0], [-1, 0, 1, 0], [2, -5, 4, -1], [-1, 3, -3, 1]]) / 2
    blend = np.vander(np.arange(steps) / steps, 4, increasing=True) @ catmull_rom
    pieces = [blend @ padded[i:i + 4] for i in range(len(padded) - 3)]
    return np.vstack(pieces if closed else pieces + [points[-1:]])


def signed_area(outline):
    x, y = np.transpose(outline)
    return (x @ np.roll(y, -1) - y @ np.roll(x, -1)) / 2


def triangulate(outline):
    """Index triples that fill a simple 2D polygon and turn the same way as it does."""
    points = [complex(x, y) for x, y in outline]
    sign = 1 if signed_area(outline) > 0 else -1

    def turn(a, b, c):
        return sign * ((points[b] - points[a]).conjugate() * (points[c] - points[a])).imag

    def is_ear(a, b, c):
        others = (p for p in left if points[p] not in (points[a], points[b], points[c]))
        return turn(a, b, c) > 1e-14 and not any(
            min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) >= -1e-14 for p in others)

    left, triangles = list(range(len(points))), []
    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        ear = next((corner for corner in corners if is_ear(*corner)), corners[0])
        triangles.append(ear)
        left.remove(ear[1])
    return triangles
