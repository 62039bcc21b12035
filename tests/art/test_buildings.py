"""Awnings are cloth with a thickness, not sheets that show both faces."""

import sys
import unittest
from collections import Counter
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from props import buildings  # noqa: E402 - found through the path set above

# (width, depth) of awnings as the levels use them: a narrow door's, a shop's, a booth's.
SIZES = [(1.7, 0.7), (3.4, 0.8), (4.4, 1.2)]


def edges_unmatched(mesh):
    """How many edges, with corners joined by their place, no face crosses the other way: 0 for closed solids."""
    _, corner = np.unique(np.round(mesh.points, 6), axis=0, return_inverse=True)
    triangles = corner.ravel()[mesh.triangles]
    edges = Counter(map(tuple, np.concatenate([triangles[:, [0, 1]], triangles[:, [1, 2]], triangles[:, [2, 0]]])))
    return sum(abs(count - edges[b, a]) for (a, b), count in edges.items())


class Awning(unittest.TestCase):
    def test_closed_facing_outward_and_as_thick_as_its_canvas(self):
        for width, depth in SIZES:
            with self.subTest(width=width, depth=depth):
                mesh = buildings.awning(width, "coral", depth)
                self.assertEqual(edges_unmatched(mesh), 0)
                a, b, c = mesh.points[mesh.triangles].transpose(1, 0, 2)
                facing = np.cross(b - a, c - a)[:, None]
                self.assertTrue(((mesh.normals[mesh.triangles] * facing).sum(axis=2) >= -1e-12).all())
                # A sheet seen from both sides encloses nothing; the sloping canvas alone is 3 cm thick or more.
                volume = (np.cross(a, b) * c).sum() / 6
                self.assertGreater(volume, width * depth * 0.03)


if __name__ == "__main__":
    unittest.main()
