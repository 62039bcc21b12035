"""The piano's song book: each score in piano/ becomes one song of texts/songs_piano.xml.

A score names its notes step by step, "-" for a rest and "a+b" for a chord; bars ("|") and line breaks are for the
eye. The right hand plays the upper eight notes of the range and the left hand the lower eight, and the game reads
each note as the key lane it falls on, 1 to 8, so a note outside its hand's eight fails the bake.
"""

import re
from pathlib import Path
from xml.sax.saxutils import escape

from kit.outputs import output

INPUTS = ["piano/*.song"]
SCORES = Path(__file__).parent / "piano"
RANGE = ["f3", "g3", "a3", "b3", "c4", "d4", "e4", "f4", "g4", "a4", "b4", "c5", "d5", "e5", "f5", "g5"]
HANDS = {"right": RANGE[8:], "left": RANGE[:8], "solo": RANGE[8:]}
LANGUAGES = ("ja", "ar")


def read_score(path):
    fields, current = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#")[0].rstrip()
        if not line.strip():
            continue
        if found := re.match(r"^(\w+):\s*(.*)$", line):
            current = found[1]
            fields[current] = found[2]
        elif current:
            fields[current] += " " + line.strip()
    return fields


def lanes(path, hand, text):
    """The game's step string: a lane digit or "-" per step, with "+" before each further note of a chord."""
    keys = HANDS[hand]
    steps = []
    for step in text.replace("|", " ").split():
        if step == "-":
            steps.append("-")
            continue
        notes = step.split("+")
        wrong = [name for name in notes if name not in keys]
        if wrong:
            raise ValueError(f"{path.name}: {hand} hand has {', '.join(wrong)}, outside {keys[0]}..{keys[-1]}")
        steps.append("+".join(str(keys.index(name) + 1) for name in notes))
    return steps


def song_xml(uid, path):
    score = read_score(path)
    right = lanes(path, "right", score["right"])
    left = lanes(path, "left", score["left"])
    if len(left) > len(right):
        raise ValueError(f"{path.name}: the left hand has {len(left)} steps, the right only {len(right)}")
    speed = round(float(score["step"]) * 100)
    parts = [f"    <uid>{uid}</uid>", f"    <text>{escape(score['title'])}</text>"]
    parts += [f"    <{code}><text>{escape(score[code])}</text></{code}>" for code in LANGUAGES]
    parts += [
        f"    <level>{int(score['level'])}</level>",
        f"    <speed>{speed}</speed>",
        f"    <range>{'/'.join(RANGE)}</range>",
        f"    <music><r>{' '.join(right)}</r><l>{' '.join(left)}</l></music>",
    ]
    if "solo" in score:
        parts.append(f"    <solo><r>{' '.join(lanes(path, 'solo', score['solo']))}</r></solo>")
    return "  <item>\n" + "\n".join(parts) + "\n  </item>\n"


@output
def song_book(out):
    songs = sorted(SCORES.glob("*.song"))
    items = "".join(song_xml(uid, path) for uid, path in enumerate(songs, 1))
    out.write("texts/songs_piano.xml", f'<?xml version="1.0" encoding="utf-8"?>\n<index>\n{items}</index>\n')
