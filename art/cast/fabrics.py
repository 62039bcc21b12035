"""Fabric pictures, drawn in millimetres with y up.

A picture is the figure unrolled: x runs from -400 (her back) through 0 (her front) to 400, and y is
the height above the floor, so a pocket is drawn where it is worn. The sleeve lies to the right.
"""

import numpy as np

LEFT, WIDTH, HEIGHT = -400, 1100, 1400
SLEEVE_X, SLEEVE_WIDTH, SHOULDER_Y = 425, 230, 1340


def _uv(x, y):
    return (x - LEFT) / WIDTH, 1 - y / HEIGHT


def wrap_uv(share, height):
    """The shoulders use less of the width as they narrow, so a neckline keeps its drawn shape."""
    narrowing = np.interp(height, (1.295, 1.317, 1.337), (1, 0.6, 0.33))
    return _uv(796 * (share - 0.5) * narrowing, height * 1000)


def sleeve_uv(share, distance):
    return _uv(SLEEVE_X + SLEEVE_WIDTH * share, SHOULDER_Y - distance * 1000)


def picture(*layers, pixels=768):
    plain = '<rect x="668" width="32" height="60" fill="#fff"/>'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels}" height="{pixels * 4 // 3}" preserveAspectRatio="none" '
        f'viewBox="{LEFT} {-HEIGHT} {WIDTH} {HEIGHT}"><g transform="scale(1 -1)">{"".join(layers)}{plain}</g></svg>'
    )


def _box(x, y, width, height, fill, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}" opacity="{opacity}"/>'


def ground(colour):
    return _box(LEFT, 0, WIDTH, HEIGHT, colour)


def band(colour, low, high, opacity=1):
    return _box(LEFT, low, 810, high - low, colour, opacity)


def sleeve(colour, start=-60, end=500):
    """Between two distances from the shoulder."""
    return _box(410, SHOULDER_Y - end, 290, end - start, colour)


def shape(path, colour):
    """Drawn on her right, and mirrored."""
    return f'<g fill="{colour}"><path d="{path}"/><path d="{path}" transform="scale(-1 1)"/></g>'


def seam(path, colour="#2a2030", width=2.2, opacity=0.3):
    return f'<g stroke="{colour}" stroke-width="{width}" opacity="{opacity}" stroke-linejoin="round">{shape(path, "none")}</g>'


def line(path, colour, width):
    return seam(path, colour, width, 1)


def buttons(colour, low, high, count, x=0, radius=5):
    return "".join(
        f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}" stroke="#2a2030" stroke-opacity=".35" stroke-width="1.2"/>'
        for y in np.linspace(low, high, count)
    )


def placket(colour, low=900):
    return seam(f"M10 {low}V1342") + buttons(colour, low + 45, 1280, (1280 - low) // 65 + 1, radius=4)


def ribbing(low, high, step=12):
    return seam("".join(f"M{x} {low}V{high}" for x in range(step // 2, 400, step)), opacity=0.12) + seam(
        f"M0 {high}H400", opacity=0.2
    )


def creases(hem, top=880):
    """Lines in the troughs of a skirt's folds."""
    return "".join(shape(f"M{x} {top - x % 150}L{x + 5} {hem}h-10z", "#2a203026") for x in range(50, 400, 100))


def gathers():
    """The small folds that any top has, above the waist and in the crook of the arm."""
    waist = "M60 1035q4 40 22 70q-8-40-10-70zM125 1035q0 35 12 60q-2-35 0-60zM300 1035q-2 40-16 75q20-35 27-75zM370 1035q0 30-6 50q12-22 15-50z"
    elbow = '<path d="M560 1085q40 14 80-4q-40 8-80 4M570 1062q30-2 60-12q-30 16-60 12" fill="#2a203030"/>'
    underarm = shape("M200 1260Q128 1200 150 1040L200 900L250 1040Q272 1200 200 1260", "#4a20501c")
    return shape(waist, "#3a204022") + underarm + elbow


def pleats(hem):
    return "".join(_box(x, hem - 20, 9, 960 - hem, "#2a2030", 0.16) for x in range(LEFT, 400, 50))


def _repeat(name, width, height, tile, low, high):
    pattern = f'<pattern id="{name}" width="{width}" height="{height}" patternUnits="userSpaceOnUse">{tile}</pattern>'
    return pattern + _box(LEFT, low, WIDTH, high - low, f"url(#{name})")


def stripes(colour, step=34, thickness=12, low=0, high=1290):
    return _repeat("stripes", 100, step, _box(0, 0, 100, thickness, colour), low, high)


def checks(colour, step=40, opacity=0.4, thread=None):
    tile = _box(0, 0, step, step * 0.6, colour, opacity) + _box(0, 0, step / 2, step * 1.2, colour, opacity)
    if thread:
        tile += _box(step * 0.72, 0, 2, step * 1.2, thread, 0.8) + _box(0, step * 0.88, step, 2.6, thread, 0.8)
    return _repeat("checks", step, step * 1.2, tile, 0, HEIGHT)


def scattered(motif, step=50, squeeze=0.8, low=0, high=HEIGHT):
    """`squeeze` narrows the motif, to make up for a skirt being wider than the picture."""
    tile = "".join(
        f'<g transform="translate({step * at} {step * 1.3 * at}) scale({squeeze} 1)">{motif}</g>' for at in (0.25, 0.75)
    )
    return _repeat("scattered", step, step * 1.3, tile, low, high)


def dot(colour, radius=5):
    return f'<circle r="{radius}" fill="{colour}"/>'


def daisy(petal, heart, size=1.0):
    petals = "".join(
        f'<ellipse cy="6.5" rx="3.8" ry="5" fill="{petal}" transform="rotate({72 * index})"/>' for index in range(5)
    )
    return f'<g transform="scale({size})">{petals}{dot(heart, 3)}</g>'


def sparkle(colour, size=1.0):
    return f'<path d="M0 12Q1 1 10 0Q1-1 0-12Q-1-1-10 0Q-1 1 0 12" fill="{colour}" transform="scale({size})"/>'


def badge(motif, x, y):
    return f'<g transform="translate({x} {y})">{motif}</g>'


def scallops(colour, y, radius=12.5):
    """A lace edge that hangs from `y`."""
    return "".join(badge(dot(colour, radius), x, y) for x in np.arange(LEFT, 401, radius * 2))


def zigzag(colour, y, height=16, width=5):
    return line(f"M0 {y}" + f"l12.5 {height}l12.5 {-height}" * 16, colour, width)


def cardigan(knit, inner, button):
    """Open to a V over another top."""
    front = (
        shape("M-1 1120L46 1300L52 1352H-1z", inner)
        + seam("M0 880V1120L46 1300L52 1352")
        + seam("M14 880V1116L60 1296L66 1352", opacity=0.15)
    )
    return ground(knit) + ribbing(880, 935) + front + buttons(button, 945, 1095, 4, x=6) + seam("M48 1010h58v-55h-58z")


def trouser_seams(thread="#2a2030", opacity=0.3):
    return seam("M200 0V1005M70 1005Q78 945 165 940M0 1005V870M275 965h80v-70l-40-14l-40 14z", thread, opacity=opacity)
