"""Lettering and pictograms. Drawings are measured in centimetres from their top left corner."""

import subprocess
from functools import cache
from xml.sax.saxutils import escape

from kit import box, darker, hex_colour
from kit.atlas import drawing

FONTS = "Comfortaa, MotoyaLMaru, sans-serif"
ARABIC_FONTS = "Noto Kufi Arabic, Noto Sans Arabic, sans-serif"
LANGUAGES = ("ja", "ar")  # that a sign may be lettered in besides English
LETTER_WIDTH = 0.68  # of the type size, on average

# Outlines in a square of 100, drawn with a round pen.
PICTOGRAMS = {
    "hand": "M36 56V26a6 6 0 0 1 12 0v20m0-26a6 6 0 0 1 12 0v26m0-20a6 6 0 0 1 12 0v34q0 24-22 24q-14 0-22-16l-7-14q6-9 15 2",
    "heart": "M50 80C10 54 16 24 35 24q10 0 15 11q5-11 15-11C84 24 90 54 50 80z",
    "map": "M50 84C34 64 26 54 26 42a24 24 0 0 1 48 0c0 12-8 22-24 42zM50 35a7 7 0 1 0 .1 0z",
    "bed": "M18 28v48m0-12h64v12m0-12V54q0-10-10-10H46v20M32 46a5 5 0 1 0 .1 0z",
    "shirt": "M38 22q12 12 24 0l22 14l-8 14l-9-4v34H33V46l-9 4l-8-14z",
    "house": "M16 50L50 20l34 30M27 44v36h46V44M44 80V60h12v20",
    "music": "M40 70V28l34-8v42M40 42l34-8M31 61a9 9 0 1 0 .1 0zM65 53a9 9 0 1 0 .1 0z",
    "meal": "M26 20v18q0 10 10 10t10-10V20M36 20v62M72 82V20q-14 8-14 38h14",
    "book": "M50 30q-14-10-32-6v48q18-4 32 6q14-10 32-6V24q-18-4-32 6v48",
    "bag": "M26 38h48l4 42H22zM38 48V32a12 12 0 0 1 24 0v16",
    "coin": "M50 18a32 32 0 1 0 .1 0zM38 34l12 16l12-16M50 50v18M39 54h22",
    "talk": "M30 24h40q12 0 12 12v18q0 12-12 12H48L32 80V66q-14 0-14-12V36q0-12 12-12z",
    "star": "M50 18l10 22l24 3l-18 16l5 23l-21-12l-21 12l5-23l-18-16l24-3z",
    "drop": "M50 18C36 38 28 48 28 60a22 22 0 0 0 44 0c0-12-8-22-22-42z",
    "leaf": "M22 80Q40 50 62 38M30 68Q18 26 78 22Q82 78 30 68",
    "cup": "M22 38h44v22q0 18-22 18T22 60zM66 44q16 0 14 11t-15 9M36 18v10M52 18v10",
    "pot": "M22 48h56v14q0 18-18 18H40q-18 0-18-18zM78 54h14M8 54h14M18 48h64M40 36q-6-7 0-14M58 36q-6-7 0-14",
    "fridge": "M30 14h40v72H30zM30 40h40M38 22v10M38 48v14M34 86v4M66 86v4",
    "eye": "M12 50Q50 12 88 50Q50 88 12 50zM50 38a12 12 0 1 0 .1 0z",
    "shelf": "M22 16v70M78 16v70M22 38h56M22 62h56M22 86h56M30 38V24h8v14M42 38V28h7v10M56 62V46h9v16",
}


class Words(str):
    """A sign's English words, with the words that a town in each of `LANGUAGES` would letter it with instead.

    Where a translation is left out, the English stays: a proper name that a town keeps in Latin letters.
    """

    def __new__(cls, english, **translations):
        words = super().__new__(cls, english)
        words.translations = translations
        return words

    def __eq__(self, other):
        return str(self) == str(other) and self.translations == getattr(other, "translations", {})

    def __hash__(self):
        return hash((str(self), tuple(sorted(self.translations.items()))))


def first_word(text):
    """For a small sign that shows only the start of a longer one's words, in each language."""
    if not isinstance(text, Words):
        return text.split()[0]
    return Words(text.split()[0], **{code: form.replace("・", " ").split()[0] for code, form in text.translations.items()})


def _width(text):
    """Of a line of bold lettering, in type sizes: kana and kanji are square, Arabic letters narrow."""
    if any("\u0600" <= character <= "\u06ff" for character in text):
        return 0.6 * len(text) + 1  # on the wide side: the words vary, and short ones are the widest for their letters
    return sum(0.3 if character == " " else LETTER_WIDTH if character.isascii() else 1.05 for character in text)


def fill(colour, x=0, y=0, width="100%", height="100%", radius=0):
    """A rectangle; with only a colour, the background."""
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{hex_colour(colour)}"/>'


