"""The piano game's notes, keys and boards. His notes are coral or teal by the hand he plays; hers are lilac."""

from kit.outputs import picture, svg
from kit.palette import darker, lighter
from ui.pen import circle, group, path, placed

NOTE_HEAD = "M10 30A9 7 -20 1 0 28 24A9 7 -20 1 0 10 30ZM26 24V4Q34 6 38 14"
NOTES = {"note": "#f27a6e", "note_b": "#3fa6a0", "note_her": "#b18ad8"}


def note(colour):
    return svg(192, 192, circle(96, 100, 88, "#4a3f5230"), circle(96, 94, 86, "white"),
               circle(96, 94, 74, darker(colour, 0.1)), circle(96, 90, 69, colour),
               placed(path(NOTE_HEAD, "white", stroke="white", width=2.5), 42, 40, 2.6),
               group(path("M40 76Q48 44 78 32", "none", stroke="#ffffff90", width=9)))


@picture("ui/piano/key")
def key():
    """A white key seen from above, with a rounded front and a soft shadow."""
    return svg(150, 200, '<rect x="6" y="10" width="138" height="188" rx="22" fill="#4a3f5228"/>',
               '<rect x="4" y="2" width="142" height="186" rx="22" fill="#fffaf2" stroke="#e8d9c6" stroke-width="4"/>',
               '<rect x="18" y="140" width="114" height="30" rx="12" fill="#f3e6d6"/>')


@picture("ui/piano/track")
def track():
    fade = ('<linearGradient id="fade" x2="0" y2="1"><stop stop-color="#fff6ec" stop-opacity="0"/>'
            '<stop offset="0.2" stop-color="#fff6ec" stop-opacity="0.28"/>'
            '<stop offset="1" stop-color="#fff6ec" stop-opacity="0.75"/></linearGradient>')
    return svg(70, 400, fade, '<path d="M0 0H70V365A35 35 0 0 1 0 365Z" fill="url(#fade)"/>')


for name, colour in NOTES.items():
    picture(f"ui/piano/{name}", colour)(note)
