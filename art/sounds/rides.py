"""The park rides' own sounds."""

from sounds._synth import metal, mix, noise, sound, swelling, tone


@sound("fw_gate", peak=0.45)
def wheel_gate():
    """A bell for the platform, then the gates rolling on their rail."""
    bell = mix(metal(1320, 0.5), 0.6 * metal(1760, 0.4))
    roll = swelling(noise(0.9, 90, 700) * (1 + 0.25 * tone(0.9, 14, 18)))
    return mix(bell, (0.25, 0.7 * roll))
