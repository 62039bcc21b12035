"""What lies beyond a level's walls. It is centred on the origin and has no colliders."""

from random import Random

import numpy as np

from kit import box, join, lathe, mix, sphere
from kit.level import put
from props import buildings, nature
from props.surfaces import patterned

HAZE = "#bcd6e6"


def countryside(y=-0.1, *, inner=0):
    """Plain green from under the level to the hills. Within `inner` metres, where the level's own ground lies over it
    everywhere, it is left out, as it would only be drawn to be hidden."""
    return (
        lathe([(420, 0), (150, 0), (60, 0), (inner, 0)], sides=16)
        .paint(lambda x, _, z: mix("grass", "#a9cc94", min(np.hypot(x, z) / 300, 1)))
        .move(y=y)
    )


def ridge(radius, height, foot, top, *, seed=0, waves=7, sides=72, y=0):
    """A ring of rolling hills."""
    phases = np.random.default_rng(seed).uniform(0, 2 * np.pi, 3)

    def roll(x, level, z):
        angle = np.arctan2(x, z)
        swell = 0.62 + 0.24 * np.sin(waves * angle + phases[0]) + 0.16 * np.sin(3 * angle + phases[1])
        return x, level * (swell + 0.08 * np.sin((2 * waves + 3) * angle + phases[2])), z

    profile = [
        (radius * 1.12, height),
        (radius * 1.02, height * 0.78),
        (radius * 0.92, height * 0.3),
        (radius * 0.82, 0),
    ]
    return lathe(profile, sides=sides).warp(roll, 180).gradient(foot, top).move(y=y - 0.5)


def wooded(hill, count, *, seed=0, size=1.0):
    """The hill with small woods on its slopes, 60 triangles each."""
    random = np.random.default_rng(seed)
    lump = lathe([(5, -2), (4.2, 2.5), (0, 5)], sides=5, smooth=180)
    kinds = [
        lump.gradient(mix(low, HAZE, 0.25), mix(top, HAZE, 0.25))
        for low, top in (nature.DEEP_GREENS[1:], nature.GREENS[:2], nature.DEEP_GREENS[:2]) * 2 + (nature.PINKS[:2],)
    ]
    faces = hill.points[hill.triangles[random.choice(len(hill.triangles), count, replace=False)]]
    return [
        hill,
        [
            kinds[random.integers(len(kinds))].scale(size * random.uniform(0.6, 1)).move(weights @ corners)
            for corners in faces
            for weights in random.dirichlet((2, 2, 2), 4)
        ],
    ]


def hills(y=0, seed=0, *, inner=0):
    """Three ridges, each bluer than the one before, and the land up to them; 5,500 triangles. `inner` goes to
    `countryside`."""
    return [
        countryside(y - 0.1, inner=inner),
        wooded(ridge(190, 17, "#93c274", "#7db878", seed=seed, waves=8, y=y), 70, size=0.8),
        ridge(290, 38, "#8fbf9c", "#7fb2a4", seed=seed + 1, waves=6, y=y),
        ridge(400, 74, HAZE, "#9db8dc", seed=seed + 2, waves=9, y=y),
    ]


def ring_of(props, count, near, far, *, start=0, end=360, seed=0, scale=(0.9, 1.3), y=0, square=False):
    """Copies spread evenly round the origin. Angles run from +Z towards +X; `square` keeps them to the axes."""
    random, placed = Random(seed), []
    for i in range(count):
        angle, distance = np.radians(start + (end - start) * (i + random.uniform(0.2, 0.8)) / count), random.uniform(
            near, far
        )
        yaw = random.choice([0, 90, 180, 270]) + random.uniform(-8, 8) if square else random.uniform(0, 360)
        placed.append(
            put(
                random.choice(props),
                np.sin(angle) * distance,
                np.cos(angle) * distance,
                yaw,
                y=y,
                scale=random.uniform(*scale),
            )
        )
    return placed


def far_trees(cards=8):
    """Beyond about 70 m they need no `cards`."""
    crowns = (nature.GREENS, nature.GREENS, nature.DEEP_GREENS, nature.DEEP_GREENS, nature.PINKS)
    return [nature.far_tree(seed, colours, cards) for seed, colours in enumerate(crowns)]


def woods(radius, count=70, **where):
    """Copses too far off to show trunks, 36 triangles each. `where` goes to `ring_of`."""
    copses = [
        sphere((7, 5.5, 5.5), sides=6, rings=4).gradient(mix(low, HAZE, 0.2), mix(top, HAZE, 0.15)).move(y=2)
        for low, _, top in (nature.GREENS, nature.DEEP_GREENS, nature.DEEP_GREENS)
    ]
    return ring_of(copses, count, radius, radius * 1.2, scale=(0.7, 1.3), **where)


def skyline(radius, *, start=0, end=360, seed=0, y=0):
    """The rest of the town: roofs among trees from `radius` outward, about 35 triangles to a degree."""
    arc, span = {"start": start, "end": end, "y": y}, (end - start) / 360
    houses = [buildings.far_house(i) for i in range(9)]
    return [
        ring_of(far_trees(), round(40 * span), radius, radius + 7, seed=seed, scale=(1.1, 1.7), **arc),
        ring_of(houses, round(30 * span), radius + 12, radius + 30, seed=seed + 1, scale=(1, 1.25), square=True, **arc),
        woods(radius + 45, round(60 * span), seed=seed + 2, **arc),
    ]


def towers(radius, count=12, **where):
    """The tall blocks of the town's centre. `where` goes to `ring_of`."""

    def tower(width, height, colour):
        hazy = mix(colour, HAZE, 0.3)
        return join(
            patterned(box((width, height, 12), hazy), "windows"),
            box((width + 1, 0.8, 13), hazy).move(y=height),
            box((4, 3, 4), hazy).move(2, height),
        )

    kinds = [
        tower(12, 18, "cream"),
        tower(16, 24, "white"),
        tower(12, 30, "sky"),
        tower(20, 15, "peach"),
        tower(12, 21, "blush"),
    ]
    return ring_of(kinds, count, radius, radius * 1.25, scale=(1, 1), square=True, **where)
