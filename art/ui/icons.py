"""Line icons on a grid of 48 units. They are white, and the interface tints them."""

from kit.outputs import picture, svg
from ui.pen import HEART, around, circle, ellipse, group, path, placed, rect, star_outline

SOLID = "currentColor"


def dot(x, y, radius=2.6):
    return circle(x, y, radius, SOLID, stroke="none")


def solid(data):
    return path(data, SOLID)


def figure(head_x, head_y, limbs):
    return dot(head_x, head_y, 4.8) + path(limbs, width=4.6)


# A left footprint seen from above, its big toe on the inner side; the right one is its mirror image.
FOOT = solid("M21 44Q15 44 15 37Q15 31 14 25Q13 17 21 16Q30 15 31 22Q32 28 28 31Q26 33 27 38Q27 44 21 44Z") + "".join(
    dot(x, y, radius) for x, y, radius in ((29, 10, 4.2), (22.5, 8, 2.9), (17.5, 9.5, 2.5), (13.5, 12.5, 2.2), (11, 17, 1.9)))
LENS = circle(21, 21, 14) + path("M32 32L42 42", width=5)
NOTES = path("M18 36V11L39 7V32M18 19L39 15") + dot(13, 36, 6.5) + dot(34, 32, 6.5)
TRAY = path("M7 30V36Q7 41 12 41H36Q41 41 41 36V30")

