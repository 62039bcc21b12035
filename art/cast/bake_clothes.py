"""Bakes what is skinned to the body or laid over it: garments, shoes, legwear and the base layer."""

from cast import export, fabrics, footwear, garments, skeleton
from cast.surface import join
from kit import Node, output, write_model
from kit.outputs import write_picture


def _both(*stems):
    return {f"{stem}.{suffix}" for stem in stems for suffix in skeleton.SIDES}


BOTTOM_BONES = {"hips", "hips.001", "spine", "chest"} | _both("thigh")
TOP_BONES = BOTTOM_BONES | {"neck"} | _both("shoulder", "upper_arm")
SHOE_BONES = _both("thigh", "shin", "foot", "toe")
# The game tells long sleeves and skirts by these bones, so a garment has all of a group or none.
OPTIONAL_BONES = [_both("forearm", "hand"), set(skeleton.SKIRT_FOLLOWS)]
PLAIN_PICTURES = {"tex_plain": "#ffffff", "tex_11005": garments.WHITE, "tex_10008": "#56566c"}


def write_garment(out, uid, surface, core_bones, picture):
    used = {bone for shares in surface.weights for bone in shares}
    names = core_bones.union(used, *(group for group in OPTIONAL_BONES if group & used))
    rig = export.rig([bone for bone in skeleton.BONES if bone.name in names])
    root = Node(f"pf_{uid}", rig, Node("mesh", export.mesh(surface, export.cloth(picture))))
    write_model(out, f"clothes/pf_{uid}", root, ao=0)


@output
def tops_and_bottoms(out):
    for table, bones, wear in ((garments.TOPS, TOP_BONES, fabrics.gathers()), (garments.BOTTOMS, BOTTOM_BONES, "")):
        for uid, make in table.items():
            pieces, fabric = make()
            write_garment(out, uid, join(*pieces), bones, f"clothes/tex_{uid}")
            write_picture(out.path(f"clothes/tex_{uid}.png"), fabrics.picture(*fabric, wear))


@output
def shoes_and_legwear(out):
    for uid, make in footwear.SHOES.items():
        write_garment(out, uid, footwear.pair(make()), SHOE_BONES, "clothes/tex_plain")
    for uid, picture in footwear.LEGWEAR.items():
        write_picture(out.path(f"clothes/tex_{uid}.png"), picture)


@output
def plain_pictures(out):
    for name, colour in PLAIN_PICTURES.items():
        write_picture(out.path(f"clothes/{name}.png"), fabrics.picture(fabrics.ground(colour), pixels=3))
