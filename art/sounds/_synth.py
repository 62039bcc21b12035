"""A small synthesiser. A sound is an array of samples; times are seconds and pitches hertz."""

import subprocess

import numpy as np

from kit.outputs import declarer

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def note(name):
    """The pitch of a note such as "C5" or "F#4"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") + 12 * (int(name[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def curve(seconds, *values):
    """Passes evenly through the values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def tone(seconds, *pitches, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(curve(seconds, *pitches)) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, 1))


def band(sound, low, high):
    """Keeps the pitches between the two, with soft edges. It wraps round, so a loop stays seamless."""
    pitch = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) / np.sqrt((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4)), len(sound))


def noise(seconds, low, high, seed=0):
    sound = band(np.random.default_rng(seed).standard_normal(len(clock(seconds))), low, high)
    return sound / (3 * sound.std())


def struck(sound, attack=0.002):
    """Rises at once and dies away over its whole length."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.exp(-5 * time / time[-1]) * (1 - time / time[-1])


def swelling(sound):
    return sound * np.sin(np.linspace(0, np.pi, len(sound))) ** 2


def mix(*events):
    """Each event is a sound, or (start, sound)."""
    placed = [(round(event[0] * RATE), event[1]) if isinstance(event, tuple) else (0, event) for event in events]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def scatter(seconds, count, make, seed=0):
    """`make(random)` at random moments and strengths."""
    random = np.random.default_rng(seed)
    return mix(*[(random.uniform(0, seconds), make(random) * random.uniform(0.3, 1)) for _ in range(count)])


def ringing(seconds, pitch, partials):
    """A struck body. Partials are (ratio, level), and the higher ones die sooner."""
    return mix(*[level * struck(tone(seconds / ratio ** 0.7, pitch * ratio)) for ratio, level in partials])


def chime(pitch, seconds=0.6):
    return ringing(seconds, pitch, [(1, 1), (2, 0.25), (4.02, 0.1)])


def melody(names, step, seconds=0.6):
    return mix(*[(step * i, chime(note(name), seconds)) for i, name in enumerate(names.split())])


def wood(pitch, seconds=0.12):
    return mix(ringing(seconds, pitch, [(1, 1), (2.3, 0.5), (3.9, 0.25)]), 0.5 * struck(noise(0.015, 800, 5000)))


def metal(pitch, seconds=0.2):
    return ringing(seconds, pitch, [(1, 1), (1.51, 0.7), (2.76, 0.5), (4.1, 0.3)])


def bubble(random):
    pitch = random.uniform(450, 1500)
    return struck(tone(random.uniform(0.03, 0.08), pitch, pitch * 1.7))


def wrapped(sound, seconds):
    """A loop: whatever rings on past the end is laid over the beginning."""
    loop = np.zeros((len(clock(seconds)), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        piece = sound[start:start + len(loop)]
        loop[:len(piece)] += piece
    return loop


def write_sound(out, name, samples):
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--raw-chan", str(samples.ndim),
                    "--quality", "4", "--serial", "1", "--output", out.path(name + ".ogg"), "-"],
                   input=(samples * 32767).astype("<i2").tobytes(), check=True)


def sound(name, *arguments, peak=0.6):
    """Declares sfx/sfx_NAME.ogg, from a function that is given the arguments and returns the samples."""
    def write(out, make):
        samples = make(*arguments)
        write_sound(out, f"sfx/sfx_{name}", samples * peak / np.abs(samples).max())
    return declarer(write)
