"""Trees, bushes, flowers and rocks. Each `seed` gives another shape, and all are cached: use few."""

from functools import cache
from random import Random

import numpy as np

from kit import (
    Material,
    Mesh,
    Node,
    box,
    darker,
    join,
    lathe,
    lighter,
    mix,
    picture,
    quad,
    rod,
    sphere,
    spline,
    svg,
    sweep,
)
from kit.level import FURNITURE, detail, put, solid
from kit.space import unit
from props.surfaces import FOLIAGE, patterned

SPRAYS = Material("sprays", "props/sprays", blend="cutout", two_sided=True, wind=0.03)
LEAFY = Material("leafy", "props/patterns/leaves", gain=1.12, wind=0.03)
LEAF_SPRAY, BLOSSOM_SPRAY, BLOOM, BLADES = (0, 0.5, 0.5, 1), (0.5, 0.5, 1, 1), (0, 0, 0.5, 0.5), (0.5, 0, 1, 0.5)
GREENS = ("#4f9460", "#7dbb62", "#bddc78")  # a crown's underside, middle and top
DEEP_GREENS = ("#3a7560", "#569c62", "#8fc56c")
PINKS = ("#eea2bb", "#f9c3d2", "#ffe6ea")
PETAL_GLOW = 0.4  # light comes through petals, so blossom stays pale in the shade
FLOWER_COLOURS = ("white", "pink", "yellow", "coral", "lavender")


@picture("props/sprays")
def sprays():
    """Four pale cut-outs that vertex colours tint: leaves, blossom, one bloom and blades of grass."""
    random = Random(1)

    def flower(x, y, size, fill, heart):
        petals = "".join(f'<ellipse cy="-0.55" rx="0.36" ry="0.46" transform="rotate({72 * i})"/>' for i in range(5))
        return (
            f'<g transform="translate({x} {y}) rotate({random.uniform(0, 72)}) scale({size})" fill="{fill}">'
            f'{petals}<circle r="0.24" fill="{heart}"/></g>'
        )

    def pale():
        return mix("#ffffff", "#9c94a4", random.uniform(0, 0.32))

    spiral = [(i * 137.5, 17 * i**0.5) for i in range(30, -1, -1)]
    leaves = (
        f'<path d="M0 -20Q19 2 0 28Q-19 2 0 -20" fill="{pale()}" transform="translate(128 128) rotate({angle}) '
        f'translate(0 {distance}) rotate({random.uniform(-35, 35)})"/>'
        for angle, distance in spiral
    )
    blossom = (
        flower(
            384 + 1.08 * distance * np.cos(np.radians(angle)),
            128 + 1.08 * distance * np.sin(np.radians(angle)),
            random.uniform(17, 23),
            mix(pale(), "#ffffff"),
            "#f0c0cc",
        )
        for angle, distance in spiral
    )
    blades = (
        f'<path d="M{384 + i * 13 - 11} 508Q{384 + i * 14} 400 {384 + i * 27} {275 + abs(i) * 22 + random.uniform(0, 40)}'
        f'Q{384 + i * 17 + 8} 420 {384 + i * 13 + 11} 508" fill="{pale()}"/>'
        for i in range(-4, 5)
    )
    return svg(512, 512, *leaves, *blossom, flower(128, 384, 116, "#ffffff", "#ffd45e"), *blades)


@cache
def _card(spray):
    """A unit cut-out."""
    return quad(1, 1, uv=spray).material(SPRAYS)


def _lit_from_above(mesh):
    return mesh.replace(normals=np.tile((0.0, 1.0, 0.0), (len(mesh.points), 1)))


