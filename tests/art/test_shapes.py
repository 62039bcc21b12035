"""The kit's solids are closed, face outward and have the size that was asked for."""

import sys
import unittest
from math import pi
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit import box, cone, cylinder, extrude, rod, sphere, torus  # noqa: E402 - found through the path set above

ELL = [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]
SOLIDS = {
    "box": (box((1, 2, 3)), 6),
    "bevelled box": (box((1, 2, 3), bevel=0.02, steps=2), 6),
    "mirrored": (box(1).move(x=2).mirror("x"), 2),
    "stretched along one axis": (box(1).scale(x=3), 3),
    "cylinder": (cylinder(1, 2, sides=64), 2 * pi),
    "cone": (cone(1, 3, sides=64), pi),
    "ellipsoid": (sphere((1, 2, 3), sides=64), 8 * pi),
    "torus": (torus(2, 0.5, sides=64, tube_sides=64), pi ** 2),
    "rod": (rod((0, 0, 0), (0, 0, 2), 1, sides=64), 2 * pi),
    "concave slab": (extrude(ELL, 2), 6),
    "concave slab, drawn the other way": (extrude(ELL[::-1], 2, plane="xz"), 6),
}


class Shapes(unittest.TestCase):
    def test_volumes_and_normals(self):
        for name, (mesh, volume) in SOLIDS.items():
            with self.subTest(name):
                a, b, c = mesh.move(3, 5, 7).points[mesh.triangles].transpose(1, 0, 2)
                self.assertAlmostEqual((np.cross(a, b) * c).sum() / 6 / volume, 1, delta=0.01)
                facing = np.cross(b - a, c - a)[:, None]
                self.assertTrue(((mesh.normals[mesh.triangles] * facing).sum(axis=2) >= -1e-12).all())