ICONS = {
    "close": path("M13 13L35 35M35 13L13 35", width=5.5),
    "check": path("M9 26L19 36L39 13", width=5.5),
    "plus": path("M24 10V38M10 24H38", width=5.5),
    "minus": path("M10 24H38", width=5.5),
    "left": path("M29 10L15 24L29 38", width=6),
    "right": path("M19 10L33 24L19 38", width=6),
    "up": path("M10 30L24 16L38 30", width=6),
    "down": path("M10 18L24 32L38 18", width=6),
    "back": path("M21 11L8 24L21 37M9 24H40", width=5),
    "menu": path("M9 13H39M9 24H39M9 35H39", width=5),
    "bag": path("M10 16H38L41 37Q41 42 36 42H12Q7 42 7 37ZM17 22V13A7 7 0 0 1 31 13V22"),
    "phone": rect(12, 4, 24, 40, 6) + path("M21 10.5H27", width=3) + dot(24, 37, 2.2),
    "camera": path("M5 19Q5 14 10 14H15L18 8H30L33 14H38Q43 14 43 19V35Q43 40 38 40H10Q5 40 5 35Z") + circle(24, 26, 7),
    "selfie": path("M5 15V10Q5 5 10 5H15M33 5H38Q43 5 43 10V15M43 33V38Q43 43 38 43H33M15 43H10Q5 43 5 38V33"
                   "M15 37Q16 29 24 29T33 37") + dot(24, 18, 6.5),
    "map": path("M5 12L17 7L31 12L43 7V36L31 41L17 36L5 41ZM17 7V36M31 12V41"),
    "settings": circle(24, 24, 11, width=8) + around(path("M24 11V6.5", width=8), 8, 24, 24),
    "save": TRAY + path("M24 6V30M15 22L24 31L33 22"),
    "load": TRAY + path("M24 31V7M15 15L24 6L33 15"),
    "trash": path("M7 13H41M18 13V6H30V13M11 13L13 38Q13 42 18 42H30Q35 42 35 38L37 13M20 21V34M28 21V34"),
    "home": path("M5 23L24 6L43 23M10 20V41H38V20M20 41V29H28V41"),
    "heart": solid(HEART),
    "star": solid(star_outline(24, 25.5, 19, 9)),
    "lock": rect(11, 22, 26, 19, 4, SOLID) + path("M16 22V14A8 8 0 0 1 32 14V22"),
    "hand": path("M16 26V11M23 24V7M30 24V9M37 28V15M7 26L16 37", width=5.4)
            + solid("M15.5 25H37.5V31Q37.5 42 26.5 42Q19 42 15.5 37Z"),
    "talk": path("M13 7H35Q43 7 43 15V26Q43 34 35 34H24L14 42V34H13Q5 34 5 26V15Q5 7 13 7Z")
            + dot(15, 21) + dot(24, 21) + dot(33, 21),
    "sit": figure(21, 8, "M20 17V29H32V42M20 19L29 23") + path("M11 19V36H24M12 36V43M23 36V43", width=3),
    "sit_floor": figure(17, 14, "M16 23V38L27 29L37 39M16 25L26 27"),
    "stand": figure(24, 7.5, "M24 17V29L19 43M24 29L29 43M15 27L20 17H28L33 27"),
    "walk": figure(26, 7.5, "M25 17L22 29L29 35L30 43M22 29L16 43M14 25L17 19L25 17L29 23L35 25"),
    "run": figure(32, 8, "M28 17L22 28L31 33L28 43M22 28L17 36H8M13 20L19 15L28 17L33 23L41 22"),
    "drop": path("M24 5V25M16 18L24 26L32 18M7 42H41") + path("M18 35H30", width=5),
    "eye": path("M4 24Q12 10 24 10T44 24Q36 38 24 38T4 24Z") + dot(24, 24, 7),
    "music": NOTES,
    "mute": solid("M6 19H13L23 10V38L13 29H6Z") + path("M32 18L43 30M43 18L32 30"),
    "language": circle(24, 24, 19) + ellipse(24, 24, 8, 19, width=3.2) + path("M7 17.5H41M7 30.5H41", width=3.2),
    "keyboard": rect(3, 11, 42, 27, 5) + path("M15 31H33", width=3.4)
                + "".join(dot(x, 21, 2.3) for x in (12, 20, 28, 36)),
    "person": circle(24, 15, 8) + path("M8 42Q8 29 24 29T40 42Z"),
    "people": circle(18, 16, 7) + path("M4 41Q4 29 18 29T32 41ZM31 9A7 7 0 0 1 31 23M37 30Q44 33 44 41H39"),
    "shirt": path("M17 7Q24 15 31 7L44 15L39 24L35 22V41H13V22L9 24L4 15Z"),
    "book": path("M24 12Q16 6 5 9V37Q16 34 24 40Q32 34 43 37V9Q32 6 24 12V40"),
    "clock": circle(24, 24, 19) + path("M24 13V25L32 29"),
    "sun": dot(24, 24, 9.5) + around(path("M24 9V4.5"), 8, 24, 24),
    "moon": solid("M21 6A18.5 18.5 0 1 0 42 28A15.5 15.5 0 0 1 21 6Z"),
    "rain": path("M13 29A8 8 0 0 1 13 13A11 11 0 0 1 34 14A7.5 7.5 0 0 1 36 29ZM16 36L14 42M26 36L24 42M36 36L34 42"),
    "gift": rect(6, 16, 36, 9, 2) + path("M10 25V42H38V25M24 16V42M24 15C20 2 8 8 15 15M24 15C28 2 40 8 33 15"),
    "cart": path("M4 8H10L15 31H37L42 15H12") + dot(18, 39.5, 3.6) + dot(34, 39.5, 3.6),
    "search": LENS,
    "zoom_in": LENS + path("M15 21H27M21 15V27"),
    "zoom_out": LENS + path("M15 21H27"),
    "info": circle(24, 24, 19) + path("M24 23V34") + dot(24, 15),
    "pencil": path("M7 41L9 31L32 8Q35 5 38 8L40 10Q43 13 40 16L17 39ZM28 12L36 20"),
    "dice": rect(7, 7, 34, 34, 8) + "".join(dot(x, y, 3) for x, y in ((16, 16), (32, 16), (24, 24), (16, 32), (32, 32))),
    "play": solid("M15 9L39 24L15 39Z"),
    "pause": path("M16 11V37M32 11V37", width=8),
    "refresh": path("M39 30A16 16 0 1 1 38 16M40 6V17H29", width=4.6),
    "exit": path("M22 7H12Q7 7 7 12V36Q7 41 12 41H22M19 24H42M34 15L43 24L34 33"),
    "flag": path("M10 43V7") + solid("M10 8Q17 4 24 8T40 8V26Q32 30 24 26T10 26Z"),
    "trophy": path("M14 7H34V19A10 10 0 0 1 14 19ZM14 11H6Q6 23 15 23M34 11H42Q42 23 33 23M24 29V40M15 41H33"),
    "stats": path("M11 39V27M24 39V9M37 39V19", width=8),
    "food": path("M9 6V16A6.5 6.5 0 0 0 22 16V6M15.5 6V42M38 42V6Q29 11 30 27H38", width=3.8),
    "drink": path("M11 15H37L34 42H14ZM24 31L27 6L35 4M13 24H35"),
    "bed": path("M5 11V39M5 33H43V39M22 33V19H36Q43 19 43 26V33") + dot(13.5, 24, 4.4),
    "kiss": placed(solid(HEART), 0, 12, 0.72, -8) + placed(solid(HEART), 29, 1, 0.42, 14),
    "wave": placed(path("M16 26V11M23 24V7M30 24V9M37 28V15M7 26L16 37", width=5.4)
                   + solid("M15.5 25H37.5V31Q37.5 42 26.5 42Q19 42 15.5 37Z"), 9, 1, 0.85, 16)
            + path("M5 15Q6 8 12 5M44 35Q42 42 36 44", width=3),
    "pin": path("M24 43Q9 29 9 20A15 15 0 0 1 39 20Q39 29 24 43Z") + dot(24, 20, 5),
    "no_item": rect(6, 6, 36, 36, 9) + path("M18 19A6 6 0 1 1 26 24.5Q24 25.5 24 28") + dot(24, 34.5, 2.4),
    "sliders": path("M6 12H42M6 24H42M6 36H42", width=3.4) + dot(16, 12, 5) + dot(32, 24, 5) + dot(21, 36, 5),
    "skip": solid("M7 12L22 24L7 36ZM26 12L41 24L26 36Z"),
    "mouse": rect(11, 5, 26, 38, 13) + path("M24 13V21"),
    "foot_left": placed(FOOT, 2, 0),
    "foot_right": group(FOOT, transform="matrix(-1 0 0 1 46 0)"),
}


def icon(drawing):
    return svg(144, 144, group(drawing, fill="none", stroke=SOLID, width=4, color="white", transform="scale(3)"))


for name, drawing in ICONS.items():
    picture(f"ui/icons/{name}", drawing)(icon)
