"""The piano's notes, one file each as piano/NAME.ogg, from f3 to g5 and a few beyond for songs that reach further.

A string's partials sit a little sharp of the whole multiples, and the higher ones die sooner; a felt hammer adds a
soft knock. The fundamental stays exactly at the note's pitch, which tests/art/test_piano_notes.py measures.
"""

import numpy as np

from kit.outputs import output
from sounds._synth import RATE, clock, noise, note, write_sound

# Every name that a song's range may use: the white keys from e3 to a5.
NAMES = ["e3", "f3", "g3", "a3", "b3", "c4", "d4", "e4", "f4", "g4", "a4", "b4", "c5", "d5", "e5", "f5", "g5", "a5"]
LENGTH = 1.6  # s; a note is let ring, and a song's next one overlaps it
STIFFNESS = 0.0004  # how far the partials drift sharp: partial n sits at n * sqrt((1 + STIFFNESS * n^2) / (1 + STIFFNESS))
PEAK = 0.5


def pitch_of(name):
    return note(name.upper())


def piano_note(pitch, seconds=LENGTH):
    time = clock(seconds)
    sound = np.zeros_like(time)
    for number in range(1, 9):
        ratio = number * np.sqrt((1 + STIFFNESS * number**2) / (1 + STIFFNESS))
        if pitch * ratio > RATE / 2.5:
            break
        level = 1 / number**1.3
        dies = 0.9 / (1 + 0.6 * (number - 1)) * (261.6 / pitch) ** 0.3  # s to fall by 1/e
        sound += level * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time / dies)
    attack = np.minimum(time / 0.004, 1)
    release = np.clip((seconds - time) / 0.25, 0, 1)
    knock = np.zeros_like(time)
    knock[: round(0.03 * RATE)] = 0.15 * noise(0.03, 200, 2500, seed=round(pitch))
    return (sound * attack + knock) * release


@output
def notes(out):
    for name in NAMES:
        samples = piano_note(pitch_of(name))
        write_sound(out, f"piano/{name}", samples * PEAK / np.abs(samples).max())
