"""A level's merged scenery is shared out into squares."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit import box, join, scenery  # noqa: E402 - found through the path set above
from kit.ground_shade import GROUND  # noqa: E402


def squares_holding(nodes, low, high):
    """The names of the squares that hold triangles of what lies within the box."""
    names = []
    for node in nodes:
        centres = node.mesh.points[node.mesh.triangles].mean(axis=1)
        if ((centres > low) & (centres < high)).all(axis=1).any():
            names.append(node.name)
    return names


class Chunks(unittest.TestCase):
    def test_a_piece_that_fits_in_a_square_is_never_cut(self):
        # A bench's pad across the line between two squares of 6 m, which the picture judged as two halves, and a wall
        # that runs through three of them.
        pad = box((0.6, 0.14, 0.59), "coral", bevel=0.05).move(1.5, 0.4, 6)
        wall = box((0.1, 2.3, 16), "cream").move(4, 0, 0)
        nodes = scenery.chunks(join(box((24, 0.1, 24)).material(GROUND), pad, wall), 6)
        self.assertEqual(len(squares_holding(nodes, (1.1, 0.3, 5.6), (1.9, 0.6, 6.4))), 1)
        self.assertGreater(len(squares_holding(nodes, (3.9, 0.2, -8.1), (4.1, 2.4, 8.1))), 1)


if __name__ == "__main__":
    unittest.main()
