"""Particle pictures. They are white, for the emitter to tint."""

import math

from kit.outputs import picture, svg

SIZE = 128
GLOW = ('<radialGradient id="glow"><stop stop-color="#fff"/><stop offset="0.35" stop-color="#fff" stop-opacity="0.4"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
SOFT = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'


def _polygon(corners, *radii):
    """Points round the middle, the first straight up, taking the radii in turn."""
    steps = corners * len(radii)
    return " ".join(f"{radii[step % len(radii)] * math.sin(step * math.tau / steps):.1f},"
                    f"{-radii[step % len(radii)] * math.cos(step * math.tau / steps):.1f}" for step in range(steps))


# Drawn round (0, 0), within 60 to each side.
SHAPES = {
    "glow": GLOW + '<circle r="62" fill="url(#glow)"/>',
    "sparkle": GLOW + '<circle r="40" fill="url(#glow)"/><path d="M0-60Q7-7 60 0Q7 7 0 60Q-7 7-60 0Q-7-7 0-60"/>',
    "star": f'<polygon points="{_polygon(5, 52, 25)}" stroke="#fff" stroke-width="12" stroke-linejoin="round"/>',
    "hexagon": f'<polygon points="{_polygon(6, 54)}" fill-opacity="0.35" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>',
    "heart": '<path d="M0 52C-80-2-44-74 0-28C44-74 80-2 0 52"/>',
    "petal": '<path d="M0 56C-52 16-38-42-12-56L0-38L12-56C38-42 52 16 0 56"/><path d="M0 50Q-9 16 0-8Q9 16 0 50" fill="#f3dfe4"/>',
    "leaf": '<path d="M0 58C-50 20-34-30 0-58C34-30 50 20 0 58"/><path d="M0 56V-36" stroke="#d8d8d8" stroke-width="4"/>',
    "confetti": '<rect x="-26" y="-46" width="52" height="92" rx="8"/>',
    "note": '<ellipse cx="-16" cy="34" rx="25" ry="19"/><path d="M-1 34V-56H9C12-34 50-34 38 6C36-16 22-22 9-24V34Z"/>',
    "drop": '<path d="M0 56C-14 26-32 4-32-20A32 32 0 0 1 32-20C32 4 14 26 0 56"/>',
    "rain": SOFT + '<ellipse rx="30" ry="54" filter="url(#soft)"/>',
    "ripple": '<g fill="none" stroke="#fff"><circle r="56" stroke-width="5"/><circle r="40" stroke-width="3" opacity="0.5"/></g>',
    "bubble": ('<circle r="54" fill-opacity="0.15" stroke="#fff" stroke-width="5"/>'
               '<path d="M-36-10A38 38 0 0 1-10-36" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/>'),
    "puff": SOFT + ('<g filter="url(#soft)"><circle r="32"/><circle cx="-26" cy="10" r="24"/><circle cx="27" cy="8" r="23"/>'
                    '<circle cx="-10" cy="-26" r="22"/><circle cx="16" cy="-20" r="20"/><circle cx="2" cy="28" r="21"/></g>'),
    "flame": SOFT + '<path d="M4-54C10-22 36-6 36 20A36 34 0 0 1-36 20C-36-8-6-18 4-54" filter="url(#soft)"/>',
}


def particle(shape):
    return svg(SIZE, SIZE, f'<g transform="translate({SIZE // 2} {SIZE // 2})" fill="#fff">{shape}</g>')


for name, drawing in SHAPES.items():
    picture(f"effects/{name}", drawing)(particle)
