"""The district's lit signs, banners and screens. All are centred; what hangs on a wall has its back at z = 0."""

from functools import cache

from kit import box, darker, join, lighter, rod, sphere
from props import signs
from props.signs import dot, drawing, fill, lettering, line, shape
from props.surfaces import GLOW

LIT = 0.85  # emission

EMBLEMS = signs.PICTOGRAMS | {
    "bolt": "M56 14L28 55h20l-5 31l29-43H52z",
    "screen": "M18 34h64v44H18zM36 16l14 17l14-17M68 46v4M68 62v4",
    "radio": "M16 40h68v40H16zM26 39l46-21M36 50a10 10 0 1 0 .1 0zM60 54h14M60 66h14",
    "camera": "M16 34h18l6-10h20l6 10h18v42H16zM50 42a12 12 0 1 0 .1 0z",
    "pad": "M32 32h36q16 0 18 32q0 14-12 8l-10-9H36l-10 9q-12 6-12-8q2-32 18-32zM28 47h12M34 41v12M63 44h1M71 51h1",
    "phones": "M20 60V50a30 30 0 0 1 60 0v10M20 56h12v24H20zM68 56h12v24H68z",
    "scissors": "M30 60a10 10 0 1 0 .1 0zM70 60a10 10 0 1 0 .1 0zM36 61L68 18M64 61L32 18",
    "fish": "M14 50Q42 18 70 50Q42 82 14 50zM70 50l16-14v28zM31 47h1",
    "jar": "M34 20h32v12H34zM36 32q-10 4-10 16v32h48V48q0-12-10-16M38 52h24v14H38z",
    "sweet": "M50 34a17 16 0 1 0 .1 0zM32 50L14 36v28zM68 50l18-14v28z",
    "dress": "M38 16q12 10 24 0l6 14l-9 14l17 40H24l17-40l-9-14zM41 44h18",
    "trousers": "M32 18h36l6 66H57L50 42L43 84H26zM32 28h36",
    "sock": "M44 16h26v42q0 8-8 13L42 83Q22 86 26 66l18-12zM44 28h26",
    "shoe": "M16 34q14 10 26-2q8 18 34 22q10 2 10 16H16zM16 62h68",
    "hat": "M12 66q38 16 76 0M28 68V52q0-22 22-22t22 22v16M28 58q22 8 44 0",
    "gem": "M32 24h36l16 20L50 82L16 44zM16 44h68M40 44l10 36l10-36",
    "sofa": "M24 48V30h52v18M14 48h14v12h44V48h14v26H14zM22 74v6M78 74v6",
    "lamp": "M38 18h24l12 32H26zM50 50v30M36 82h28",
    "shell": "M40 80h20l-2-8q28-12 26-32Q72 20 50 20T16 40q-2 20 26 32zM46 68L32 36M50 66V30M54 68l14-32",
    "capsule": "M50 20a30 30 0 1 0 .1 0zM20 52h60M38 36q4-5 10-6",
}


def emblem(name, x, y, size, colour="white"):
    return f'<g transform="translate({x - size / 2} {y - size / 2}) scale({size / 100})">{line(colour, EMBLEMS[name], 7)}</g>'


def _fitted(text, room, largest):
    """The type size at which a line fits. Japanese characters are square."""
    return min(largest, room / (len(text) * (signs.LETTER_WIDTH if text.isascii() else 1.05)))


def _both_ways(face, thickness):
    return join(face.move(z=thickness / 2 + 0.006).turn(y=yaw) for yaw in (0, 180))


def _nameplate(text, icon, width, height, colour, ink):
    across, tall = width * 100, height * 100
    room = across - tall * 1.3
    size = _fitted(text, room, tall * 0.56)
    return drawing(width, height, fill(colour), dot(ink, tall * 0.58, tall / 2, tall * 0.38), emblem(icon, tall * 0.58, tall / 2, tall * 0.62, colour),
                   lettering(text, (across + tall * 0.9) / 2, tall / 2, size, ink, room=room, largest=tall * 0.56), density=min(240, 80 / height), emission=LIT)


@cache
def lightbox(text, icon, width, height, colour, ink="white"):
    casing = box((width + 0.08, height + 0.08, 0.1), darker(colour, 0.35)).move(0, -height / 2 - 0.04, 0.05)
    return casing + _nameplate(text, icon, width, height, colour, ink).move(z=0.106)


def marquee(text, icon, width, height, colour, ink="white"):
    """A lightbox between two rows of bulbs."""
    count = round(width / 0.36)
    bulbs = sphere(0.055, "butter", 4, 2).material(GLOW).move(-width / 2, height / 2 + 0.12, 0.1).repeat(count + 1, (width / count, 0, 0))
    backing = box((width + 0.3, height + 0.44, 0.08), darker(colour, 0.25)).move(0, -height / 2 - 0.22, 0.04)
    return join(backing, bulbs.mirror("y"), lightbox(text, icon, width, height, colour, ink))


