"""Drawings: SVG that a mesh carries along, packed into one picture when the mesh is written."""

import re

import numpy as np

from kit.material import Material
from kit.outputs import svg, write_picture
from kit.shapes import quad

WIDTH = 2048  # pixels
GUTTER = 8  # pixels round each drawing, so that its neighbours don't bleed into it from afar
MOST_PIXELS = 4 << 20  # in one picture; while the game uploads it, software GL holds it twice over, with its mipmaps


def drawing(width, height, *elements, density=200, **description):
    """An upright, centred quad that shows SVG elements and reads from +Z.

    The elements are drawn in centimetres, from the top left. `density` is pixels to the metre.
    """
    pixels = np.ceil(np.array([width, height]) * min(density, (WIDTH - 2 * GUTTER - 1) / width)).astype(int).tolist()
    content = (*pixels, width * 100, height * 100, "".join(elements))
    return quad(width, height).material("drawing", drawing=content, **description)


def pack_drawings(mesh, out, name):
    """The mesh with all its drawings mapped to one picture, which is written as NAME.png."""
    drawings = {material.description.get("drawing") for material in mesh.materials} - {None}
    if not drawings:
        return mesh
    sized = _within_budget(drawings)
    places, size = _shelve(sorted(sized.values(), key=lambda each: (-each[1], each)))
    write_picture(out.path(name + ".png"), svg(*size, *(_element(each, *place, "en") for each, place in places.items())))
    # The same picture with each sign in another language's words, at the same places, for the game to draw instead.
    lettered = set(re.findall(r'<g lang="(\w+)">', "".join(each[4] for each in places)))
    for code in sorted(lettered - {"en"}):
        elements = (_element(each, *place, code) for each, place in places.items())
        write_picture(out.path(f"{name}.{code}.png"), svg(*size, *elements))

    uvs, materials = mesh.uvs.copy(), []
    for slot, material in enumerate(mesh.materials):
        description = dict(material.description)
        if content := description.pop("drawing", None):
            (left, top), (width, height) = places[sized[content]], sized[content][:2]
            used = np.unique(mesh.triangles[mesh.slots == slot])
            uvs[used] = (uvs[used] * (width - 2, height - 2) + (left + 1, size[1] - top - height + 1)) / size
            material = Material("drawings", name, **description)
        materials.append(material)
    return with_materials(mesh.replace(uvs=uvs), materials)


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


def _shelve(drawings):
    """Each drawing's top left corner, in rows from the tallest down, and the size that holds them."""
    places, left, top, right, bottom = {}, GUTTER, GUTTER, 0, 0
    for content in drawings:
        width, height = content[:2]
        if left + width + GUTTER > WIDTH:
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
