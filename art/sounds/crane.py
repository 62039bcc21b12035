"""The crane game's sounds: the chime of a try begun, the whirr of the claw going down, and the jingle of a prize
landing in the chute."""

from sounds._synth import melody, mix, noise, sound, swelling, tone


@sound("ufo_start", peak=0.4)
def ufo_start():
    return melody("G5 C6", 0.08, 0.4)


@sound("ufo_drop", peak=0.35)
def ufo_drop():
    return mix(swelling(noise(0.6, 300, 1200)), 0.4 * tone(0.6, 180, 140))


@sound("ufo_win", peak=0.5)
def ufo_win():
    return mix(melody("C5 E5 G5 E5 G5 C6", 0.07), (0.42, melody("G6 C7", 0.03, 1.2)))
