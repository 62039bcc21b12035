"""The town's koi: a fish on two bones, its body and its tail, drawn along +Z with its middle on the origin."""

from kit import Mesh, Node, join, model, sphere
from items.common import eyes

TAIL_ROOT = -0.12  # m along the body, where the tail bone turns


def _koi(coat, belly):
    body = sphere((0.075, 0.045, 0.22), belly, 10).paint(coat, where=lambda x, y, z: y > -0.005 and (z > 0.07 or z < -0.04 or abs(x) < 0.03))
    fins = Mesh([(0.05, -0.02, 0.06), (0.13, -0.03, -0.02), (0.06, -0.02, -0.02)], [(0, 1, 2)], coat).both_sides()
    tail = Mesh([(0, 0, -0.16), (-0.09, 0.01, -0.33), (0, 0, -0.27), (0.09, 0.01, -0.33)], [(0, 1, 2, 3)], coat).both_sides()
    head = join(body.keep(lambda x, y, z: z > TAIL_ROOT), fins.mirror("yz"), eyes(0.09, 0.008).move(0, 0.012, 0.18))
    rear = join(body.keep(lambda x, y, z: z <= TAIL_ROOT), tail)
    return head.bind("bone_koi") + rear.bind("bone_koi_tail")


@model("props/animals/koi_orange", "orange", "white")
@model("props/animals/koi_red", "red", "white")
@model("props/animals/koi_gold", "gold", "cream")
def koi(coat, belly):
    rig = Node("rig_koi", Node("bone_koi", Node("bone_koi_tail", position=(0, 0, TAIL_ROOT))))
    return rig, _koi(coat, belly)
