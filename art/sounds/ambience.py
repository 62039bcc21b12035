"""What fills a place: seamless loops, and thunder."""

from sounds._synth import bubble, mix, noise, scatter, sound, struck, swelling, tone, wood, wrapped

LOOP = 8  # s


def bed(low, high, seed=0):
    """Steady noise that breathes once in a loop."""
    return noise(LOOP, low, high, seed) * (1 + 0.15 * tone(LOOP, 1 / LOOP))


def ticks(count, low, high):
    return scatter(LOOP, count, lambda random: struck(noise(0.015, low, high, random.integers(999))))


@sound("rain", peak=0.45)
def rain():
    return wrapped(mix(bed(700, 7000), 0.5 * bed(100, 600, 1), 1.5 * ticks(500, 1500, 6000)), LOOP)


@sound("thunder", peak=0.6)
def distant_thunder():
    return mix(*[(delay, gain * struck(noise(3.5, 30, top, top), 0.15)) for delay, gain, top in ((0, 0.7, 420), (0.5, 1, 220), (1.4, 0.8, 130))])


@sound("water", peak=0.4)
def running_water():
    return wrapped(mix(bed(300, 2500), 0.5 * scatter(LOOP, 420, bubble)), LOOP)


@sound("fire", peak=0.5)
def fire():
    return wrapped(mix(0.5 * bed(50, 350), 0.05 * bed(2000, 6000, 1), 2 * ticks(90, 900, 6000)), LOOP)


@sound("cook", peak=0.35)
def sizzling():
    return wrapped(mix(0.5 * bed(3500, 10000), 1.6 * ticks(700, 2500, 9000), 0.1 * scatter(LOOP, 60, bubble)), LOOP)


@sound("train", 2, peak=0.45)
@sound("coaster", 0.5, peak=0.5)
def wheels_on_rails(period):
    axles = mix(wood(105, 0.16), (period * 0.08, 0.8 * wood(92, 0.16)))
    joints = [(period * (joint + offset), axles) for joint in range(round(LOOP / period)) for offset in (0, 0.27)]
    return wrapped(mix(bed(45, 260), 0.08 * bed(500, 2500, 1), 0.5 * mix(*joints)), LOOP)


def bird_call(random):
    pitch, bend = random.uniform(2400, 4200), random.uniform(0.75, 1.35)
    chirp = swelling(tone(random.uniform(0.06, 0.14), pitch, pitch * bend, pitch * 0.95))
    return mix(*[(0.15 * i, chirp) for i in range(random.integers(2, 6))])


@sound("birds", peak=0.2)
def birds():
    return wrapped(scatter(3 * LOOP, 14, bird_call), 3 * LOOP)
