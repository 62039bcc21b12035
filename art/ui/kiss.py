"""The kiss game's dots and buttons. Each colour has an emblem of its own, so that it reads without the colour."""

from kit.outputs import picture, svg
from kit.palette import darker, lighter
from ui.pen import HEART, circle, group, path, placed, star_outline

EMBLEMS = {
    "yellow": ("#f7c53d", star_outline(24, 25.5, 21, 10.5)),
    "blue": ("#55a9ea", "M24 4Q39 21 39 29A15 15 0 0 1 9 29Q9 21 24 4Z"),
    "green": ("#62be6a", "M8 40Q2 8 41 7Q43 43 8 40Z"),
    "pink": ("#f47ca6", HEART),
}


def emblem(outline, colour):
    return placed(path(outline, colour, stroke=colour, width=3), 64, 64, 2.67)


def dot(colour, outline):
    return svg(256, 256, circle(128, 132, 122, "#4a3f5230"), circle(128, 126, 120, "white"), circle(128, 126, 106, darker(colour, 0.12)),
               circle(128, 121, 100, colour), emblem(outline, "white"),
               group(path("M52 100Q62 58 102 44", "none", stroke="#ffffff90", width=12)))


def pad(colour, outline):
    return svg(256, 256, circle(128, 131, 124, "#4a3f5230"), circle(128, 127, 122, "white"),
               circle(128, 127, 104, lighter(colour, 0.8), stroke=colour, width=18), emblem(outline, lighter(colour, 0.25)))


@picture("ui/kiss/track")
def track():
    fade = ('<linearGradient id="fade" x2="0" y2="1"><stop stop-color="#fff0f4" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#fff0f4" stop-opacity="0.7"/></linearGradient>')
    return svg(76, 430, fade, '<path d="M0 0H76V392A38 38 0 0 1 0 392Z" fill="url(#fade)"/>')


@picture("ui/kiss/miss")
def broken_heart():
    return svg(256, 256, placed(path(HEART, "#8d86a8", stroke="white", width=2.5)
                                + path("M24 15L20 22L27 27L22 33L24 41", "none", stroke="white", width=2.5), 8, 8, 5))


for name, look in EMBLEMS.items():
    picture(f"ui/kiss/{name}", *look)(dot)
    picture(f"ui/kiss/{name}_pad", *look)(pad)