def crown(blobs, colours, *, spray=LEAF_SPRAY, cards=14, card_size=0.9, core=True, seed=0):
    """Foliage round (x, y, z, radius) blobs: a core, ruffled with `cards` cut-outs for each blob."""
    random, parts = np.random.default_rng(seed), []
    for *centre, radius in blobs:
        ball = sphere(np.array((1, 0.85, 1)) * radius * (0.86 if cards else 1), sides=7).turn(
            *random.uniform(-20, 20, 3)
        )
        repeats = np.ceil(np.array((2.4, 1.2)) * radius / card_size)
        ball = ball.replace(uvs=ball.uvs * repeats).material(LEAFY) if cards else ball.material(FOLIAGE)
        puff = [ball] if core else []
        for i in range(cards):
            height = 1 - 1.75 * (i + 0.5) / cards
            outward = np.array([np.cos(i * 2.4 + seed), 0, np.sin(i * 2.4 + seed)]) * np.sqrt(1 - height**2) + (
                0,
                height * 0.85,
                0,
            )
            puff.append(
                _card(spray)
                .scale(card_size * random.uniform(0.85, 1.2))
                .turn(x=-90)
                .turn(y=random.uniform(0, 360))
                .aim(outward + random.uniform(-0.8, 0.8, 3))
                .move(outward * radius * 0.9)
            )
        puff = join(puff)
        parts.append(puff.replace(normals=unit(puff.points)).move(centre))
    whole = join(parts)
    # Leaning the normals away from the crown's middle makes the light fall on it as on one soft mass.
    normals = unit(unit(whole.points - whole.points.mean(axis=0)) + whole.normals * 0.8 + (0, 0.35, 0))
    by_height, by_facing = whole.gradient(*colours), whole.replace(points=whole.normals).gradient(*colours)
    if spray == BLOSSOM_SPRAY:
        whole = whole.replace(
            materials=[Material(each.name, **each.description, emission=PETAL_GLOW) for each in whole.materials]
        )
    return whole.replace(normals=normals, colours=by_height.colours * 0.6 + by_facing.colours * 0.4)


def _trunk_collider(radius):
    return Node("solid", layer=FURNITURE).capsule_collider(radius, 4, (0, 1.5, 0))


def _branching_tree(seed, colours, spray, *, fork, spread, rise, bark):
    random = Random(seed)
    lean = np.array([random.uniform(-0.2, 0.2), fork, random.uniform(-0.2, 0.2)])
    wood = [
        sweep(
            spline([(0, -0.1, 0), lean * (0.2, 0.25, 0.8), lean], 2),
            (0.36, 0.22, 0.19, 0.18, 0.18),
            bark,
            7,
            caps=False,
        )
    ]
    blobs = [(*lean + (0, rise + 0.9, 0), 1.45)]
    for i in range(5):
        angle, distance = i * 1.257 + random.uniform(-0.3, 0.3) + seed, spread * random.uniform(0.85, 1.1)
        reach = np.array([np.cos(angle) * distance, rise * random.uniform(0.6, 1.1), np.sin(angle) * distance])
        wood.append(
            sweep(
                [lean - (0, 0.25, 0), lean + reach * (0.5, 0.4, 0.5), lean + reach], (0.13, 0.05), bark, 5, caps=False
            )
        )
        blobs.append((*lean + reach, random.uniform(1.05, 1.3)))
    # The boughs sway with the crown, and so a camera's line of sight clears them with it. The trunk has a collider.
    trunk, *boughs = wood
    crowned = crown(blobs, colours, spray=spray, cards=22, card_size=1.15, seed=seed)
    return [trunk, join(boughs).material(FOLIAGE), crowned, _trunk_collider(0.28)]


@cache
def broadleaf(seed=0, colours=GREENS):
    """About 6 m tall and 5 m across; 680 triangles."""
    return _branching_tree(seed, colours, LEAF_SPRAY, fork=2.2, spread=1.35, rise=1.5, bark="walnut")


@cache
def blossom(seed=0):
    """About 6 m tall and 6 m across; 680 triangles."""
    return _branching_tree(seed, PINKS, BLOSSOM_SPRAY, fork=2.1, spread=1.85, rise=1.65, bark="bark")


