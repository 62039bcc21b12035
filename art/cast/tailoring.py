"""The pieces that garments are sewn from. Cloth reads the garment's fabric; trims are painted.

Tops and bottoms mix freely because they agree on ease at the waist: a tucked top lies inside every
bottom, and a loose one outside.
"""

from dataclasses import replace

import numpy as np

from cast import figure
from cast.fabrics import sleeve_uv, wrap_uv
from cast.figure import ARM, ARM_SIDES, LEG, SEAT_Y, TORSO, TORSO_SIDES, WRIST, loft, stations, torso_point
from cast.skeleton import KNEE_Y, LEG_X
from cast.surface import Y, Z, ball, circle, grid, join, look_up, mix, oval, ramp, rgb, spline, tube, turn

WAIST_Y, NECK_Y = 1.03, TORSO[-1][0]  # m
TUCKED_EASE, BOTTOM_EASE, LOOSE_EASE, CHEST_EASE = 0.004, 0.009, 0.017, 0.005  # m
KNEE_LENGTH, MIDI, MAXI = 0.40, 0.33, 0.13  # m; heights of a hem
DRAPED, DRAPED_EASE = 0, 0.02  # the morph that lays a skirt against the legs; m that it leaves

# A sleeve's (distance from the shoulder, ease) where it changes.
SHORT = [(0, 0.006), (0.145, 0.010)]
PUFFED = [(-0.02, 0.009), (0.05, 0.013), (0.12, 0.017), (0.145, 0.006), (0.16, 0.006)]
ELBOW = [(0, 0.006), (0.18, 0.007), (0.185, 0.010), (0.212, 0.010)]
FITTED = [(0, 0.006), (0.39, 0.007), (WRIST - 0.004, 0.006)]
BISHOP = [(0, 0.007), (0.255, 0.011), (0.39, 0.019), (0.425, 0.017), (0.44, 0.005), (WRIST, 0.005)]
BELL = [(0, 0.007), (0.255, 0.009), (0.39, 0.026), (WRIST - 0.01, 0.046)]
WIDE = [(0, 0.007), (0.12, 0.016), (0.255, 0.036), (0.44, 0.062)]


def _eased(table, start, cut):
    """Rings at every key of the cut, and at the figure's own where the cut has none near."""
    keys = [key for key, _ in cut]
    own = [key for key in stations(table, start, keys[-1]) if min(abs(key - other) for other in keys) > 0.012]
    return [(key, look_up(cut, key)[0]) for key in sorted(own + keys)]


def _trunk(cut, hem=()):
    rings = [*hem, *_eased(TORSO, cut[0][0], cut + [(1.185, CHEST_EASE), (NECK_Y, 0.005)]), (NECK_Y, -0.012)]
    return loft(torso_point, rings, TORSO_SIDES, wrap_uv).skinned(figure.torso_weights)


def tucked_body():
    return _trunk([(0.99, TUCKED_EASE), (WAIST_Y, TUCKED_EASE), (1.05, 0.009)])


def loose_body(hem_y=0.9):
    return _trunk([(hem_y, LOOSE_EASE), (hem_y + 0.015, LOOSE_EASE), (WAIST_Y, LOOSE_EASE)], hem=[(hem_y, 0.006)])


def sleeves(cut):
    rings = _eased(ARM, ARM[0][0], cut)
    end, ease = rings[-1]
    sleeve = loft(figure.arm_point, rings + [(end - 0.002 - ease * 0.5, -0.002)], ARM_SIDES, sleeve_uv)
    return sleeve.skinned(figure.arm_weights).paired()


def _skirt_point(angle, y, flare):
    if y >= SEAT_Y:
        return torso_point(angle, y, BOTTOM_EASE)
    half_width, front, back = look_up(TORSO, SEAT_Y)
    spread = BOTTOM_EASE + flare * (SEAT_Y - y)
    depth = BOTTOM_EASE + flare * 0.62 * (SEAT_Y - y)
    return oval(angle, y, half_width + spread, front + depth, back - depth, figure.SQUARENESS)


def _draped_point(angle, y):
    """Cloth that has fallen against both legs."""
    half_width, front, back = look_up(LEG, max(y, 0.35))
    front += 0.016 * ramp(abs(y - KNEE_Y), 0.14, 0.04)  # a bent knee draws the cloth tight
    return oval(angle, y, LEG_X + half_width + DRAPED_EASE, front + DRAPED_EASE, back - DRAPED_EASE, 3.6)


