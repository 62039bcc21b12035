"""The three pictures of the drawing game, each as an outline and a coloured reference, 512 x 512.

They are painted pixel by pixel in the crayons' own colours, with no smoothing, because the game scores a drawing by
exact colour: a shade between two crayons could never be matched. Only the middle 352 x 448 can be painted, so every
picture stays inside it. Keep CRAYONS equal to the toolbar in data/panels/drawing/gui_crayon.json; the content check
holds the pictures to that toolbar.
"""

import math
import struct
import zlib

from kit.outputs import output, picture, svg

SIZE = 512
LEFT, RIGHT, BOTTOM, TOP = 80, 432, 32, 480  # the paintable area, in pixels with y up
OUTLINE = (74, 69, 80)  # charcoal, which is also a crayon

CRAYONS = {
    "red": (224, 82, 74), "orange": (242, 154, 62), "yellow": (247, 213, 74), "green": (109, 187, 88),
    "forest": (63, 138, 79), "sky": (124, 196, 232), "blue": (74, 120, 200), "brown": (154, 106, 68),
    "pink": (240, 140, 176), "charcoal": OUTLINE,
}


# Shapes answer whether a pixel centre (x, y), y up, lies inside.
def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def oval(cx, cy, rx, ry, turn=0):
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    def inside(x, y):
        u, v = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return inside


def block(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(*corners):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def below(curve, x0=LEFT, x1=RIGHT):
    return lambda x, y: x0 <= x < x1 and BOTTOM <= y < curve(x)


def flowers():
    """A still life: three flowers in a jug on a table."""
    shapes = [("brown", block(96, 48, 416, 120)), ("blue", polygon((196, 110), (316, 110), (336, 250), (176, 250)))]
    for x, top, petals in ((256, 420, "red"), (170, 360, "pink"), (342, 370, "yellow")):
        shapes.append(("green", polygon((252, 250), (260, 250), (x + 5, top), (x - 5, top))))
        shapes.append(("green", oval((x + 252) / 2 + 18, (top + 250) / 2, 26, 10, 35)))
        shapes += [(petals, disc(x + 30 * math.cos(a), top + 30 * math.sin(a), 22))
                   for a in (i * math.tau / 6 for i in range(6))]
        shapes.append(("orange", disc(x, top, 18)))
    return shapes


def fish():
    """An animal: a goldfish over the sand, with weed and bubbles."""
    return [
        ("brown", below(lambda x: 84 + 10 * math.sin(x / 40), 96, 416)),
        ("green", oval(130, 140, 16, 70, -8)), ("green", oval(380, 130, 14, 56, 10)),
        ("orange", polygon((330, 260), (404, 330), (404, 190))),
        ("pink", polygon((200, 310), (290, 316), (236, 372))),
        ("pink", polygon((214, 200), (270, 196), (226, 156))),
        ("orange", oval(236, 260, 120, 76)),
        ("yellow", oval(216, 260, 18, 66)),
        ("yellow", oval(276, 260, 16, 60)),
        ("charcoal", disc(160, 278, 12)),
        ("sky", disc(150, 400, 24)), ("sky", disc(210, 440, 16)), ("sky", disc(120, 458, 12)),
    ]


def landscape():
    """A landscape: a sun over a wooded hill and a meadow, filling the whole sheet."""
    return [
        ("sky", block(LEFT, BOTTOM, RIGHT, TOP)),
        ("yellow", disc(336, 400, 42)),
        ("forest", below(lambda x: 250 + 50 * math.cos((x - 170) / 90))),
        ("green", block(LEFT, BOTTOM, RIGHT, 170)),
        ("brown", polygon((230, BOTTOM), (300, BOTTOM), (262, 170), (250, 170))),
    ]


PICTURES = {"flowers": flowers, "fish": fish, "landscape": landscape}


def raster(shapes):
    """The colour name of each pixel, rows from the top; None outside the picture."""
    rows = []
    for row in range(SIZE):
        y = SIZE - 1 - row + 0.5
        line = []
        for column in range(SIZE):
            x = column + 0.5
            line.append(next((name for name, inside in reversed(shapes) if inside(x, y)), None))
        rows.append(line)
    return rows


def edges(names):
    """Where a colour meets another, or the empty paper: two pixels wide, one on each side."""
    def other(row, column, name):
        return 0 <= row < SIZE and 0 <= column < SIZE and names[row][column] != name
    return [[names[r][c] is not None and any(other(r + dr, c + dc, names[r][c]) for dr, dc in
                                              ((0, 1), (1, 0), (0, -1), (-1, 0)))
             for c in range(SIZE)] for r in range(SIZE)]


def png(rows):
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


@output
def pictures(out):
    clear = (0, 0, 0, 0)
    for name, draw in PICTURES.items():
        names = raster(draw())
        lines = edges(names)
        coloured = [[CRAYONS[n] + (255,) if n else clear for n in row] for row in names]
        outline = [[OUTLINE + (255,) if edge else clear for edge in row] for row in lines]
        out.write(f"ui/drawing/{name}.png", png(outline))
        out.write(f"ui/drawing/{name}_colour.png", png(coloured))


@picture("ui/drawing/crayon")
def crayon():
    """White and greys, tinted by the button with the crayon's colour."""
    return svg(64, 180, '<path d="M14 46 L32 4 L50 46 Z" fill="#d8d8d8"/>',
               '<rect x="8" y="44" width="48" height="132" rx="8" fill="#ffffff"/>',
               '<rect x="8" y="70" width="48" height="14" fill="#c8c8c8"/>',
               '<rect x="8" y="140" width="48" height="14" fill="#c8c8c8"/>')


@picture("ui/drawing/eraser")
def eraser():
    return svg(64, 180, '<rect x="6" y="40" width="52" height="136" rx="12" fill="#f4c8d4"/>',
               '<rect x="6" y="96" width="52" height="80" rx="8" fill="#7cc4e8"/>')
