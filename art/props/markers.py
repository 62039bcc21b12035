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


def lit_bubble(name):
    """The bubble of the point that the use button stands for: coral like the button, ringed in white to stand out
    from a coral door."""
    return svg(
        128,
        128,
        dot("white", 64, 56, 55),
        shape("white", "M42 98L64 128L86 98z"),
        dot("coral", 64, 56, 49),
        shape("coral", "M48 100L64 121L80 100z"),
        pictogram(name, 64, 56, 80, "white"),
    )


def marker(name):
    return quad(SIZE, SIZE, f"props/markers/{name}_picture", shader="unlit", blend="cutout", two_sided=True)


for each in PICTOGRAMS:
    picture(f"props/markers/{each}_picture", each)(bubble)
    picture(f"props/markers/{each}_lit", each)(lit_bubble)
    model(f"props/markers/{each}", each, ao=0)(marker)
