"""Who is at the college: a named student each in the garden, on the track and by the sundial, out of class hours;
the day's class brings each to it (routes.py), and she leaves her place here for it."""

from kit.level import put
from levels._school.court import PLAZA_Z
from levels._school.fields import TRACK_Z
from levels._school.hall import CENTRE_Z
from props.people import BOOK, PHONE, crowd, on_bench, snack, student, townsperson


def folk():
    return crowd(
        put(student(1), -11.6, -2.6, 150),
        put(student(2), 2.6, TRACK_Z - 3.2, 215),
        put(student(3), 3.4, PLAZA_Z - 1.2, 200),
        put(townsperson("Agnes", "npclecturer", "teacher0"), 3.9, CENTRE_Z - 7.8, 200),
        put(townsperson("Birgit", "npcschool-gen2", holding=PHONE), -1.7, -13, 120),
        put(townsperson("Chiara", "npcschool-gen1", holding=snack("30008")), 8.4, -1.9, 230),
        put(townsperson("Dagny", "npcschool-gen3", holding=snack("30007")), -5, TRACK_Z - 3.6, 110),
        put(put(on_bench("Emi", "npcdozing", asleep=True), 0, -5.3), 0, PLAZA_Z, 135),
        put(on_bench("Farah", "npcstudy", holding=BOOK), -20.5, -11.4, 20))
