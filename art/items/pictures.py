"""The pictures on items: bottle labels, book covers, fabrics and prints."""

from kit.outputs import picture, svg
from kit.palette import hex_colour, lighter


def shape(tag, colour, **attributes):
    listed = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f'<{tag} fill="{hex_colour(colour)}" {listed}/>'


def rect(x, y, width, height, colour, radius=0):
    return shape("rect", colour, x=x, y=y, width=width, height=height, rx=radius)


def oval(x, y, rx, ry, colour):
    return shape("ellipse", colour, cx=x, cy=y, rx=rx, ry=ry)


def path(outline, colour):
    return shape("path", colour, d=outline)


def line(outline, colour, width):
    return (
        f'<path d="{outline}" fill="none" stroke="{hex_colour(colour)}" stroke-width="{width}" stroke-linecap="round"/>'
    )


def at(x, y, motif, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{motif}</g>'


# Motifs, each about 50 across and centred on the origin.
LEAF = path("M0 20 Q-22 0 0 -24 Q22 0 0 20", "leaf") + line("M0 24 V-10", "pine", 2)
DROP = path("M0 -24 Q30 20 0 22 Q-30 20 0 -24", "blue")
APPLE = oval(-7, 3, 14, 17, "red") + oval(7, 3, 14, 17, "red") + at(6, -19, LEAF, 0.4, 50)
STRAWBERRY = (
    path("M0 24 Q-32 -14 0 -14 Q32 -14 0 24", "red")
    + path("M-13 -18 L0 -8 L13 -18 L0 -21Z", "leaf")
    + "".join(oval(x, y, 1.3, 2, "butter") for x, y in ((-7, -2), (7, -2), (0, 3), (-3, 11), (4, 10)))
)
COW_SPOTS = oval(-10, -6, 13, 10, "charcoal") + oval(13, 9, 10, 8, "charcoal") + oval(-9, 15, 5, 4, "charcoal")
LEMON = path("M-25 0 Q-16 -18 0 -17 Q16 -18 25 0 Q16 18 0 17 Q-16 18 -25 0", "yellow") + at(20, -16, LEAF, 0.5, 40)
BLOSSOM = "".join(
    at(0, 0, path("M0 0 Q-17 -14 -5 -25 L0 -20 L5 -25 Q17 -14 0 0", "white"), 1, 72 * i) for i in range(5)
) + oval(0, 0, 5, 5, "rose")
MOON = path("M6 -22 A23 23 0 1 0 22 10 A19 19 0 0 1 6 -22", "butter")
SPARKLE = path("M0 -24 Q3 -3 24 0 Q3 3 0 24 Q-3 3 -24 0 Q-3 -3 0 -24", "butter")
CAT = (
    path("M-22 -2 L-21 -24 L-6 -14 H6 L21 -24 L22 -2Z", "orange")
    + oval(0, 2, 25, 19, "orange")
    + oval(0, 11, 11, 8, "white")
    + line("M-16 1 q5 5 10 0 M6 1 q5 5 10 0", "chocolate", 2)
    + oval(0, 8, 2.6, 2, "rose")
)
PAW = oval(0, 8, 14, 11, "oak") + "".join(
    oval(x, y, 6, 7, "oak") for x, y in ((-17, -6), (-6, -15), (6, -15), (17, -6))
)
WHALE = (
    path("M-25 6 Q-25 -14 -4 -14 Q10 -14 15 2 Q21 0 19 -10 L30 -12 Q30 18 -6 18 Q-25 18 -25 6", "denim")
    + oval(-14, 3, 2, 2, "white")
    + line("M-8 -17 q-1 -8 -7 -7 M-8 -17 q1 -8 7 -7", "white", 2.4)
)
WAVE = line("M-24 0 q8 -12 16 0 t16 0 t16 0", "white", 6)
POT = (
    rect(-20, -6, 40, 26, "white", 6)
    + rect(-26, -9, 52, 5, "white", 2)
    + line("M-8 -15 q-4 -5 0 -10 M8 -15 q-4 -5 0 -10", "white", 3)
)
CUP = path("M-19 -10 H15 Q15 18 -2 18 Q-19 18 -19 -10", "cream") + line("M14 -5 q14 2 -2 14 M-22 22 H18", "cream", 4)
TREE_SIGN = line("M-21 -9 H21 M0 -24 V25 M0 -8 Q-8 9 -22 17 M0 -8 Q8 9 22 17", "ink", 5)


@picture("items/plain")
@picture("collect/tex_box")
def plain():
    return svg(4, 4, rect(0, 0, 4, 4, "#ffffff"))


@picture("items/labels/water", "#c4e6f5", "white", "blue", DROP)
@picture("items/labels/milk", "white", "ice", "sky", COW_SPOTS)
@picture("items/labels/green_tea", "#b5bf5c", "cream", "pine", LEAF)
@picture("items/labels/apple_juice", "#f2cb6b", "white", "red", APPLE)
@picture("items/labels/strawberry_milk", "pink", "white", "rose", STRAWBERRY)
def bottle(drink, label, trim, motif):
    return svg(
        192,
        136,
        rect(0, 0, 192, 136, drink),
        rect(0, 20, 192, 68, trim),
        rect(0, 27, 192, 54, label),
        *(at(x, 54, motif, 0.9) for x in (0, 96, 192)),
    )


@picture("items/book_covers/recipes", "coral", "white", POT)
@picture("items/book_covers/kanji", "linen", "denim", TREE_SIGN)
@picture("items/book_covers/menu", "bark", "cream", CUP)
@picture("items/book_covers/grimoire", "plum", "gold", MOON + at(12, -6, SPARKLE, 0.35))
def book_cover(colour, trim, motif):
    return svg(
        128,
        176,
        rect(0, 0, 128, 176, colour),
        line("M14 14 H114 V162 H14Z", trim, 3),
        at(64, 74, motif, 1.4),
        line("M38 130 H90 M48 143 H80", trim, 5),
    )


@picture("items/fabrics/cat", "cream", CAT, PAW)
@picture("items/fabrics/blossom", "pink", BLOSSOM, BLOSSOM)
@picture("items/fabrics/night", "navy", MOON, SPARKLE)
@picture("items/fabrics/whale", "sky", WHALE, WAVE)
@picture("items/fabrics/lemon", "mint", LEMON, LEAF)
def fabric(ground, large, small):
    """A square that repeats."""
    return svg(
        256,
        256,
        rect(0, 0, 256, 256, ground),
        at(64, 64, large, 1.8, -10),
        at(192, 192, large, 1.8, 12),
        at(192, 64, small, 0.8, 15),
        at(64, 192, small, 0.8, -15),
    )


@picture("items/fabrics/patchwork")
def patchwork():
    colours = ["coral", "cream", "sage", "butter", "cream", "sky", "blush", "teal"]
    squares = [(i % 4 * 64, i // 4 * 64, colours[(i + i // 8 * 2) % 8]) for i in range(16)]
    return svg(
        256,
        256,
        *(
            rect(x, y, 64, 64, colour) + line(f"M{x + 7} {y + 7} h50 v50 h-50Z", lighter(colour, 0.6), 2)
            for x, y, colour in squares
        ),
    )


@picture("items/prints/lemons")
def lemon_print():
    return svg(
        256,
        320,
        rect(0, 0, 256, 320, "blush"),
        rect(0, 230, 256, 90, "linen"),
        at(92, 158, LEMON, 2, -25),
        at(168, 160, LEMON, 2, 15),
        at(128, 116, LEMON, 2),
        path("M36 172 H220 Q212 262 128 262 Q44 262 36 172", "denim"),
        at(128, 212, WAVE, 2),
    )


@picture("items/prints/hills")
def hill_print():
    trees = [oval(x, y, 9, 16, "pine") for x, y in ((52, 176), (74, 184), (318, 186))]
    return svg(
        384,
        256,
        rect(0, 0, 384, 256, "peach"),
        rect(0, 0, 384, 56, lighter("peach", 0.4)),
        oval(250, 112, 42, 42, "butter"),
        rect(40, 52, 96, 20, "white", 10),
        path("M0 140 Q80 70 190 140 T384 120 V256 H0Z", "lavender"),
        path("M0 190 Q150 130 384 170 V256 H0Z", "sage"),
        path("M0 200 Q130 180 220 215 T384 200 V256 H0Z", "grass"),
        *trees,
        rect(190, 160, 34, 24, "white"),
        path("M184 162 L207 142 L230 162Z", "coral"),
    )


@picture("items/prints/weather")
def weather_forecast():
    return svg(
        128,
        96,
        rect(0, 0, 128, 96, "sky"),
        oval(52, 36, 20, 20, "yellow"),
        oval(78, 46, 17, 15, "white"),
        rect(46, 46, 62, 18, "white", 9),
        rect(0, 78, 128, 18, "denim"),
        line("M12 87 H60 M74 87 H96", "white", 4),
    )
