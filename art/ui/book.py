"""The notebook's three papers: a bound book for recipes, a ruled notebook for indexes, and a test sheet."""

from kit.outputs import picture, svg
from ui.pen import group, path, rect

WIDTH, HEIGHT = 1500, 940  # canvas units; drawn at twice as many pixels
PAPER, EDGE, RULE, MARGIN, COVER = "#fffaf0", "#ead9bc", "#cfe0ee", "#f2a3a0", "#7b5d8f"


def doubled(*elements):
    return svg(2 * WIDTH, 2 * HEIGHT, group(*elements, transform="scale(2)"))


def cover():
    """The board behind the pages, and the pages' stacked edges below them."""
    return rect(0, 6, WIDTH, HEIGHT - 6, 44, COVER) + rect(14, 14, WIDTH - 28, HEIGHT - 34, 34, EDGE)


def ruled(top, left, right, gap=62):
    lines = "".join(f"M{left} {y}H{right}" for y in range(top, HEIGHT - 40, gap))
    return path(lines, "none", stroke=RULE, width=3)


@picture("ui/book/paper")
def bound_book():
    binding = rect(24, 20, 70, HEIGHT - 52, 26, "#f1e4cc") + path(f"M94 24V{HEIGHT - 32}", "none", stroke="#d9c3a0", width=4)
    ribbon = path("M1290 0H1330V150L1310 132L1290 150Z", "#e0645a")
    return doubled(cover(), rect(24, 20, WIDTH - 48, HEIGHT - 52, 26, PAPER), binding, ribbon)


@picture("ui/book/notebook")
def notebook():
    rings = "".join(rect(6, y, 64, 22, 11, "#b9b2c2") for y in range(64, HEIGHT - 60, 72))
    holes = "".join(rect(52, y + 2, 18, 18, 9, EDGE) for y in range(64, HEIGHT - 60, 72))
    # The index's rows sit on these lines, 92 units apart.
    return doubled(cover(), rect(24, 20, WIDTH - 48, HEIGHT - 52, 26, PAPER), ruled(274, 100, WIDTH - 60, 92),
                   path(f"M150 24V{HEIGHT - 32}", "none", stroke=MARGIN, width=3), holes, rings)


@picture("ui/book/notepage")
def test_sheet():
    header = rect(24, 20, WIDTH - 48, 120, 26, "#fdeedd")
    return doubled(cover(), rect(24, 20, WIDTH - 48, HEIGHT - 52, 26, PAPER), header, ruled(236, 60, WIDTH - 60, 59),
                   path(f"M150 140V{HEIGHT - 32}", "none", stroke=MARGIN, width=3),
                   path("M60 140H1440", "none", stroke=MARGIN, width=3))
