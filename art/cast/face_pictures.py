"""The face's pictures, drawn in millimetres: the eye's about the iris, the rest about the eye line."""

from cast.faces import FACES, PLAIN
from cast.head import EYE_PICTURE, EYE_Y, FACE_PICTURE, FACE_TOP


def _svg(pixels, left, top, size, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels}" height="{pixels}" '
        f'viewBox="{left} {top} {size} {size}">{body}</svg>'
    )


def _eye(body):
    return _svg(256, -EYE_PICTURE / 2, -EYE_PICTURE / 2, EYE_PICTURE, body)


def _face(right_half, middle=""):
    body = f'{middle}{right_half}<g transform="scale(-1 1)">{right_half}</g>'
    return _svg(512, -FACE_PICTURE / 2, EYE_Y - FACE_TOP, FACE_PICTURE, body)


def _glow(name, x, y, width, height, colour, opacity):
    return f"""
        <radialGradient id="{name}"><stop offset=".25" stop-color="{colour}" stop-opacity="{opacity}"/>
        <stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>
        <ellipse cx="{x}" cy="{y}" rx="{width}" ry="{height}" fill="url(#{name})"/>"""


def _grey(level, light, blue=0):
    value = min(round(level * light), 255 - blue)
    return f"#{value:02x}{value:02x}{value + blue:02x}"


def _iris(width, height, pupil, rim=0.09, light=1):
    """Grey, for the eye colour to tint: dark under the lid and bright below, inside a dark rim `rim` of its radius.

    `light` lightens or deepens all but the darkest shade, so that one colour can be pale or deep.
    """
    return _eye(
        f"""
        <linearGradient id="depth" x2="0" y2="1"><stop offset=".15" stop-color="#2c2c34"/>
        <stop offset=".5" stop-color="{_grey(0x85, light, 3)}"/><stop offset=".9" stop-color="{_grey(0xd8, light)}"/>
        </linearGradient>
        <g transform="scale({width} {height})">
        <circle r="1" fill="#26262c"/><circle r="{1 - rim}" fill="url(#depth)"/>
        <path d="M-.66 .42Q0 .12 .66 .42Q.42 .84 0 .85Q-.42 .84-.66 .42" fill="#fff" opacity="{0.7 * min(light, 1)}"/>
        <circle cy="-.04" r="{pupil * 1.55}" fill="none" stroke="#303038" stroke-width=".05" opacity=".35"/>
        <ellipse cy="-.06" rx="{pupil}" ry="{pupil * 1.1}" fill="#1c1a24"/></g>"""
    )


def _highlight(scale):
    return _eye(
        f"""<g transform="scale({scale})" fill="#fff">
        <ellipse cx="-4" cy="-3.4" rx="2.9" ry="2.4" transform="rotate(-25 -3.6 -3.2)"/>
        <circle cx="4" cy="4.2" r="1.1" opacity=".85"/></g>"""
    )


def _brow(inner, middle, outer, weight=2.6, colour="#573c42"):
    """A tapered stroke through three heights above the eye line, `weight` mm thick at its head."""
    return _face(
        f"""<path fill="{colour}" d="M16.5 {-inner}Q36 {-middle - 1.5} 56 {-outer}
        Q36 {-middle + weight + 0.6} 17 {-inner + weight}z"/>"""
    )


def _blush(opacity, strokes):
    hatching = "".join(f"M{37 + 4.5 * index} 19.5l-2 5.5" for index in range(strokes))
    return _face(
        _glow("cheek", 42, 22, 22, 12, "#ff6f82", opacity)
        + f'<path d="{hatching}" stroke="#e4586c" stroke-width=".6" stroke-linecap="round" opacity=".7"/>'
    )


SCLERA = _eye(
    """
    <linearGradient id="shade" x2="0" y2="1"><stop offset=".33" stop-color="#c4bcd6"/>
    <stop offset=".46" stop-color="#fffdfb"/></linearGradient>
    <rect x="-24" y="-24" width="48" height="48" fill="url(#shade)"/>"""
)

def _freckles():
    spots = ((30, 24, 0.7), (35, 27, 0.9), (40, 23, 0.6), (45, 28, 0.8), (49, 24, 0.6), (38, 31, 0.6), (25, 28, 0.6))
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#b87860" opacity=".55"/>' for x, y, r in spots)


IRISES = {"std": (7.8, 8.8, 0.3), "round": (8, 8.2, 0.28), "small": (5, 5.6, 0.28)}  # mm wide and high; pupil


