"""Coloured pictures for the player's numbers, on a grid of 48 units, each with a white sticker's edge."""

from kit.outputs import picture, svg
from kit.palette import darker, lighter
from ui.pen import HEART, around, circle, ellipse, group, path, placed, rect, star_outline


def filled(data, colour):
    return path(data, colour, stroke=darker(colour, 0.3))


def gleam(data):
    return path(data, stroke="#ffffffb0", width=2.4)


BUBBLE = "M8 0H20Q28 0 28 8V12Q28 20 20 20H13L6 26V20Q0 19 0 12V8Q0 0 8 0Z"

BADGES = {
    "money": circle(24, 24, 19, "yellow", stroke="mustard") + circle(24, 24, 14.5, "butter", stroke="gold")
             + path("M18 16L24 24L30 16M24 24V33M19 24.5H29M19 28.5H29", stroke="caramel", width=2.6),
    "stamina": filled("M29 4L10 27H22L18 44L38 19H26Z", "yellow") + gleam("M23 15L17 23"),
    "hp": rect(6, 6, 36, 36, 12, "leaf", stroke="pine") + path("M24 15V33M15 24H33", stroke="white", width=7),
    "food": path("M17 11Q24 1 31 11L41 28Q47 41 33 41H15Q1 41 7 28Z", "white", stroke="stone")
            + rect(17, 27, 14, 14.5, 2, "pine") + circle(24, 17, 3, "coral"),
    "drink": filled("M24 4Q39 21 39 29A15 15 0 0 1 9 29Q9 21 24 4Z", "#6fc0ee") + gleam("M15 29Q15 36 21 38"),
    "score": filled(HEART, "#f47c9b") + gleam("M11.5 19Q11.5 13 17 13.5"),
    "grade": filled("M12 23V34Q24 42 36 34V23Z", "navy") + filled("M3 19L24 8L45 19L24 30Z", "denim")
             + path("M24 19L40 23V33", stroke="yellow", width=2) + circle(40, 35, 2.8, "yellow"),
    "arts": filled("M24 6C48 6 48 30 36 30C26 29 34 42 23 42C0 42 -2 6 24 6Z", "birch")
            + "".join(circle(x, y, 3.8, colour) for x, y, colour in
                      ((14, 30, "violet"), (13, 20, "red"), (22, 13.5, "blue"), (33, 16, "leaf"))),
    "science": path("M19 6H29V18L40 36Q43 42 36 42H12Q5 42 8 36L19 18Z", "ice", stroke="steel")
               + path("M15 27H33L38.5 36.5Q40.5 41 36 41H12Q7.5 41 9.5 36.5Z", "aqua")
               + circle(21, 35, 2.2, "white") + circle(28, 32, 1.5, "white") + path("M17 6H31", stroke="steel", width=3),
    "cooking": filled("M9 21H39V34Q39 41 32 41H16Q9 41 9 34Z", "coral") + filled("M8 20Q10 12 24 12T40 20Z", "peach")
               + path("M4 26H8M40 26H44M21 9H27", stroke="walnut", width=3.6) + gleam("M14 27V34"),
    "social": placed(filled(BUBBLE, "yellow"), 4, 5) + group(filled(BUBBLE, "aqua"), transform="translate(44 17) scale(-1 1)")
              + "".join(circle(x, 27, 1.9, "white") for x in (24, 30, 36)),
    "sports": circle(24, 24, 18.5, "#cde063", stroke="moss")
              + path("M11 12.5Q23 24 11 35.5M37 12.5Q25 24 37 35.5", stroke="white", width=2.8),
    "fashion": filled("M17 7Q24 14 31 7L44 15L39 24L35 22V41H13V22L9 24L4 15Z", "violet")
               + path(star_outline(24, 27, 7, 3.3), lighter("yellow")),
    "luck": path("M24 24Q25 37 31 43", stroke="pine", width=3)
            + group(around(placed(filled(HEART, "grass"), 12.5, 3.5, 0.48), 4, 24, 23), width=3,
                    transform="rotate(38 24 23)") + ellipse(24, 23, 2, 2, "pine"),
}

EDGE = ('<filter id="edge" x="-20%" y="-20%" width="140%" height="140%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="4"/>'
        '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 24 -1"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def badge(drawing):
    art = group(drawing, fill="none", width=1.6, transform="translate(8 8) scale(5)")
    return svg(256, 256, EDGE, group(art, filter="url(#edge)"))


for name, drawing in BADGES.items():
    picture(f"ui/badges/{name}", drawing)(badge)
