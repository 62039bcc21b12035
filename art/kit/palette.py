"""The soft colours that the whole town shares. A colour is a name from here or "#rrggbb[aa]"."""

from functools import cache

import numpy as np

PALETTE = {
    # Neutrals
    "white": "#fbf8f2", "cream": "#f6ead2", "linen": "#e8dcc6", "sand": "#e2c99c", "silver": "#cfd4da",
    "stone": "#bdb6ab", "grey": "#989ba3", "steel": "#7f8c9b", "slate": "#5f6b7e", "charcoal": "#454754",
    "ink": "#2e2c3a",
    # Wood and earth
    "birch": "#e6c697", "oak": "#cf9f68", "caramel": "#c58546", "walnut": "#936240", "bark": "#74533f",
    "chocolate": "#56372c", "soil": "#8a6a4f", "terracotta": "#cf7a57", "brick": "#b8624e",
    # Reds and pinks
    "blush": "#f9d5d3", "pink": "#f4a9bb", "rose": "#e57f9a", "coral": "#f2806b", "red": "#dc524c",
    "berry": "#a83e57",
    # Oranges and yellows
    "peach": "#f9c5a0", "orange": "#f29a4a", "butter": "#f9e6a2", "yellow": "#f6d05a", "gold": "#e2ae45",
    "mustard": "#c9a040",
    # Greens
    "mint": "#b4e2c8", "lime": "#bbd671", "grass": "#8fc268", "leaf": "#66a85c", "sage": "#a3b895",
    "moss": "#768f4f", "pine": "#3f7a5c",
    # Blues and purples
    "ice": "#dceff5", "sky": "#a3d2ee", "aqua": "#79cfd4", "teal": "#469c9f", "blue": "#5c94d6",
    "denim": "#53709f", "navy": "#38466e", "lavender": "#cdbde8", "violet": "#9a7fcb", "plum": "#714e80",
}


def _channels(colour):
    code = PALETTE.get(colour, colour)
    if not code.startswith("#") or len(code) not in (7, 9):
        raise ValueError(f"unknown colour '{colour}'; the palette has {', '.join(PALETTE)}")
    return np.array(list(bytes.fromhex(code[1:].ljust(8, "f")))) / 255


def _code(channels):
    return "#" + bytes(round(value * 255) for value in channels[:4 if channels[3] < 1 else 3]).hex()


def hex_colour(colour):
    """The colour as "#rrggbb", for SVG and for the game's data."""
    return _code(_channels(colour))


@cache
def linear(colour):
    """The colour as linear red, green, blue and alpha, which is how vertices carry it."""
    *rgb, alpha = _channels(colour)
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb), alpha)


def mix(first, second, amount=0.5):
    return _code(_channels(first) * (1 - amount) + _channels(second) * amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#fffaf0", amount)


def darker(colour, amount=0.2):
    """Shades lean to violet, never to black."""
    return mix(colour, "#3a2a48", amount)
