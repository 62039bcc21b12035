"""The bubbles that float over interaction points: props/markers/NAME for each pictogram."""

from kit import model, picture, quad, svg
from props.signs import PICTOGRAMS, dot, pictogram, shape

SIZE = 0.26  # m


def bubble(name):
    return svg(
        128,
        128,
        dot("coral", 64, 56, 52),
        shape("coral", "M46 100L64 125L82 100z"),
        dot("white", 64, 56, 45),
        pictogram(name, 64, 56, 78, "coral"),
    )


def marker(name):
    return quad(SIZE, SIZE, f"props/markers/{name}_picture", shader="unlit", blend="cutout", two_sided=True)


for each in PICTOGRAMS:
    picture(f"props/markers/{each}_picture", each)(bubble)
    model(f"props/markers/{each}", each, ao=0)(marker)
