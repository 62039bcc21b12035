"""Short names for the SVG that the interface's pictures are drawn with."""

import math

from kit.palette import hex_colour


def paint(fill=None, stroke=None, width=None, **more):
    """SVG attributes. Colours are palette names; what is not given comes from the enclosing group."""
    colours = {"fill": fill, "stroke": stroke}
    values = {key: value if value in ("none", "currentColor") else hex_colour(value)
              for key, value in colours.items() if value}
    values |= {"stroke-width": width} if width is not None else {}
    values |= {key.replace("_", "-"): value for key, value in more.items()}
    return " ".join(f'{key}="{value}"' for key, value in values.items())


def path(data, fill=None, **style):
    return f'<path d="{data}" {paint(fill, **style)}/>'


def circle(x, y, radius, fill=None, **style):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {paint(fill, **style)}/>'


def ellipse(x, y, across, down, fill=None, **style):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" {paint(fill, **style)}/>'


def rect(x, y, across, down, radius=0, fill=None, **style):
    return f'<rect x="{x}" y="{y}" width="{across}" height="{down}" rx="{radius}" {paint(fill, **style)}/>'


def group(*elements, **style):
    return f'<g stroke-linecap="round" stroke-linejoin="round" {paint(**style)}>{"".join(elements)}</g>'


def placed(element, x, y, scale=1, turn=0):
    return group(element, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def around(element, count, x, y):
    return "".join(group(element, transform=f"rotate({360 * i / count} {x} {y})") for i in range(count))


def star_outline(x, y, outer, inner, points=5):
    corners = ((outer if i % 2 == 0 else inner, math.pi * i / points) for i in range(2 * points))
    return "M" + "L".join(f"{x + r * math.sin(a):.2f} {y - r * math.cos(a):.2f}" for r, a in corners) + "Z"


# On the icons' grid of 48 units.
HEART = "M24 41C12 32 6 26 6 18C6 7 20 5 24 15C28 5 42 7 42 18C42 26 36 32 24 41Z"
