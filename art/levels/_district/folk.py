"""Who is in the district: the named student who touts for the cafe, and a few shoppers."""

from kit.level import put
from props.people import PHONE, crowd, snack, student, townsperson


def folk():
    return crowd(
        put(student(5), -8.6, 21.4, 130),
        put(townsperson("Petra", "npctown-gen", holding=PHONE), -2.2, -21.5, 140),
        put(townsperson("Greta", "npcshopper", holding=snack("31046")), 2.2, -11, 230),
        put(townsperson("Katla", "npcshopper"), -2.2, 1, 250),
        put(townsperson("Junko", "npctown-gen", holding=snack("30003")), 2.2, 11, 210),
        put(townsperson("Rei", "npctown-gen"), 3, 30, 200),
    )
