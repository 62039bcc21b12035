"""The people who live in a level. Each faces +Z from the origin, and keeps her place all day.

`doing` is "stand", "teacher0" (with folded arms), "sit" (see `on_bench`), "desk" (on the origin of a
`student_desk`) or "deck" (on that of a `deck_chair`). Leave 1 m clear in front, for the player.
"""

from kit import Node
from kit.level import put
from props.seats import BENCH_PLACE

TALL, MIDDLING, SHORT = 0, 0.05, 0.1
KEEN, ROUND, GENTLE, PLAIN, LIDDED = 1, 2, 3, 4, 12

# Hair and its colour, eyes and theirs, height; then top or dress, bottom, legwear, shoes, hat.
TOWNSPEOPLE = {
    "Agnes": ("longbun", "white", KEEN, "gray", TALL, "60007", "80005", "70001", "72009", "0"),
    "Birgit": ("short", "sand", PLAIN, "green", TALL, "60008", "80203", "0", "72001", "0"),
    "Chiara": ("long", "brown", GENTLE, "brown", MIDDLING, "60004", "80101", "0", "72007", "51010"),
    "Dagny": ("ponytail", "yellow", PLAIN, "blue", TALL, "60002", "80003", "71011", "72011", "0"),
    "Emi": ("yuu", "black", LIDDED, "brown", SHORT, "60006", "80203", "0", "72010", "0"),
    "Maren": ("longbun", "brown", GENTLE, "green", MIDDLING, "61008", "0", "70001", "72007", "50028"),
    "Farah": ("braid", "black", GENTLE, "yellow", MIDDLING, "60005", "80204", "0", "72008", "0"),
    "Greta": ("medium", "orange", ROUND, "green", MIDDLING, "62002", "0", "70004", "72004", "0"),
    "Hanako": ("longbun", "black", GENTLE, "brown", SHORT, "60001", "80101", "0", "72000", "0"),
    "Ingrid": ("medium1", "white", GENTLE, "blue", TALL, "62001", "0", "70007", "72101", "51014"),
    "Junko": ("shizuku", "brown", PLAIN, "gray", MIDDLING, "60009", "80204", "0", "72003", "0"),
    "Katla": ("long2", "red", KEEN, "aqua", TALL, "60103", "80102", "0", "72006", "0"),
    "Liv": ("braid", "yellow", ROUND, "blue", MIDDLING, "61006", "0", "0", "72012", "51012"),
    "Mirja": ("ponytail", "brown", PLAIN, "green", SHORT, "60003", "80004", "71012", "72001", "51003"),
    "Noor": ("long", "black", LIDDED, "brown", TALL, "60005", "80102", "0", "72002", "0"),
    "Oda": ("short", "orange", ROUND, "gray", MIDDLING, "60102", "80204", "0", "72012", "51014"),
    "Petra": ("yuu", "aqua", KEEN, "gray", TALL, "60103", "80203", "0", "72010", "0"),
    "Rei": ("medium1", "violet", LIDDED, "red", MIDDLING, "60007", "80001", "70002", "72101", "51010"),
    "Sanna": ("medium", "sand", PLAIN, "aqua", TALL, "60008", "80002", "70006", "72007", "0"),
    "Tomoe": ("ponytail", "darkblue", PLAIN, "blue", TALL, "60001", "80005", "70003", "72009", "0"),
    "Ylva": ("long", "sand", GENTLE, "aqua", TALL, "60005", "80204", "0", "72002", "0"),
    "Vera": ("short", "darkblue", KEEN, "gray", TALL, "60101", "80003", "71011", "72011", "51003"),
}
BOOK, PHONE = "90009", "90001"


def snack(item, bites=40):
    """A drink or a snack that lasts a few minutes."""
    return f"{item}/100/{bites}"


def townsperson(name, message, doing="stand", *, holding="0", asleep=False):
    """One of `TOWNSPEOPLE`, who answers with the lines of the key `message`."""
    hair, hair_colour, eyes, eye_colour, height, top, bottom, legwear, shoes, hat = TOWNSPEOPLE[name]
    outfit = ["11005", "10008", legwear, shoes, bottom, top, "0", hat, holding, "0", "0", "0"]
    return Node(f"npc_{name.lower()}", template="templates/npc",
                cs_customize={"hair": hair, "hcolor": hair_colour, "eyes_default": eyes, "eye_color": eye_colour, "bscale": height},
                cs_npc={"npc_name": name, "behavior": doing, "sub_behavior": "sleep" if asleep else "wait", "clothes_array": outfit},
                overrides={"obj_h_dummy": {"cs_action": {"message": message}}})


def student(slot):
    """The named student with that place in the roster. She is not there while she is the companion."""
    return Node(f"npc_girl{slot}", template="templates/npc_girl", cs_ref={"ref_id": slot}, cs_npc={"behavior": "stand"})


def on_bench(name, message, **more):
    """A townsperson on a bench that is centred on the origin."""
    return put(townsperson(name, message, "sit", **more), BENCH_PLACE)


def crowd(*people):
    """All of a level's people, whom the endings send home together."""
    return Node("npc_creator", *people)
