"""The town map. Each place is a picture of its own, since it is a button; data/panels/gui_map.json says where."""

import math
import random

from kit.outputs import picture, svg
from ui import scenery
from ui.pen import around, circle, ellipse, group, path, placed, rect
from ui.scenery import pine, roof, shadow, tree, windows

WIDTH, HEIGHT = 1500, 900
PLACES = [(350, 640), (480, 235), (1190, 235), (820, 510), (1240, 660)]
RIVER = [(860, -30), (850, 90), (900, 220), (1010, 370), (1040, 520), (980, 700), (900, 820), (890, 930)]
ROADS = [[(-20, 470), (200, 440), (480, 400), (760, 330), (1000, 330), (1190, 400), (1520, 430)],
         [(480, 400), (540, 520), (560, 680), (700, 760), (960, 770), (1240, 830), (1520, 800)],
         [(560, 680), (470, 800), (250, 820), (-20, 760)], [(1190, 400), (1250, 500), (1240, 660)]]


def along(points, steps=14):
    """A smooth line through the points."""
    padded = [points[0], *points, points[-1]]
    return [tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t ** 3)
                  for a, b, c, d in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for t in (step / steps for step in range(steps + 1))]


def line(points, colour, width, **style):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in along(points)), "none", stroke=colour, width=width, **style)


def countryside():
    """Trees and cottages, wherever there is room."""
    chance = random.Random(11)
    taken = [(point, 62) for point in along(RIVER)] + [(point, 46) for road in ROADS for point in along(road)]
    taken += [((x, y + 20), 185) for x, y in PLACES] + [((84, 620), 80)]
    things = []
    for _ in range(900):
        x, y = chance.uniform(20, WIDTH - 20), chance.uniform(60, HEIGHT)
        if any(math.dist((x, y - 18), point) < room for point, room in taken):
            continue
        taken.append(((x, y - 18), 58))
        in_hills = y < 330 and x > 950
        options = [pine(), pine("leaf"), tree("pink")] if in_hills else [
            tree(), tree("grass"), tree("pink"), scenery.cottage(), scenery.cottage("denim")]
        things.append((y, placed(chance.choice(options), x, y, chance.uniform(0.62, 0.8))))
    return [drawing for _, drawing in sorted(things)]


@picture("ui/map/town")
def town():
    compass = circle(0, 0, 44, "white") + around(path("M0 -36L9 0H-9Z", "stone"), 4, 0, 0) + path("M0 -36L9 0H-9Z", "coral") + circle(0, 0, 6, "white")
    return svg(2 * WIDTH, 2 * HEIGHT, group(
        rect(0, 0, WIDTH, HEIGHT, 0, "#d3e6ac"), ellipse(1260, 130, 380, 250, "#b9d99b"), ellipse(60, 90, 260, 200, "#c6e0a2"),
        ellipse(1330, 720, 300, 210, "#e6e2cd"), ellipse(800, 540, 210, 170, "#bfdf9c"),
        line(RIVER, "#eef0cf", 78), line(RIVER, "sky", 58), line(RIVER, "ice", 4, stroke_dasharray="26 54"),
        *(line(road, "sand", 38) for road in ROADS), *(line(road, "#fdf3dc", 30) for road in ROADS),
        *(line(road, "sand", 3, stroke_dasharray="10 16") for road in ROADS),
        *(placed(path("M-48 -20H48M-48 20H48", stroke="terracotta", width=8), x, y, 1, turn) for x, y, turn in ((980, 328, 8), (938, 768, 3))),
        *countryside(), placed(compass, 84, 630), transform="scale(2)"))


def college():
    clock = circle(0, -138, 17, "white") + path("M0 -149V-138L8 -134", "none", stroke="ink", width=3)
    return [shadow(150, 16), rect(-132, -88, 264, 88, 3, "cream"), roof(136, -88, 24, "teal", 116), windows(-120, -74, 3, 2, (28, 36), (18, 25)),
            windows(46, -74, 3, 2, (28, 36), (18, 25)), rect(-34, -168, 68, 168, 3, "brick"), roof(40, -168, 44, "teal"), clock,
            windows(-20, -104, 2, 1, (24, 0), (16, 30), "ice"), path("M-18 0V-34A18 18 0 0 1 18 -34V0Z", "walnut"),
            placed(tree("pink"), -128, 8, 0.95), placed(tree("pink"), 128, 8, 0.95)]


def shrine():
    hall = (rect(-58, -62, 116, 62, 2, "white") + path("M-54 0V-62M-20 0V-62M20 0V-62M54 0V-62", stroke="red", width=7)
            + path("M-92 -62Q-50 -76 -40 -116H40Q50 -76 92 -62Q0 -50 -92 -62Z", "slate", stroke="slate", width=6) + path("M-46 -119H46", stroke="gold", width=7))
    return [shadow(146, 16), placed(pine(), 112, -22, 2.3), placed(tree("pink"), -104, -26, 1.7), rect(-50, -58, 160, 40, 6, "stone"),
            placed(hall, 30, -54, 1.1), placed(scenery.gate(), -36, 2, 0.98)]


def park():
    cabins = "".join(rect(82 * math.sin(i * math.pi / 4) - 12, 82 * math.cos(i * math.pi / 4) - 6, 24, 22, 8, ("coral", "yellow", "aqua", "violet")[i % 4])
                     for i in range(8))
    wheel = (group(circle(0, 0, 82, width=6), circle(0, 0, 46, width=3), around(path("M0 0V82", width=3), 8, 0, 0), fill="none", stroke="white")
             + path("M-40 122L0 0L40 122", "none", stroke="rose", width=9) + circle(0, 0, 11, "yellow") + cabins)
    tent = rect(-34, -34, 68, 34, 2, "butter") + path("M-28 0V-34M0 0V-34M28 0V-34", stroke="white", width=5) + roof(40, -34, 32, "coral")
    return [shadow(146, 16), placed(wheel, -14, -128), placed(tent, 100, 0), placed(tree(), -116, 4, 1.25)]


def district():
    def block(left, width, height, colour, sign):
        return (rect(left, -height, width, height, 5, colour) + windows(left + 11, 52 - height, (width - 10) // 22, (height - 80) // 26, (22, 26), (14, 16), "butter")
                + rect(left + 8, 10 - height, width - 16, 30, 6, sign) + rect(left + 10, -26, width - 20, 26, 3, "ice"))
    bolt = path("M4 -12L-8 2H0L-3 12L9 -3H1Z", "white")
    return [shadow(146, 16), path("M0 -200V-228", stroke="steel", width=4), circle(0, -229, 5, "red"), block(-128, 80, 140, "violet", "yellow"),
            block(48, 80, 164, "teal", "pink"), block(-50, 100, 202, "denim", "coral"), placed(bolt, 0, -177),
            placed(scenery.sparkle("white"), -88, -115, 1.6), placed(scenery.flower("white"), 88, -139, 0.5)]


def home():
    return [placed(tree(), 108, -2, 1.5), scenery.flats(), placed(tree("pink"), -106, 6, 1.3)]


def landmark(draw):
    return svg(660, 528, placed("".join(draw()), 330, 480, 2))


for name, drawing in {"home": home, "school": college, "jinja": shrine, "park": park, "akihabara": district}.items():
    picture(f"ui/map/{name}", drawing)(landmark)


@picture("ui/map/here")
def here():
    pin = path("M24 44Q9 29 9 19A15 15 0 0 1 39 19Q39 29 24 44Z", "#f2735e", stroke="white", width=3) + circle(24, 19, 5.5, "white")
    return svg(192, 192, placed(pin, 0, 0, 4))