def irises(face):
    """Her irises for each picture that an expression asks for: her own size, pupil and rim."""
    return {
        kind: _iris(width * face.iris, height * face.iris, pupil * face.pupil / PLAIN.pupil, face.rim, face.iris_light)
        for kind, (width, height, pupil) in IRISES.items()
    }


def skin(face):
    """The face's own picture: the shading that everyone has, and the make-up, freckles and mark of `face`."""
    mark = face.mark and f'<circle cx="{-face.mark[0]}" cy="{face.mark[1]}" r="0.85" fill="#6a4040"/>'
    return _face(
        _glow("cheek", 44, 22, 25, 14, face.cheek, face.cheek_strength)
        # Softer than its strength says: a shut lid stretches the shade down to the lashes, where a strong one reads
        # as a bruise.
        + _glow("lid", 36, -13, 17, 7, face.lids, face.lid_strength * 0.7)
        + (_freckles() if face.freckles else ""),
        '<rect x="-80" y="-70" width="160" height="170" fill="#fff"/>'
        + _glow("fringe", 0, -62, 120, 46, "#e6a8a8", 0.75)
        + _glow("lip", 0, 55, 11, 4.2, face.lips, face.lip_strength)
        # As wide as her mouth, and the lower lip long and thin, so that a narrow mouth does not read as a pout.
        + f'<g fill="{face.lips}" opacity="{face.lip_strength * 0.75}" transform="scale({1 + face.mouth / 16} 1)">'
        + '<ellipse cy="58.2" rx="7.5" ry="1.6"/>'
        + '<path d="M-8.5 55.2Q-4 53.2 0 54.3Q4 53.2 8.5 55.2Q4 56.2 0 56Q-4 56.2-8.5 55.2z"/></g>'
        + _glow("nose", 0, 27, 6 * face.nose_tip, 6 * face.nose_tip, "#ffb4ac", 0.4)
        # Sized about the tip, which stays where the head's nose ends.
        + f'<g transform="translate(0 31.1) scale({face.nose_tip}) translate(0 -32.6)">'
        + '<path d="M1.2 25.5Q3 30.5 .2 32.6Q-1 32.8-1.8 32.2Q1.6 30.6 1.2 25.5" fill="#cf8f88"/></g>'
        + _bridge(face.nose)
        + (mark or ""),
    )


def _bridge(height):
    """A faint shade down one side of a nose that stands out `height` mm; a flat one has none."""
    if height < 1.5:
        return ""
    top = 24 - 3 * height
    return (f'<path d="M2.4 {top}Q3.3 {(top + 24) / 2} 2.3 24" fill="none" stroke="#d89c94" stroke-width=".8" '
            f'stroke-linecap="round" opacity=".55"/>')


def brows(face):
    """Her brows at rest, cross and sad, by the names that the expressions ask for."""
    inner, middle, outer = face.brows
    shapes = {"std": (0, 0, 0), "angry": (-5.5, -5, 4.5), "sad": (3.5, -4.5, -1.5)}
    return {
        mood: _brow(inner + a, middle + b, outer + c, face.brow_weight, face.brow_colour)
        for mood, (a, b, c) in shapes.items()
    }


GLOOM = _face(
    '<path d="M3 -16v22M9 -17v17M14 -18v11" stroke="#6f74b8" stroke-width=".7" stroke-linecap="round" opacity=".6"/>',
    _glow("pallor", 0, -14, 70, 30, "#7f86d0", 0.45),
)

PICTURES = {
    "tex_face": skin(PLAIN),
    "tex_sclera": SCLERA,
    **{f"tex_eyes_{kind}": picture for kind, picture in irises(PLAIN).items()},
    "tex_eyes_light": _highlight(1),
    "tex_eyes_light_r": _highlight(0.8),
    "tex_eyes_light_s": _highlight(0.55),
    **{f"tex_ebrows_{mood}": picture for mood, picture in brows(PLAIN).items()},
    "tex_blush": _blush(0.62, 4),
    "tex_blush2": _blush(0.42, 3),
    "tex_blush3": GLOOM,
    "tex_empty": _svg(4, 0, 0, 1, ""),
}
for _name, _face_of in FACES.items():
    PICTURES[f"tex_face_{_name}"] = skin(_face_of)
    PICTURES.update({f"tex_ebrows_{_name}_{mood}": picture for mood, picture in brows(_face_of).items()})
    PICTURES.update({f"tex_eyes_{_name}_{kind}": picture for kind, picture in irises(_face_of).items()})
