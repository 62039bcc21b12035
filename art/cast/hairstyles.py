"""The hair styles: each is a fringe, side locks and back hair, with whatever is tied up."""

from dataclasses import dataclass, field

import numpy as np

from cast import locks
from cast.figure import blend, torso_point
from cast.locks import BOB, CLOSE, FLICKED, LONG, ROOT, hanging, lock, on_head, swaying
from cast.skeleton import DOWN, Bone
from cast.surface import join, ramp, spline, unit

LEFT = np.array([-1, 1, 1])
BACK_BONES = {"right": "bone_hback.001", "middle": "bone_hback.002", "left": "bone_hback.003"}
TAIL_STEMS = {"right": "bone_htail_right", "middle": "bone_htail", "left": "bone_htail_left"}

WAYWARD = (-0.9, 0.5, -0.7, 0.9, 0.2, -0.5, 1, -0.3, 0.8)  # how each lock of the back hair strays at its end
UNDER_HAT, HAT_REACH = 0, 106  # the morph that ties the hair lower, and how low
# The morph that lays the back hair over a backpack, and the backpack's bounds behind the body: the top of its flap,
# where the hair must already lie behind it, m behind the body's centre that clears its buckles, and its half width.
OVER_BACKPACK, BACKPACK_TOP, BACKPACK_BACK, BACKPACK_HALF_WIDTH = 1, 1.30, -0.232, 0.12

# A fringe's locks: the azimuths of root and tip, the tip's height, the width, the length of the
# point, and its hook. Broad locks give the shape, and a thin one or two loosen it.
SWEPT = [
    (-44, -57, 1.446, 26, 44, 5),
    (-29, -44, 1.490, 19, 40, -3),
    (-24, -18, 1.494, 7, 36, 5),
    (-24, -5, 1.476, 20, 42, 9),
    (-12, 19, 1.495, 31, 34, 11),
    (4, 39, 1.484, 9, 40, 8),
    (18, 54, 1.456, 32, 50, 8),
]
CURTAIN = [
    (-26, -57, 1.444, 30, 46, 2),
    (-10, -35, 1.489, 30, 38, -13),
    (-3, -15, 1.491, 9, 40, 2),
    (-4, -2, 1.468, 12, 44, 7),
    (5, 18, 1.494, 11, 36, 1),
    (11, 36, 1.489, 30, 38, 13),
    (26, 57, 1.444, 30, 46, -2),
]
FULL = [
    (-48, -55, 1.452, 22, 36, 4),
    (-32, -37, 1.495, 25, 15, 3),
    (-14, -15, 1.498, 23, 13, 2),
    (-2, -1, 1.486, 9, 30, 2),
    (10, 14, 1.498, 26, 13, -2),
    (30, 37, 1.495, 26, 15, -3),
    (48, 55, 1.452, 22, 36, -4),
]
TOUSLED = [
    (-30, -54, 1.458, 30, 40, -6),
    (-4, -29, 1.493, 30, 32, -11),
    (12, -6, 1.481, 20, 38, -7),
    (18, 6, 1.470, 8, 40, -5),
    (25, 26, 1.497, 15, 32, -5),
    (33, 44, 1.486, 19, 36, 4),
    (46, 58, 1.452, 24, 40, -5),
]
OPEN = [
    (-50, -62, 1.45, 24, 44, 4),
    (-36, -47, 1.49, 22, 36, -8),
    (-34, -22, 1.478, 6, 40, 4),
    (-34, 0, 1.496, 28, 36, 14),
    (-18, 28, 1.494, 34, 38, 14),
    (10, 55, 1.456, 34, 50, 8),
]