@cache
def pine(seed=0):
    """About 7 m tall; 250 triangles."""

    def tier(i):
        radius, height = 1.9 - i * 0.36, 1.9 - i * 0.1
        skirt = lathe([(0, 0.35), (radius, 0), (radius * 0.5, height * 0.45), (0, height)], sides=14, smooth=80)
        frilled = skirt.warp(lambda x, y, z: (x, y + 0.13 * np.cos(7 * np.arctan2(x, z)) * (y < 0.01), z), 80)
        return frilled.gradient("#356b5c", "#4c9166", "#7fb86f").turn(y=seed * 40 + i * 25).move(y=1.4 + i * 1.05)

    return [
        rod((0, -0.1, 0), (0, 2, 0), (0.25, 0.16), "bark"),
        join(map(tier, range(5))).material(FOLIAGE),
        _trunk_collider(0.28),
    ]


@cache
def far_tree(seed=0, colours=GREENS, cards=8):
    """For beyond the walls: 180 triangles, or 130 without cards, and no collider."""
    blobs = [
        (0, 4.1, 0, 1.7),
        (np.cos(seed) * 1.2, 3, np.sin(seed) * 1.2, 1.5),
        (-np.cos(seed) * 1.1, 2.9, -np.sin(seed), 1.4),
    ]
    return rod((0, -1, 0), (0, 2.6, 0), (0.26, 0.16), "walnut", 4) + crown(
        blobs, colours, spray=BLOSSOM_SPRAY if colours == PINKS else LEAF_SPRAY, cards=cards, card_size=2.1, seed=seed
    )


def crown_stop():
    """For a far tree just beyond the walls: its crown as a solid, which a camera drawn back from the player stays in
    front of, as it does of a wall."""
    return Node("solid").sphere_collider(2.7, (0, 3.4, 0))


@cache
def bush(seed=0, flowers=None, colours=GREENS):
    """About 0.9 m tall and 1.5 m across, dotted with a colour of `flowers`. It has no collider."""
    blobs = [(-0.25, 0.36, 0.05, 0.55), (0.35, 0.26, -0.05, 0.44)]
    random = np.random.default_rng(seed)
    blooms = (
        [
            bloom(flowers, 0.15).aim(outward).move(np.add(centre, outward * radius * (1.08, 0.98, 1.08)))
            for *centre, radius in blobs
            for outward in unit(random.normal(size=(11, 3)) * (1, 0.3, 1) + (0, 0.6, 0))
        ]
        if flowers
        else None
    )
    return join(crown(blobs, colours, cards=16, card_size=0.5, seed=seed), blooms).turn(y=seed * 70)


def firm(plant):
    """A bush that does not bend: a post round its core stops walkers, though not the camera, and the outer leaves
    give a little. A bare `bush` is soft, and walked through."""
    low, high = plant.bounds()
    middle, size = (low + high) / 2, high - low
    radius = 0.3 * min(size[0], size[2])
    height = max(size[1], 2 * radius)
    return [plant, Node("solid", layer=FURNITURE).capsule_collider(radius, height, (middle[0], height / 2, middle[2]))]


def hedge(length, height=1.1, depth=0.8, *, spacing=0.4):
    """For `along` and `through`. A sprig sticks out of its top at every `spacing`."""
    random = np.random.default_rng(round(length * 10))
    body = patterned(box((length, height + 0.2, depth), bevel=0.2).move(y=-0.2), "leaves")
    sprigs = [
        _card(LEAF_SPRAY)
        .scale(0.6)
        .turn(*random.uniform(-50, 50, 3))
        .move(x, height - 0.17, random.uniform(-0.3, 0.3) * depth)
        for x in np.arange(-length / 2 + 0.25, length / 2 - 0.1, spacing)
    ]
    return [
        join(body, _lit_from_above(join(sprigs))).gradient("#4f9460", "#6cae60", "#9ccd6e"),
        solid((length, height + 0.4, depth), layer=FURNITURE),
    ]


@cache
def bloom(colour, size=0.12):
    """One flower head, facing up."""
    return _lit_from_above(_card(BLOOM).scale(size).turn(x=-90).paint(colour))


@cache
def tuft(height=0.3, colour="grass"):
    blades = (
        _card(BLADES)
        .move(y=0.47)
        .scale(height * 1.3, height, 1)
        .gradient(darker(colour, 0.06), lighter(mix(colour, "lime"), 0.1))
    )
    return _lit_from_above(blades + blades.turn(y=90)).move(y=-0.03)


