"""The VR arena's hits: a portal's crackle and an enemy's squeak."""

from sounds._synth import chime, mix, noise, sound, struck, tone


@sound("portal_hit", peak=0.45)
def portal_hit():
    return mix(struck(tone(0.25, 880, 440, 330), attack=0.004), 0.5 * struck(noise(0.18, 1500, 6000, 7)))


@sound("enemy_hit", peak=0.45)
def enemy_hit():
    return mix(struck(tone(0.16, 620, 1240, 700)), (0.05, 0.4 * chime(1480, 0.2)))
