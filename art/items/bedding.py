"""Hug pillows and their covers, quilts, cushions and curtains."""

from math import pi, sin

import numpy as np

from items.common import bead, eyes, heart, items, puff
from kit import Material, Node, arc, box, circle, join, loft, mix, model, rod, sphere, spline, star, sweep
from props.points import point

PILLOW_WIDTH, PILLOW_HEIGHT, PILLOW_DEPTH = 0.46, 1.2, 0.27  # m
PILLOW_NECK = 0.25  # m above the middle
PRINT_SIZE = 0.44  # m; one repeat of a cover's pattern
COVER = Material("cover", "items/fabrics/cat")  # the catalogue's picture replaces it
MATTRESS_LENGTH, MATTRESS_WIDTH = 2.1, 1.32  # m; the head is at -X
WINDOW_WIDTH, CURTAIN_RAIL, CURTAIN_HEM = 1.8, 2.55, 0.75  # m


def printed(mesh):
    return mesh.map_uv(lambda x, y, z: (0.5 - x / PRINT_SIZE, y / PRINT_SIZE)).material(COVER)


def pillow_weights(x, y, z):
    below, head = np.clip(0.5 - y / 0.3, 0, 1), np.clip(0.5 + (y - PILLOW_NECK) / 0.25, 0, 1)
    return {"pbone.002": below, "pbone.003": head, "pbone.001": max(0, 1 - below - head)}


@model("items/hug_pillow", ao=0.5)
def hug_pillow():
    """Upright and centred. It bends at the middle to follow its carrier's legs, and nods."""

    def ring(along):
        fullness = (1 - along**4) ** 0.6
        width, depth = PILLOW_WIDTH / 2 * (1 - 0.2 * along**12), PILLOW_DEPTH / 2 * fullness
        return [(x, along * (PILLOW_HEIGHT / 2 - 0.6 * x * x), z) for x, z in circle((width, depth), 14)]

    shape = loft([ring(sin(angle)) for angle in np.linspace(-pi / 2, pi / 2, 17)], caps=False, smooth=180)
    upper = Node("pbone.001", Node("pbone.003", position=(0, PILLOW_NECK, 0)), rotation=(90, 0, 0))
    rig = Node("prig", upper, Node("pbone.002", rotation=(-90, 0, 0)), rotation=(-90, 0, 0))
    kiss = point("pillow", name="trigger_pillow", size=(0.9, 1.2, 0.9), center=(0, 0, 0), tag="tag_action360")
    kiss.extras["active"] = False
    solid = {"size": [PILLOW_WIDTH, PILLOW_HEIGHT, PILLOW_DEPTH], "enabled": False}
    return Node(
        "pf_pillow",
        printed(shape).bind(pillow_weights),
        rig,
        kiss,
        cs_pillow={},
        box_collider=solid,
        cs_buoyancy={"Density": 400, "enabled": False},
    )


@model("items/pillow_cover")
def pillow_cover():
    folds = [box((0.36, 0.28 - 0.02 * i, 0.02), bevel=0.01).move(0, 0.02 * i, 0.018 * i) for i in range(3)]
    return printed(join(folds).scale(1.25)).scale(0.8)


@model("items/patchwork_quilt", "patchwork", "coral")
@model("items/night_quilt", "night", "butter")
@model("items/blossom_quilt", "blossom", "rose")
def quilt(fabric, trim):
    """Its origin is the middle of the mattress's top."""
    side, foot, head = MATTRESS_WIDTH / 2, MATTRESS_LENGTH / 2, 0.55 - MATTRESS_LENGTH / 2
    across = [
        (-side - 0.04, -0.2),
        (-side - 0.03, 0),
        *((z, 0.035) for z in np.linspace(0.04 - side, side - 0.04, 7)),
        (side + 0.03, 0),
        (side + 0.04, -0.2),
    ]
    rows = [
        [(x, y + 0.008 * ((i + j) % 2), z) for j, (z, y) in enumerate(across)]
        for i, x in enumerate(np.linspace(head, foot, 9))
    ]
    rows.append([(foot + 0.03, min(y, -0.12), z) for z, y in across])
    cloth = loft(rows, closed=False, smooth=180).map_uv(lambda x, y, z: (x / 0.7, (z - np.sign(z) * min(y, 0)) / 0.7))
    fold = sweep([(head, y + 0.005, z) for z, y in across], 1, trim, section=circle((0.022, 0.11), 8), up=(1, 0, 0))
    return fold, cloth.material("quilt", texture="items/fabrics/" + fabric)


CLOUD = spline([(-22, -8), (0, -11), (22, -8), (21, 3), (13, 5), (8, 14), (-3, 14), (-8, 7), (-19, 5)], 3, closed=True)


@items(
    "obj_cushion",
    {
        "heart_cushion": (heart(40, 24), "rose"),
        "cloud_cushion": (CLOUD, "white"),
        "star_cushion": (spline(star(22, 13), 2, closed=True), "yellow"),
    },
)
def cushion(outline, colour):
    face = join(
        eyes(9, 1.1),
        bead((1.8, 1, 0.5), "blush").move(7, -2.2, -0.3).mirror(),
        sweep(arc(1.8, 200, 340, 4, (0, -1)), 0.3, "ink", 3).move(z=0.5),
    )
    return (puff(outline, 14, colour) + face.move(z=6.6)).grounded()


def drape(colours, inner_edge):
    """The right-hand curtain, hanging in folds from `inner_edge` to beyond the window."""
    outer_edge, folds = WINDOW_WIDTH / 2 + 0.18, 6
    columns = np.linspace(0, 1, folds * 4 + 1)

    def strip(part):
        rows = [
            [
                (outer_edge + (inner_edge - outer_edge) * t, y, 0.09 + fullness * sin(t * folds * 2 * pi))
                for t in columns[part * 2 : part * 2 + 3]
            ]
            for y, fullness in ((CURTAIN_HEM, 0.04), (CURTAIN_HEM + 0.16, 0.04), (CURTAIN_RAIL - 0.03, 0.02))
        ]
        return loft(rows, colours[part % 2], closed=False, smooth=180)

    cloth = join(strip(part) for part in range(folds * 2))
    return cloth.paint(colours[2], where=lambda x, y, z: y < CURTAIN_HEM + 0.16)


@model("items/coral_curtains", ("coral", "coral", "cream"), ao=0.5)
@model("items/striped_curtains", ("white", "sky", "denim"), ao=0.5)
@model("items/leaf_curtains", ("sage", mix("sage", "leaf"), "butter"), ao=0.5)
def curtains(colours):
    """Under the middle of the window, on the wall's face. Morph 0 draws them."""
    drawn, open_ = drape(colours, 0), drape(colours, WINDOW_WIDTH / 2 - 0.22)
    cloth = open_.replace(morphs={"drawn": drawn.points - open_.points}).both_sides()
    end = WINDOW_WIDTH / 2 + 0.24
    rail = join(
        rod((0, 0, 0.09), (end, 0, 0.09), 0.016, "oak"),
        sphere(0.035, "oak", 8).move(end, 0, 0.09),
        rod((end - 0.04, 0, 0), (end - 0.04, 0, 0.09), 0.012, "oak"),
    ).move(y=CURTAIN_RAIL)
    # As wide as the rail, so that it can be reached beside a bed or a sideboard under the window.
    reach = 1.0
    use = point("curtains", size=(2 * end, 1.6, reach), center=(0, 0.8, reach / 2))
    return Node("obj_curtains", (rail + cloth).mirror(), use)