def dot(colour, x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{hex_colour(colour)}"/>'


def shape(colour, outline):
    return f'<path d="{outline}" fill="{hex_colour(colour)}"/>'


def line(colour, outline, width):
    return (
        f'<path d="{outline}" fill="none" stroke="{hex_colour(colour)}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
    )


@cache
def _characters_of(family):
    """What the bold face that `family` finds can draw, as ranges of code points."""
    found = subprocess.run(
        ["fc-match", "--format=%{charset}", f"{family}:bold"], check=True, capture_output=True, text=True
    ).stdout
    ranges = (span.split("-") for span in found.split())
    return [(int(low, 16), int((high or [low])[0], 16)) for low, *high in ranges]


def drawable(character, fonts=FONTS):
    return any(
        low <= ord(character) <= high for family in fonts.split(", ") for low, high in _characters_of(family)
    )


def lettering(text, x, y, size, colour="ink", anchor="middle", weight=0, room=None, largest=None):
    """One line of text whose middle is at the height `y`, its strokes thickened by `weight` of the type size.

    `Words` are lettered once for each language, the pictures for each language keeping only their own (see
    `kit.atlas`): each as large as fits across `room`, up to the size `largest`, or else in the room that the English
    takes and no larger; a line that starts at `x` starts at the far end of its `room` in Arabic. A letter that no font
    can draw would leave a gap in the sign, so it fails the bake instead.
    """
    if not isinstance(text, Words) or not text.translations:
        return _lettered(str(text), x, y, size, colour, anchor, weight, FONTS)
    given = room
    room = room or _width(str(text)) * size
    largest = largest or size

    def placed(code):
        # Arabic begins at the right of the room that a line begins at the left of.
        if code == "ar" and anchor == "start" and given:
            return x + given, "end"
        return x, anchor

    forms = [("en", str(text))] + [(code, text.translations.get(code, str(text))) for code in LANGUAGES]
    return "".join(
        f'<g lang="{code}">'
        + _lettered(form, placed(code)[0], y, size if code == "en" else min(largest, room / _width(form)), colour,
                    placed(code)[1], weight, ARABIC_FONTS if code == "ar" else FONTS)
        + "</g>"
        for code, form in forms
    )


def _lettered(text, x, y, size, colour, anchor, weight, fonts):
    missing = sorted({character for character in text if not character.isspace() and not drawable(character, fonts)})
    if missing:
        raise ValueError(f"no font draws {''.join(missing)!r}, in the sign {text!r}")
    return (
        f'<text x="{x}" y="{y + size * 0.36}" font-family="{fonts}" font-weight="bold" font-size="{size}" '
        f'text-anchor="{anchor}" fill="{hex_colour(colour)}"{_thickened(colour, size * weight)}>{escape(text)}</text>'
    )


def _thickened(colour, width):
    return f' stroke="{hex_colour(colour)}" stroke-width="{width}" stroke-linejoin="round"' if width else ""


def pictogram(name, x, y, size, colour="ink"):
    """One of `PICTOGRAMS`, centred on (x, y)."""
    return (
        f'<g transform="translate({x - size / 2} {y - size / 2}) scale({size / 100})">'
        f"{line(colour, PICTOGRAMS[name], 7)}</g>"
    )


def framed(width, height, *elements, frame="walnut", border=0.04, depth=0.04, **description):
    """A drawing in a frame, centred, with its back at z = 0."""
    backing = box((width + 2 * border, height + 2 * border, depth), frame).move(0, -height / 2 - border, depth / 2)
    return backing + drawing(width, height, *elements, **description).move(z=depth + 0.006)


def sign(text, width, height, colour="cream", ink="chocolate", *, icon=None, frame=None, weight=0, **description):
    """A lettered board, centred, with its back at z = 0. `emission=0.8` lights it up.

    A sign that is read from far off needs a `weight` (see `lettering`), or a thin letter such as I fades from it.
    """
    across, tall = width * 100, height * 100
    indent = tall * 0.8 if icon else 0
    room = across - indent - tall * 0.35
    size = min(tall * 0.52, room / (len(text) * LETTER_WIDTH))
    inset = tall * 0.08
    rule = line(ink, f"M{inset} {inset}H{across - inset}V{tall - inset}H{inset}z", tall * 0.018)
    return framed(
        width,
        height,
        fill(colour),
        rule,
        pictogram(icon, tall * 0.58, tall / 2, tall * 0.66, ink) if icon else "",
        lettering(text, (across + indent) / 2, tall / 2, size, ink, weight=weight, room=room, largest=tall * 0.52),
        frame=frame or darker(colour, 0.3),
        density=min(260, 130 / height),
        **description,
    )


def poster(title, icon, colour, ink="white", width=0.5, height=0.7):
    """A sheet of paper with a pictogram, a title and some small print; centred."""
    across, tall = width * 100, height * 100
    small_print = line(
        ink, f"M{across * 0.2} {tall * 0.83}H{across * 0.8}M{across * 0.3} {tall * 0.9}H{across * 0.7}", tall * 0.016
    )
    return drawing(
        width,
        height,
        fill(colour),
        dot(darker(colour, 0.12), across / 2, tall * 0.34, tall * 0.25),
        pictogram(icon, across / 2, tall * 0.34, tall * 0.38, ink),
        small_print,
        lettering(title, across / 2, tall * 0.7, min(tall * 0.12, across * 0.88 / (len(title) * LETTER_WIDTH)), ink,
                  room=across * 0.88, largest=tall * 0.12),
        density=300,
    )
