"""Who is in the park: the named student on patrol by the fountain, and people on their day off."""

from kit.level import put
from props.people import PHONE, crowd, snack, student, townsperson


def folk():
    return crowd(
        put(student(6), 3.6, -23, 215),
        put(townsperson("Liv", "npcpark-gen", holding=snack("31031")), -3.5, -16.5, 150),
        put(townsperson("Mirja", "npcpark-gen", holding=snack("30007")), 17.5, -9, 230),
        put(townsperson("Sanna", "npcpark-gen", holding=snack("30003")), 26, 22.5, 220),
        put(townsperson("Oda", "npcpark-gen", holding=PHONE), -18, -17, 90),
        put(put(townsperson("Ylva", "npcdozing", "deck"), 1.3), 38.9, -11, -90),
    )