@dataclass
class Style:
    """`crown` and `lengths` become the two materials. Ornaments sit at `ties`, given for her right, bare and under a hat."""

    fringe: list
    lengths: list = field(default_factory=list)
    chains: dict = field(default_factory=dict)
    ties: list = None
    falls_in_front: bool = False
    # Where each pair of tails, plaits or buns is tied and where it ends, on her right: a grown woman's pair is tied
    # low and falls long.
    pairs: list = field(default_factory=list)

    def sides(self, end_y, fall=BOB, width=19, point=45):
        strand = lock(68, 70, end_y, width + 4, fall, lift=0.006, point=point, hook=-11)
        behind = lock(86, 87, min(end_y + 0.025, 1.455), 24, fall, lift=0.005, hook=-6)
        return self._beside(join(strand, behind), 0.3)

    def front_locks(self, end_y):
        """Long locks that come forward over the collarbones."""
        through = [on_head(74, 62), (0.087, 1.47, 0.022), (0.084, 1.39, 0.028), (0.086, 1.32, 0.04)]
        through += [torso_point(0.72, y, 0.02) for y in ((1.3 + end_y) / 2, end_y)]
        return self._beside(locks.loose_lock(through, 0.036, (0.7, 0, 0.7), rings=9, first_reach=62), 0.0)

    def _beside(self, right, share):
        self.lengths += [
            right.skinned(swaying("bone_hright", share, 1.5, 1.38)),
            right.mirrored().skinned(swaying("bone_hleft", share, 1.5, 1.38)),
        ]
        return self

    def back(self, end_y, fall, rise=0.0, ragged=0.01, point=38, first=98, wave=0.0, hook=0.0):
        """Locks from ear to ear. Those at the sides end `rise` higher, and every other `ragged` higher."""
        for index, azimuth in enumerate(np.linspace(first, 360 - first, 9)):
            end = end_y + rise * (abs(index - 4) / 4) ** 2 + ragged * (index % 2) + 0.002 * hook * abs(WAYWARD[index])
            strand = lock(
                azimuth,
                azimuth,
                end,
                30,
                fall,
                0.001 + 0.003 * (index % 2),
                point=point,
                wave=wave * (-1) ** (index > 4),
                hook=hook * WAYWARD[index],
            )
            self.lengths.append(strand.skinned(self._back_weights if fall is not CLOSE else {ROOT: 1}))
        return self

    def layer(self, end_y, fall=FLICKED):
        """A shorter, livelier layer over the back hair."""
        for azimuth in (104, 135, 166, 194, 225, 256):
            self.lengths.append(
                lock(azimuth, azimuth + (azimuth - 180) * 0.1, end_y, 30, fall, 0.009, start=66).skinned({ROOT: 1})
            )
        return self

    def gathered(self):
        return self.back(1.402, CLOSE, rise=0.06, ragged=0, point=22, first=102)

    def flowing(self, end_y, **cut):
        for place, x in (("right", 0.06), ("middle", 0), ("left", -0.06)):
            self._chain(place, [(x, 1.47, -0.09), (x, 1.33, -0.115), (x, end_y, -0.12)])
        for root, tip, above, hook in ((166, 146, 0.13, -14), (186, 204, 0.07, 16), (214, 232, 0.19, 12)):
            stray = lock(root, tip, min(end_y + above, 1.33), 13, LONG, 0.009, start=64, point=80, wave=4, hook=hook)
            self.lengths.append(stray.skinned(self._back_weights))
        usual = {"rise": 0.11, "ragged": 0.02, "point": 80, "first": 94, "wave": 3.5, "hook": 14}
        return self.back(end_y, LONG, **usual | cut)

    def _back_weights(self, point):
        def strand(place):
            return (hanging(self.chains[place]) if self.chains else swaying(BACK_BONES[place], 0.5, 1.49, 1.38))(point)

        return blend(strand("middle"), strand("right" if point[0] > 0 else "left"), ramp(abs(point[0]), 0.0, 0.08))

    def _chain(self, place, through):
        names = [BACK_BONES[place]] + [
            f"{TAIL_STEMS[place]}.00{number}" for number in range(1, 5 if place == "middle" else 4)
        ]
        joints = spline(through, len(names) + 1)
        self.chains[place] = [
            Bone(name, parent, tuple(at), DOWN) for name, parent, at in zip(names, [ROOT] + names, joints)
        ]
        return hanging(self.chains[place])

    def tied(self, make, through, *shape, **options):
        """One tail or braid down the middle, or a pair if `through` starts off centre."""

        def along(course):
            if make is not locks.tail:
                return make(course, *shape, **options)
            heading = unit(course[1] - course[0])
            return join(make(course, *shape, **options), locks.band(course[0] + heading * 0.01, heading, 0.017))

        through = np.array(through)
        lowered = _below_a_hat(through)
        right = _morphing(along(through), along(lowered))
        if through[0][0] == 0:
            self.lengths.append(right.skinned(self._chain("middle", through)))
            return self
        self.ties = [course[0] + unit(course[0] - locks.CENTRE) * 0.022 for course in (through, lowered)]
        self.pairs.append((through[0], through[-1]))
        self.lengths += [
            right.skinned(self._chain("right", through)),
            right.mirrored().skinned(self._chain("left", through * LEFT)),
        ]
        return self

    def buns(self, azimuth, reach, radius, width=1.0):
        usual, low = (
            locks.bun(on_head(around, down, radius * 0.75), radius, width)
            for around, down in ((azimuth, reach), (max(azimuth, 128), HAT_REACH + 6))
        )
        bun = _morphing(usual, low)
        if azimuth != 180:
            at = on_head(azimuth, reach, radius * 0.75)
            self.pairs.append((at, at))
        self.lengths.append((bun if azimuth == 180 else bun.paired()).skinned({ROOT: 1}))
        return self

    def crown(self):
        def weights(point):
            bone = "bone_htop.00" + ("1" if point[0] > 0.025 else "3" if point[0] < -0.025 else "2")
            return swaying(bone, 0.18, 1.56, 1.48)(point)

        fringe = [
            lock(*course, lift=0.003 + 0.002 * (index % 2), point=point, hook=hook)
            for index, (*course, point, hook) in enumerate(self.fringe)
        ]
        top = [lock(azimuth, azimuth, 1.535, 44, lift=0.0005, point=20) for azimuth in (-42, 0, 42)]
        return join(locks.cap(), join(*fringe, *top).skinned(weights))

    def bones(self):
        rest = {
            "bone_htop.001": on_head(35, 45),
            "bone_htop.002": on_head(0, 45),
            "bone_htop.003": on_head(-35, 45),
            "bone_hright": on_head(70, 80),
            "bone_hleft": on_head(-70, 80),
            **{
                BACK_BONES[place]: on_head(azimuth, 85)
                for place, azimuth in (("right", 135), ("middle", 180), ("left", 225))
                if place not in self.chains
            },
        }
        sway = [Bone(name, ROOT, tuple(at), DOWN) for name, at in rest.items()]
        return [
            Bone(ROOT, None, tuple(locks.ORIGIN), DOWN),
            *sway,
            *(bone for bones in self.chains.values() for bone in bones),
        ]

    def slots(self):
        """Each ornament point's position, and where it is under a hat."""
        temple = np.array([on_head(62, 58, 0.013)] * 2)
        tie = np.array(self.ties or [on_head(84, 76, 0.013), on_head(84, 94, 0.015)])
        return {"slot0": temple * LEFT, "slot1": temple, "slot3": tie * LEFT, "slot4": tie}


