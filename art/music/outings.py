"""The tunes of the places in town."""

from kit.outputs import output
from music._band import write_tune

INPUTS = ["scores/school.abc", "scores/jinja.abc", "scores/park.abc", "scores/akihabara.abc"]


@output
def tunes(out):
    for name in ("school", "jinja", "park", "akihabara"):
        write_tune(out, name)
