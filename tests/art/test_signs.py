"""A sign never bakes with a gap where a letter should be."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from props import signs  # noqa: E402 - found through the path set above


class Signs(unittest.TestCase):
    def test_every_letter_of_a_sign_has_a_font(self):
        for text in ("TALVIK COLLEGE", "Talvik College", "a² + b² = c²", "春  花  学", "タルヴィク大学"):
            with self.subTest(text):
                self.assertIn("<text", signs.sign(text, 3.4, 0.42).materials[-1].description["drawing"][-1])

    def test_a_letter_that_no_font_draws_fails_the_bake(self):
        for text in ("TALV\U000e0100K", "\uffff"):
            with self.subTest(repr(text)), self.assertRaises(ValueError):
                signs.lettering(text, 0, 0, 10)
