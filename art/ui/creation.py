"""The pictures on the character selectors' buttons, on a grid of 96 units."""

from collections import namedtuple

from kit.outputs import picture, svg
from ui.pen import around, circle, ellipse, group, path, placed, rect
from ui.scenery import flower

SKIN, HAIR, LASH = "#fbdcc6", "#8d5c4c", "#3b2630"
CROWN = ellipse(48, 38, 23, 25, HAIR)
FRINGE = path("M27 42Q26 15 48 15T69 42Q58 38 53 26Q44 39 27 42Z", HAIR)


def hair(data):
    return path(data, HAIR)


def tie(x, y):
    return circle(x, y, 3.6, "coral")


def portrait(behind, before=""):
    face = (path("M22 92Q22 73 48 73T74 92Z", "aqua") + rect(42.5, 58, 11, 20, 5, "#f1c4ab")
            + path("M30 36Q30 20 48 20T66 36Q66 60 48 67Q30 60 30 36Z", SKIN)
            + ellipse(40, 45, 2, 2.6, LASH) + ellipse(56, 45, 2, 2.6, LASH) + path("M44 57Q48 60 52 57", "none", stroke="brick", width=1.6))
    return behind + CROWN + face + FRINGE + before


def eye(inner, outer, upper, lower):
    """The corners' heights, and how far the lids stand open."""
    top = f"M14 {52 - inner}C26 {50 - upper} 66 {48 - upper} 82 {52 - outer}"
    outline = f"{top}C70 {52 + lower} 30 {54 + lower} 14 {52 - inner}Z"
    iris = circle(48, 49, 17, "blue") + circle(48, 49, 8, "navy") + circle(41, 44, 4.5, "white")
    return (f'<clipPath id="open">{path(outline)}</clipPath>' + path(outline, "#ffffff") + group(iris, clip_path="url(#open)")
            + path(f"{top}l5 -5", "none", stroke=LASH, width=5.5)
            + path(f"M20 {21 - inner}Q48 {11 - (inner + outer) / 2} 78 {21 - outer}", "none", stroke=HAIR, width=3))


# Each face of the creation screen as its button shows it: the half widths of the cheeks and of the jaw at its angle,
# the heights of that angle and of the chin, the chin's half width, how square the jaw is (0 to 1), and the eyes'
# picture; all on the portrait's grid.
Face = namedtuple("Face", "cheeks jaw angle chin point square eye")


def face_portrait(face):
    """A head and shoulders in the face's outline, with its eyes, so that each button shows the face it gives."""
    left, right = 48 - face.cheeks, 48 + face.cheeks
    bend = 9 - 7 * face.square  # how far the curve from the cheek runs on past the angle of the jaw
    half = (f"C{left} {face.angle - 9} {48 - face.jaw - 0.5} {face.angle - bend} {48 - face.jaw} {face.angle}"
            f"C{48 - face.jaw + 1} {face.angle + 6} {48 - face.point - 2} {face.chin} 48 {face.chin}")
    other = (f"C{48 + face.point + 2} {face.chin} {48 + face.jaw - 1} {face.angle + 6} {48 + face.jaw} {face.angle}"
             f"C{48 + face.jaw + 0.5} {face.angle - bend} {right} {face.angle - 9} {right} 36")
    outline = path(f"M{left} 36{half}{other}Q{right} 20 48 20T{left} 36Z", SKIN, stroke="#d49a86", width=1.1)
    eyes = "".join(
        group(face.eye, transform=f"translate({48 + 9.5 * side} 45) scale({side * 0.17} 0.17) translate(-48 -50)")
        for side in (-1, 1)
    )
    mouth = path("M44.5 57.5Q48 59.5 51.5 57.5", "none", stroke="brick", width=1.4)
    shoulders = path("M20 92Q20 75 48 75T76 92Z", "aqua") + rect(42.5, 58, 11, 22, 5, "#f1c4ab")
    # Drawn closer than the hairstyles' portraits: on a small button the outline is what tells one face from another.
    drawn = CROWN + shoulders + outline + eyes + mouth + FRINGE
    return group(drawn, transform="translate(48 47) scale(1.3) translate(-48 -47)")


