"""The park's animals: a grey squirrel in the grove behind the bandstand."""

from kit import Node

GREY_STRAYS, GREY_ESCAPE = (-28.5, 18.5), (-31, 29.5)  # m


def grey_strays():
    """One turns up on some days, and runs for the far corner's pines when someone comes close."""
    x, z = GREY_STRAYS
    escape = Node("obj_escape", position=(GREY_ESCAPE[0] - x, 0, GREY_ESCAPE[1] - z))
    return Node("obj_sq_spawn", escape, position=(x, 0, z), cs_sq_spawn={"map": 1, "obj_escape": "obj_escape"})


def animals():
    return [grey_strays()]
