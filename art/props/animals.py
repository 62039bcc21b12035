"""The town's koi: a fish on two bones, its body and its tail, drawn along +Z with its middle on the origin."""

from kit import Mesh, Node, join, model, sphere
from items.common import eyes

TAIL_ROOT = -0.12  # m along the body, where the tail bone turns


def _koi(coat, belly):
    # Seen from the bank the back is all that shows, so it carries the patches: a cap on the head and a saddle, on the
    # pale belly colour between them, which tells a koi from a fleck of colour in the water. The body is deep rather
    # than flat, and the fins and the forked tail spread wide, so that seen low through the water it is a fish and
    # not a leaf lying on it.
    def patches(x, y, z):
        return y > -0.01 and (z > 0.1 or (-0.11 < z < 0.02 and x > -0.05) or z < -0.16)

    body = sphere((0.078, 0.065, 0.24), belly, 12).paint(coat, where=patches)
    fins = Mesh([(0.05, -0.03, 0.1), (0.2, -0.05, -0.02), (0.06, -0.03, -0.03)], [(0, 1, 2)], coat).both_sides()
    dorsal = Mesh([(0, 0.055, 0.08), (0, 0.09, -0.03), (0, 0.045, -0.14)], [(0, 1, 2)], coat).both_sides()
    tail = Mesh([(0, 0, -0.18), (-0.15, 0.03, -0.42), (0, 0, -0.31), (0.15, 0.03, -0.42)], [(0, 1, 2, 3)], coat).both_sides()
    head = join(body.keep(lambda x, y, z: z > TAIL_ROOT), fins.mirror("yz"), dorsal, eyes(0.11, 0.01).move(0, 0.014, 0.19))
    rear = join(body.keep(lambda x, y, z: z <= TAIL_ROOT), tail)
    return head.bind("bone_koi") + rear.bind("bone_koi_tail")


@model("props/animals/koi_orange", "orange", "white")
@model("props/animals/koi_red", "red", "white")
@model("props/animals/koi_gold", "gold", "cream")
def koi(coat, belly):
    rig = Node("rig_koi", Node("bone_koi", Node("bone_koi_tail", position=(0, 0, TAIL_ROOT))))
    return rig, _koi(coat, belly)