def woman(shade=None):
    """A standing woman, 79 units tall, her feet at the origin; all in one shade when one is given."""
    legs, skin, hair_colour, dress = (shade,) * 4 if shade else ("denim", SKIN, HAIR, "coral")
    return (path("M-3.5 -24V0M3.5 -24V0", stroke=legs, width=4.5) + path("M-9 -62L-13 -39M9 -62L13 -39", stroke=skin, width=3.6)
            + rect(-7.5, -79, 15, 19, 7, hair_colour) + path("M-7 -64H7L6 -48L11 -22H-11L-6 -48Z", dress, stroke=dress, width=2)
            + ellipse(0, -71.5, 4.6, 5.6, skin))


HEIGHTS = (1, 0.84, 0.68)  # tall, medium, short: drawn further apart than the bodies are, to be told at a glance


def height(chosen):
    """All three heights side by side on one floor, the chosen one in colour, as the buttons stand: tall first."""
    floor = path("M8 89H88", "none", stroke="stone", width=2.5)
    return floor + "".join(placed(woman() if i == chosen else woman("stone"), 20 + 28 * i, 87, scale)
                           for i, scale in enumerate(HEIGHTS))


PICTURES = {
    "hair_long": portrait(hair("M25 38Q19 70 21 84H75Q77 70 71 38Z")),
    "hair_short": portrait(hair("M25 38Q21 58 29 64H67Q75 58 71 38Z")),
    # Tied low behind the ears and falling onto the shoulders, as the style is cut.
    "hair_2tail": portrait(hair("M28 58Q20 72 23 90Q32 84 33 62ZM68 58Q76 72 73 90Q64 84 63 62Z"), tie(30, 60) + tie(66, 60)),
    "hair_braid": portrait("", "".join(ellipse(66 + i, 55 + 8 * i, 7 - 0.7 * i, 6, HAIR, stroke="bark", width=1) for i in range(4)) + tie(69.5, 86)),
    "hair_ponytail": portrait(hair("M60 18Q84 4 87 34Q88 56 79 72Q76 44 68 30Z"), tie(66, 19)),
    "eyes_open": face_portrait(Face(18, 13.5, 58, 69, 5, 0.3, eye(-2, 1, 26, 22))),  # oval
    "eyes_keen": face_portrait(Face(18.5, 17.5, 61, 69, 8.5, 1, eye(-7, 8, 19, 20))),  # angular
    "eyes_gentle": face_portrait(Face(19, 16, 57, 69, 7.5, 0, eye(2, -7, 25, 19))),  # soft
    "eyes_calm": face_portrait(Face(16, 11.5, 61, 72, 4, 0.4, eye(2, 3, 9, 22))),  # long
    "eyes_round": face_portrait(Face(20.5, 14, 57, 67, 4.5, 0.2, eye(-1, -1, 33, 26))),  # bright
    "height_tall": height(0),
    "height_medium": height(1),
    "height_short": height(2),
    "pillow": placed(path("M-20 -42Q0 -37 20 -42Q25 0 20 42Q0 37 -20 42Q-25 0 -20 -42Z", "white", stroke="lavender", width=3)
                     + "".join(placed(flower(), x, y, 0.36) for x, y in ((-7, -24), (8, -2), (-6, 21))), 48, 48, 1, 14),
    "marker": around(circle(48, 14, 9, "white"), 14, 48, 48) + circle(48, 48, 38, "white"),
}


def button_picture(drawing):
    return svg(288, 288, placed(drawing, 0, 0, 3))


for name, drawing in PICTURES.items():
    picture(f"ui/creation/{name}", drawing)(button_picture)
