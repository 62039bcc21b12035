"""A level's drawings are packed by where they stand once they would fill a large picture, each sign mapped to its
own drawing in the picture of its square."""

import re
import sys
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit import atlas  # noqa: E402 - found through the path set above
from kit.mesh import join  # noqa: E402


class Recorded:
    """An output folder that keeps the SVG of each picture rather than drawing it."""

    def __init__(self):
        self.pictures = {}

    def path(self, name):
        return name

    def write(self, path, text):
        self.pictures[path.removesuffix(".png")] = text


def sign(colour, x, z=0, width=2.0):
    """A board whose drawing is known by its colour, standing at (x, z)."""
    return atlas.drawing(width, 1, f'<rect width="100" height="100" fill="{colour}"/>', density=100).move(x=x, z=z)


def packed(*signs, region=16):
    out = Recorded()
    with mock.patch.object(atlas, "write_picture", out.write), mock.patch.object(atlas, "svg", svg_of):
        mesh = atlas.pack_drawings(join(*signs), out, "level/drawings", region=region)
    return mesh, out.pictures


def svg_of(width, height, *elements):
    return f"{width} {height}|" + "".join(elements)


def shown(mesh, pictures, x):
    """The picture of the board at `x`, and the colour that its corners' UVs frame in it."""
    faces = np.flatnonzero(np.isclose(mesh.points[mesh.triangles].mean(axis=1)[:, 0], x, atol=1.1))
    picture = mesh.materials[mesh.slots[faces[0]]].description["_MainTex"]
    size, elements = pictures[picture].split("|")
    width, height = map(int, size.split())
    uvs = mesh.uvs[np.unique(mesh.triangles[faces])] * (width, height)
    left, bottom = uvs.min(axis=0)
    right, top = uvs.max(axis=0)
    for place in re.finditer(r'<svg x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"[^>]*>.*?fill="(\w+)"', elements):
        x0, y0, w, h = map(int, place.groups()[:4])
        # Framed a texel inside the drawing, which its neighbours' edges never reach.
        if (x0 + 1, height - y0 - h + 1, x0 + w - 1, height - y0 - 1) == tuple(np.round([left, bottom, right, top])):
            return picture, place[5]
    return picture, None


class Drawings(unittest.TestCase):
    def test_signs_far_apart_get_pictures_of_their_own(self):
        # Red and blue share a square; green stands two squares off, and so does a second red board.
        with mock.patch.object(atlas, "SPLIT_OVER", 1000):
            mesh, pictures = packed(sign("red", 1), sign("blue", 4), sign("green", 40), sign("red", 36))
        self.assertEqual(sorted(pictures), ["level/drawings_0", "level/drawings_1"])
        near, far = (shown(mesh, pictures, 1)[0], shown(mesh, pictures, 40)[0])
        self.assertNotEqual(near, far)
        for x, picture, colour in ((1, near, "red"), (4, near, "blue"), (40, far, "green"), (36, far, "red")):
            with self.subTest(x=x):
                self.assertEqual(shown(mesh, pictures, x), (picture, colour))
        self.assertNotIn("green", pictures[near])
        self.assertNotIn("blue", pictures[far])
        # No material is left behind for the drawings as they were.
        self.assertFalse(any("drawing" in each.description for each in mesh.materials))
        self.assertEqual(len(mesh.materials), len(set(mesh.slots.tolist())))

    def test_drawings_that_fill_no_large_picture_stay_in_one(self):
        for threshold, region in ((1 << 20, 16), (1000, None)):
            with self.subTest(threshold=threshold, region=region), mock.patch.object(atlas, "SPLIT_OVER", threshold):
                mesh, pictures = packed(sign("red", 1), sign("green", 40), region=region)
                self.assertEqual(list(pictures), ["level/drawings"])
                self.assertEqual(shown(mesh, pictures, 40), ("level/drawings", "green"))
                self.assertEqual(shown(mesh, pictures, 1), ("level/drawings", "red"))


if __name__ == "__main__":
    unittest.main()
