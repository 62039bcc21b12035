"""The college's animals: small koi in the lily pond of the garden."""

import numpy as np

from kit import Node
from kit.level import put
from levels._school.garden import POND, POND_RADII

KOI_Y = 0.1  # m; the bed lies at 0.02 and the surface at 0.2: their backs just under it, seen through it


def koi():
    """Smaller than the shrine's, for the pond is shallow, and swimming just under its surface between the lilies."""
    width, depth = 2 * np.array(POND_RADII) - 0.6  # m; they turn 1 m inside this, well within the stones
    bounds = Node("koi_bounds", position=(0, KOI_Y, 0), box_collider={"center": [0, 0, 0], "size": [width, 0.1, depth], "is_trigger": True}, layer=2)
    fish = [Node(f"obj_koi{i}", template=f"templates/animals/pf_koi_{colour}", position=(x, KOI_Y, z), rotation=(0, i * 75, 0), scale=1.25, cs_koi={"swim_bounds": "koi_bounds"})
            for i, (x, z, colour) in enumerate(((-0.8, -0.6, "orange"), (0.9, 0.5, "gold"), (0.2, -1, "red"), (-1.9, 0.3, "gold")))]
    return put([bounds, fish], *POND)


def animals():
    return [koi()]
