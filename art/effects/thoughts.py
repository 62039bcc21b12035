"""The small pictures that rise over people's heads, on a grid of 48 units."""

from kit.outputs import picture, svg
from kit.palette import darker
from ui.pen import HEART, circle, group, path, placed

SNORE = path("M0 0H12L0 14H12", stroke="white", width=7) + path("M0 0H12L0 14H12", stroke="blue", width=3.5)


def heart(colour):
    return path(HEART, colour, stroke="white", width=2.5) + path("M12 18Q12 13 17 13", stroke="#ffffffb0", width=2.4)


THOUGHTS = {
    "heart": heart("coral"),
    "chuu": placed(heart("pink"), 0, 12, 0.7, -14) + placed(heart("coral"), 26, 2, 0.45, 16),
    "zzz": placed(SNORE, 7, 29, 0.8, -8) + placed(SNORE, 24, 9, 1.3, 6),
    "bubble": circle(24, 24, 15, "#d8f0ff90", stroke="white", width=2) + path("M15 22Q16 16 22 15", stroke="white", width=3),
    "thought": circle(24, 24, 22, "white", stroke=darker("cream", 0.2), width=1.6),
}


def thought(drawing):
    return svg(192, 192, group(drawing, fill="none", transform="scale(4)"))


for name, drawing in THOUGHTS.items():
    picture(f"effects/ico_{name}", drawing)(thought)
