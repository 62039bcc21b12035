"""Every piano note, as the game hears it after encoding, sounds at its note's pitch in equal temperament (A4 440 Hz).

Run alone, it prints the pitch that it measured for each note.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from sounds import piano  # noqa: E402 - found through the path set above
from sounds._synth import RATE  # noqa: E402

IN_TUNE = 3  # cents; a listener hears about 5 in a held note
RANGE_NEEDED = ["f3", "g3", "a3", "b3", "c4", "d4", "e4", "f4", "g4", "a4", "b4", "c5", "d5", "e5", "f5", "g5"]


class Folder:
    def __init__(self, root):
        self.root = root

    def path(self, name):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return str(path)


def decoded(path):
    """The samples of an OGG file, through the same kind of decoder as the game's."""
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--bits", "16", "--output", "-", path],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").astype(float) / 32767


def pitch(samples):
    """The strongest partial's frequency below 1.5 times the lowest one found, refined between its FFT bins."""
    window = samples[: RATE] * np.hanning(min(len(samples), RATE))
    spectrum = np.abs(np.fft.rfft(window, 16 * RATE))
    bins = np.fft.rfftfreq(16 * RATE, 1 / RATE)
    audible = (bins > 100) & (bins < 2000)
    loud = spectrum > 0.2 * spectrum[audible].max()
    lowest = bins[np.argmax(loud & audible)]
    near = np.flatnonzero((bins > lowest * 0.9) & (bins < lowest * 1.1))
    peak = near[np.argmax(spectrum[near])]
    left, centre, right = np.log(spectrum[peak - 1 : peak + 2])
    offset = 0.5 * (left - right) / (left - 2 * centre + right)
    return (peak + offset) * RATE / (16 * RATE)


def cents(measured, wanted):
    return 1200 * np.log2(measured / wanted)


def measured_notes():
    with tempfile.TemporaryDirectory() as root:
        folder = Folder(Path(root))
        piano.notes(folder)
        return {name: pitch(decoded(folder.path(f"piano/{name}.ogg"))) for name in piano.NAMES}


class PianoNotes(unittest.TestCase):
    def test_every_note_of_the_range_is_in_tune(self):
        heard = measured_notes()
        self.assertLessEqual(set(RANGE_NEEDED), set(heard))
        for name, frequency in heard.items():
            with self.subTest(name):
                self.assertLess(abs(cents(frequency, piano.pitch_of(name))), IN_TUNE, f"{frequency:.2f} Hz")

    def test_notes_a_semitone_apart_are_told_apart(self):
        # A measure that always found the same bin would pass the test above for no note at all.
        heard = measured_notes()
        self.assertAlmostEqual(cents(heard["g3"], heard["f3"]), 200, delta=IN_TUNE)
        self.assertAlmostEqual(cents(heard["c5"], heard["c4"]), 1200, delta=IN_TUNE)


if __name__ == "__main__":
    for note, frequency in measured_notes().items():
        wanted = piano.pitch_of(note)
        print(f"{note:>3} {frequency:8.2f} Hz  wanted {wanted:8.2f}  {cents(frequency, wanted):+.2f} cents")
