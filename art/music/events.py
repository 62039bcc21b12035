"""The tunes of games and rides."""

from kit.outputs import output
from music._band import write_tune

INPUTS = ["scores/kiss.abc", "scores/chase.abc", "scores/fair.abc", "scores/vr.abc"]


@output
def tunes(out):
    for name in ("kiss", "chase", "fair", "vr"):
        write_tune(out, name)