def _lining(hem, draped_hem, uvs):
    """Closes a skirt from its hem to the legs, so that there is no inside to see."""
    inner = [(np.clip(x, -LEG_X, LEG_X), y + 0.015, 0) for x, y, _ in hem]
    lining = grid([hem, inner], facing=-Y, uvs=[uvs, uvs]).painted("#c8bcc8")
    on_legs = [figure.blend({"shin.L": 1}, {"shin.R": 1}, ramp(x, -LEG_X, LEG_X)) for x, _, _ in inner]
    lining = replace(lining, weights=[*map(figure.skirt_weights, hem), *on_legs])
    return lining.morphed(DRAPED, np.vstack([draped_hem, inner]) - lining.points)


def skirt(hem_y, flare=0.16, folds=0.008, pleated=False):
    """`flare` is m outward for each m down; `folds` is their depth at the hem, m."""
    sides = 2 * TORSO_SIDES
    shares = np.linspace(0, 1, sides + 1)
    heights = [WAIST_Y, 0.98, 0.92, SEAT_Y, 0.79, 0.66, 0.525, 0.47]
    heights += [0.415, hem_y] if hem_y < 0.39 else [hem_y]

    def ripple(column):
        if pleated:
            return column % 2 * 2 - 0.6
        return (1, 0.3, -0.8, 0.3)[column % 4] + 0.4 * np.cos(column * 6 * np.pi / sides)

    def point(column, y, drape):
        angle = circle(sides)[column]
        at = mix(_skirt_point(angle, y, flare), _draped_point(angle, y), drape * ramp(y, SEAT_Y, 0.66))
        depth = folds * (1 - 0.5 * drape) * np.clip((0.88 - y) / (0.88 - hem_y), 0, 1) ** 0.7
        return at * (1 + np.array([1, 0, 1]) * ripple(column) * depth / 0.15)

    hanging, draped = (
        np.array([[point(column, y, drape) for column in range(sides + 1)] for y in heights]) for drape in (0, 1)
    )
    cloth = grid(hanging, uvs=[[wrap_uv(share, y) for share in shares] for y in heights])
    cloth = cloth.skinned(figure.skirt_weights).morphed(DRAPED, (draped - hanging).reshape(-1, 3))
    return join(cloth, _lining(hanging[-1], draped[-1], [wrap_uv(share, hem_y + 0.07) for share in shares]))


def trousers(hem_y, hem_ease, knee_ease=None):
    knee = [(0.47, knee_ease)] if knee_ease else []
    cut = [(hem_y, hem_ease), *knee, (LEG[-1][0], BOTTOM_EASE)]
    # Cloth hangs straight past the calf, so it gets back the width that the ankle loses.
    legs = [(y, ease + 0.014 * ramp(y, 0.35, 0.12)) for y, ease in _eased(LEG, hem_y, cut)]
    waist = [(y, BOTTOM_EASE) for y in stations(TORSO, SEAT_Y, WAIST_Y)]
    return figure.breeches(waist, [(hem_y + 0.01, 0.0)] + legs, wrap_uv)


def belt(colour, low=1.005, high=WAIST_Y + 0.004, ease=0.012):
    rings = [(low, ease - 0.004), (low + 0.002, ease), (high - 0.002, ease), (high, 0.002)]
    return loft(torso_point, rings, TORSO_SIDES).painted(colour).skinned(figure.torso_weights)


def _round_neck(angle, y, ease):
    return oval(angle, y - figure.neck_dip(angle), 0.031 + ease, 0.012 + ease, -0.053 - ease)


def neckband(colour, height=0.009):
    """A ribbed edge, or with more height a roll neck."""
    angles = circle(TORSO_SIDES)
    rows = [[torso_point(angle, NECK_Y - 0.004, CHEST_EASE + 0.003) for angle in angles]]
    rings = [(NECK_Y + 0.009, 0.006), (NECK_Y + height, 0.005), (NECK_Y + height, -0.004)]
    rows += [[_round_neck(angle, y, ease) for angle in angles] for y, ease in rings]
    return grid(rows).painted(colour).skinned(figure.neck_weights)


def standing_collar(colour, height=0.014, opening=0.95):
    """A collar that stands at the nape and sinks to the neckline at `opening` radians either side of the front, so
    that it frames the neck from behind and runs into a crossing in front without circling the throat."""
    angles = np.linspace(opening, 2 * np.pi - opening, TORSO_SIDES + 1)
    rise = [mix(0.002, height, ramp(abs(np.pi - angle), np.pi - opening, 0.9)) for angle in angles]
    rows = [[torso_point(angle, NECK_Y - 0.004, CHEST_EASE + 0.003) for angle in angles]]
    rows += [[_round_neck(angle, NECK_Y + up, ease) for angle, up in zip(angles, rise)] for ease in (0.006, -0.004)]
    return grid(rows).painted(colour).skinned(figure.neck_weights)


