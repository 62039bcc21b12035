"""The bubbles that float over interaction points: props/markers/NAME for each pictogram."""

from kit import model, picture, quad, svg
from props.signs import PICTOGRAMS, dot, pictogram, shape

SIZE = 0.26  # m


def _bubble(name, rim, rim_radius, rim_tail, face, face_radius, face_tail, icon, icon_size):
    """A round bubble whose tail points down at its thing: a rim, a face inside it, and the pictogram."""
    parts = [dot(rim, 64, 56, rim_radius), shape(rim, rim_tail), dot(face, 64, 56, face_radius)]
    if face_tail:
        parts.append(shape(face, face_tail))
    return svg(128, 128, *parts, pictogram(name, 64, 56, icon_size, icon))


def bubble(name):
    return _bubble(name, "coral", 52, "M46 100L64 125L82 100z", "white", 45, None, "coral", 78)


def lit_bubble(name):
    """The bubble of the point that the use button stands for: coral like the button, ringed in white to stand out
    from a coral door."""
    return _bubble(name, "white", 55, "M42 98L64 128L86 98z", "coral", 49, "M48 100L64 121L80 100z", "white", 80)


def marker(name):
    return quad(SIZE, SIZE, f"props/markers/{name}_picture", shader="unlit", blend="cutout", two_sided=True)


for each in PICTOGRAMS:
    picture(f"props/markers/{each}_picture", each)(bubble)
    picture(f"props/markers/{each}_lit", each)(lit_bubble)
    model(f"props/markers/{each}", each, ao=0)(marker)
