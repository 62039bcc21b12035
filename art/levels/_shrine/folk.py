"""Who is at the shrine: Yuki by the wishes, and a few visitors."""

from kit.level import put
from levels._shrine.grove import TEA
from levels._shrine.plan import TERRACE_Y
from props.people import PHONE, crowd, on_bench, snack, student, townsperson


def folk():
    return crowd(
        put(student(4), -2.6, 3.4, 160, y=TERRACE_Y),
        put(townsperson("Hanako", "npcjinja-gen1"), 4.8, 4.2, 215, y=TERRACE_Y),
        put(townsperson("Ingrid", "npcjinja-gen2"), 11.6, -19, 215),
        put(townsperson("Noor", "npcjinja-gen3", holding=PHONE), 7.4, -6.6, 150),
        put(on_bench("Junko", "npcjinja-gen1", holding=snack("30007")), TEA[0] - 1.6, TEA[1] - 3.2, 20))