def _on_shoulders(angle, distance):
    """Where cloth that reaches `distance` from the neck, in the direction `angle`, lies on a top."""
    course = np.array([torso_point(angle, y, CHEST_EASE + 0.005) for y in np.linspace(NECK_Y, 1.24, 30)])
    along = np.cumsum(np.linalg.norm(np.diff(course, axis=0, prepend=course[:1]), axis=1))
    return np.array([np.interp(distance, along, axis) for axis in course.T])


def collar(colour, rounded=False):
    """A turned-down collar, with points or round ends. Its darker edge sets it off from the top."""
    angles = np.radians([2, 12, 26, 48, 80, 115, 150, 180])
    widths = (
        [0.016, 0.038, 0.041, 0.032, 0.026, 0.026, 0.026, 0.026]
        if rounded
        else [0.004, 0.026, 0.046, 0.024, 0.014, 0.016, 0.018, 0.018]
    )
    fold = [
        _round_neck(angle, NECK_Y + mix(0.004, 0.02, ramp(angle, 0, 1.3)), mix(0.011, 0.006, ramp(angle, 0, 1)))
        for angle in angles
    ]
    inside = [_round_neck(angle, NECK_Y - 0.004, -0.003) for angle in angles]
    edge, rim = (
        np.array([_on_shoulders(angle, width + extra) for angle, width in zip(angles, widths)]) for extra in (0, 0.002)
    )
    upward = Y + (1, 0, 0)
    piping = grid([edge, rim - 0.002 * Y], facing=upward).painted(lambda _: rgb(colour) * (0.68, 0.64, 0.7))
    return join(grid([inside, fold, edge], facing=upward).painted(colour), piping).paired().skinned({"chest": 1})


def hood(colour):
    course = [
        (0.004, 1.318, 0.036),
        (0.05, 1.342, 0.005),
        (0.066, 1.345, -0.05),
        (0.04, 1.335, -0.088),
        (0, 1.33, -0.096),
    ]
    course = spline([(x, y - figure.neck_dip_at((x, y, z)), z) for x, y, z in course], 5)
    roll = tube(course, np.linspace(0.008, 0.024, 5), sides=5, facing=Y).paired().smoothed()
    return join(roll, ball((0.072, 0.062, 0.024), (0, 1.283, -0.094))).painted(colour).skinned({"chest": 1})


def capelet(colour, edge):
    sections = [
        (1.352, 0.036, 0.02, -0.06),
        (1.331, 0.082, 0.04, -0.078),
        (1.302, 0.142, 0.062, -0.092),
        (1.257, 0.178, 0.094, -0.102),
        (1.215, 0.207, 0.112, -0.104),
        (1.203, 0.212, 0.116, -0.105),
    ]
    angles = np.radians([4, 22, 45, 68, 90, 112, 135, 158, 180])
    rows = [[oval(max(angle, (1.36 - section[0]) * 0.9), *section, 2.5) for angle in angles] for section in sections]

    def weights(point):
        return figure.blend(figure.torso_weights(point), {"upper_arm.R": 1}, 0.6 * ramp(point[0], 0.12, 0.21))

    cloth, border = grid(rows[:-1], facing=(1, 0, 0)).painted(colour), grid(rows[-2:], facing=(1, 0, 0)).painted(edge)
    return join(cloth, border).skinned(weights).paired().smoothed()


def bow(size, colour, tails=1.3):
    """Faces +Z from the origin; `size` is the length of one loop."""
    loop = tube(
        np.outer([0, 0.45, 0.9, 1], (size, size * 0.2, 0)),
        np.array([0.1, 0.36, 0.46, 0.2]) * size,
        sides=4,
        flatness=0.4,
    )
    end = tube(
        np.outer([0, 0.8, 1], (size * 0.5, -size * tails, 0)),
        np.array([0.08, 0.22, 0.02]) * size,
        sides=4,
        flatness=0.25,
    )
    knot = ball(np.array([0.17, 0.2, 0.2]) * size, sides=5)
    return join(join(loop, end).paired(), knot).painted(colour)


def neck_bow(colour, size=0.03):
    return bow(size, colour).placed((0, 1.318 - figure.NECK_DIP, 0.038), turn(-34)).skinned({"chest": 1})


def waist_bow(colour, size=0.06, behind=True, angle=None):
    """Behind, in front, or at `angle` round the waist (radians from the front, + to her right)."""
    around = (np.pi if behind else 0) if angle is None else angle
    at = torso_point(around, 1.02, 0.024)
    return bow(size, colour).placed(at, turn(-14, np.degrees(around))).skinned(figure.torso_weights)


def drawstrings(colour):
    cord = tube(
        [torso_point(0.14, y, CHEST_EASE + 0.004) for y in (1.31, 1.275, 1.23, 1.195)], 0.0028, sides=3, facing=Z
    )
    return cord.painted(colour).paired().skinned({"chest": 1})
