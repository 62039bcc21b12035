"""Clouds, sun and moon. The sky tints them by the hour."""

import random

from kit.outputs import picture, svg

CLOUD_WIDTH, CLOUD_HEIGHT = 1024, 512
CLOUD_BASE = 420  # where a cloud's underside lies

# Each cloud's heaps, from the back to the front: (x, radius, height of the middle above the base).
CLOUDS = [
    [(500, 165, 165), (670, 115, 90), (330, 120, 85), (810, 70, 40), (200, 72, 38), (520, 95, 45)],
    [(400, 125, 115), (590, 100, 75), (250, 80, 45), (740, 72, 42), (860, 42, 20), (140, 40, 20), (450, 70, 30)],
    [(600, 135, 205), (430, 125, 125), (720, 110, 90), (280, 85, 50), (560, 110, 60), (840, 52, 28), (170, 45, 22)],
    [(560, 85, 70), (410, 70, 48), (690, 58, 34), (290, 48, 26), (790, 34, 16), (200, 28, 12)],
]


def _circles(puffs, fill, shift=0.0, shrink=1.0):
    return "".join(f'<circle cx="{x - r * shift * 0.6:.1f}" cy="{y - r * shift:.1f}" r="{r * shrink:.1f}" fill="{fill}"/>'
                   for x, y, r in puffs)


def _heap(x, radius, height, chance):
    """A round heap with smaller puffs along its top."""
    y = CLOUD_BASE - height
    puffs = [(x, y, radius)]
    for across, up in ((-0.78, 0.2), (-0.45, 0.62), (0.1, 0.72), (0.6, 0.5), (0.85, 0.05)):
        puffs.append((x + across * radius, y - up * radius, radius * chance.uniform(0.3, 0.46)))
    return puffs


def _cloud(index, heaps):
    chance = random.Random(index)
    layers = []
    for number, heap in enumerate(heaps):
        puffs = _heap(*heap, chance)
        name = f"heap{index}_{number}"
        layers.append(f'<clipPath id="{name}">{_circles(puffs, "#fff")}</clipPath>{_circles(puffs, "#e9edfa")}'
                      f'<g clip-path="url(#{name})"><g filter="url(#soft)">{_circles(puffs, "#fffefa", 0.24, 0.97)}</g></g>')
    return (f'<g transform="translate(0 {index * CLOUD_HEIGHT})"><g mask="url(#underside)">'
            f'<g filter="url(#edge)">{"".join(layers)}</g></g></g>')


@picture("effects/clouds")
def clouds():
    fade = (f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x2="0" y1="{CLOUD_BASE - 70}" y2="{CLOUD_BASE + 6}">'
            '<stop stop-color="#fff"/><stop offset="0.75" stop-color="#bbb"/><stop offset="1" stop-color="#000"/>'
            '</linearGradient>')
    definitions = (f'{fade}<mask id="underside"><rect width="{CLOUD_WIDTH}" height="{CLOUD_HEIGHT}" fill="url(#fade)"/></mask>'
                   '<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>'
                   '<filter id="edge"><feGaussianBlur stdDeviation="1.3"/></filter>')
    return svg(CLOUD_WIDTH, CLOUD_HEIGHT * len(CLOUDS), definitions, *(_cloud(*each) for each in enumerate(CLOUDS)))


def _halo(colour, strength):
    return (f'<radialGradient id="halo"><stop offset="0.25" stop-color="{colour}" stop-opacity="{strength}"/>'
            f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{strength / 4}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            '<circle cx="256" cy="256" r="254" fill="url(#halo)"/>')


@picture("effects/sun")
def sun():
    return svg(512, 512, _halo("#fff0c0", 0.8), '<circle cx="256" cy="256" r="66" fill="#fffdf0"/>')


@picture("effects/moon")
def moon():
    craters = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e6e2cf"/>'
                      for x, y, r in ((222, 226, 22), (292, 280, 28), (236, 304, 13), (286, 208, 10)))
    return svg(512, 512, _halo("#c8d4ff", 0.45), '<circle cx="256" cy="256" r="100" fill="#fbf6de"/>', craters)
