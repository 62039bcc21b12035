"""East of the avenue: the canteen and its six tables."""

from kit import box, cylinder, join, sphere
from kit.level import FURNITURE, along, put, solid
from props import buildings, ground, household, nature, points, seats, signs, street
from props.signs import Words
from props.surfaces import GLOW

TABLES = [(x, z) for z in (-1, -6.2) for x in (12, 16, 20)]
CLOTHS = ("coral", "aqua", "yellow")


def _menu():
    dishes = ((Words("Curry rice", ja="カレーライス", ar="أرز بالكاري"), "meal"), (Words("Noodle soup", ja="ラーメン", ar="شوربة نودلز"), "meal"), (Words("Green tea", ja="緑茶", ar="شاي أخضر"), "cup"), (Words("Fruit tart", ja="フルーツタルト", ar="تارت الفاكهة"), "leaf"))
    rows = (
        signs.pictogram(icon, 13, 36 + 17 * i, 12, "butter")
        + signs.lettering(name, 23, 36 + 17 * i, 7.5, "white", "start", room=50)
        for i, (name, icon) in enumerate(dishes)
    )
    return signs.framed(
        0.8, 1.05, signs.fill("#41705f"), signs.lettering(Words("Today", ja="本日の献立", ar="قائمة اليوم"), 40, 14, 12, "pink", room=70, largest=12), *rows, frame="oak", density=260
    )


def _canteen():
    """Its hatch faces +Z."""
    hatch = join(
        box((3.8, 1.45, 0.08), "white").move(y=0.95),
        box((3.6, 1.25, 0.1), "white").gradient("#e0a070", "#ffe6b0").material(GLOW).move(y=1.05),
        box((4, 0.07, 0.7), "oak", bevel=0.02).move(0, 0.95, 0.25),
        household.wall_shelf(
            3.2,
            *(
                (-1.3 + 0.37 * i, household.jar(colour))
                for i, colour in enumerate(("orange", "berry", "lime", "butter") * 2)
            )
        ).move(0, 1.7, 0.05),
    )
    fruit = (
        household.basket(0.2, 0.1)
        + sphere(0.055, "orange", 6).move(0, 0.11, 0.09).around(5)
        + sphere(0.055, "red", 6).move(y=0.17)
    )
    counter = join(
        fruit.move(-1.3),
        household.teapot().move(1.2),
        household.mug().move(0.9),
        cylinder(0.13, 0.1, "white", 10).move(0.2),
        household.vase().move(1.7),
    )
    front = [
        hatch,
        counter.move(0, 1.02, 0.38),
        buildings.awning(4.4, "coral", 1.2).move(y=2.85),
        _menu().move(2.7, 1.6),
        buildings.door("teal").move(-2.8),
        signs.sign(Words("Canteen", ja="学生食堂", ar="المقصف"), 2.4, 0.55, icon="meal").move(y=3.3),
        points.thing(
            "obj_canteen_counter",
            # The origin stands back in the kitchen, so that a player at either end of the counter faces it.
            points.shop_point("canteen", icon="meal", size=(4, 1.4, 2.2), center=(0, 0.7, 0.9), icon_at=(0, 1.5, 1.5), position=(0, 0, -0.9)),
            size=(4, 1, 0.6),
            center=(0, 0.5, 0.3),
        ),
    ]
    return [
        buildings.block(7.4, 4, 3, "butter", "boards"),
        buildings.gable_roof(4, 7.4, 1.7, "terracotta", "butter").turn(y=90).move(y=3),
        put(front, 0, 2.05),
        [put(buildings.window(shutters="teal").move(0, 1.1, 3.7), yaw=yaw) for yaw in (-90, 90)],
    ]


def terrace():
    posts = [(x, z) for x in (9.6, 22.2) for z in (-9.4, 2.2)]
    shade = [
        put([street.parasol(CLOTHS[i % 3], 1.45, 2.8), solid((0.15, 2, 0.15), layer=FURNITURE)], x + 0.95, z)
        for i, (x, z) in enumerate(TABLES)
        if i % 2 == 0
    ]
    return [
        put(ground.paving(15.6, 13.4, "#ecc9a8", (0.9, 0.9), stagger=0, second="#f1ddc2"), 16.9, -3),
        put(ground.paving(3.4, 2.6), 7.4, -3),
        [put(seats.table_for_two("lunch_array", i, CLOTHS[i % 3]), x, z) for i, (x, z) in enumerate(TABLES)],
        shade,
        put(_canteen(), 26.6, -3.5, -90),
        [put(street.lamp(), x, z) for x, z in posts],
        along(posts[0], posts[2], street.bunting, y=2.9),
        along(posts[1], posts[3], street.bunting, y=2.9),
        [put(street.flower_bed(3.4, 0.9), x, -10.2) for x in (12, 16.4, 20.8)],
        put(street.recycling_bin(), 24.2, 2.3, -90),
        put(street.drinks_machine(), 24.2, 1, -90),
        put(nature.broadleaf(1), 15, -16),
        put(nature.blossom(1), 23, -18.5),
        put(nature.broadleaf(2), 26, 7),
        put(nature.pine(), 27, 16),
        put(nature.pine(1), 27.5, -12),
        put(seats.bench(), 18.5, -14.2, -10),
        [
            put(nature.firm(nature.bush(i % 3, flowers)), x, z, scale=1.3)
            for i, (x, z, flowers) in enumerate(
                (
                    (14, -22.4, "rose"),
                    (19, -22.5, None),
                    (27, -21.8, "white"),
                    (10.5, -13, "lavender"),
                    (24, 12, "white"),
                )
            )
        ],
        ground.path([(19.5, 5), (21, 9), (20.6, 15), (20, 21.5)], 1.8),
        nature.wild_grass(4, -19, 29, -11, density=1.5, seed=1),
    ]
