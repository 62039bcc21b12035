"""Petals and leaves that lie loose on the ground: light bodies that walkers kick up and the broom sweeps away."""

import numpy as np

from kit import Mesh, Node, join, model, sphere
from kit.level import put
from props.nature import GREENS, PINKS
from props.surfaces import patterned

PETALS_LAYER = 13
MAPLE = ("#c2553f", "#e8804f", "#f6b56a")  # the autumn leaves under the shrine's maple
SOLID = (0.12, 0.02, 0.12)  # m; low, so that a walker steps over it rather than onto it


def _petal(length, width):
    """A flat teardrop, lying face up."""
    return Mesh([(0, 0, -length / 2), (-width / 2, 0, 0), (0, 0, length / 2), (width / 2, 0, length / 4)], [(0, 1, 2, 3)]).both_sides()


def _cluster(count, radius, seed, colours, size=(0.05, 0.03)):
    random = np.random.default_rng(seed)
    return join(put(_petal(*size).paint(colours[i % len(colours)]), *random.normal(0, radius / 2, 2), random.uniform(0, 360), y=0.004 + 0.002 * i)
                for i in range(count))


def _loose(name, mesh, trigger, mass, **petal):
    """Its picture under "model", so that a spawner can size it without touching the trigger that walkers meet."""
    node = Node(name, Node("model", mesh), layer=PETALS_LAYER, rigid_body={"mass": mass, "drag": 3, "angular_drag": 3}, cs_petal=petal)
    return node.box_collider(SOLID).sphere_collider(trigger, (0, 0.1, 0), is_trigger=True)


@model("props/fallen_petal", ao=0)
def fallen_petal():
    """A few petals that came down together, as a spawner under a blossoming tree drops them."""
    return _loose("pf_petal", _cluster(5, 0.08, 3, PINKS), 0.15, 0.02)


@model("props/leaf_drift", ao=0)
def leaf_drift():
    """A drift of petals and leaves the wind has left, for sweeping; it lies until it is swept. A heap weighs more than a
    few petals, so a walker's kick makes it hop rather than fly off the ground."""
    # A low mound under leaves heaped on it: a bare mound of their colour reads as soil.
    heap = patterned(sphere((0.2, 0.09, 0.17), MAPLE[1], 12).roughen(0.025, 1, 90).gradient(MAPLE[1], MAPLE[2]), "leaves", 0.3)
    crown = _cluster(10, 0.12, 5, MAPLE, size=(0.13, 0.075)).move(y=0.07)
    flank = _cluster(14, 0.3, 9, MAPLE, size=(0.14, 0.08)).move(y=0.03)
    leaves = _cluster(28, 0.75, 11, MAPLE + GREENS[:1], size=(0.15, 0.085))
    petals = _cluster(12, 0.6, 7, PINKS)
    return _loose("leaf_drift", join(heap, crown, flank, leaves.move(y=0.01), petals), 0.25, 0.3, destructible=False)
