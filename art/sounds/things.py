"""The sounds of bodies, doors, tools and water."""

from sounds._synth import bubble, metal, mix, noise, scatter, sound, struck, swelling, tone, wood


@sound("fsteps", 95, 1, peak=0.3)
@sound("fsteps1", 108, 2, peak=0.3)
@sound("fsteps2", 86, 3, peak=0.3)
def footstep(pitch, seed):
    heel = mix(struck(tone(0.08, pitch * 1.6, pitch)), 0.9 * struck(noise(0.06, 250, 1800, seed)))
    return mix(heel, (0.045, 0.35 * struck(noise(0.08, 900, 4000, seed), attack=0.01)))


@sound("impact")
def impact():
    return mix(struck(tone(0.2, 170, 70, 55)), 0.7 * struck(noise(0.09, 150, 1400)))


@sound("knock", peak=0.5)
def plate_on_table():
    return mix(wood(260), 0.25 * metal(1900, 0.12), (0.06, 0.4 * wood(300, 0.08)))


@sound("door", peak=0.5)
def door():
    return mix(0.5 * metal(1100, 0.06), (0.04, 0.4 * swelling(noise(0.35, 150, 900))), (0.34, wood(130, 0.2)))


@sound("slide", peak=0.35)
def sliding_door():
    return mix(swelling(noise(0.7, 120, 900) * (1 + 0.3 * tone(0.7, 22, 30))), (0.6, 0.5 * wood(170)))


@sound("door_glide", peak=0.35)
def gliding_door():
    """A glass leaf on its rollers for the 0.6 s that it travels, and the felt stop at the end."""
    rollers = swelling(noise(0.6, 80, 520, 3) * (1 + 0.25 * tone(0.6, 18, 26)))
    return mix(rollers, (0.57, 0.45 * wood(210, 0.1)))


@sound("locked", peak=0.45)
def locked():
    rattle = mix(wood(180, 0.08), 0.5 * metal(950, 0.07))
    return mix(rattle, (0.1, 0.7 * rattle), (0.23, rattle))


@sound("unlock", peak=0.45)
def unlock():
    return mix(0.3 * swelling(noise(0.14, 2500, 7000)), (0.16, 0.5 * metal(1700, 0.06)), (0.27, metal(800, 0.14)),
               (0.27, wood(220)))


@sound("knife", peak=0.45)
def chopping():
    chop = mix(0.5 * struck(noise(0.05, 2000, 7000), attack=0.015), (0.025, wood(330, 0.08)))
    return mix(*[(0.16 * i, chop * (1 - 0.1 * i)) for i in range(4)])


@sound("bite", peak=0.4)
def bite():
    crumbs = scatter(0.1, 16, lambda random: struck(noise(0.025, 900, 5500, random.integers(99))))
    return mix(crumbs, struck(tone(0.08, 210, 130)), (0.22, 0.35 * crumbs))


@sound("sip", peak=0.3)
def sip():
    return mix(0.5 * swelling(noise(0.25, 1800, 3800) * (1 + 0.7 * tone(0.25, 38, 60))),
               (0.3, struck(tone(0.11, 190, 420), attack=0.015)))


@sound("splash", 0.9, 0.008, 1)
@sound("swim", 0.6, 0.12, 2, peak=0.3)
@sound("swim1", 0.7, 0.16, 3, peak=0.3)
def splash(seconds, attack, seed):
    return mix(struck(noise(seconds, 350, 5000, seed), attack), 0.6 * struck(noise(seconds / 3, 80, 400, seed), attack),
               (0.08, 0.16 * scatter(seconds * 0.7, 22, bubble, seed)))


@sound("wgun", peak=0.4)
def water_gun():
    return mix(0.4 * wood(700, 0.03), struck(noise(0.28, 2200, 7500), attack=0.02), 0.3 * struck(tone(0.12, 500, 1300)))


@sound("tennis", 520, 1)
@sound("tennis1", 310, 0.4, peak=0.45)
def ball(pitch, snap):
    return mix(struck(tone(0.09, pitch * 1.2, pitch, pitch)), snap * struck(noise(0.035, 700, 4000)))


@sound("machine", peak=0.45)
def pitching_machine():
    """The wheels spin up, then fling the ball with a thump."""
    hum = swelling(tone(0.55, 90, 240, 260, harmonics=(1, 0.4, 0.2)))
    return mix(0.4 * hum, 0.3 * swelling(noise(0.55, 600, 2400, 4)), (0.5, wood(160, 0.15)), (0.5, struck(noise(0.05, 300, 3000, 5))))


@sound("broom", peak=0.3)
def broom():
    return mix(swelling(noise(0.32, 1500, 6500)), (0.2, 0.4 * swelling(noise(0.22, 2500, 8000, 1))))


@sound("pencil", peak=0.2)
def pencil():
    return mix(*[(0.13 * i, swelling(noise(0.11, 2200 + 700 * (i % 2), 6000, i))) for i in range(5)])


@sound("sq", peak=0.35)
def squirrel():
    return mix(*[(0.1 * i, swelling(tone(0.08, 2000, 3100 - 150 * i, 2400, harmonics=(1, 0.2)))) for i in range(3)])


@sound("bat", peak=0.3)
def bat():
    """Two high chirps and a rustle of wings."""
    chirps = mix(*[(0.09 * i, swelling(tone(0.05, 4200, 5200 - 400 * i, 3800, harmonics=(1, 0.3)))) for i in range(2)])
    return mix(chirps, (0.05, swelling(noise(0.18, 300, 1800, 7)) * 0.5))


@sound("bicycle1", peak=0.4)
def bicycle_bell():
    ring = mix(*[(0.035 * i, metal(2350, 0.7)) for i in range(3)])
    return mix(ring, (0.24, ring))


@sound("rustle", peak=0.35)
def rustle():
    """Leaves shaken as a fruit is picked, and the little snap of its stalk."""
    shakes = scatter(0.3, 9, lambda random: swelling(noise(0.07, 2200, 7500, random.integers(99))), seed=4)
    return mix(0.8 * shakes, (0.12, 0.5 * wood(900, 0.03)))


@sound("thud", peak=0.55)
def thud():
    """Something heavy from a tree, landing on sand or grass."""
    return mix(struck(tone(0.22, 120, 60, 45)), 0.5 * struck(noise(0.1, 90, 700, 6)), (0.09, 0.12 * struck(noise(0.05, 200, 1200, 7))))


@sound("suzu", peak=0.45)
def shrine_bell():
    """The rattle of the hall's big round bell as its rope is shaken: a bright jingle, three shakes that die away."""
    shake = mix(*[(0.018 * i, metal(1650 + 240 * (i % 3), 0.45)) for i in range(4)])
    return mix(shake, (0.28, 0.7 * shake), (0.55, 0.4 * shake))