@cache
def flowers(colour="white", seed=0):
    """A clump about 0.35 m tall and 0.45 m across; 16 triangles."""
    random = Random(seed)
    heads = (
        _lit_from_above(bloom(colour, random.uniform(0.1, 0.14)).turn(x=random.uniform(35, 70)))
        .move(0, random.uniform(0.14, 0.27), random.uniform(0.04, 0.15))
        .turn(y=i * 60 + random.uniform(0, 40))
        for i in range(6)
    )
    return join(tuft(0.36, "#78b862"), heads)


def bendy(plant, size):
    """A plant that the player pushes over as she walks through it, and that springs back: it bends about its foot, so
    `plant` stands on the origin. `size` is its trigger's, in metres."""
    passing = 2  # layer: casts, the camera and the use button look through it
    node = Node("obj_plant", plant, layer=passing, cs_tree={})
    return node.box_collider(size, (0, size[1] / 2, 0), is_trigger=True)


@cache
def tall_flowers(colour, seed=0):
    """A clump of long-stemmed flowers about 0.8 m tall, which bends."""
    return bendy(join(tuft(0.8, "#6fae5c"), flowers(colour, seed).scale(1.3, 2.1, 1.3)), (0.7, 0.9, 0.7))


def flower_row(length, colours=FLOWER_COLOURS, spacing=0.3):
    """Clumps along X, in drifts of each colour."""
    places = np.linspace(-length / 2, length / 2, max(2, round(length / spacing) + 1))
    return join(
        put(flowers(colours[i // 2 % len(colours)], i % 3), x, 0.05 * (-1) ** i, i * 50) for i, x in enumerate(places)
    )


@cache
def rock(seed=0, colour="stone"):
    """About 1 m across and half as tall. It has no collider."""
    lump = sphere((0.55, 0.42, 0.45), sides=7).roughen(0.08, seed, smooth=35).turn(y=seed * 50).move(y=0.12)
    return lump.gradient(darker(colour, 0.15), lighter(colour, 0.3))


def fallen_petals(radius, count=70, seed=0):
    random = np.random.default_rng(seed)
    petal = Mesh([(0, 0, -0.05), (-0.03, 0, 0.01), (0, 0, 0.04), (0.03, 0, 0.01)], [(0, 1, 2, 3)])
    return join(
        put(petal.paint(PINKS[1 + i % 2]), *random.normal(0, radius / 2, 2), i * 47, y=0.013) for i in range(count)
    )


def falling_petals(radius, height=3):
    """Petals that drift down from a crown at `height`."""
    return Node(
        "ps_petals",
        position=(0, height, 0),
        particle_emitter={
            "picture": "effects/petal",
            "tints": list(PINKS[1:]),
            "rate": radius * 1.2,
            "area": [2 * radius, 0.4, 2 * radius],
            "direction": [0.5, -1, 0.1],
            "spread": 20,
            "speed": [0.45, 0.65],
            "lifetime": [height * 2, height * 2.3],
            "flutter": 0.5,
            "spin": [-120, 120],
            "size": [0.05, 0.08],
            "fade_out": 0.15,
            "lit": True,
        },
    )


def scatter(props, count, left, near, right, far, *, seed=0, scale=(0.8, 1.25), where=None, y=0):
    """Random copies of the props in a rectangle, leaving out those that fail `where(x, z)`."""
    random = Random(seed)
    places = [(random.uniform(left, right), random.uniform(near, far)) for _ in range(count)]
    return [
        put(random.choice(props), x, z, random.uniform(0, 360), y=y, scale=random.uniform(*scale))
        for x, z in places
        if not where or where(x, z)
    ]


def wild_grass(left, near, right, far, *, density=0.5, seed=0, where=None):
    """Tufts and a few wild flowers: `density` of them to the square metre, 5 triangles each."""
    props = [tuft(0.2), tuft(0.26), tuft(0.3), tuft(0.2, "leaf")] * 3 + [
        flowers("white").scale(0.75),
        flowers("yellow", 1).scale(0.7),
    ]
    return detail(
        30,
        scatter(props, round((right - left) * (far - near) * density), left, near, right, far, seed=seed, where=where),
    )
