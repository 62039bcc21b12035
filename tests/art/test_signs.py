"""A sign never bakes with a gap where a letter should be, the college's can be read from its gate, and a sign is
lettered in each language within its room."""

import re
import subprocess
import sys
import unittest
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit import atlas  # noqa: E402 - found through the path set above
from levels._school import hall  # noqa: E402
from props import signs  # noqa: E402

# Pixels to the metre at which the gate shows the hall's sign, 27 m off, on a screen 540 pixels high: the camera sees
# 30 degrees of height.
FROM_THE_GATE = 540 / (2 * 27 * np.tan(np.radians(15)))
# How much of a pixel the faintest letter must cover at its best. Half is what the I covered when it was lost among
# the texels of a distant picture.
LEGIBLE = 0.7


def coverage(svg):
    """The picture's opacity, 0..1, from the PNG that the bake's own renderer makes of it."""
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    chunks, at = {}, 8
    while at < len(png):
        length = int.from_bytes(png[at : at + 4], "big")
        kind = png[at + 4 : at + 8]
        chunks[kind] = chunks.get(kind, b"") + png[at + 8 : at + 8 + length]
        at += length + 12
    width, height = (int.from_bytes(chunks[b"IHDR"][i : i + 4], "big") for i in (0, 4))
    rows = np.frombuffer(zlib.decompress(chunks[b"IDAT"]), np.uint8).reshape(height, width * 4 + 1)
    pixels, above = np.zeros((height, width * 4), np.int32), np.zeros(width * 4, np.int32)
    for y, (kind, *line) in enumerate(rows):
        line, row = np.array(line, np.int32), np.zeros(width * 4, np.int32)
        for x in range(width * 4):
            left, corner = (row[x - 4], above[x - 4]) if x >= 4 else (0, 0)
            guess = {0: 0, 1: left, 2: above[x], 3: (left + above[x]) // 2}.get(kind)
            if guess is None:
                estimate = left + above[x] - corner
                nearest = min((abs(estimate - left), 0), (abs(estimate - above[x]), 1), (abs(estimate - corner), 2))
                guess = (left, above[x], corner)[nearest[1]]
            row[x] = (line[x] + guess) & 255
        pixels[y], above = row, row
    return pixels[:, 3::4] / 255


def faintest_letter(board, density):
    """The weakest letter of a board's lettering, drawn alone at `density` pixels to the metre and at the worst of
    four sub-pixel places: the most that any one of its pixels is covered."""
    drawing = next(each.description["drawing"] for each in board.materials if "drawing" in each.description)
    _, _, across, tall, elements = drawing
    text_element = re.search(r"<text.*?</text>", elements).group(0)
    head, text, tail = re.match(r"(<text[^>]*>)(.*)(</text>)", text_element).groups()
    width, height = round(across / 100 * density), round(tall / 100 * density)
    weakest = 1.0
    for index, letter in enumerate(text):
        if letter.isspace():
            continue
        alone = "".join(f'<tspan fill-opacity="{int(i == index)}" stroke-opacity="{int(i == index)}">{each}</tspan>'
                        for i, each in enumerate(text))  # fmt: skip
        for phase in (0, 0.25, 0.5, 0.75):
            shift = phase / density * 100  # cm
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                   f'viewBox="{-shift} 0 {across} {tall}">{head}{alone}{tail}</svg>')  # fmt: skip
            weakest = min(weakest, coverage(svg).max())
    return weakest


class Signs(unittest.TestCase):
    def test_every_letter_of_a_sign_has_a_font(self):
        for text in ("TALVIK COLLEGE", "Talvik College", "a² + b² = c²", "春  花  学", "タルヴィク大学"):
            with self.subTest(text):
                signs.lettering(text, 0, 0, 10)

    def test_a_letter_that_no_font_draws_fails_the_bake(self):
        for text in ("TALV\U000e0100K", "\uffff"):
            with self.subTest(repr(text)), self.assertRaises(ValueError):
                signs.lettering(text, 0, 0, 10)

    def test_the_college_sign_keeps_every_letter_from_the_gate(self):
        # The board that it was, whose I faded to nothing from the gate, and the one that it is.
        thin = signs.sign("TALVIK COLLEGE", 3.4, 0.42, "white", "teal", frame="white")
        self.assertLess(faintest_letter(thin, FROM_THE_GATE), LEGIBLE)
        self.assertGreater(faintest_letter(hall.NAME_BOARD(), FROM_THE_GATE), LEGIBLE)

    def test_each_language_picture_keeps_only_its_own_words(self):
        station = signs.lettering(signs.Words("Station", ja="駅", ar="المحطة"), 50, 10, 12)
        shown = {code: atlas._in_language(station, code) for code in ("en", "ja", "ar")}
        for code, words in (("en", "Station"), ("ja", "駅"), ("ar", "المحطة")):
            with self.subTest(code):
                self.assertIn(words, shown[code])
                self.assertEqual(shown[code].count("<text"), 1)
        # A proper name left in Latin letters stays so in every language.
        name = signs.lettering(signs.Words("PLAY", ja="プレイ"), 50, 10, 12)
        self.assertIn(">PLAY<", atlas._in_language(name, "ar"))

    def test_a_translation_fits_across_the_room_that_it_is_given(self):
        # Arabic is measured by an estimate, which the widest words must not outgrow.
        for english, arabic, japanese in (("Found on the park's beach", "وُجدت على شاطئ الحديقة", "公園の浜辺で見つけたもの"),
                                          ("Crisp", "مقرمش", "シャキッ"), ("Station", "المحطة", "駅"),
                                          ("Cafe Sugarcube", "مقهى مكعب السكر", "喫茶 角砂糖")):  # fmt: skip
            words = signs.Words(english, ja=japanese, ar=arabic)
            for code in ("ja", "ar"):
                with self.subTest(english=english, language=code):
                    room = 200
                    text = atlas._in_language(signs.lettering(words, 250, 50, 60, room=room, largest=60), code)
                    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="500" height="100">{text}</svg>'
                    inked = np.flatnonzero(coverage(svg).max(axis=0) > 0.1)
                    self.assertLessEqual(inked[-1] - inked[0], room)
