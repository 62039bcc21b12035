"""The arcade with its crane games, and the VR arena. Each has its front at z = 0 and reaches back towards -Z."""

import numpy as np

from kit import Node, box, disc, join, mix, quad, star, sweep, torus
from kit.level import FURNITURE, along, put, solid, with_solid
from levels._district import fronts, gadgets, signage
from levels._district.fittings import lined_up, sample
from levels._district.fronts import SHOP_HEIGHT, Front
from props import buildings, ground
from props.surfaces import GLOW

ARENA_WIDTH, ARENA_DEPTH, ARENA_HEIGHT = 11, 12, 3.6  # m
HALL_DEPTH = 4  # m


def _starry(width, height):
    """A lit wall that stands on y = 0."""
    random = np.random.default_rng(3)
    spark = buildings.flat([(0, 0), *star(0.14, 0.05, 4), (0, 0.14)], "butter", 0.01)
    sparks = (spark.scale(random.uniform(0.5, 1.2)).move(x, random.uniform(0.3, 0.95) * height) for x in np.arange(0.4 - width / 2, width / 2, 0.55))
    return join(quad(width, height).gradient("violet", "navy").move(y=height / 2), sparks).material(GLOW)


def arcade(width):
    front = Front("Games & Prizes", "pad", "violet", "#8fa0d8", 2, "tiles")
    cranes = [gadgets.crane_game(colour, *(sample(f"items/{name}_figure", 5) for name in names.split()))
              for colour, names in (("rose", "rabbit cat"), ("aqua", "penguin frog"), ("orange", "bear fox"), ("violet", "cat bear"))]
    cabinets = [gadgets.game_cabinet(colour, i + 2) for i, colour in enumerate(("red", "blue", "yellow", "teal"))]
    # One cabinet runs the little flier game that the companion plays at home, on its own and silently.
    cabinets[1].append(Node("pf_game_flappy", position=(0, 1.3, 0.31), scale=0.66 / 640, template="templates/screen_game",
                            cs_flappy_game={"phone": True}))
    back = box((width, SHOP_HEIGHT, fronts.DEPTH - HALL_DEPTH), front.wall).move(z=-(fronts.DEPTH + HALL_DEPTH) / 2)
    screens = [signage.advert(*advert, 4.8, 3).move(x, 6.1, 0.25) for *advert, x in (("Crane games", "Win a little friend", "star", "rose", 6.6), ("VR Arena", "Step inside the game", "pad", "teal", -6.6))]
    return [with_solid(back), _starry(width - 0.8, SHOP_HEIGHT).move(z=0.02 - HALL_DEPTH), fronts.piers(width, front, HALL_DEPTH), fronts.upper_floors(width, front),
            fronts.ceiling(width, HALL_DEPTH, "lavender"),
            put(ground.paving(width, HALL_DEPTH, "plum", (1, 1), stagger=0, second="#8a68a8"), 0, -HALL_DEPTH / 2), screens,
            signage.marquee("Star Arcade", "pad", 7, 1.3, "berry").move(0, 7.4, 0.25), box((width, 0.1, 0.14), "aqua").material(GLOW).move(0, SHOP_HEIGHT - 0.08, 0.08),
            [put(lined_up(pair, 4.2), x, -1.2) for pair, x in ((cranes[:2], 7.6), (cranes[2:], -7.6))], lined_up(cabinets * 2, 9, z=0.5 - HALL_DEPTH),
            [put(with_solid(box((0.4, SHOP_HEIGHT, 0.4), "navy")), x, -0.2) for x in (-5, 5)],
            [put(signage.blade(*sign), x, y=3.3) for *sign, x in (("ゲーム", "pad", "red", 10.2), ("クレーン", "star", "teal", -10.2))]]


def _portal(colour):
    depths = disc(0.9, sides=20).paint(lambda x, _, z: mix("ink", colour, 0.5 * np.hypot(x, z)))
    swirl = sweep([(0.07 * i * np.cos(i / 2.5), 0.02, 0.07 * i * np.sin(i / 2.5)) for i in range(1, 14)], 0.018, colour, 3, up=(0, 1, 0)).around(3)
    ring = join(torus(0.95, 0.1, colour, 24, 5), depths.both_sides(), swirl).material(GLOW).turn(x=90)
    return with_solid(join(ring.move(y=1.3), box((1.3, 0.3, 0.5), "slate", bevel=0.06)), layer=FURNITURE)


def arena():
    """A walled yard with a lit grid for its floor, and three portals."""
    def wall(length):
        return [with_solid(box((length, ARENA_HEIGHT, 0.3), "navy").move(z=-0.15)), _starry(length, ARENA_HEIGHT - 0.2).move(z=0.01),
                box((length, 0.1, 0.4), "aqua").material(GLOW).move(0, ARENA_HEIGHT, -0.15)]

    def barrier(length):
        return [with_solid(box((length, 0.9, 0.3), "navy", bevel=0.04), layer=FURNITURE), box((length, 0.06, 0.34), "pink").material(GLOW).move(y=0.7)]
    x, z = ARENA_WIDTH / 2 - 0.3, -ARENA_DEPTH
    lines = join((box((0.04, 0.008, ARENA_DEPTH), "aqua").move(at, 0, z / 2) for at in range(-5, 6)), (box((2 * x, 0.008, 0.04), "aqua").move(z=-at) for at in range(ARENA_DEPTH)))
    posts = box((0.3, 3.5, 0.3), "navy").move(1.9).mirror()
    return [ground.patch(-x - 0.3, z, x + 0.3, 0, "#4a5690"), lines.material(GLOW), along((-x, z), (x, z), wall), along((x, z), (x, 0), wall), along((-x, 0), (-x, z), wall),
            [[along((side * 2, 0), (side * x, 0), barrier), solid((0.3, 3, 0.3), (side * 1.9, 0, 0), layer=FURNITURE)] for side in (-1, 1)], posts,
            [put(signage.marquee("VR Arena", "pad", 3.4, 0.6, "teal").move(0, 3.05, 0.1), yaw=yaw) for yaw in (0, 180)],
            [put(_portal(colour), at, z + back, yaw) for colour, at, back, yaw in (("pink", -3.4, 2.2, 25), ("aqua", 0, 1.2, 0), ("yellow", 3.4, 2.2, -25))]]