def over_a_backpack(surface):
    """Gives the hair its morph for a backpack: what hangs behind the back comes out over the flap and down its back."""
    x, y, z = surface.points.T
    share = ramp(y, BACKPACK_TOP + 0.13, BACKPACK_TOP + 0.01) * ramp(abs(x), BACKPACK_HALF_WIDTH + 0.05, BACKPACK_HALF_WIDTH)
    share *= ramp(z, -0.02, -0.06)  # only what is behind the neck
    offsets = np.zeros_like(surface.points)
    offsets[:, 2] = share * np.minimum(BACKPACK_BACK - z, 0)
    return surface.morphed(OVER_BACKPACK, offsets)


def _morphing(usual, under_hat):
    return usual.morphed(UNDER_HAT, under_hat.points - usual.points)


def _below_a_hat(through):
    """The same course, tied at the nape and falling from there."""
    x, y, z = through[0] - locks.CENTRE
    tie = on_head(np.degrees(np.arctan2(x, z)), HAT_REACH)
    if through[0][1] <= tie[1]:
        return through
    lowered = np.vstack([tie, through[1:]])
    fallen = np.cumsum(np.linalg.norm(np.diff(through, axis=0), axis=1))
    lowered[1:, 1] = tie[1] - 0.85 * fallen + 0.02
    return lowered


def _in_front():
    through = [
        (0.068, 1.425, -0.03),
        (0.082, 1.375, 0.002),
        (0.086, 1.315, 0.052),
        (0.084, 1.23, 0.102),
        (0.074, 1.11, 0.118),
    ]
    return Style(CURTAIN, falls_in_front=True).sides(1.41).gathered().tied(locks.tail, through, 0.027, rings=8)


