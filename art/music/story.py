"""The tunes of the title, the train, the home and the bonfire."""

from kit.outputs import output
from music._band import write_tune

INPUTS = ["scores/start.abc", "scores/intro.abc", "scores/apart.abc", "scores/ending.abc"]


@output
def tunes(out):
    for name in ("start", "intro", "apart", "ending"):
        write_tune(out, name)
