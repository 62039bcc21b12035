"""The logo, the two modes' cards, and the phone's pictures."""

from kit.outputs import picture, svg
from ui import scenery
from ui.pen import circle, ellipse, group, path, placed, rect

WORDMARK = ("M92 128H212M152 128V282"  # T
            "M322 234A48 48 0 1 0 226 234A48 48 0 1 0 322 234M322 188V282"  # a
            "M380 122V258Q380 282 402 282"  # l
            "M436 188L478 280L520 188"  # v
            "M572 190V282"  # i
            "M632 122V282M702 186L634 244M662 224L708 282")  # k


def doubled(width, height, *elements):
    """Twice as many pixels as canvas units, for large screens."""
    return svg(2 * width, 2 * height, group(*elements, transform="scale(2)"))


@picture("ui/title/logo")
def logo():
    def letters(colour, width, down=0):
        return placed(path(WORDMARK, "none", stroke=colour, width=width), 0, down)
    flowers = [(572, 128, 1.75, 12, "pink"), (84, 262, 1.1, 30, "blush"), (742, 128, 0.85, -10, "pink")]
    edges = "".join(placed(group(scenery.flower("white"), stroke="white", width=22 / size), x, y, size, turn)
                    for x, y, size, turn, _ in flowers)
    leaves = "".join(placed(path("M0 0Q18 -16 44 0Q18 16 0 0Z", "grass", stroke="white", width=12, paint_order="stroke"), 590, 106, 1, turn)
                     for turn in (-62, -112))
    return doubled(800, 400, group(letters("ink", 68, 12), opacity=0.16), letters("white", 68), leaves, edges,
                   letters("#d4553f", 36, 6), letters("#f5806a", 34),
                   path("M94 122H150M376 122V160M628 122V160M243 212Q250 196 266 191", "none", stroke="#ffffff70", width=7, stroke_linecap="round"),
                   *(placed(scenery.flower(colour), x, y, size, turn) for x, y, size, turn, colour in flowers))


@picture("ui/title/app_icon")
def app_icon():
    initial = WORDMARK[:WORDMARK.index("M322")]
    return svg(256, 256, rect(8, 8, 240, 240, 56, "#f5806a"),
               placed(path(initial, "none", stroke="white", width=40), -12, -40, 0.85),
               placed(scenery.flower("blush"), 188, 180, 1.5, 12))


@picture("ui/title/glow")
def menu_glow():
    stops = "".join(f'<stop offset="{offset}" stop-color="#fff9ee" stop-opacity="{opacity}"/>'
                    for offset, opacity in ((0, 0.85), (0.45, 0.66), (0.75, 0.2), (1, 0)))
    return svg(256, 4, f'<linearGradient id="fade">{stops}</linearGradient><rect width="256" height="4" fill="url(#fade)"/>')


@picture("ui/title/story")
def story():
    flame = "M0 0C-52 -6 -46 -58 -24 -80C-22 -62 -14 -60 -10 -62C-18 -96 0 -122 14 -134C12 -98 50 -82 44 -40C42 -14 24 0 0 0Z"
    fire = (path("M-46 8L44 -8M-44 -8L46 8", stroke="bark", width=16) + path(flame, "coral")
            + placed(path(flame, "orange"), 0, 0, 0.74) + placed(path(flame, "butter"), 0, 0, 0.42))
    return doubled(720, 405, scenery.wash(720, 405, "navy", "plum", "rose"),
                   scenery.scatter(scenery.sparkle(), 34, 0, 0, 720, 220, 4, (0.3, 0.9), 0), placed(scenery.moon(), 606, 128, 0.9),
                   path("M0 270Q130 190 290 262T720 236V405H0Z", "#54476f"),
                   *(placed(scenery.pine("#3a4060"), x, y, size) for x, y, size in ((40, 316, 2.4), (104, 306, 1.6), (560, 300, 1.5), (624, 312, 2.1), (690, 320, 2.6))),
                   path("M0 320Q360 272 720 320V405H0Z", "#424a66"), placed(scenery.gate("brick"), 200, 312, 1.15),
                   scenery.glow(410, 310, 200, "orange"), placed(fire, 410, 356),
                   scenery.scatter(circle(0, 0, 2.5, "yellow"), 12, 370, 150, 90, 110, 2), placed(scenery.garland(760, 44, 9), -20, 6))


@picture("ui/title/free_play")
def free_play():
    return doubled(720, 405, scenery.wash(720, 405, "sky", "ice", "cream"), circle(612, 78, 54, "#fff6d0"), circle(612, 78, 38, "butter"),
                   placed(scenery.cloud(), 130, 100, 1.2), placed(scenery.cloud(), 540, 136, 0.8),
                   path("M0 250Q150 180 330 250T720 226V405H0Z", "mint"), placed(scenery.cottage("denim"), 640, 268), placed(scenery.cottage(), 60, 250, 0.9),
                   path("M0 322Q360 262 720 322V405H0Z", "grass"), path("M338 326H382L440 405H280Z", "cream"),
                   placed(scenery.flats(), 360, 330, 1.3), placed(scenery.tree("pink"), 160, 350, 2.5), placed(scenery.tree(), 560, 346, 2),
                   scenery.scatter(scenery.flower("white"), 9, 10, 362, 240, 34, 3, (0.25, 0.4)),
                   scenery.scatter(scenery.flower("butter"), 9, 470, 358, 240, 38, 5, (0.25, 0.4)),
                   scenery.scatter(path(scenery.PETAL, "pink"), 16, 60, 60, 600, 220, 8, (0.35, 0.6)))


@picture("ui/phone/wallpaper")
def wallpaper():
    return doubled(440, 840, scenery.wash(440, 840, "sky", "ice", "blush", "peach"), placed(scenery.cloud(), 380, 300, 0.9), placed(scenery.cloud(), 50, 92, 0.7),
                   path("M0 380Q120 310 250 372T440 350V840H0Z", "mint"), placed(scenery.cottage(), 300, 388, 0.9), placed(scenery.tree("pink"), 90, 384, 1.4),
                   path("M0 420Q220 372 440 420V840H0Z", "grass"), scenery.scatter(path(scenery.PETAL, "white"), 14, 0, 40, 440, 300, 6, (0.3, 0.55)))


@picture("ui/phone/frame")
def phone_frame():
    """Its opening is 1536 x 864."""
    corners = "M112 172V112H172M1468 112H1528V172M1528 796V856H1468M172 856H112V796"
    return doubled(1640, 968, rect(28, 28, 1584, 912, 56, "none", stroke="ink", width=50), rect(44, 44, 1552, 880, 14, "none", stroke="ink", width=18),
                   rect(5, 5, 1630, 958, 78, "none", stroke="#f7b9ab", width=8), ellipse(29, 484, 8, 8, "slate"),
                   group(path("M564 52V916M1076 52V916M52 340H1588M52 628H1588", width=1.5, opacity=0.35), path(corners, width=5, opacity=0.85),
                         fill="none", stroke="white"))
