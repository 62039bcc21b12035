"""Drawings: SVG that a mesh carries along, packed into one picture when the mesh is written."""

import re

import numpy as np

from kit.material import Material
from kit.outputs import svg, write_picture
from kit.shapes import quad

WIDTH = 2048  # pixels
GUTTER = 8  # pixels round each drawing, so that its neighbours don't bleed into it from afar
MOST_PIXELS = 4 << 20  # in one picture; while the game uploads it, software GL holds it twice over, with its mipmaps
SPLIT_OVER = 1 << 20  # pixels of a level's drawings, over which they are packed by where they are


def drawing(width, height, *elements, density=200, **description):
    """An upright, centred quad that shows SVG elements and reads from +Z.

    The elements are drawn in centimetres, from the top left. `density` is pixels to the metre.
    """
    pixels = np.ceil(np.array([width, height]) * min(density, (WIDTH - 2 * GUTTER - 1) / width)).astype(int).tolist()
    content = (*pixels, width * 100, height * 100, "".join(elements))
    return quad(width, height).material("drawing", drawing=content, **description)


def pack_drawings(mesh, out, name, *, region=None):
    """The mesh with all its drawings mapped to pictures, which are written as NAME.png.

    With a `region` size in metres, drawings that would together fill a large picture are packed instead into one
    picture for each square of that size, NAME_I.png, by where each is shown: the game keeps a picture whole only while
    one of its drawings is near, so one near sign made all of a level's signs whole.
    """
    drawings = {material.description.get("drawing") for material in mesh.materials} - {None}
    if not drawings:
        return mesh
    sized = _within_budget(drawings)
    drawn = np.isin(mesh.slots, [slot for slot, each in enumerate(mesh.materials) if "drawing" in each.description])
    squares = np.zeros(len(mesh.triangles), int)
    width, height = _shelve(sorted(sized.values(), key=_shelf_order))[1]
    if region and width * height > SPLIT_OVER:
        squares[drawn] = _squares_of(mesh, np.flatnonzero(drawn), region)
    names = {square: f"{name}_{index}" for index, square in enumerate(np.unique(squares[drawn]))}
    if len(names) == 1:
        names = dict.fromkeys(names, name)

    uvs, slots, materials = mesh.uvs.copy(), mesh.slots.copy(), list(mesh.materials)
    for square, picture in names.items():
        shown = drawn & (squares == square)
        contents = {mesh.materials[slot].description["drawing"] for slot in np.unique(mesh.slots[shown])}
        places, size = _written(out, picture, {sized[each] for each in contents}, len(names) > 1)
        for slot in np.unique(mesh.slots[shown]):
            description = dict(mesh.materials[slot].description)
            content = description.pop("drawing")
            (left, top), (width, height) = places[sized[content]], sized[content][:2]
            faces = shown & (mesh.slots == slot)
            used = np.unique(mesh.triangles[faces])
            uvs[used] = (mesh.uvs[used] * (width - 2, height - 2) + (left + 1, size[1] - top - height + 1)) / size
            packed = Material("drawings", picture, **description)
            # In its own place while all of it is in one picture, so that the order of the materials stays.
            if np.array_equal(faces, mesh.slots == slot):
                materials[slot] = packed
            else:
                slots[faces] = len(materials)
                materials.append(packed)
    kept = np.unique(slots)
    renumbered = np.zeros(len(materials), int)
    renumbered[kept] = np.arange(len(kept))
    return with_materials(mesh.replace(uvs=uvs, slots=renumbered[slots]), [materials[each] for each in kept])


def _written(out, name, drawings, split):
    """Packs the drawings into NAME.png, and its forms in other languages; returns their places and its size."""
    drawings = sorted(drawings, key=_shelf_order)
    places, size = _shelve(drawings)
    if split:
        # A few drawings on rows as wide as a whole level's would leave most of the picture empty.
        narrowest = max(each[0] for each in drawings) + 2 * GUTTER
        places, size = min((_shelve(drawings, across) for across in range(narrowest, WIDTH + 1, 16)),
                           key=lambda packed: packed[1][0] * packed[1][1])
    write_picture(out.path(name + ".png"), svg(*size, *(_element(each, *place, "en") for each, place in places.items())))
    # The same picture with each sign in another language's words, at the same places, for the game to draw instead.
    lettered = set(re.findall(r'<g lang="(\w+)">', "".join(each[4] for each in places)))
    for code in sorted(lettered - {"en"}):
        elements = (_element(each, *place, code) for each, place in places.items())
        write_picture(out.path(f"{name}.{code}.png"), svg(*size, *elements))
    return places, size


def _shelf_order(content):
    return -content[1], content


def _squares_of(mesh, faces, region):
    """For each of the faces, the square of `region` metres that the middle of its drawing lies in. The faces of one
    drawing share their corners, and so their square."""
    owner = {}

    def root(corner):
        while owner.setdefault(corner, corner) != corner:
            owner[corner] = owner[owner[corner]]
            corner = owner[corner]
        return corner

    for corners in mesh.triangles[faces].tolist():
        for corner in corners[1:]:
            owner[root(corner)] = root(corners[0])
    groups = np.array([root(corners[0]) for corners in mesh.triangles[faces].tolist()])
    middles = mesh.points[mesh.triangles[faces]].mean(axis=1)
    squares = np.zeros(len(faces), int)
    for group in np.unique(groups):
        mine = groups == group
        x, z = np.floor(middles[mine].mean(axis=0)[::2] / region).astype(int)
        squares[mine] = (x + (1 << 15)) << 16 | (z + (1 << 15))
    return squares


def with_materials(mesh, materials):
    """With each of its materials exchanged, and those that are now equal merged."""
    distinct = list(dict.fromkeys(materials))
    return mesh.replace(materials=distinct, slots=np.array([distinct.index(each) for each in materials])[mesh.slots])


def _within_budget(drawings):
    """Each drawing, made smaller alike if together they would cover more than MOST_PIXELS."""
    covered = sum((width + 2 * GUTTER) * (height + 2 * GUTTER) for width, height, *_ in drawings)
    scale = min(1.0, (MOST_PIXELS / covered) ** 0.5)
    return {
        content: (max(1, round(content[0] * scale)), max(1, round(content[1] * scale)), *content[2:])
        for content in drawings
    }


def _shelve(drawings, across=WIDTH):
    """Each drawing's top left corner, in rows from the tallest down, and the size that holds them."""
    places, left, top, right, bottom = {}, GUTTER, GUTTER, 0, 0
    for content in drawings:
        width, height = content[:2]
        if left + width + GUTTER > across:
            left, top = GUTTER, bottom + GUTTER
        places[content] = (left, top)
        left += width + 2 * GUTTER
        right, bottom = max(right, left - GUTTER), max(bottom, top + height + GUTTER)
    return places, (right, bottom)


def _in_language(elements, code):
    """The elements with only that language's words, of those given in several."""
    return re.sub(r'<g lang="(\w+)">(.*?)</g>', lambda found: found[2] if found[1] == code else "", elements)


def _element(content, left, top, code):
    """The drawing twice: the slightly larger copy beneath fills the gutter with its edge colours."""
    width, height, view_width, view_height, elements = content
    elements = _in_language(elements, code)
    margins = (GUTTER, 0) if elements.startswith("<rect") else (0,)
    return "".join(
        f'<svg x="{left - margin}" y="{top - margin}" width="{width + 2 * margin}" '
        f'height="{height + 2 * margin}" viewBox="0 0 {view_width} {view_height}" '
        f'preserveAspectRatio="none">{elements}</svg>'
        for margin in margins
    )