@cache
def _column(text, icon, colour, ink, width):
    """An emblem over characters that read downward, and its height."""
    across = width * 100
    pitch = across * 0.74
    tall = across * 1.15 + pitch * len(text)
    letters = (lettering("|" if letter == "ー" else letter, across / 2, across + pitch * (i + 0.5), pitch * 0.92, ink) for i, letter in enumerate(text))
    return drawing(width, tall / 100, fill(colour), dot(ink, across / 2, across / 2, across * 0.4), emblem(icon, across / 2, across / 2, across * 0.64, colour),
                   *letters, density=84 / width, emission=LIT), tall / 100


def blade(text, icon, colour, ink="white", width=0.8):
    """A tall sign that stands out from a wall, to be read along the street. Its foot is at y = 0."""
    face, height = _column(text, icon, colour, ink, width)
    body = box((width + 0.08, height + 0.08, 0.16), "white").move(y=-0.04) + _both_ways(face, 0.16).move(y=height / 2)
    arms = box((0.05, 0.05, 0.3), "slate").move(0, 0.2, 0.15).repeat(2, (0, height - 0.45, 0))
    return body.turn(y=90).move(z=width / 2 + 0.25) + arms


def stack(*tenants, width=1.25):
    """A sign for each floor's tenant, (text, icon, colour), out from a wall. Its foot is at y = 0."""
    height = 0.44
    faces = (_both_ways(_nameplate(text, icon, width, height, colour, "white"), 0.14).move(y=(i + 0.5) * (height + 0.05) + 0.02)
             for i, (text, icon, colour) in enumerate(tenants))
    body = box((width + 0.1, len(tenants) * (height + 0.05) + 0.05, 0.14), "charcoal")
    return join(body, faces).turn(y=90).move(z=width / 2 + 0.05)


def shingle(text, icon, colour):
    """A small sign that hangs from y = 0, out from a wall."""
    face = drawing(0.62, 0.5, fill("white"), fill(colour, 0, 34, 62, 16), emblem(icon, 31, 17.5, 34, colour),
                   lettering(text, 31, 42, _fitted(text, 58, 10.5), "white", room=58, largest=10.5), density=230, emission=LIT)
    board = box((0.66, 0.54, 0.04), colour).move(y=-0.27) + _both_ways(face, 0.04)
    return board.turn(y=90).move(0, -0.3, 0.42) + box((0.03, 0.03, 0.8), "charcoal").move(0, -0.03, 0.4)


def flag(text, icon, colour, ink="white"):
    """A shop's upright banner on its pole, standing on the origin."""
    face, height = _column(text, icon, colour, ink, 0.42)
    return join(_both_ways(face, 0).move(0.24, 2.05 - height / 2), rod((0, 0, 0), (0, 2.15, 0), 0.014, "white", 4),
                rod((0, 2.06, 0), (0.47, 2.06, 0), 0.01, "white", 3), box((0.26, 0.1, 0.26), "slate"))


def banner(text, icon, colour, span, width=4.6):
    """Cloth on a wire across the street."""
    return _both_ways(_nameplate(text, icon, width, 0.75, colour, "white"), 0) + rod((-span / 2, 0.39, 0), (span / 2, 0.39, 0), 0.012, "charcoal", 3)


def inlay(icon, colour):
    """A painted round for the pavement."""
    return drawing(2, 2, dot("white", 100, 100, 98), dot(colour, 100, 100, 88), emblem(icon, 100, 100, 140), density=130, blend="cutout").turn(x=-90)


@cache
def advert(title, slogan, icon, colour, width=3.2, height=2):
    rays = "".join(f'<g transform="rotate({turn} 100 50)">{shape(lighter(colour, 0.18), "M100 50L75-110h50z")}</g>' for turn in range(0, 360, 36))
    face = drawing(2, 1.25, fill(colour), rays, dot("white", 100, 44, 33), emblem(icon, 100, 44, 54, colour), fill(darker(colour, 0.35), 0, 84, 200, 41),
                   lettering(title, 100, 98, _fitted(title, 186, 19), "white", room=186, largest=19),
                   lettering(slogan, 100, 116, _fitted(slogan, 186, 9), "butter", room=186, largest=9),
                   density=160, emission=LIT)
    return box((width + 0.14, height + 0.14, 0.1), "white").move(0, -height / 2 - 0.07, 0.05) + face.scale(width / 2, height / 1.25, 1).move(z=0.106)


PROGRAMMES = (
    [fill("sky"), dot("butter", 30, 8, 4), shape("leaf", "M0 20Q10 8 22 20T40 17V30H0z"), shape("grass", "M0 26Q20 16 40 26V30H0z")],
    [fill("white"), *(fill(colour, i * 40 / 6, 0, 7, 23) for i, colour in enumerate(("yellow", "aqua", "grass", "rose", "red", "blue"))), fill("navy", 0, 23, 40, 7)],
    [fill("blue"), emblem("fish", 18, 16, 26, "orange"), dot("ice", 5, 8, 1.4), dot("ice", 8, 4, 1)],
    [fill("navy"), line("mint", "M2 15h6l3-9l5 18l5-15l4 10l3-4h10", 1.6)],
    [fill("rose"), emblem("heart", 20, 15, 26)],
)


def screen(programme, width):
    """A lit picture, three quarters as tall as it is wide."""
    return drawing(0.4, 0.3, *PROGRAMMES[programme % len(PROGRAMMES)], density=400, emission=1).scale(width / 0.4)
