"""Plays an ABC score into a seamless loop.

A score names the order of its parts in its header (P:ABA), has its melody in voice 1, and no repeat signs.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from sounds._synth import RATE, band, wrapped, write_sound

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SCORES = Path(__file__).parent / "scores"
LOUDNESS = 0.075  # RMS above the bass, the same for every tune
SHORTEST_LOOP = 45  # s


def loop_seconds(score):
    def field(letter):
        return re.search(rf"^{letter}:(.+)$", score, re.M)[1]

    bars = {}
    for name, part in re.findall(r"^P:(\w)\n(.*?)(?=^P:|\Z)", score, re.M | re.S):
        bars[name] = part.split("V:2")[0].count("|")
    beat, per_minute = field("Q").split("=")
    beats = sum(bars[name] for name in field("P")) * Fraction(field("M")) / Fraction(beat)
    return float(beats * 60 / int(per_minute))


def perform(path):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/tune.mid", f"{folder}/tune.raw"
        remarks = subprocess.run(["abc2midi", path, "-o", midi], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", remarks):
            raise ValueError(f"{path}:\n{remarks}")
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6",
                        SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def write_tune(out, name):
    path = SCORES / f"{name}.abc"
    seconds = loop_seconds(path.read_text())
    if seconds < SHORTEST_LOOP:
        raise ValueError(f"{path} lasts only {seconds:.0f} s")
    loop = wrapped(perform(path), seconds)
    heard = band(loop.mean(axis=1), 150, 12000)
    write_sound(out, f"bgm/bgm_{name}", np.tanh(loop * LOUDNESS / heard.std()))
