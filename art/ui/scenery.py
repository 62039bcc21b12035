"""Flat storybook shapes that the interface's larger pictures share. Each stands on its origin."""

import random

from kit.palette import darker, hex_colour, lighter
from ui.pen import around, circle, ellipse, group, path, placed, rect

PETAL = "M0 0C-9 -7 -10 -17 -4 -22L0 -18.5L4 -22C10 -17 9 -7 0 0Z"


def gradient(name, *colours, across=False):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{hex_colour(colour)}"/>'
                    for i, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{stops}</linearGradient>'


def wash(width, height, *colours):
    return gradient("wash", *colours) + f'<rect width="{width}" height="{height}" fill="url(#wash)"/>'


def glow(x, y, radius, colour, name="glow"):
    code = hex_colour(colour)
    return (f'<radialGradient id="{name}"><stop stop-color="{code}" stop-opacity="0.75"/>'
            f'<stop offset="1" stop-color="{code}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{name})"/>')


def scatter(drawing, count, left, top, width, height, seed, sizes=(0.6, 1.1), turn=180):
    chance = random.Random(seed)
    return "".join(placed(drawing, left + chance.random() * width, top + chance.random() * height,
                          chance.uniform(*sizes), chance.uniform(-turn, turn)) for _ in range(count))


def flower(colour="pink"):
    return around(path(PETAL, colour), 5, 0, 0) + circle(0, 0, 4.5, "butter")


def shadow(across, down=None):
    return ellipse(0, 0, across, down or across / 4, "ink", opacity=0.13)


def tree(colour="leaf"):
    crown = [(-14, -34, 17), (14, -34, 17), (0, -50, 20)]
    return (shadow(24) + rect(-4, -26, 8, 26, 3, "walnut")
            + "".join(circle(x, y + 3, radius, darker(colour, 0.12)) for x, y, radius in crown)
            + "".join(circle(x, y - 1, radius - 1.5, colour) for x, y, radius in crown)
            + circle(-6, -56, 7, lighter(colour, 0.3)))


def pine(colour="pine"):
    return shadow(18) + rect(-3, -12, 6, 12, 2, "bark") + group(
        path("M-18 -12L0 -42L18 -12ZM-13 -32L0 -60L13 -32Z", colour, stroke=colour, width=6))


def cloud(colour="white"):
    return rect(-60, -26, 120, 26, 13, colour) + circle(-18, -28, 22, colour) + circle(16, -26, 17, colour)


def windows(left, top, columns, rows, step=(26, 30), size=(15, 19), colour="sky"):
    return "".join(rect(left + i * step[0], top + j * step[1], *size, 3, colour)
                   for i in range(columns) for j in range(rows))


def roof(half_width, base, height, colour, ridge=0):
    outline = f"M{-half_width} {base}L{-ridge} {base - height}H{ridge}L{half_width} {base}Z"
    return group(path(outline, colour, stroke=colour, width=7), path(f"M{-half_width} {base + 2}H{half_width}", stroke=darker(colour), width=5))


def cottage(colour="terracotta"):
    return (shadow(32) + rect(-23, -30, 46, 30, 2, "white") + roof(26, -30, 17, colour, 12)
            + windows(-16, -20, 1, 1, size=(11, 11)) + rect(4, -20, 11, 20, 2, "oak"))


def flats():
    balcony = "".join(rect(-70, y, 140, 13, 3, "teal") for y in (-98, -56))
    return (shadow(112, 14) + rect(38, -178, 18, 40, 2, "brick") + rect(-78, -132, 156, 132, 3, "cream") + rect(58, -132, 20, 132, 0, "linen")
            + roof(86, -132, 34, "coral", 54) + windows(-58, -120, 3, 2, (44, 42), (28, 28)) + balcony
            + rect(-15, -36, 30, 36, 5, "walnut") + windows(-58, -32, 2, 1, (88, 0), (28, 20))
            + "".join(circle(x, y, 5, "rose") for x in (-60, -48, 50) for y in (-100, -58)))


def gate(colour="red"):
    return group(path("M-42 0L-38 -92M42 0L38 -92", width=12), path("M-56 -68H56M0 -68V-92", width=9),
                 path("M-66 -95Q0 -86 66 -95", width=12), path("M-72 -105Q0 -95 72 -105", stroke="charcoal", width=9),
                 fill="none", stroke=colour)


def lantern(colour="peach"):
    return (ellipse(0, 24, 17, 20, colour) + ellipse(0, 24, 8, 20, lighter(colour, 0.5))
            + rect(-8, 1, 16, 6, 2, "chocolate") + rect(-8, 41, 16, 6, 2, "chocolate"))


def garland(width, sag, count, scale=1):
    """Hangs from its origin to the right."""
    fractions = ((i + 0.5) / count for i in range(count))
    lamps = (placed(lantern(("peach", "butter", "coral")[i % 3]), width * t, 4 * sag * t * (1 - t), scale)
             for i, t in enumerate(fractions))
    return path(f"M0 0Q{width / 2} {2 * sag} {width} 0", "none", stroke="chocolate", width=2.5) + "".join(lamps)


def sparkle(colour="butter"):
    return path("M0 -7Q1 -1 7 0Q1 1 0 7Q-1 1 -7 0Q-1 -1 0 -7Z", colour)


def moon():
    return path("M-4 -36A37 37 0 1 0 36 8A31 31 0 0 1 -4 -36Z", "butter")