# Every pair is tied at or below the nape and falls past the shoulders, as a grown woman wears them.
LONG_TAILS = [
    (0.058, 1.425, -0.086),
    (0.08, 1.39, -0.11),
    (0.095, 1.31, -0.126),
    (0.102, 1.2, -0.134),
    (0.106, 1.08, -0.132),
    (0.108, 0.98, -0.126),
]
SPORTY_TAILS = [
    (0.062, 1.425, -0.078),
    (0.085, 1.39, -0.102),
    (0.1, 1.31, -0.118),
    (0.104, 1.22, -0.124),
    (0.102, 1.15, -0.124),
]
NAPE_TAILS = [
    (0.04, 1.42, -0.09),
    (0.06, 1.37, -0.108),
    (0.074, 1.28, -0.12),
    (0.082, 1.19, -0.125),
    (0.084, 1.11, -0.122),
]
RINGLETS = [
    (0.056, 1.425, -0.084),
    (0.08, 1.39, -0.112),
    (0.094, 1.30, -0.13),
    (0.1, 1.19, -0.136),
    (0.1, 1.08, -0.132),
    (0.098, 0.99, -0.126),
]
# From low behind the ears forward over the shoulders, loose, as a grown woman wears a pair of plaits.
FORWARD_BRAIDS = [
    (0.066, 1.425, -0.04),
    (0.086, 1.37, -0.004),
    (0.096, 1.30, 0.046),
    (0.094, 1.21, 0.092),
    (0.088, 1.08, 0.11),
]
BUN_TAILS = [
    (0.058, 1.425, -0.086),
    (0.08, 1.385, -0.108),
    (0.094, 1.30, -0.124),
    (0.1, 1.2, -0.13),
    (0.098, 1.1, -0.128),
]
PONYTAIL = [
    (0, 1.545, -0.094),
    (0, 1.565, -0.132),
    (0, 1.53, -0.168),
    (0, 1.44, -0.178),
    (0, 1.32, -0.16),
    (0, 1.19, -0.172),
]
BRAID = [(0, 1.45, -0.098), (0, 1.35, -0.112), (0, 1.24, -0.122), (0, 1.07, -0.115)]
LOW_BRAIDS = [(0.042, 1.415, -0.095), (0.066, 1.33, -0.108), (0.086, 1.23, -0.12), (0.1, 1.07, -0.114)]

STYLES = {
    "long": lambda: Style(SWEPT).sides(1.40).front_locks(1.17).flowing(1.04),
    "long2": lambda: Style(OPEN).sides(1.37, FLICKED).flowing(1.1, wave=9, ragged=0.05).layer(1.37),
    "longbun": lambda: Style(CURTAIN).sides(1.38).flowing(1.13).buns(180, 48, 0.04),
    "medium": lambda: Style(TOUSLED).sides(1.41).front_locks(1.24).flowing(1.235, rise=0.03, point=50, hook=9),
    "medium1": lambda: Style(FULL).sides(1.365, point=22).back(1.352, BOB, ragged=0.002, point=16, first=92),
    "short": lambda: Style(TOUSLED).sides(1.425, CLOSE).back(1.385, CLOSE, rise=0.06, ragged=0.015).layer(1.45),
    "shizuku": lambda: Style(OPEN).sides(1.362).back(1.40, BOB, rise=-0.028, ragged=0.004, point=28, first=92),
    "yuu": lambda: Style(SWEPT).sides(1.385).back(1.352, FLICKED, rise=0.012, first=92).layer(1.43, BOB),
    "ponytail": lambda: Style(SWEPT).sides(1.39, width=14).gathered().tied(locks.tail, PONYTAIL, 0.04, count=6),
    "braid": lambda: Style(CURTAIN).sides(1.39, width=15).gathered().tied(locks.braid, BRAID, 0.028, 11),
    # Loosely plaited, from low behind the ears and forward over the shoulders.
    "2braid": lambda: Style(CURTAIN, falls_in_front=True)
    .sides(1.40)
    .gathered()
    .tied(locks.braid, FORWARD_BRAIDS, 0.031, 9),
    # Started at the nape and plaited loosely, with a side parting: neat for work, not for school.
    "2lbraid": lambda: Style(OPEN).sides(1.39, width=15).gathered().tied(locks.braid, LOW_BRAIDS, 0.026, 9),
    "2tail": lambda: Style(SWEPT).sides(1.39).gathered().tied(locks.tail, LONG_TAILS, 0.034, count=6, rings=10),
    "2stail": lambda: Style(TOUSLED).sides(1.42, width=15).gathered().tied(locks.tail, SPORTY_TAILS, 0.03, rings=8),
    "2mtail": lambda: Style(CURTAIN).sides(1.40).gathered().tied(locks.tail, NAPE_TAILS, 0.027, rings=8),
    "2rtail": lambda: Style(OPEN)
    .sides(1.385)
    .gathered()
    .tied(locks.tail, RINGLETS, 0.034, count=4, twist=1.1, rings=13),
    "2ftail": _in_front,
    # Wound low at the nape, either side of the middle.
    "2bun": lambda: Style(SWEPT).sides(1.395, width=14).gathered().buns(155, 122, 0.034),
    # Low at the nape, as a cook ties it to keep it clear of the ovens.
    "chignon": lambda: Style(SWEPT).sides(1.40, width=15).gathered().buns(180, 98, 0.046, width=1.5),
    "2tailbun": lambda: Style(CURTAIN)
    .sides(1.40)
    .gathered()
    .buns(142, 116, 0.033)
    .tied(locks.tail, BUN_TAILS, 0.02, count=4, rings=7),
}
