"""The sounds of buttons, notices and jingles. The pitched ones share a key, so that they can overlap."""

from sounds._synth import chime, melody, metal, mix, noise, note, scatter, sound, struck, swelling, tone, wood


@sound("click", peak=0.35)
def click():
    return mix(struck(tone(0.07, 620, 880)), 0.3 * wood(1500, 0.03))


@sound("beep", "E5 A5", peak=0.35)
@sound("beep2", "C6", peak=0.35)
@sound("beep3", "G5 C6 E6", peak=0.35)
def beep(notes):
    return melody(notes, 0.06, 0.25)


@sound("miss", peak=0.4)
def miss():
    return struck(tone(0.3, note("E4"), note("C4"), note("A3"), harmonics=(1, 0, 0.3, 0, 0.1)), attack=0.01)


@sound("prize", peak=0.5)
def prize():
    return mix(melody("C5 E5 G5 C6", 0.075), (0.36, melody("E6 G6", 0.03, 1.1)))


@sound("bgmend", peak=0.5)
def end_of_tune():
    return mix(melody("G5 E5 F5 D5", 0.15), (0.66, melody("C4 G4 E5 C6", 0.035, 2)))


@sound("cash", peak=0.45)
def cash():
    coins = scatter(0.14, 6, lambda random: metal(random.uniform(2400, 3600), 0.1))
    return mix(0.6 * wood(240), 0.5 * coins, (0.12, chime(note("E6"), 0.8)), (0.12, 0.5 * chime(note("C7"), 0.7)))


@sound("paper", peak=0.3)
def paper():
    crinkles = scatter(0.22, 14, lambda random: struck(noise(0.02, 2000, 8000, random.integers(99))))
    return mix(swelling(noise(0.28, 1200, 6000)), crinkles)


@sound("camera", peak=0.5)
def camera():
    blade = mix(struck(noise(0.04, 1500, 9000)), 0.4 * wood(900, 0.04))
    return mix(blade, (0.02, 0.15 * swelling(noise(0.07, 600, 2000))), (0.09, 0.8 * blade))


@sound("magic", peak=0.4)
def magic():
    return mix(melody("C6 D6 E6 G6 A6 C7 E7", 0.04, 0.5), 0.2 * swelling(noise(0.5, 5000, 11000)))


@sound("microwave", peak=0.5)
def cooker_bell():
    return mix(chime(note("C7"), 1.6), 0.6 * chime(note("C7") * 1.003, 1.6), 0.3 * metal(3100, 0.1))


@sound("bell", peak=0.5)
def college_bell():
    return mix(melody("G4 C5 E5 D5", 0.55, 2.5), (2.6, melody("E5 A4 B4 C5", 0.55, 3)))


@sound("train_tune", peak=0.45)
def station_tune():
    return mix(melody("D5 G5 B5 A5 F#5 D5 E5 G5", 0.24, 1), (2.05, melody("G4 D5 B5", 0.04, 1.8)))


# The train's three calls: the next station, the doors, the end of the line.
@sound("train0", "E5 C5", peak=0.45)
@sound("train1", "C5 E5 G5", peak=0.45)
@sound("train2", "G5 E5 C5 G4", peak=0.45)
def train_call(notes):
    return melody(notes, 0.45, 2)
